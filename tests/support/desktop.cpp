/*
 * Runs the program on a virtual X display and drives it with command-line tools. State::Start
 * launches all processes, in the test's folder and with the test's environment, so Open has to set
 * DISPLAY before the program or a tool can use the screen. Keys and mouse go through xdotool, the
 * clipboard is read with xclip, and pixels come from the file in which the server keeps its
 * screen. What happens in other processes is awaited by polling or by waiting for their end, up to
 * a common time limit.
 */
#include "tests/support/desktop.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "tests/support/paths.h"

namespace {

constexpr int kPatience = 30'000;  // milliseconds
constexpr int kPollInterval = 5;
// Must agree with the -screen argument in Open, because PixelAt computes file positions from it.
constexpr SIZE kScreen{1280, 800};

// Ends with its owner, even when that is killed.
class Child : public QProcess {
public:
    Child() {
        // Runs in the new process before the program is loaded. The kernel sends the signal when
        // the thread that started the process ends, so that thread must live as long as the child
        // is needed.
        setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }

    ~Child() override {
        // A program held still would not see the request to end.
        if (processId() > 0) ::kill(pid_t(processId()), SIGCONT);
        terminate();
        // Leaves it time to end by itself; the destructor of QProcess kills what is still running.
        waitForFinished(kPatience);
    }
};

CommandLine Joined(CommandLine first, const CommandLine& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CommandLine MoveMouse(POINT point) {
    // "%1" is the window that getactivewindow has just found, so the point counts from that window
    // and not from the screen.
    return {"getactivewindow",      "mousemove", "--window", "%1", std::to_string(point.x),
            std::to_string(point.y)};
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
    // The time limit is looked at between calls, so a slow condition can overrun it.
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired(); QThread::msleep(kPollInterval)) {
        if (condition()) return true;
    }
    return false;
}

struct Desktop::State {
    QTemporaryDir folder;
    QProcessEnvironment environment;
    // Destroyed in reverse order: both copies of the program end before the window manager and the
    // server, and the folder they work in goes last.
    Child server, windowManager, program, secondCopy;

    void Start(Child& child, const CommandLine& command) const {
        QStringList words;
        for (const std::string& word : command) words << QString::fromStdString(word);
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder.path());
        child.start(words.front(), words.mid(1));
    }
};

Desktop::Desktop() : state_(std::make_unique<State>()) {
    namespace fs = std::filesystem;
    fs::copy(BuildPath("bin/tarvenix"), Path("tarvenix"));
    fs::copy(BuildPath("bin/help"), Path("help"));
    fs::copy(BuildPath("gallery/TARVO.GRY"), Path("TARVO.GRY"));
    // The environment starts empty, so of the user's variables PATH alone is handed on.
    SetVariable("PATH", qgetenv("PATH").toStdString());
    SetVariable("LANG", "C.UTF-8");
    SetVariable("HOME", Path(""));
    SetVariable("XDG_RUNTIME_DIR", Path(""));
    SetVariable("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

Desktop::~Desktop() = default;

bool Desktop::Open() {
    Child& server = state_->server;
    // With -displayfd the server picks a free display number and writes it to its standard output
    // once it is ready. With -fbdir it keeps the screen in a file in the current folder, where
    // PixelAt reads it.
    state_->Start(server, {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                           "-noreset", "-fbdir", "."});
    // Output can arrive in pieces, so this goes on until a whole line is there.
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(kPatience)) return false;
    }
    SetVariable("DISPLAY", ":" + server.readLine().trimmed().toStdString());
    // The window manager runs the startup command itself, so the file "managed" appears once it is
    // up.
    state_->Start(state_->windowManager,
                  {"openbox", "--sm-disable", "--config-file", SourcePath("tests/support/openbox.xml"),
                   "--startup", "touch managed"});
    return WaitUntil([this] { return std::filesystem::exists(Path("managed")); });
}

void Desktop::SetVariable(const std::string& name, const std::string& value) {
    if (value.empty()) return state_->environment.remove(QString::fromStdString(name));
    state_->environment.insert(QString::fromStdString(name), QString::fromStdString(value));
}

