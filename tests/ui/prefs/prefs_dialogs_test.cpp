// The dialogs for a sheet's preferences and for the general ones.
#include "engine/cell_format.h"
#include "platform/file.h"
#include "platform/gdi_objects.h"
#include "platform/text.h"
#include "resources/ids/prefs.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"
#include "ui/frame/frame.h"
#include "ui/prefs/data_directory.h"
#include "ui/prefs/general_prefs.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using PrefsDialogs = ProgramTest;

TEST_F(PrefsDialogs, LogicalValuesRecalculateAndCanBeUndone) {
    Enter("A1", "=1<2");
    // The blanks around -0.5 are accepted and ignored.
    Confirm(kCmdPrefsLogic, {{kWordsYesNo}, {kLimitAbsolute}, {kLessWholly}, {kLimitBeliefEdit, " -0.5 "}});
    EXPECT_EQ(Shown("A1"), "Y");
    // Starting from the defaults and comparing the whole structure also proves that no other
    // preference moved.
    QKPREF expected = DfPref;
    expected.term = LogicalWords::YesNo;
    expected.eq_lim = Tolerance::Absolute;
    expected.lt_is = OrderRule::Wholly;
    expected.m_eq = -0.5;
    EXPECT_EQ(*ActiveSheet()->Prefs, expected);
    // One undo takes back the preferences and recalculates, so the cell shows its former word
    // again.
    Command(kCmdUndo);
    EXPECT_EQ(Shown("A1"), "T");
}

TEST_F(PrefsDialogs, FuzzificationKeepsWhatIsNotTouched) {
    QKPREF& prefs = *ActiveSheet()->Prefs;
    prefs.dt_unit_lo = DateUnit::Second;
    // These digits would be lost if the untouched field were read back from a shortened text.
    prefs.sn_lo = 1.23456789;
    // A copy, taken after the two changes above, because prefs refers to the live structure that
    // the dialog will alter.
    QKPREF expected = prefs;
    expected.fz_shape = FuzzyShape::Tent;
    expected.sn_type_hi = SpreadType::Absolute;
    expected.dt_unit_hi = DateUnit::Year;
    expected.dt_lo = -3;
    Confirm(kCmdPrefsFuzzify, {{static_cast<int>(FuzzyShape::Tent)},
                               {kHighSpread.absolute},
                               {kHighSpread.year},
                               {kLowSpread.dateEdit, "-3"}});
    EXPECT_EQ(*ActiveSheet()->Prefs, expected);
}

TEST_F(PrefsDialogs, TheClockIsRefreshedByTimeOrByChange) {
    Confirm(kCmdPrefsFunctions, {{kClockPeriodic}, {kClockSecondsEdit, "3600"}});
    EXPECT_EQ(ActiveSheet()->Prefs->SecPerTick, 3600);
    Confirm(kCmdPrefsFunctions, {{kClockOnChange}});
    // SecPerTick holds the period in seconds, or -1 when the clock is refreshed on change.
    EXPECT_EQ(ActiveSheet()->Prefs->SecPerTick, -1);
}

TEST_F(PrefsDialogs, BadFieldsAreRefusedAndNothingIsStored) {
    // Where a valid step comes before the bad one, as with kWordsYesNo, it must not be stored
    // either. 1e300 is a whole number mathematically, yet it is refused with the same message as
    // 2.5.
    const struct {
        int command;
        std::vector<DialogStep> steps;
        const char* message;
    } cases[] = {
        {kCmdPrefsLogic, {{kLimitValueEdit, "1x"}}, "Invalid Value Equal Limit Specified"},
        {kCmdPrefsLogic, {{kWordsYesNo}, {kLimitBeliefEdit, "nan"}}, "Invalid Belife Equal Limit Specified"},
        {kCmdPrefsFuzzify, {{kHighSpread.numberEdit, ""}}, "Invalid Value Specified"},
        {kCmdPrefsFuzzify, {{kLowSpread.dateEdit, "2.5"}}, "Date/Time Low Limit Must Be A Whole Number"},
        {kCmdPrefsFuzzify, {{kHighSpread.dateEdit, "1e300"}}, "Date/Time High Limit Must Be A Whole Number"},
        {kCmdPrefsFunctions, {{kClockPeriodic}, {kClockSecondsEdit, "65537"}}, "Invalid Value Specified"},
        {kCmdPrefsGeneral,
         {{kCurrencyEdit, "12345678"}},
         "The currency symbol must have from 1 to 7 characters."},
        {kCmdPrefsGeneral, {{kDecimalEdit, ""}}, "A single character decimal separator is required."},
        {kCmdPrefsGeneral, {{kThousandsEdit, "0"}}, "Thousands separators may not be numbers."},
        {kCmdPrefsGeneral,
         {{kThousandsEdit, "."}},
         "Decimal and thousands separators must be different characters."},
    };
    for (const auto& c : cases) ExpectRefused(c.command, c.steps, c.message);
    // Checked once after all the refusals, so a value stored by any of these cases would show
    // here, unless a later one put it back.
    EXPECT_EQ(*ActiveSheet()->Prefs, DfPref);
    EXPECT_EQ(CurrSym + DecSep + ThouSep, "$.,");
}

