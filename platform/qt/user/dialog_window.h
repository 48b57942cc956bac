// A dialog: a window whose procedure may leave a message to the layer, and whose controls come from a
// template.
#pragma once

#include "platform/dialog.h"
#include "platform/qt/user/class_window.h"

namespace platform {

class DialogWindow : public ClassWindow {
public:
    DialogWindow(DLGPROC proc, LPARAM param) : ClassWindow({}), param(param), proc_(proc) {}

    bool IsDialog() const override { return true; }

    const LPARAM param;
    bool initialised = false;  // until then its procedure gets nothing
    std::optional<int> result;

protected:
    LRESULT CallProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DLGPROC proc_;
};

// The font of the dialogs, and the pixels that its units come to.
QFont DialogFont();
int DialogUnitsAcross(int units);
int DialogUnitsDown(int units);

// Moves the focus to the next or the previous tab stop; from null, to the first.
void FocusTabStop(HWND dialog, HWND from, bool backwards);

}  // namespace platform
