// The Fuzzify and Crisp commands, and the display pane.
#include "fuzzy/gmem_hooks.h"
#include "tests/graphs/views/fuzzy_cell_test.h"
#include "tests/support/window_pixels.h"

namespace {

using Fuzzify = FuzzyCellTest;

std::string Fields(HWND dialog) {
    return GetDlgItemText(dialog, kFuzzifyLowEdit) + "|" + GetDlgItemText(dialog, kFuzzifyBestEdit) + "|" +
           GetDlgItemText(dialog, kFuzzifyHighEdit);
}

int InkInPane() {
    // Lets pending paint messages run first, or the count would describe the previous cell.
    PumpMessages();
    return CountPixels(hwndCellVemo, GetClientRect(hwndCellVemo), RGB(0, 0, 0));
}

TEST_F(Fuzzify, ANumberBecomesFuzzyAndCrispAgain) {
    Enter("B1", "=A1*2");
    Enter("A1", "100");
    ExpectDialog([](HWND dialog) {
        // The default spread is a tenth of the value on either side, so 100 offers 90 and 110.
        EXPECT_EQ(Fields(dialog), "90|100|110");
        FillField(dialog, kFuzzifyHighEdit, "130");
        ClickButton(dialog, IDOK);
    });
    Command(kCmdFuzzify);
    Settle();
    EXPECT_EQ(Shown("A1"), "105.858");
    // The cell shows its crisp value but keeps the typed text. Crisp then replaces the text with
    // the six-digit form, while the stored value keeps full precision.
    EXPECT_EQ(Entered("A1"), "100");
    // The formula doubles each point of the fuzzy A1, not just its crisp value.
    EXPECT_EQ(PointsAt("B1"), Triangle(180, 200, 260));
    EXPECT_THAT(CommandTitle(kCmdUndo), testing::HasSubstr("Fuzzify"));
    EXPECT_GT(InkInPane(), 100);

    Command(kCmdCrisp);
    EXPECT_EQ(Entered("A1"), "105.858");
    EXPECT_NEAR(CellAt("A1")->value, 120 - 10 * std::sqrt(2), 1e-12);
    EXPECT_EQ(InkInPane(), 0);
}

TEST_F(Fuzzify, AFieldThatIsNotTouchedKeepsItsExactNumber) {
    Enter("A1", "1234567");
    AnswerDialog(IDOK);
    Command(kCmdFuzzify);
    EXPECT_EQ(PointsAt("A1").at(1).value, 1234567);

    Enter("A2", "1/15/1910");
    const double date = CellAt("A2")->value;
    ExpectDialog([](HWND dialog) {
        // The two-digit year cannot tell 1910 from 2010, so reading the text back could change the
        // century. The gallery must receive the original date instead.
        EXPECT_EQ(Fields(dialog), "0:00:00 01/14/10|0:00:00 01/15/10|0:00:00 01/16/10");
        ExpectDialog([](HWND gallery) {
            ClickButton(gallery, static_cast<int>(FuzzyShape::Triangle));
            ClickButton(gallery, IDOK);
        });
        ClickButton(dialog, kGalleryButton);
    });
    Command(kCmdFuzzify);
    EXPECT_THAT(PointsAt("A2"), PointsNear(Triangle(date - 1, date, date + 1)));
}

TEST_F(Fuzzify, TheDialogsRefuseBadFieldsInOrder) {
    ExpectDialog([](HWND dialog) {
        // The gallery button checks the fields just as OK does, before any gallery opens. Single
        // fields are checked from minimum to maximum, and their order last: 4, 2, 8 is refused
        // because the minimum exceeds the best value.
        ExpectRefusal(dialog, kGalleryButton, "Invalid minimum value specified");
        FillField(dialog, kFuzzifyLowEdit, "4");
        ExpectRefusal(dialog, IDOK, "Invalid best value specified");
        FillField(dialog, kFuzzifyBestEdit, "2");
        ExpectRefusal(dialog, IDOK, "Invalid maximum value specified");
        FillField(dialog, kFuzzifyHighEdit, "8");
        ExpectRefusal(dialog, IDOK, "Nonsensical values specified");
        FillField(dialog, kFuzzifyLowEdit, "0");
        // Makes the next allocation fail. The dialog must report it once and stay open, since the
        // script goes on to use the gallery from it.
        FailAllocationAfter(0);
        ClickButton(dialog, IDOK);
        EXPECT_EQ(TakeBoxes().size(), 1);
        ExpectDialog([](HWND gallery) {
            ExpectRefusal(gallery, IDOK, "Invalid shape specified");
            ClickButton(gallery, static_cast<int>(FuzzyShape::DoubleHump));
            FillField(gallery, kGalleryHighEdit, "inf");
            ExpectRefusal(gallery, IDOK, "Invalid maximum value specified");
            FillField(gallery, kGalleryHighEdit, "0");
            ExpectRefusal(gallery, IDOK, "Invalid limits specified");
            // Blanks around a number are accepted here. The new maximum replaces the 8 typed
            // earlier, so the shape spans 0 to 4.
            FillField(gallery, kGalleryHighEdit, " 4 ");
            ClickButton(gallery, IDOK);
        });
        ClickButton(dialog, kGalleryButton);
    });
    Command(kCmdFuzzify);
    EXPECT_EQ(PointsAt("A1"), (Points{{0, 0}, {1, 1}, {2, 0.5}, {3, 1}, {4, 0}}));
}

TEST_F(Fuzzify, ABlockTakesTheDefaultSpreads) {
    // Dates count in days, so this is half a second.
    constexpr double kHalfSecond = 0.5 / 86400;
    const QKPREF usual = DfPref;
    // Copies the usual preferences and changes one field, named by a member pointer, so each case
    // differs from the defaults in a single place.
    const auto with = [&](auto QKPREF::*field, auto value) {
        QKPREF prefs = usual;
        prefs.*field = value;
        return prefs;
    };
    // Percentages go by magnitude, so -200 spreads to -220 and -180. Zero has no tenth and gets
    // 0.25, and a negative spread counts as none. With 1.7e308 the upper end would overflow, so
    // the cell stays as it was. Date 100000 spreads by a tenth instead of by days, and a month
    // back from 15 January is 31 days.
    const struct {
        double value;
        bool isDate;
        QKPREF prefs;
        Points points;
    } cases[] = {
        {-200, false, usual, Triangle(-220, -200, -180)},
        {0, true, usual, Triangle(-0.25, 0, 0.25)},
        {0, false, with(&QKPREF::sn_type_hi, SpreadType::Absolute), Triangle(-0.25, 0, 10)},
        {100, false, with(&QKPREF::sn_lo, -10), Triangle(100, 100, 110)},
        {100,
         false,
         with(&QKPREF::fz_shape, FuzzyShape::Spire),
         {{90, 0}, {95, 0.25}, {100, 1}, {105, 0.25}, {110, 0}}},
        {100, false, with(&QKPREF::fz_shape, FuzzyShape{125}), {}},  // a damaged document's preference
        {1.7e308, false, usual, {}},
        {100000, true, usual, Triangle(90000, 100000, 110000)},
        {34714, true, with(&QKPREF::dt_lo, 0), Triangle(34714, 34714, 34715 + kHalfSecond)},
        {34714, true, with(&QKPREF::dt_unit_lo, DateUnit::Month),
         Triangle(34683 + kHalfSecond, 34714, 34715 + kHalfSecond)},
    };
    Enter("B1", "=1+1");
    for (const auto& c : cases) {
        // Turns the cell back into a plain number after the previous case. The value and format
        // are then set directly.
        Enter("A1", "1");
        CellAt("A1")->value = c.value;
        CellAt("A1")->attrib.numfmt = c.isDate ? NumFmt::DateTime : NumFmt::General;
        *ActiveSheet()->Prefs = c.prefs;
        Select("A1:C1");
        Command(kCmdFuzzify);
        EXPECT_THAT(PointsAt("A1"), PointsNear(c.points)) << c.value;
    }
    // The selected block also holds a formula and an empty cell. Both are passed over: the formula
    // is kept and no cell is created.
    EXPECT_EQ(CellAt("B1")->dType, CellType::FormulaNumber);
    EXPECT_EQ(CellAt("C1"), nullptr);
}

TEST_F(Fuzzify, AnUnknownPreferredShapeIsRefused) {
    Enter("A1", "100");
    ActiveSheet()->Prefs->fz_shape = FuzzyShape{125};
    ExpectDialog([](HWND dialog) {
        // With a dialog open the bad shape is reported; for a block, as above, the cell is just
        // left alone.
        ExpectRefusal(dialog, IDOK, "Invalid shape specified");
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdFuzzify);
    EXPECT_EQ(CellAt("A1")->dType, CellType::Number);
}

TEST_F(Fuzzify, ThePaneDrawsAnyNumberOrItsAxes) {
    // The second entry makes the cell a date, so both kinds of axis meet the extreme numbers.
    // These include a width that overflows, a range near zero and a NaN; whatever cannot be
    // plotted must still leave the axes.
    for (const char* enteredAs : {"1", "1/15/95"}) {
        for (const Points& points :
             {Points{{0, 0}}, CrispForm(34714), CrispForm(1e300), Triangle(0, 1e-300, 2e-300),
              Triangle(-1e300, 0, 1e300), Triangle(-1e308, 0, 1e308), Triangle(9e4, 1e5, 11e4),
              Triangle(3, NAN, 1)}) {
            PutFuzzy("A1", points, enteredAs);
            EXPECT_GT(InkInPane(), 100);
        }
    }
}

}  // namespace
