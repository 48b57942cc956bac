#include <QApplication>

#include "platform/application.h"
#include "platform/qt/user/start.h"

int main(int argc, char* argv[]) {
    // Qt takes its own options out of the arguments.
    const QApplication application(argc, argv);
    platform::StartLayer();

    NativePath commandLine;
    for (int index = 1; index < argc; ++index) commandLine.append(index > 1 ? " " : "").append(argv[index]);
    return WinMain(commandLine);
}
