// Edit controls. The text is kept and changed here; Qt's widget shows it and moves the selection.
#pragma once

#include <climits>

#include "platform/controls.h"
#include "platform/qt/user/control.h"

namespace platform {

class Edit : public Control {
public:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TextChanged() override;
    bool IsTabStop() const override { return true; }
    bool TakesFocusOnClick() const override { return true; }

    EditSelection Selection() const;
    void Select(int start, int end);
    void ReplaceSelection(std::string_view insertion);
    void Undo();
    bool CanUndo() const { return undo_.has_value(); }
    virtual int LineCount() const { return 1; }

    bool modified = false;
    int limit = SHRT_MAX;

protected:
    void OnKeyDown(int key) override;
    void OnChar(char character) override;

    // The widget's side, where a line break is one character.
    virtual void ShowText() = 0;
    virtual EditSelection ShownSelection() const = 0;
    virtual void ShowSelection(EditSelection selection) = 0;

private:
    struct Snapshot {
        std::string text;
        EditSelection selection;
    };

    void Change(Snapshot next, bool extendsLastStep = false);
    void Insert(std::string_view insertion, bool typed);
    void Erase(int direction);
    void Copy() const;
    void Paste();
    void Announce() const;

    std::optional<Snapshot> undo_;
    int typedUpTo_ = -1;  // where a run of typing would go on
};

}  // namespace platform
