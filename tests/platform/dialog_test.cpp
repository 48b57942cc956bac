// Dialogs from templates: their life, their keyboard and their controls.
#include <QApplication>
#include <QWindow>

#include "platform/controls.h"
#include "platform/qt/user/window_record.h"
#include "platform/resource.h"
#include "platform/scroll_bar.h"
#include "tests/platform/recording_window.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts at 10 to stay clear of IDOK and IDCANCEL, which are 1 and 2.
enum { kName = 10, kMixed, kLow, kHigh, kOther, kList, kCombo, kBar, kHidden };

// The order of the controls is their tab order, and WS_GROUP opens a new group: Low and High
// belong together, Other stands alone, and the list closes that group. The tests rely on both.
ResourceSet SampleDialog() {
    using enum ControlKind;
    return {.dialogs = {{"SAMPLE",
                         "Sample",
                         200,
                         120,
                         {{Label, kNoId, "&Name:", {4, 4, 30, 10}},
                          {Edit, kName, "", {40, 4, 60, 12}},
                          {Edit, kHidden, "", {110, 4, 60, 12}, 0, true},
                          {AutoThreeState, kMixed, "&Mixed", {4, 20, 50, 10}},
                          {AutoRadioButton, kLow, "Low", {4, 32, 50, 10}, WS_GROUP},
                          {AutoRadioButton, kHigh, "High", {4, 44, 50, 10}},
                          {AutoRadioButton, kOther, "Other", {4, 56, 50, 10}, WS_GROUP},
                          {ListBox, kList, "", {70, 20, 60, 50}, WS_GROUP | LBS_SORT},
                          {ComboBox, kCombo, "", {135, 20, 60, 12}},
                          {ScrollBar, kBar, "", {4, 76, 100, 10}},
                          {DefPushButton, IDOK, "Ok", {4, 100, 40, 14}},
                          {PushButton, IDCANCEL, "Cancel", {50, 100, 40, 14}}}},
                        {"UNTITLED", "", 100, 40, {{DefPushButton, IDOK, "Ok", {4, 20, 40, 14}}}}}};
}

class Dialog : public RecordingWindowTest {
protected:
    // Negative, to show that a result keeps its sign on the way out of the dialog.
    static constexpr int kCancelled = -2;

    static void SetUpTestSuite() { AddResources(SampleDialog()); }

    // Runs `steps` in the dialog, and cancels it if they leave it open.
    int Run(std::function<void(HWND)> steps) {
        // Only registers the steps; they run once RunDialog() below has opened the dialog. The log
        // is cleared first, so that a test sees no messages from the start-up.
        ExpectDialog([&](HWND dialog) {
            log.clear();
            steps(dialog);
            // Without this check the key would go to whatever window has the focus after the
            // dialog has closed.
            if (!ended_) PressKey(VK_ESCAPE);
        });
        ended_ = false;
        return RunDialog("SAMPLE", top, Procedure, *this);
    }

    static int Focus() { return GetDlgCtrlID(GetFocus()); }

    // Finds the test through the state handed to RunDialog(), logs the message and then offers it
    // to the handler. OK ends with 0 and Cancel with kCancelled. Returning true for WM_INITDIALOG
    // leaves the choice of the first focus to the dialog.
    static bool Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        Dialog& test = DialogState<Dialog>(dialog);
        test.log.push_back({dialog, message, wParam, lParam});
        if (test.handler) test.handler(test.log.back());
        if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
            test.ended_ = true;
            EndDialog(dialog, wParam == IDOK ? 0 : kCancelled);
        }
        return message == WM_INITDIALOG;
    }

private:
    bool ended_ = false;
};

