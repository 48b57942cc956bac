// Undo and Redo of every kind of step.
#include "ui/undo/undo.h"

#include <functional>

#include "engine/dependencies.h"
#include "engine/names.h"
#include "engine/selection.h"
#include "fuzzy/gmem_hooks.h"
#include "platform/clipboard.h"
#include "resources/ids/clipboard.h"
#include "resources/ids/formats.h"
#include "resources/ids/graphs.h"
#include "resources/ids/prefs.h"
#include "resources/ids/sheet.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"
#include "tests/ui/sheet_state.h"

namespace {

void RunOn(const char* selection, int command) {
    Select(selection);
    Command(command);
}

void RunOn(const char* selection, int command, const std::vector<DialogStep>& steps) {
    Select(selection);
    Confirm(command, steps);
}

void RunOnGraph(int gIndx, int command) {
    SelectGraphic(gIndx);
    Command(command);
}

void PasteFrom(const char* source, int command, const char* target) {
    RunOn(source, command);
    RunOn(target, kCmdPaste);
}

void ChooseBigFont() {
    AnswerFontDialog(FontAnswer{"Liberation Serif", 24});
    Command(kCmdFont);
}

// A drag of a row's edge, which the worksheet window records in this way.
void ResizeRow() {
    SetUndo(hwndActive, "Row Height", false, true);
    GrowSheet(ActiveSheet(), 20, 0);
    ActiveSheet()->hRHt[20] = 50;
}

bool IsPlotted(const char* address, int gIndx) {
    return HasPosition(CellAt(address)->DpOnMeH, GraphicPosition(gIndx));
}

class UndoTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        AddName(ActiveSheet(), "inputs", RefType::Range, {0, 0, 0, 1});
        const char* const cells[][2] = {{"A1", "1"},     {"A2", "20"},    {"A3", "$3.50"},
                                        {"B1", "=A1*2"}, {"B2", "label"}, {"B3", "=sum(inputs)"},
                                        {"C1", "=A1<B1"}};
        for (const auto& [address, text] : cells) Enter(address, text);
        RunOn("A2:B2", kCmdFuzzify);
        RunOn("A1:A2", kCmdNewGraph);
        RunOn("B1", kCmdNewGraph);
        Select("B2");
        AnswerFontDialog(FontAnswer{"Liberation Mono", 14});
        Command(kCmdFont);
        Settle();
    }
};

struct Step {
    const char* label;
    std::function<void()> run;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.label;
}

// clang-format off
const Step kSteps[] = {
    {"Entry", [] { Enter("A1", "5"); }},
    {"Entry", [] { Enter("M20", "=B3"); }},
    {"Clear", [] { RunOn("A1:B2", kCmdClear); }},
    {"Clear", [] { RunOnGraph(0, kCmdClear); }},
    {"Insert", [] { RunOn("2:3", kCmdInsert); }},
    {"Insert", [] { RunOn("A1", kCmdInsert, {{kIdShiftAcross}}); }},
    {"Delete", [] { RunOn("A:A", kCmdDelete); }},
    {"Paste", [] { PasteFrom("A2:B3", kCmdCopy, "B1"); }},
    {"Paste", [] { PasteFrom("2:2", kCmdCopy, "C12"); }},
    {"Move", [] { PasteFrom("A1:B2", kCmdCut, "B2"); }},
    {"Paste Special", [] { RunOn("A3", kCmdCopy); RunOn("A1:B1", kCmdPasteSpecial, {{kIdPasteFormats}}); }},
    {"Paste Graphic Object", [] { RunOnGraph(0, kCmdCopy); RunOn("D4", kCmdPasteGraphic); }},
    {"Paste Into Fuzzy Graph", [] { RunOn("A3", kCmdCopy); RunOnGraph(1, kCmdPasteGraphic); }},
    {"Fuzzify", [] { RunOn("A1:A3", kCmdFuzzify); }},
    {"Crisp", [] { RunOn("A2", kCmdCrisp); }},
    {"Number", [] { RunOn("A:B", kCmdNumber, {{kNumberPercent}}); }},
    {"Number", [] { SelectGraphic(0); Confirm(kCmdNumber, {{kNumberPercent}}); }},
    {"Alignment", [] { RunOn("1:1", kCmdAlignment, {{kAlignCenter}}); }},
    {"Border", [] { RunOn("A1:B3", kCmdBorder, {{kBorderOutline}}); }},
    {"Font", [] { Select("A1:B1"); ChooseBigFont(); }},
    {"Font", [] { Command(kCmdSelectAll); ChooseBigFont(); }},
    {"Column Width", [] { RunOn("B:K", kCmdColumnWidth, {{kSizeEdit, "30"}}); }},
    {"Row Height", [] { Command(kCmdSelectAll); Confirm(kCmdRowHeight, {{kSizeEdit, "40"}}); }},
    {"Row Height", ResizeRow},
    {"Preferences", [] { RunOn("D4", kCmdPrefsLogic, {{kWordsYesNo}}); }},
    {"New Fuzzy Graph", [] { RunOn("A3", kCmdNewGraph); }},
    {"Graphic Reorder", [] { RunOnGraph(1, kCmdBringToFront); }},
};
// clang-format on

