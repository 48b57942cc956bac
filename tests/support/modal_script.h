// Answers to the modal windows that the next action will open, given beforehand and in their order. A modal
// window that nobody expects fails the test and is cancelled, so a test never hangs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"

// Runs `script` when the next dialog, or other modal window of the program, waits for input. The script
// must close it, as with ClickButton(dialog, IDOK); it may expect further dialogs and boxes.
void ExpectDialog(std::function<void(HWND dialog)> script);

// Expects a dialog and only clicks one of its buttons.
void AnswerDialog(int buttonId);

// The answer to the next box that has several buttons. One with only OK needs no answer.
void AnswerBox(int buttonId);

// Nothing stands for Cancel. AnswerFileDialog also serves the directory dialog; if the name is that of a
// file to be replaced, the question needs an AnswerBox.
void AnswerFileDialog(std::optional<NativePath> name, bool readOnly = false);
void AnswerColourDialog(std::optional<COLORREF> colour);

struct FontAnswer {
    std::string face;  // one that is installed, such as "Liberation Serif"
    int points;
    bool bold = false;
    bool italic = false;
};
void AnswerFontDialog(std::optional<FontAnswer> font);

struct ShownBox {
    std::string text;
    std::string caption;
    UINT icon;  // an MB_ICON flag, or 0
};

// The message boxes shown since the last call of either.
std::vector<ShownBox> TakeBoxes();
std::vector<std::string> TakeBoxTexts();

// For the fixture. Ending reports the answers and the boxes that are left over.
void BeginModalScripts();
void EndModalScripts();

// The modal window whose script is running; null outside any.
HWND ScriptedWindow();
