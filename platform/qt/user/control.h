// The layer's own window classes, each a Qt widget that is worked by the program's messages.
#pragma once

#include "platform/qt/user/window_record.h"

namespace platform {

class Control : public Window {
public:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual bool TakesFocusOnClick() const;

    // The letter or digit after "&" in its title, as a key code; 0 when it has none.
    virtual int Mnemonic() const { return 0; }

protected:
    virtual void OnKeyDown(int) {}
    virtual void OnChar(char) {}

    // Hands a key to the widget, with the modifiers that were held.
    void ReplayKey(int key, const QString& typed = {}) const;

    int MnemonicOfText() const;
};

// The low bits of a button's or a static's style say which kind it is.
constexpr DWORD kKindBits = 0x0F;

// Null for a name that is not one of the layer's classes.
std::shared_ptr<Window> MakeControl(std::string_view className, DWORD style);

std::shared_ptr<Window> MakeButton();
std::shared_ptr<Window> MakeStatic(bool groupBox);
std::shared_ptr<Window> MakeEdit(bool multiline);
std::shared_ptr<Window> MakeList(bool dropsDown);
std::shared_ptr<Window> MakeScrollBar();

}  // namespace platform
