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

// What can be seen of a save from outside, as it happens, and when this process read it.
struct FolderEvent {
    uint32_t mask;
    std::string name;
    Clock::time_point read;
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
    explicit FolderWatch(const NativePath& folder)
        : queue_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watching_(queue_ >= 0 && inotify_add_watch(queue_, folder.c_str(), kFolderEvents) >= 0) {}
    ~FolderWatch() {
        if (queue_ >= 0) close(queue_);
    }

    bool Watching() const { return watching_; }

    // Drops whatever has happened so far.
    void Forget() {
        Read();
        seen_.clear();
    }

    // Waits for the next event that the moment picks, and tells when it was read; nothing when it has not
    // come by the deadline. Wakes as soon as the event is there.
    std::optional<Clock::time_point> WaitFor(const Moment& moment, Clock::time_point deadline) {
        for (;;) {
            for (; !seen_.empty(); seen_.pop_front()) {
                if (moment(seen_.front())) {
                    const Clock::time_point read = seen_.front().read;
                    seen_.pop_front();
                    return read;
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
            const Clock::time_point now = Clock::now();
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                seen_.push_back({event->mask, event->len ? event->name : "", now});
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    int queue_;
    bool watching_;
    std::deque<FolderEvent> seen_;
};

NativePath MakeFolder(const NativePath& path) {
    std::filesystem::create_directory(path);
    return path;
}

class SaveJourney : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(watch.Watching());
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

    // Opens the document in the real program, enters a new value in A1 and saves it. Tells by when the save
    // must have ended; nothing when the program did not open the document.
    std::optional<Clock::time_point> StartSaving(int value) {
        desktop.StartProgram({Document()});
        if (!desktop.WaitForWindow("large.fzs")) {
            ADD_FAILURE() << desktop.Errors();
            return std::nullopt;
        }
        desktop.Type(std::to_string(value) + "\n");
        watch.Forget();
        desktop.Press({"ctrl+s"});
        return Clock::now() + kLongestSave;
    }

    // Kills the program `delay` after the moment, and tells whether it died in the middle of the save, with
    // its new file still beside the document; nothing when the save never came to the moment.
    std::optional<bool> KillDuring(int value, const Moment& moment, Clock::duration delay = {}) {
        const std::optional<Clock::time_point> deadline = StartSaving(value);
        const std::optional<Clock::time_point> seen =
            deadline ? watch.WaitFor(moment, *deadline) : std::nullopt;
        if (seen) std::this_thread::sleep_until(*seen + delay);
        desktop.KillProgram();
        if (!seen) return std::nullopt;
        return std::filesystem::exists(desktop.Path("docs/.large.fzs.tarvenix-save"));
    }

    // Lets a save run until the document has its new name, and tells how long that took from the moment at
    // which the new file appeared; nothing when it did not end in time.
    std::optional<Clock::duration> SaveToTheEnd(int value) {
        const std::optional<Clock::time_point> deadline = StartSaving(value);
        const std::optional<Clock::time_point> created =
            deadline ? watch.WaitFor(NewFileAppears, *deadline) : std::nullopt;
        const std::optional<Clock::time_point> renamed =
            created ? watch.WaitFor(DocumentIsRenamed, *deadline) : std::nullopt;
        desktop.KillProgram();
        if (!renamed) return std::nullopt;
        return *renamed - *created;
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
    // The kills are spread over the longer of two saves, since this process may wake late for one of them.
    int value = 1000;
    Clock::duration writing{};
    for (int save = 0; save < 2; ++save) {
        const std::optional<Clock::duration> taken = SaveToTheEnd(++value);
        ASSERT_TRUE(taken) << "the save did not end";
        writing = std::max(writing, *taken);
        ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, "after a save that ran to its end"));
        ASSERT_EQ(saved, value);
    }

    const std::pair<const char*, Moment> moments[] = {
        {"when the first new file appears", NewFileAppears},
        {"when the new file is written and closed", NewFileIsClosed},
        {"when the document changes its name", DocumentIsRenamed},
    };
    int killedMidway = 0;
    for (const auto& [what, moment] : moments) {
        const std::optional<bool> cutShort = KillDuring(++value, moment);
        ASSERT_TRUE(cutShort) << "the save never came to the moment " << what;
        killedMidway += *cutShort;
        ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, what));
    }
    // Spread over the time from the new file's appearance to the document's new name.
    for (int step = 0; step <= kTimedKills; ++step) {
        const Clock::duration delay = writing * step / kTimedKills;
        const std::string what = Sprintf("%d ms after the new file appeared", int(delay / 1ms));
        const std::optional<bool> cutShort = KillDuring(++value, NewFileAppears, delay);
        ASSERT_TRUE(cutShort) << "no new file appeared, for the kill " << what;
        killedMidway += *cutShort;
        ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, what));
    }
    EXPECT_GE(killedMidway, kFewestCutShort) << "the kills came too late to cut a save short";

    // A save that runs to its end clears away what a killed one left.
    ASSERT_TRUE(SaveToTheEnd(++value)) << "the last save did not end";
    ASSERT_NO_FATAL_FAILURE(ExpectWholeDocument(value, "after the last save"));
    EXPECT_EQ(saved, value);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(desktop.Path("docs")), {}), 1);
}

}  // namespace
