// Changes rippling through a sheet, circular references, and the clock.
#include "engine/recalc.h"

#include "engine/busy.h"
#include "engine/cell_text.h"
#include "engine/dependencies.h"
#include "engine/store.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/scope_exit.h"
#include "resources/ids/sheet.h"
#include "tests/support/fake_clock.h"
#include "tests/support/hasty_clock.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

namespace {

class RecalcTest : public ProgramTest {
protected:
    static int Pending() { return ActiveSheet()->ChgLH.count; }

    static void Put(int row, int col, const std::string& text) {
        ASSERT_TRUE(EnterCellText(hwndActive, ActiveSheet(), row, col, text, true));
    }

    // Each cell of column A, from the second on, refers to the one above it.
    static void MakeChain(int length) {
        for (int row = 1; row < length; ++row) Put(row, 0, "=" + CellAddr(row - 1, 0) + "+1");
    }

    static void StartEndlessCycle() {
        // The check has to be off before B1 is entered, or the cycle would be refused. Each cell
        // then raises the other by 1, so the calculation never settles.
        ActiveDocument().flags.Set(SheetFlag::NoCircularCheck);
        Enter("A1", "=B1+1");
        Enter("B1", "=A1+1");
    }
};

TEST_F(RecalcTest, ATickWorksOffTenEntries) {
    for (int row = 0; row < 25; ++row) Put(row, 1, "=A1+1");
    Enter("A1", "1");
    EXPECT_EQ(Pending(), 1);
    // The entry for A1 counts as one of the ten, so the first tick handles it and nine of the 25
    // dependents, which leaves 16.
    for (const int left : {16, 6, 0}) {
        AdvanceClock(CalcRate);
        EXPECT_EQ(Pending(), left);
    }
    EXPECT_EQ(Shown("B25"), "2");
    EXPECT_EQ(GetWindowText(hLowInfo), "Ready");
    AdvanceClock(3 * CalcRate);
    EXPECT_EQ(ActiveDocument().idleCalcTicks, 0);
}

TEST_F(RecalcTest, NothingIsCalculatedWhileTheEngineIsBusy) {
    Enter("B1", "=A1+1");
    Enter("A1", "1");
    {
        // The guard holds the engine busy up to the closing brace; the change to A1 stays pending
        // meanwhile and is worked off by the next tick.
        const EngineBusy busy;
        AdvanceClock(4 * CalcRate);
        EXPECT_EQ(Shown("B1"), "1");
    }
    AdvanceClock(CalcRate);
    EXPECT_EQ(Shown("B1"), "2");
}

TEST_F(RecalcTest, ErrorsAndTextsRippleToo) {
    Enter("B1", "=1/A1");
    Enter("C1", "=B1*2");
    Enter("B2", R"(=A2&"!")");
    Enter("C2", "=B2");
    // The blank A1 counts as 0, and the failure of B1 passes on to C1. Both recover once A1 is 2:
    // 1 / 2 * 2 = 1.
    EXPECT_EQ(Shown("C1"), "!PERR");
    Enter("A1", "2");
    Enter("A2", "hello");
    Settle();
    EXPECT_EQ(Shown("C1"), "1");
    EXPECT_EQ(Shown("C2"), "hello!");
    EXPECT_EQ(TakeBeeps(), 0);
}

TEST_F(RecalcTest, ACellMayHaveAnyNumberOfDependents) {
    // The formulas fill rows 2 to 201 of columns A to CV. CV201 is entered last, yet it is among
    // the nine dependents that the first tick reaches.
    for (int cell = 0; cell < 20000; ++cell) Put(cell / 100 + 1, cell % 100, "=A1+1");
    Enter("A1", "4");
    AdvanceClock(CalcRate);
    EXPECT_EQ(Shown("CV201"), "5");
    EXPECT_EQ(Pending(), 20000 - 9);
}

TEST_F(RecalcTest, AFormulaOverMostOfTheGridMakesNoCellsButStillFollowsThem) {
    Enter("A1", "=sum(B1:FAN4096)");
    // The range ends in the last row and column of the grid, but the used area must not grow to
    // match. Z99 comes into being later and still has to reach the sum.
    EXPECT_EQ(ActiveSheet()->BotRight, (COORD{7, 7}));
    EXPECT_TRUE(CheckDpCrefs(ActiveSheet(), CellAt("A1"), 0, 0));
    Enter("Z99", "5");
    Settle();
    EXPECT_EQ(Shown("A1"), "5");
    Select("Z99");
    Command(kCmdClear);
    Settle();
    EXPECT_EQ(Shown("A1"), "0");
    Enter("C3", "=A1");
    // C3 lies inside the range that A1 adds up, so referring to A1 closes a cycle.
    EXPECT_EQ(Shown("C3"), "!REF");
}

TEST_F(RecalcTest, ACircularFormulaStaysRefusedUntilAPassFindsItSound) {
    Enter("A1", "=A1");
    EXPECT_EQ(Shown("A1"), "!REF");
    Enter("A1", "=B1");
    Enter("B1", "=C1+A1");
    Enter("C1", "3");
    Enter("A1", "1");
    Settle();
    // The new A1 has removed the cycle, but the ripple does not lift the refusal; a full
    // calculation does, and gives 3 + 1 = 4.
    EXPECT_EQ(Shown("B1"), "!REF");
    Command(kCmdCalculateNow);
    EXPECT_EQ(Shown("B1"), "4");
}

TEST_F(RecalcTest, APassFindsACycleThatWasEnteredUnchecked) {
    ActiveDocument().flags.Set(SheetFlag::NoCircularCheck);
    MakeChain(4);
    Put(0, 0, "=A4*0");
    Put(0, 1, "=2");
    // The check is off while the cycle is entered and on again for the pass, so it is the pass
    // that finds it. B1 is outside the cycle and keeps its value.
    ActiveDocument().flags.Clear(SheetFlag::NoCircularCheck);
    CalcAll(hwndActive, true, false);
    for (const char* address : {"A1", "A2", "A3", "A4"}) EXPECT_EQ(Shown(address), "!REF") << address;
    EXPECT_EQ(Shown("B1"), "2");
}

TEST_F(RecalcTest, TheSearchForACycleGoesOnly129StepsDeep) {
    MakeChain(131);
    // From A130 back to A1 is 129 steps, which is still found; from A131 it is 130, and the entry
    // is accepted.
    Put(0, 0, "=A130");
    EXPECT_EQ(Shown("A1"), "!REF");
    Put(0, 0, "=A131");
    EXPECT_NE(Shown("A1"), "!REF");
}

TEST_F(RecalcTest, SharedPrecedentsAreSearchedOnce) {
    Put(0, 0, "1");
    Put(1, 0, "1");
    // This builds Fibonacci numbers. Following both references anew at every cell would take about
    // as many steps as the value of A70, so the test would never end. The sum is below 2^53 and
    // therefore exact.
    for (int row = 2; row < 70; ++row) Put(row, 0, "=" + CellAddr(row - 1, 0) + "+" + CellAddr(row - 2, 0));
    EXPECT_EQ(CellAt("A70")->value, 190392490709135.0);
}

TEST_F(RecalcTest, AnEndlessCalculationAsksAfterNinetySeconds) {
    StartEndlessCycle();
    // No answer is registered yet, so this stretch must pass without a question. OK lets the
    // calculation go on and the wait start again; Cancel drops the pending entries.
    AdvanceClock(CalcTmo * CalcRate);
    AnswerDialog(IDOK);
    AdvanceClock(CalcTmo * CalcRate);
    EXPECT_GT(Pending(), 0);
    AnswerDialog(IDCANCEL);
    AdvanceClock(3 * CalcRate);
    EXPECT_EQ(Pending(), 0);

    Enter("B1", "=A1+2");
    AnswerDialog(kIdIgnoreTimeouts);
    // One answer covers three more waits, since a further question would find no script.
    AdvanceClock(3 * CalcTmo * CalcRate);
    EXPECT_GT(Pending(), 0);
}

TEST_F(RecalcTest, ShortCalculationsInARowAreNoTimeout) {
    Enter("B1", "=A1");
    // The loop runs longer than the timeout, but the work of a tick is finished within it, so the
    // waiting time must not add up across ticks.
    for (int tick = 0; tick < CalcTmo + 20; ++tick) {
        Put(0, 0, std::to_string(tick));
        AdvanceClock(CalcRate);
    }
    EXPECT_EQ(Shown("B1"), "199");
}

TEST_F(RecalcTest, ADrainThatNeverEndsCanBeAbortedEvenWithReportsOff) {
    StartEndlessCycle();
    ActiveDocument().flags.Set(SheetFlag::NoTimeoutReport);
    const HastyClock clock;
    AnswerDialog(IDCANCEL);
    CalcAll(hwndActive, true, true);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(RecalcTest, AManualSheetWaitsForCalculateNow) {
    ExpectDialog([](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kIdCalcBeforeSave)));
        ClickButton(dialog, kIdManualCalc);
        // This choice is disabled until manual calculation has been picked, so the order of the
        // clicks matters.
        ClickButton(dialog, kIdCalcBeforeSave);
        ClickButton(dialog, kIdReportTimeouts);
        ClickButton(dialog, IDOK);
    });
    Command(kCmdPrefsCalculation);
    AdvanceClock(CalcRate);
    EXPECT_EQ((ActiveDocument().flags & kCalcSettings).Bits(), 0x1060);

    // The formulas are entered before the cells they need, so a correct 10, (4 + 1) * 2, requires
    // the pass to follow the dependencies.
    Enter("A1", "=A2*2");
    Enter("A2", "=A3+1");
    Enter("A3", "4");
    Settle();
    EXPECT_EQ(Shown("A1"), "0");
    Command(kCmdCalculateNow);
    AdvanceClock(CalcRate);
    EXPECT_EQ(Shown("A1"), "10");
    EXPECT_FALSE(ActiveDocument().flags.Any(SheetFlag::PassRunning));
}

TEST_F(RecalcTest, ClockFunctionsFollowAnEntryOrTheirInterval) {
    // Counts the ticks at which the value of A1 changes, which for rand() marks a recalculation.
    const auto refreshes = [](int ticks) {
        int count = 0;
        for (; ticks > 0; --ticks) {
            const double before = CellAt("A1")->value;
            ClockTick(hwndActive);
            count += CellAt("A1")->value != before;
        }
        return count;
    };
    Enter("A1", "=rand()");
    // The entry itself causes one refresh; after that the interval decides.
    EXPECT_EQ(refreshes(5), 1);
    ActiveSheet()->Prefs->SecPerTick = 3;
    // With SecPerTick at 3, one tick in four refreshes: 3 of 12.
    EXPECT_EQ(refreshes(12), 3);
    ActiveDocument().flags.Clear(SheetFlag::AutoCalc);
    EXPECT_EQ(refreshes(12), 0);
}

}  // namespace
