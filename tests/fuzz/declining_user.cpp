/*
 * Tries in turn a click in a message box, a rejection of another dialog without a window record,
 * and a posted WM_CLOSE.
 */
#include "tests/fuzz/declining_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/window_record.h"

void DeclineModalWindow() {
    QWidget* widget = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        // A box with none of these goes on as a QDialog, which QMessageBox derives from.
        for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
            if (QAbstractButton* button = box->button(answer)) return button->click();
    }
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && !platform::WindowOf(dialog))
        return dialog->reject();
    PostMessage(platform::ActiveTopLevel(), WM_CLOSE);
}
