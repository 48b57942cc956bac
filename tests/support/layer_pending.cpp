/*
 * Defines the test support functions weakly, with bodies that mostly do nothing, so that a test
 * program links without their full versions. When the linker also takes in an ordinary definition
 * of the same function, that one wins. Each signature must match its header exactly, or it would
 * define a separate overload.
 */
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <QApplication>

#include "tests/support/layer_test.h"
// Creates the Qt application and nothing more: the platform layer is not started and the default
// printer is not overridden.
[[gnu::weak]] void StartOffscreenLayer() {
    static int argc = 1;
    static char name[] = "test", *argv[] = {name, nullptr};
    // Qt reads this variable while the application is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qApp) new QApplication(argc, argv);
}
// A fixture built on this has an application, but no resources are loaded and no modal scripts
// begin.
[[gnu::weak]] LayerTest::LayerTest() { StartOffscreenLayer(); }
[[gnu::weak]] LayerTest::~LayerTest() {}

#include "tests/support/modal_script.h"
// The script is dropped without being run, so a dialog that opens gets no answer from here.
[[gnu::weak]] void ExpectDialog(std::function<void(HWND dialog)> script) {  }
[[gnu::weak]] void AnswerDialog(int buttonId) {  }
[[gnu::weak]] void AnswerBox(int buttonId) {  }
[[gnu::weak]] void AnswerFileDialog(std::optional<NativePath> name, bool readOnly ) {  }
[[gnu::weak]] void AnswerColourDialog(std::optional<COLORREF> colour) {  }
[[gnu::weak]] void AnswerFontDialog(std::optional<FontAnswer> font) {  }
[[gnu::weak]] std::vector<ShownBox> TakeBoxes() { return {}; }
[[gnu::weak]] std::vector<std::string> TakeBoxTexts() { return {}; }
[[gnu::weak]] void BeginModalScripts() {  }
[[gnu::weak]] void EndModalScripts() {  }

#include "tests/support/user_input.h"
[[gnu::weak]] void SetDispatcher(std::function<void(MSG&)> dispatcher) {  }
// Nothing is dispatched, so queued messages stay where they are.
[[gnu::weak]] void PumpMessages() {  }
[[gnu::weak]] void PressKey(int key, Held held ) {  }
[[gnu::weak]] void TypeText(std::string_view text) {  }
[[gnu::weak]] void MouseDown(HWND hwnd, POINT point, Held held ) {  }
[[gnu::weak]] void MouseMove(HWND hwnd, POINT point, Held held ) {  }
[[gnu::weak]] void MouseUp(HWND hwnd, POINT point, Held held ) {  }
[[gnu::weak]] void Click(HWND hwnd, POINT point, Held held ) {  }
[[gnu::weak]] void DoubleClick(HWND hwnd, POINT point) {  }
[[gnu::weak]] void Drag(HWND hwnd, POINT from, POINT to) {  }
[[gnu::weak]] void ClickButton(HWND parent, int id) {  }
[[gnu::weak]] void FillField(HWND parent, int id, std::string_view text) {  }
[[gnu::weak]] void ChooseItem(HWND parent, int id, std::string_view text) {  }
[[gnu::weak]] void DoubleClickItem(HWND parent, int id, std::string_view text) {  }
[[gnu::weak]] std::vector<std::string> ListItems(HWND parent, int id) { return {}; }
[[gnu::weak]] bool ChooseMenuItem(HWND frame, int id) { return {}; }
[[gnu::weak]] void ClickCloseBox(HWND hwnd) {  }
[[gnu::weak]] int TakeBeeps() { return {}; }

#include "tests/support/window_pixels.h"
// The empty value is 0, which equals RGB(0, 0, 0), so a comparison with black succeeds whatever
// the window shows.
[[gnu::weak]] COLORREF WindowPixel(HWND hwnd, POINT point) { return {}; }
[[gnu::weak]] std::vector<COLORREF> WindowPixels(HWND hwnd) { return {}; }
[[gnu::weak]] int CountPixels(HWND hwnd, const RECT& area, COLORREF colour) { return {}; }
[[gnu::weak]] bool SaveWindowPicture(HWND hwnd, const NativePath& path) { return {}; }

#include "tests/support/fake_clock.h"
// Installs no clock, so the one in use stays in use.
[[gnu::weak]] void UseFakeClock() {  }
[[gnu::weak]] void SetFakeTime(int year, int month, int day, int hour , int minute , int second ) {  }
[[gnu::weak]] void AdvanceClock(int milliseconds) {  }
