// The real program killed in the middle of its saves: the document must open whole after every one.
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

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
// From the key to the document's new name, on a slow and busy machine. A sound save takes a fraction of it.
constexpr milliseconds kLongestSave{60'000};

constexpr uint32_t kFolderEvents =
    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

// What can be seen of a save from outside, as it happens.
struct FolderEvent {
    uint32_t mask;
    std::string name;
};

// A moment of a save, by the event that shows it.
using Moment = std::function<bool(const FolderEvent&)>;

bool NewFileAppears(const FolderEvent& event) {
    return event.mask & IN_CREATE;
}

bool NewFileIsClosed(const FolderEvent& event) {
    return event.mask & IN_CLOSE_WRITE && event.name != "large.fzs";
}

bool DocumentIsRenamed(const FolderEvent& event) {
    return event.mask & IN_MOVED_TO && event.name == "large.fzs";
}

class FolderWatch : NonCopyable {
public:
    explicit FolderWatch(const NativePath& folder) : queue_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(queue_, folder.c_str(), kFolderEvents);
    }
    ~FolderWatch() { close(queue_); }

    // Drops whatever has happened so far.
    void Forget() {
        Read();
        seen_.clear();
    }

    // Waits for the next event that the moment picks, and tells when it was seen; nothing when it has not
    // come by the time that no sound save needs. Wakes as soon as the event is there.
    std::optional<Clock::time_point> WaitFor(const Moment& moment) {
        for (const Clock::time_point deadline = Clock::now() + kLongestSave;;) {
            for (; !seen_.empty(); seen_.pop_front()) {
                if (moment(seen_.front())) {
                    seen_.pop_front();
                    return Clock::now();
                }
            }
            const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
            if (left <= 0ms) return std::nullopt;
            pollfd ready{.fd = queue_, .events = POLLIN};
            if (poll(&ready, 1, int(left.count())) > 0) Read();
        }
    }

private:
    void Read() {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t size; (size = read(queue_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                seen_.push_back({event->mask, event->len ? event->name : ""});
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    int queue_;
    std::deque<FolderEvent> seen_;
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
        watch.Forget();
        desktop.Press({"ctrl+s"});
    }

    // Kills the program `delay` after the moment, and tells whether it died in the middle of the save, with
    // its new file still beside the document.
    bool KillDuring(int value, const Moment& moment, Clock::duration delay = {}) {
        StartSaving(value);
        const std::optional<Clock::time_point> seen = watch.WaitFor(moment);
        EXPECT_TRUE(seen) << "the save never came to the moment";
        if (seen) std::this_thread::sleep_until(*seen + delay);
        desktop.KillProgram();
        return std::filesystem::exists(desktop.Path("docs/.large.fzs.tarvenix-save"));
    }

    // Lets a save run until the document has its new name, and tells how long that took from the moment at
    // which the new file appeared.
    Clock::duration SaveToTheEnd(int value) {
        StartSaving(value);
        const std::optional<Clock::time_point> created = watch.WaitFor(NewFileAppears);
        const std::optional<Clock::time_point> renamed = watch.WaitFor(DocumentIsRenamed);
        desktop.KillProgram();
        EXPECT_TRUE(created && renamed) << "the save did not end";
        return created && renamed ? *renamed - *created : Clock::duration{};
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
    const Clock::duration writing = SaveToTheEnd(++value);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, "after a save that ran to its end"));
    ASSERT_EQ(saved, value);

    const std::pair<const char*, Moment> moments[] = {
        {"when the first new file appears", NewFileAppears},
        {"when the new file is written and closed", NewFileIsClosed},
        {"when the document changes its name", DocumentIsRenamed},
    };
    int killedMidway = 0;
    for (const auto& [what, moment] : moments) {
        killedMidway += KillDuring(++value, moment);
        ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, what));
    }
    // Spread over the time from the new file's appearance to the document's new name.
    for (int step = 0; step <= kTimedKills; ++step) {
        const Clock::duration delay = writing * step / kTimedKills;
        killedMidway += KillDuring(++value, NewFileAppears, delay);
        ASSERT_NO_FATAL_FAILURE(
            ExpectWholeDocument(value, Sprintf("%d ms after the new file appeared", int(delay / 1ms))));
    }
    EXPECT_GE(killedMidway, kFewestCutShort) << "the kills came too late to cut a save short";

    // A save that runs to its end clears away what a killed one left.
    SaveToTheEnd(++value);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, "after the last save"));
    EXPECT_EQ(saved, value);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(desktop.Path("docs")), {}), 1);
}

}  // namespace