TEST_F(PrefsDialogs, NewSeparatorsReachEveryOpenSheet) {
    Enter("A1", "$1,234.50");
    // The pointer is kept because the new document becomes the active one, and an address would
    // then be looked up there.
    const CELL* cell = CellAt("A1");
    Command(kCmdNew);
    ExpectDialog([](HWND dialog) {
        Perform(dialog, {{kCurrencyEdit, "DM"}, {kDecimalEdit, ","}, {kThousandsEdit, "."}});
        // The choices are rebuilt from the symbol just typed, before OK is pressed.
        EXPECT_THAT(ListItems(dialog, kPositiveList), ElementsAre("DM1", "1DM", "DM 1", "1 DM"));
        EXPECT_EQ(GetDlgItemText(dialog, kPositiveSample), "DM1.234,56");
        ChooseItem(dialog, kNegativeList, "1 DM-");
        EXPECT_EQ(GetDlgItemText(dialog, kNegativeSample), "1.234,56 DM-");
        ClickButton(dialog, IDOK);
    });
    Command(kCmdPrefsGeneral);
    // The cell belongs to the sheet in the background, so its text must have been made anew with
    // the new symbol and separators.
    EXPECT_EQ(Trim(cell->RsH), "DM1.234,50");
    EXPECT_EQ(CurrSymNeg, 10);
    EXPECT_TRUE(GenPrefsChanged);

    // The button restores the symbol and both separators, and the older sheet follows again.
    Confirm(kCmdPrefsGeneral, {{kSystemDefaultsButton}});
    EXPECT_EQ(Trim(cell->RsH), "$1,234.50");
}

TEST_F(PrefsDialogs, OpenSheetsKeepTheirLookUnderANewDefaultFont) {
    // Looks at the active sheet on each call, so after kCmdNew it reports the font of the new
    // document.
    const auto fontOfA1 = [] { return GetObject(CellFont(ActiveSheet(), 0, 0)); };
    const std::optional<LOGFONT> before = fontOfA1();
    Command(kCmdSelectAll);
    // Bold on all cells gives the later undo something to take back. The font must then equal the
    // first one exactly, without any trace of the new default.
    ClickButton(hwndUStatus, kCmdBoldButton);
    ExpectDialog([](HWND dialog) {
        // The answer is set before the button that opens the font dialog is pressed.
        AnswerFontDialog(FontAnswer{"Liberation Serif", 18, true});
        Perform(dialog, {{kDefaultFontButton}, {IDOK}});
    });
    Command(kCmdPrefsGeneral);
    EXPECT_EQ(fontOfA1().value().lfHeight, before->lfHeight);
    Command(kCmdUndo);
    EXPECT_EQ(fontOfA1(), before);

    Command(kCmdNew);
    // At 96 pixels per inch, 18 points are 18 * 96 / 72 = 24 pixels. A negative lfHeight gives the
    // character height without internal leading.
    EXPECT_EQ(fontOfA1().value().lfHeight, -24);
    EXPECT_EQ(fontOfA1().value().lfWeight, FW_NORMAL);
    EXPECT_GT(ActiveSheet()->StdRowHt, 24);
}

TEST_F(PrefsDialogs, ADirectoryIsMadeOneLevelAtATime) {
    const NativePath path = ProgramPath("data");
    ExpectDialog([&](HWND dialog) {
        // The first OK makes the proposed directory, and the second fails because it now exists.
        // The third fails because a is missing and only one level is made at a time. The temporary
        // path string lives until Perform returns.
        Perform(dialog, {{IDOK}, {IDOK}, {kNewDirectoryEdit, (path + "/a/b").c_str()}, {IDOK}, {IDCANCEL}});
    });
    NewDirectory(hwndFrame, path);
    EXPECT_THAT(TakeBoxTexts(),
                ElementsAre("New directory created successfully.", StartsWith("A file, directory"),
                            StartsWith("The specified path is invalid.")));
    // The file dialog's answer must be set before GetWorkingDir asks for it.
    AnswerFileDialog(path);
    EXPECT_TRUE(GetWorkingDir(hwndFrame));
    EXPECT_EQ(DataDir, path);
}

}  // namespace