TEST_F(Dialog, EndsWithASignedResultAndGivesTheFocusBack) {
    const HWND edit = AddChild("Edit", {0, 0, 50, 20});
    SetFocus(edit);
    EXPECT_EQ(Run([](HWND) { PressKey(VK_RETURN); }), 0);
    EXPECT_EQ(Run([](HWND) { PressKey(VK_ESCAPE); }), kCancelled);
    // The close box arrives as the command IDCANCEL, just as Escape does.
    EXPECT_EQ(Run(ClickCloseBox), kCancelled);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(DialogBoxParam("NO SUCH", top, Procedure), kDialogFailed);
}

// The desktop would show the name of the executable in an empty title, so the title bar gets a blank.
TEST_F(Dialog, ShowsTheCaptionOfItsTemplateOrNone) {
    const std::pair<const char*, QString> cases[] = {{"SAMPLE", "Sample"}, {"UNTITLED", " "}};
    for (const auto& [name, title] : cases) {
        ExpectDialog([&](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), title.trimmed().toStdString());
            EXPECT_EQ(platform::FindWindow(dialog)->widget->windowHandle()->title(), title);
            PressKey(VK_RETURN);
        });
        EXPECT_EQ(RunDialog(name, top, Procedure, *this), 0) << name;
    }
}

TEST_F(Dialog, IsActivatedInPlaceOfTheWindowThatItBlocks) {
    Run([&](HWND dialog) {
        // Activating the blocked owner must leave the dialog the active window.
        platform::FindWindow(top)->widget->activateWindow();
        PumpMessages();
        EXPECT_EQ(QApplication::activeWindow(), platform::FindWindow(dialog)->widget.data());
    });
}

