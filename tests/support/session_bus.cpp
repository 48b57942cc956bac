/*
 * Starts a dbus-daemon, reads the address it prints and exports it, so that processes started
 * afterwards inherit it. The object must outlive the users of the bus, since its destructor stops
 * the daemon.
 */
#include "tests/support/session_bus.h"

#include <sys/prctl.h>

#include <QProcess>
#include <csignal>

#include "tests/support/desktop.h"
#include "tests/support/layer_test.h"

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

}  // namespace

SessionBus::SessionBus() {
    StartOffscreenLayer();
    daemon_ = std::make_unique<QProcess>();
    // Has the kernel end the daemon if the test dies without running the destructor.
    daemon_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_->start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    while (!daemon_->canReadLine()) {
        // No output leaves address_ empty, which StartProgramOn answers with false.
        if (!daemon_->waitForReadyRead()) return;
    }
    address_ = daemon_->readLine().trimmed().toStdString();
    qputenv(kAddressVariable, address_.c_str());
    // Tells StartTestProgram to leave the bus address alone.
    qputenv("TARVENIX_TEST_BUS", "1");
}

SessionBus::~SessionBus() {
    qputenv(kAddressVariable, "disabled:");
    daemon_->terminate();
    daemon_->waitForFinished();
}

bool SessionBus::StartProgramOn(Desktop& desktop) const {
    if (address_.empty() || !desktop.Open()) return false;
    desktop.SetVariable(kAddressVariable, address_);
    desktop.StartProgram();
    if (!desktop.WaitForWindow("Untitled-0")) return false;
    desktop.Press({"alt+f", "a"});
    if (!desktop.WaitForWindow("Save As")) return false;
    desktop.Type(desktop.Path(kServedDocument) + "\n");
    return desktop.WaitForWindow(kServedDocument);
}
