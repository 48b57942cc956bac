/*
 * Shows message boxes, and runs any Qt dialog, without Qt's own exec loop. MessageBox turns the
 * flags into an icon, buttons and a default, hands the box to RunQtDialog, and translates the
 * clicked button back into an ID. RunQtDialog shows the dialog and stays in one of the queue's
 * loops until it is no longer visible.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "platform/qt/convert.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/qt_dialog.h"
#include "platform/qt/user/queue.h"
#include "platform/qt/user/window_record.h"

namespace {

using namespace platform;

// The low four bits of the flags choose the buttons and the next four the icon, so 0x24 splits
// into 0x04 and 0x20.
constexpr UINT kButtonBits = 0x0F, kIconBits = 0xF0;

int beeps;

QMessageBox::Icon IconOf(UINT flags) {
    switch (flags & kIconBits) {
        case MB_ICONHAND: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(UINT flags) {
    switch (flags & kButtonBits) {
        case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

int AnswerOf(int button) {
    switch (button) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        default: return IDCANCEL;
    }
}

}  // namespace

namespace platform {

// The owner may be destroyed meanwhile, so the dialog is not made its child, only kept above it.
int RunQtDialog(QDialog& dialog, HWND owner, bool holdProgram) {
    const QPointer<QWidget> above = DialogParent(owner);
    const ModalScope modal;
    dialog.setModal(true);
    if (above) {
        dialog.setWindowIcon(above->windowIcon());
        // Asking for the id makes Qt create the native window. Before that windowHandle() is null
        // and could not be given a transient parent.
        dialog.winId();
        dialog.windowHandle()->setTransientParent(above->windowHandle());
    }
    dialog.show();
    const auto closed = [&] { return !dialog.isVisible(); };
    // A dialog opened while the program is already held must go on holding it; the other loop
    // would dispatch messages to it.
    if (holdProgram || IsProgramHeld())
        HoldProgramUntil(closed);
    else
        RunUntil(closed, DispatchMessage);
    return dialog.result();
}

int BeepCount() {
    return beeps;
}

}  // namespace platform

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    QMessageBox box(IconOf(flags), ToQString(caption.empty() ? "Error" : caption), LinesToQString(text),
                    ButtonsOf(flags));
    // Otherwise Qt might take text that looks like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    // In both sets that have a Yes button, No is the second one.
    if (flags & MB_DEFBUTTON2) box.setDefaultButton(QMessageBox::No);
    RunQtDialog(box, owner, flags & MB_SYSTEMMODAL);
    return AnswerOf(box.standardButton(box.clickedButton()));
}

void MessageBeep() {
    ++beeps;
    // The beep is counted even before there is an application object to sound it.
    if (qApp) QApplication::beep();
}
