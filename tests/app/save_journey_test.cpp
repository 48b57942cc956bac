// The real program killed in the middle of its saves: the document must open whole after every one.
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/cell_text.h"
#include "engine/host.h"
#include "files/documents.h"
#include "platform/file.h"
#include "platform/scope_exit.h"
#include "platform/text.h"
#include "tests/support/desktop.h"
#include "tests/support/modal_script.h"
#include "tests/support/program.h"
#include "ui/host.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

// Large enough that a save takes a tenth of a second: column A holds numbers, and every other cell is its
// left neighbour * 1.01 + 1.
constexpr int kRows = 4000;
constexpr int kCols = 25;
constexpr int kTimedKills = 8;
constexpr int kFewestCutShort = 3;  // of the kills, that find the save still writing its new file
constexpr milliseconds kQuiet{300};
constexpr useconds_t kPollMicroseconds = 100;
constexpr milliseconds kLongestSave{5000};

constexpr uint32_t kFolderEvents =
    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

// What can be seen of a save from outside, as it happens.
struct FolderEvent {
    uint32_t mask;
    std::string name;
};

// The moment at which the program dies.
using KillMoment = std::function<bool(const FolderEvent&)>;

class FolderWatch : NonCopyable {
public:
    explicit FolderWatch(const NativePath& folder) : queue_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(queue_, folder.c_str(), kFolderEvents);
    }
    ~FolderWatch() { close(queue_); }

    // Whatever has happened since the last call.
    std::vector<FolderEvent> Take() {
        std::vector<FolderEvent> events;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t size; (size = read(queue_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                events.push_back({event->mask, event->len ? event->name : ""});
                at += sizeof(inotify_event) + event->len;
            }
        }
        return events;
    }

private:
    int queue_;
};

NativePath MakeFolder(const NativePath& path) {
    std::filesystem::create_directory(path);
    return path;
}

class SaveJourney : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartTestProgram());
        WriteLargeSheet();
        ASSERT_TRUE(desktop.Open());
    }

    void TearDown() override { StopTestProgram(); }

    NativePath Document() const { return desktop.Path("docs/large.fzs"); }

    void WriteLargeSheet() const {
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                const std::string text =
                    col > 0 ? "=" + CellAddr(row, col - 1) + "*1.01+1" : std::to_string(row);
                EnterCellText(hwndActive, ActiveSheet(), row, col, text, true);
            }
        }
        ActiveDocument().path = Document();
        ASSERT_TRUE(SaveFile(hwndActive));
        ActiveDocument().flags.Set(SheetFlag::Changed, false);
        Command(kCmdClose);
    }

    // Opens the document in the real program, enters a new value in A1 and saves it.
    void StartSaving(int value) {
        desktop.StartProgram({Document()});
        ASSERT_TRUE(desktop.WaitForWindow("large.fzs")) << desktop.Errors();
        desktop.Type(std::to_string(value) + "\n");
        watch.Take();
        desktop.Press({"ctrl+s"});
    }

    // Kills the program `delay` after the first event that `moment` picks, and tells whether it died in the
    // middle of the save, with its new file still beside the document.
    bool KillDuring(int value, const KillMoment& moment, Clock::duration delay = {}) {
        StartSaving(value);
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < kLongestSave && !std::ranges::any_of(watch.Take(), moment))
            usleep(kPollMicroseconds);
        for (const Clock::time_point seen = Clock::now(); Clock::now() - seen < delay;)
            usleep(kPollMicroseconds);
        desktop.KillProgram();
        return std::filesystem::exists(desktop.Path("docs/.large.fzs.tarvenix-save"));
    }

    // When a save first and last touches the folder, counted from the key that starts it.
    std::pair<Clock::duration, Clock::duration> TimeOneSave(int value) {
        StartSaving(value);
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> first;
        Clock::time_point last = start;
        while (Clock::now() - last < kQuiet && Clock::now() - start < kLongestSave) {
            if (!watch.Take().empty()) {
                last = Clock::now();
                if (!first) first = last;
            }
            usleep(kPollMicroseconds);
        }
        desktop.KillProgram();
        return {first.value_or(start) - start, last - start};
    }

    // The document opens whole, holding the value of the last save that finished or of the one cut short.
    void ExpectWholeDocument(int cutShort, const std::string& what) {
        const NativePath copy = ProgramPath("copy.fzs");
        std::filesystem::copy_file(Document(), copy, std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(AddFile(copy)) << what << testing::PrintToString(TakeBoxTexts());
        const std::string a1 = Shown("A1");
        EXPECT_THAT(a1, testing::AnyOf(std::to_string(saved), std::to_string(cutShort))) << what;
        EXPECT_TRUE(CellAt("Y4000")) << what;
        saved = std::stoi(a1);
        Command(kCmdClose);

        // Nothing that is left beside it passes for a document.
        for (const auto& entry : std::filesystem::directory_iterator(desktop.Path("docs"))) {
            const std::string name = entry.path().filename();
            EXPECT_TRUE(name == "large.fzs" || name.starts_with('.')) << what << ": " << name;
        }
    }

    Desktop desktop;
    FolderWatch watch{MakeFolder(desktop.Path("docs"))};
    int saved = 0;
};

TEST_F(SaveJourney, AKillAtAnyMomentOfASaveLeavesTheDocumentWhole) {
    int value = 1000;
    const auto [firstTouch, lastTouch] = TimeOneSave(++value);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, "after a save that ran to its end"));
    ASSERT_EQ(saved, value);

    const KillMoment newFile = [](const FolderEvent& event) { return event.mask & IN_CREATE; };
    const std::pair<const char*, KillMoment> moments[] = {
        {"when the first new file appears", newFile},
        {"when the new file is written and closed",
         [](const FolderEvent& event) { return event.mask & IN_CLOSE_WRITE && event.name != "large.fzs"; }},
        {"when the document changes its name",
         [](const FolderEvent& event) { return event.mask & IN_MOVED_TO && event.name == "large.fzs"; }},
    };
    int killedMidway = 0;
    for (const auto& [what, moment] : moments) {
        killedMidway += KillDuring(++value, moment);
        ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, what));
    }
    // Spread over the time from the new file's appearance to the document's new name.
    for (int step = 0; step <= kTimedKills; ++step) {
        const Clock::duration delay = (lastTouch - firstTouch) * step / kTimedKills;
        killedMidway += KillDuring(++value, newFile, delay);
        ASSERT_NO_FATAL_FAILURE(
            ExpectWholeDocument(value, Sprintf("%d ms after the new file appeared", int(delay / 1ms))));
    }
    EXPECT_GE(killedMidway, kFewestCutShort) << "the kills came too late to cut a save short";

    // A save that runs to its end clears away what a killed one left.
    TimeOneSave(++value);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, "after the last save"));
    EXPECT_EQ(saved, value);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(desktop.Path("docs")), {}), 1);
}

}  // namespace