TEST_F(Dialog, CanEndWhileItStarts) {
    const auto endAtOnce = [](HWND dialog, UINT message, WPARAM, LPARAM) {
        // Ends the dialog before it has begun to wait for input; the result must still be 5 and
        // the focus must return to the owner.
        if (message == WM_INITDIALOG) EndDialog(dialog, 5);
        return false;
    };
    EXPECT_EQ(DialogBoxParam("SAMPLE", top, endAtOnce), 5);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(Dialog, TabStopsOnceInARadioGroupAndEnterPressesTheFocusedButton) {
    std::vector<int> stops;
    const int result = Run([&](HWND dialog) {
        CheckDlgButton(dialog, kHigh, BST_CHECKED);
        EnableDlgItem(dialog, kCombo, false);
        // The limit of 20 stops a Tab cycle that never gets to Cancel.
        for (; Focus() != IDCANCEL && stops.size() < 20; PressKey(VK_TAB)) stops.push_back(Focus());
        PressKey(VK_RETURN);
    });
    // The checked High stands for its group, so Low is passed over. The disabled combo box and the
    // hidden field are no stops either.
    EXPECT_THAT(stops, ElementsAre(kName, kMixed, kHigh, kOther, kList, kBar, IDOK));
    // Enter presses the focused Cancel, not the default button.
    EXPECT_EQ(result, kCancelled);
}

TEST_F(Dialog, MnemonicsClickABoxOrGoFromALabelToItsField) {
    Run([](HWND dialog) {
        // A three-state box goes from unchecked to checked, to indeterminate and back.
        for (const int state : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
            PressKey('M', kAlt);
            EXPECT_EQ(IsDlgButtonChecked(dialog, kMixed), state);
        }
        // A label cannot take the focus, so its mnemonic goes to the control that follows it in
        // the template.
        PressKey('N', kAlt);
        TypeText("m");
        EXPECT_EQ(GetDlgItemText(dialog, kName), "m");
    });
}

TEST_F(Dialog, RadioButtonsKeepToTheirGroup) {
    Run([](HWND dialog) {
        ClickButton(dialog, kOther);
        ClickButton(dialog, kLow);
        // The arrow key moves the check from Low to High. Other was checked before and belongs to
        // a different group, so it stays as it is.
        PressKey(VK_DOWN);
        EXPECT_FALSE(IsDlgButtonChecked(dialog, kLow));
        EXPECT_TRUE(IsDlgButtonChecked(dialog, kHigh));
        EXPECT_TRUE(IsDlgButtonChecked(dialog, kOther));
    });
}

TEST_F(Dialog, ListsSortWithoutCaseAndReportOnlyTheUsersChoices) {
    Run([&](HWND dialog) {
        for (const int id : {kList, kCombo}) {
            for (const char* text : {"b", "C", " z", "A"}) ListAddString(GetDlgItem(dialog, id), text);
            EXPECT_EQ(ListGetCurSel(GetDlgItem(dialog, id)), LB_ERR);
            // A selection made by the program must not be reported. The messages are pumped below
            // before the log is examined, so that a queued report would show.
            ListSetCurSel(GetDlgItem(dialog, id), 0);
        }
        PumpMessages();
        // A blank sorts before the letters, and case is ignored, so "b" comes between "A" and "C".
        EXPECT_THAT(ListItems(dialog, kList), ElementsAre(" z", "A", "b", "C"));
        EXPECT_THAT(Logged({WM_COMMAND}, &MSG::wParam), IsEmpty());

        const HWND list = GetDlgItem(dialog, kList);
        SetFocus(list);
        log.clear();
        DoubleClickItem(dialog, kList, "b");
        PressKey(VK_DOWN);
        // The first click moves the selection from " z" to "b", the second makes the double click,
        // and the arrow key goes on to "C" at index 3.
        EXPECT_THAT(Logged({WM_COMMAND}, &MSG::lParam),
                    ElementsAre(MAKELONG(list, LBN_SELCHANGE), MAKELONG(list, LBN_DBLCLK),
                                MAKELONG(list, LBN_SELCHANGE)));
        EXPECT_EQ(ListGetCurSel(list), 3);
    });
}

TEST_F(Dialog, TabbingIntoAListSelectsNothing) {
    Run([](HWND dialog) {
        ListAddString(GetDlgItem(dialog, kList), "only");
        FocusDlgItem(dialog, kList);
        PumpMessages();
        EXPECT_EQ(ListGetCurSel(GetDlgItem(dialog, kList)), LB_ERR);
    });
}

TEST_F(Dialog, AScrollBarReportsAndLeavesTheMoveToTheProgram) {
    Run([&](HWND dialog) {
        const HWND bar = GetDlgItem(dialog, kBar);
        SetScrollRange(bar, SB_CTL, -90, 90);
        SetScrollPos(bar, SB_CTL, -20);
        SetFocus(bar);
        for (const int key : {VK_RIGHT, VK_LEFT, VK_NEXT, VK_HOME}) PressKey(key);
        // The keys are reported as requests only. The position is still -20 afterwards, because
        // nothing here answers them with SetScrollPos().
        EXPECT_THAT(Logged({WM_HSCROLL}, &MSG::wParam),
                    ElementsAre(SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_TOP));
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), -20);
    });
}

TEST_F(Dialog, ARefusedFieldIsReadyToBeTypedOver) {
    Run([](HWND dialog) {
        SetDlgItemText(dialog, kName, "99999999999");
        // The number does not fit an int and is reported as no number, not cut down to one.
        EXPECT_EQ(GetDlgItemInt(dialog, kName), std::nullopt);
        FocusDlgItem(dialog, IDOK);
        RefuseField(dialog, kName, "Too large");
        // Replaces the old text without any deletion, since the refusal has put the focus back and
        // selected the field. The leading blank does no harm to the number.
        TypeText(" -7");
        EXPECT_EQ(GetDlgItemInt(dialog, kName), -7);
    });
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Too large"));
}

TEST_F(Dialog, TheTimerThatOpenedItGoesOnTicking) {
    int ticks = 0;
    handler = [&](const MSG& msg) {
        // The dialog opens inside the handler of the first tick, and 200 ms pass in it, which
        // brings two more ticks before that handler returns. The comparison with 1 keeps those
        // from opening further dialogs.
        if (msg.message == WM_TIMER && ++ticks == 1) Run([](HWND) { AdvanceClock(200); });
    };
    SetTimer(top, 1, 100);
    AdvanceClock(100);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
