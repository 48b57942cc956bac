// Starts Qt and the platform layer, and hands over to the program.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/application.h"
#include "platform/qt/user/start.h"

namespace {

// Without a display Qt would advise reinstalling the program, and abort.
void ReportStartUp(QtMsgType type, const QMessageLogContext&, const QString& text) {
    static QString warnings;
    if (type != QtFatalMsg) {
        warnings += "  " + text + '\n';
        return;
    }
    std::fprintf(stderr, "Tarvenix needs a graphical desktop, and cannot open a display.\n%s",
                 qPrintable(warnings));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[]) {
    const QtMessageHandler usual = qInstallMessageHandler(ReportStartUp);
    // Qt takes its own options out of the arguments.
    const QApplication application(argc, argv);
    qInstallMessageHandler(usual);
    platform::StartLayer();

    NativePath commandLine;
    for (int index = 1; index < argc; ++index) commandLine.append(index > 1 ? " " : "").append(argv[index]);
    return WinMain(commandLine);
}
