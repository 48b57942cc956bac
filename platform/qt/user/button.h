// Push buttons, check boxes and radio buttons.
#pragma once

#include <QAbstractButton>

#include "platform/qt/user/control.h"

namespace platform {

class Button : public Control {
public:
    void Build(QWidget* host) override;
    void TextChanged() override;
    bool IsTabStop() const override { return true; }
    int Mnemonic() const override { return MnemonicOfText(); }

    DWORD Kind() const { return style & kKindBits; }
    bool IsPushButton() const { return Kind() == BS_PUSHBUTTON || Kind() == BS_DEFPUSHBUTTON; }
    bool IsRadioButton() const { return Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON; }

    int Check() const { return check_; }
    void SetCheck(int state);

    // What the user's click does: an automatic button changes its state, and the parent is told.
    void Click();

    // The radio buttons from the last WS_GROUP up to the next, this one among them.
    std::vector<std::shared_ptr<Button>> RadioGroup() const;

protected:
    void OnKeyDown(int key) override;

private:
    QAbstractButton* QtButton() const { return static_cast<QAbstractButton*>(widget.data()); }

    int check_ = 0;
};

}  // namespace platform
