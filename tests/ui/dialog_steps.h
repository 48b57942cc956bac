// Filling in a dialog from a table.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "platform/dialog.h"
#include "tests/support/modal_script.h"
#include "tests/support/program.h"
#include "tests/support/user_input.h"

// Types into a field or, without a text, clicks a button.
struct DialogStep {
    int id;
    const char* text = nullptr;
};

inline void Perform(HWND dialog, const std::vector<DialogStep>& steps) {
    for (const auto& [id, text] : steps) text ? FillField(dialog, id, text) : ClickButton(dialog, id);
}

// Runs a command, and confirms its dialog after the steps.
inline void Confirm(int command, const std::vector<DialogStep>& steps) {
    ExpectDialog([&](HWND dialog) {
        Perform(dialog, steps);
        ClickButton(dialog, IDOK);
    });
    Command(command);
}

// The same for a dialog that must refuse and put the focus on the control of the last step.
inline void ExpectRefused(int command, const std::vector<DialogStep>& steps, const char* message) {
    ExpectDialog([&](HWND dialog) {
        Perform(dialog, steps);
        ClickButton(dialog, IDOK);
        EXPECT_THAT(TakeBoxTexts(), testing::ElementsAre(message));
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), steps.back().id) << message;
        ClickButton(dialog, IDCANCEL);
    });
    Command(command);
}
