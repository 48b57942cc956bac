// A session bus of a test's own. While it lives, it is the bus of this process and of those that it starts.
#pragma once

#include <memory>
#include <string>

#include "platform/scope_exit.h"

class QProcess;

class SessionBus : NonCopyable {
public:
    SessionBus();
    ~SessionBus();

    // Empty when the bus could not be started.
    const std::string& Address() const { return address_; }

private:
    std::unique_ptr<QProcess> daemon_;
    std::string address_;
};