NativePath Desktop::Path(const std::string& name) const {
    return state_->folder.path().toStdString() + "/" + name;
}

void Desktop::StartProgram(const CommandLine& arguments) {
    state_->Start(state_->program, Joined({Path("tarvenix")}, arguments));
}

void Desktop::StartSecondCopy() {
    state_->Start(state_->secondCopy, {Path("tarvenix")});
}

void Desktop::KillProgram() {
    state_->program.kill();
    state_->program.waitForFinished(kPatience);
}

// A process that has stopped says so in the third field of its status line.
bool Desktop::PauseProgram() {
    const qint64 id = state_->program.processId();
    if (id <= 0 || kill(pid_t(id), SIGSTOP) != 0) return false;
    // The signal takes effect some time after kill returns. Reading the fields by blanks works
    // because the program's name, the second field, contains none.
    return WaitUntil([id] {
        std::ifstream status("/proc/" + std::to_string(id) + "/stat");
        std::string pid, name, state;
        return status >> pid >> name >> state && state == "T";
    });
}

void Desktop::ResumeProgram() {
    if (const qint64 id = state_->program.processId(); id > 0) kill(pid_t(id), SIGCONT);
}

std::optional<int> Desktop::WaitForExit() {
    Child& program = state_->program;
    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first.
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(kPatience);
    if (!ended || program.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return program.exitCode();
}

std::string Desktop::Errors() {
    return state_->program.readAllStandardError().toStdString();
}

std::string Desktop::Run(const CommandLine& command) const {
    Child tool;
    state_->Start(tool, command);
    // A tool that overruns the limit is ended when it goes out of scope, and what it has printed
    // so far is returned.
    tool.waitForFinished(kPatience);
    return tool.readAllStandardOutput().toStdString();
}

bool Desktop::WaitForWindow(const std::string& title) const {
    return WaitUntil([&] {
        // The title is sought anywhere in the output, so an empty one matches at once.
        return Run({"xdotool", "getwindowfocus", "getwindowname"}).find(title) != std::string::npos;
    });
}

void Desktop::Type(const std::string& text) const {
    // The tool types Enter for a carriage return, and another key for a line feed.
    std::string keys = text;
    std::ranges::replace(keys, '\n', '\r');
    Run({"xdotool", "type", "--delay", "0", "--", keys});
}

void Desktop::Press(const CommandLine& keys) const {
    Run(Joined({"xdotool", "key", "--delay", "0"}, keys));
}

void Desktop::Click(POINT point) const {
    Drag(point, point);
}

void Desktop::Drag(POINT from, POINT to) const {
    // Press and release are separate runs, and each looks up the active window anew. If the press
    // activates another window, the release point counts from that one.
    Run(Joined(Joined({"xdotool"}, MoveMouse(from)), {"mousedown", "1"}));
    Run(Joined(Joined({"xdotool"}, MoveMouse(to)), {"mouseup", "1"}));
}

std::string Desktop::WaitForClipboard(const std::string& expected) const {
    std::string text;
    WaitUntil([&] {
        text = Run({"xclip", "-out", "-selection", "clipboard"});
        return text == expected;
    });
    return text;
}

// The file ends with the pixels, four bytes each: blue, green, red and one to spare.
COLORREF Desktop::PixelAt(POINT point) const {
    char pixel[4] = {};
    std::ifstream screen(Path("Xvfb_screen0"), std::ios::binary);
    // Counted back from the end, so the length of the header does not matter: the last pixel,
    // (1279, 799), is at (-1 * 1280 + 1279) * 4 = -4.
    screen.seekg(((point.y - kScreen.cy) * kScreen.cx + point.x) * std::ssize(pixel), std::ios::end);
    screen.read(pixel, std::size(pixel));
    // If the file cannot be read, the bytes stay zero and the answer is black.
    return RGB(pixel[2], pixel[1], pixel[0]);
}

long Desktop::PeakMemory() const {
    std::ifstream status("/proc/" + std::to_string(state_->program.processId()) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    // Stays 0 when the process has no such line, for instance because it has ended.
    long peak = 0;
    status >> peak;
    return peak;
}
