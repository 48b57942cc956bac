#include <QApplication>

#include "tests/support/layer_test.h"
[[gnu::weak]] void StartOffscreenLayer() {
    static int argc = 1;
    static char name[] = "test", *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qApp) new QApplication(argc, argv);
}
[[gnu::weak]] LayerTest::LayerTest() { StartOffscreenLayer(); }
[[gnu::weak]] LayerTest::~LayerTest() {}
