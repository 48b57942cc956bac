// A desktop of a test's own, on which the real program runs: a virtual X server with a window manager, and a
// copy of the program's folder. Nothing outlives the test, and nothing of the user's is read or written.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scope_exit.h"
#include "platform/types.h"

using CommandLine = std::vector<std::string>;

// Asks until the answer is true. False when that has not happened after a time that no sound run needs.
bool WaitUntil(const std::function<bool()>& condition);

class Desktop : NonCopyable {
public:
    Desktop();
    ~Desktop();

    // Starts the X server, with a screen of 1280 by 800, and the window manager.
    bool Open();

    // For what is started from now on. An empty value removes the variable.
    void SetVariable(const std::string& name, const std::string& value);

    // A file in the program's folder, which is also the current directory of everything started.
    NativePath Path(const std::string& name) const;

    void StartProgram(const CommandLine& arguments = {});

    // What follows about the program is still about the first copy.
    void StartSecondCopy();

    // At once, as a crash or a power cut would, and waits until it is gone.
    void KillProgram();

    // Holds the program still, as if it were busy, and lets it go on. What the desktop sends it meanwhile
    // waits for it, all of it at once.
    bool PauseProgram();
    void ResumeProgram();

    // The exit status; nothing when the program crashed or goes on running.
    std::optional<int> WaitForExit();

    // What the program has written to its standard error.
    std::string Errors();

    // Runs a tool to its end, and returns what it printed.
    std::string Run(const CommandLine& command) const;

    // Waits for the window that takes the keys to have a title that contains the text.
    bool WaitForWindow(const std::string& title) const;

    // With no delay between the keys. "\n" is Enter and "\t" is Tab.
    void Type(const std::string& text) const;

    // Keys by their X names, such as "ctrl+c".
    void Press(const CommandLine& keys) const;

    // Points count from the top left corner of the active window, inside its decoration.
    void Click(POINT point) const;
    void Drag(POINT from, POINT to) const;

    // The clipboard's text, once it is the one expected; otherwise what it was when the wait ended.
    std::string WaitForClipboard(const std::string& expected) const;

    // A pixel of the screen, read straight from the server's memory.
    COLORREF PixelAt(POINT point) const;

    // The most memory that the running program has held, in KiB.
    long PeakMemory() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
