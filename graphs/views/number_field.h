// An edit field that shows a number rounded, and gives it back exactly unless the user changes the text.
#pragma once

#include <optional>
#include <string>

#include "platform/dialog.h"

class NumberField {
public:
    using Parser = std::optional<double> (*)(std::string_view text);

    NumberField(int id, Parser parse) : id_(id), parse_(parse) {}

    void Show(HWND hDlg, double value, std::string_view text) {
        SetDlgItemText(hDlg, id_, text);
        shown_ = text;
        value_ = value;
    }

    // None, after the warning, when the text is no number.
    std::optional<double> Read(HWND hDlg, std::string_view warning) const {
        const std::string text = GetDlgItemText(hDlg, id_);
        const std::optional<double> value = text == shown_ ? value_ : parse_(text);
        if (!value) RefuseField(hDlg, id_, warning);
        return value;
    }

private:
    int id_;
    Parser parse_;
    std::string shown_;
    std::optional<double> value_;
};
