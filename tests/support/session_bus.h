// A session bus of a test's own. While it lives, it is the bus of this process and of those that it starts.
#pragma once

#include <memory>
#include <string>

#include "platform/scope_exit.h"

class Desktop;
class QProcess;

constexpr const char* kServedDocument = "served.fzs";

class SessionBus : NonCopyable {
public:
    SessionBus();
    ~SessionBus();

    // Opens the desktop, starts the real program on this bus, and saves its empty sheet as kServedDocument.
    bool StartProgramOn(Desktop& desktop) const;

private:
    std::unique_ptr<QProcess> daemon_;
    std::string address_;
};