class EveryStepTest : public UndoTest, public testing::WithParamInterface<Step> {};

TEST_P(EveryStepTest, UndoAndRedoAlternateWhateverIsSelected) {
    const std::vector<std::string> before = SheetState();
    GetParam().run();
    Settle();
    const std::vector<std::string> after = SheetState();
    ASSERT_NE(before, after);

    for (const bool redo : {false, true, false}) {
        redo ? Select("F6") : SelectGraphic(1);
        EXPECT_EQ(CommandTitle(kCmdUndo),
                  Sprintf("&%s %s\tCtrl+Z", redo ? "Redo" : "Undo", GetParam().label));
        Command(kCmdUndo);
        Settle();
        EXPECT_THAT(SheetState(), testing::ContainerEq(redo ? after : before));
    }
    Enter("A1", "7");
    Settle();
    EXPECT_EQ(Shown("B1"), "14");
    EXPECT_TRUE(IsPlotted("A1", 0));
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryStepTest, testing::ValuesIn(kSteps));

TEST_F(UndoTest, TheCellOfTheStepBecomesCurrentAgain) {
    Enter("A1", "5");
    for (const char* text : {"1", "5"}) {
        Select("D4");
        Command(kCmdUndo);
        EXPECT_EQ(LBStr, "A1");
        EXPECT_EQ(GetWindowText(hCellTextEdit), text);
    }
}

TEST_F(UndoTest, GraphsAreBoundAndSelectedOnlyWhileTheyExist) {
    RunOn("A3", kCmdNewGraph);
    Command(kCmdUndo);
    EXPECT_FALSE(IsPlotted("A3", 2));
    Command(kCmdUndo);
    EXPECT_TRUE(IsPlotted("A3", 2));

    RunOnGraph(2, kCmdClear);
    Command(kCmdUndo);
    EXPECT_EQ(GetSeleGraphic(ActiveSheet()), 2);
    Command(kCmdUndo);
    EXPECT_FALSE(GetSeleGraphic(ActiveSheet()));
    EXPECT_FALSE(IsPlotted("A3", 2));
}

TEST_F(UndoTest, AFormulaThatComesBackOnAManualSheetIsRegistered) {
    ActiveDocument().flags.Clear(SheetFlag::AutoCalc);
    RunOn("B1", kCmdClear);
    Command(kCmdUndo);
    EXPECT_EQ(CellAt("B1")->nIDpOn, 1);
    EXPECT_TRUE(CheckDpCrefs(ActiveSheet(), CellAt("B1"), 0, 1));
}

TEST_F(UndoTest, ASnapshotThatRunsOutOfMemoryTakesNothingWithIt) {
    SetNoUndo(hwndActive);
    const std::vector<std::string> before = SheetState();
    const long blocks = LiveBlockCount();
    for (int successes = 0; !IsAllocationFailurePending(); ++successes) {
        FailAllocationAfter(successes);
        SetUndo(hwndActive, "Insert", true, false);
        SetNoUndo(hwndActive);
        ASSERT_EQ(LiveBlockCount(), blocks) << successes;
        TakeBoxes();
    }
    FailAllocationAfter(-1);
    EXPECT_EQ(SheetState(), before);
}

}  // namespace
