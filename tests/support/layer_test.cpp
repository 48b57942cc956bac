/*
 * Starts Qt and the platform layer once for the process and wraps each test in a fresh clock and
 * modal script. The destructor then removes windows, messages and input state that would otherwise
 * leak into the next test.
 */
#include "tests/support/layer_test.h"

#include <QApplication>

#include "platform/printer.h"
#include "platform/qt/user/queue.h"
#include "platform/qt/user/start.h"
#include "platform/qt/user/window_record.h"
#include "resources/resources.h"

void StartOffscreenLayer() {
    if (qApp) return;
    // QApplication keeps referring to argc and argv, so they must last as long as it does.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns of each thing that it misses where there is no desktop.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                usual(type, context, text);
        });
    new QApplication(argc, argv);
    platform::StartLayer();
    OverrideDefaultPrinter("");  // a test must never reach the machine's printer
}

LayerTest::LayerTest() {
    StartOffscreenLayer();
    LoadResources();
    UseFakeClock();
    BeginModalScripts();
}

LayerTest::~LayerTest() {
    // The dispatcher may refer to objects of the test that are already gone.
    SetDispatcher({});
    // Works on a copy, because destroying a window changes the list.
    for (const HWND hwnd : std::vector(platform::TopLevelWindows())) DestroyWindow(hwnd);
    for (MSG dropped; PeekMessage(dropped, PM_REMOVE);) continue;
    platform::ProcessQtEvents();
    SetCursor({});
    TakeBeeps();
    // Comes last, so that boxes shown while the windows were being destroyed are reported too.
    EndModalScripts();
}
