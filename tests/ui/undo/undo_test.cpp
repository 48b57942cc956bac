// Undo and Redo of every kind of step.
#include "ui/undo/undo.h"

#include <functional>

#include "engine/dependencies.h"
#include "engine/names.h"
#include "engine/selection.h"
#include "fuzzy/gmem_hooks.h"
#include "platform/clipboard.h"
#include "platform/paint.h"
#include "resources/ids/clipboard.h"
#include "resources/ids/formats.h"
#include "resources/ids/graphs.h"
#include "resources/ids/prefs.h"
#include "resources/ids/sheet.h"
#include "resources/ids/views.h"
#include "tests/support/program_test.h"
#include "tests/ui/dialog_steps.h"
#include "tests/ui/sheet_state.h"
#include "ui/format/format_commands.h"
#include "ui/host.h"
#include "ui/sheet/geometry.h"

namespace {

void RunOn(const char* selection, int command) {
    Select(selection);
    Command(command);
}

// For commands that open a dialog: the steps are carried out in it before it is confirmed.
void RunOn(const char* selection, int command, const std::vector<DialogStep>& steps) {
    Select(selection);
    Confirm(command, steps);
}

void RunOnGraph(int gIndx, int command) {
    SelectGraphic(gIndx);
    Command(command);
}

// The command is Copy or Cut, and it decides the name of the step: after Cut, the same paste is
// recorded as Move.
void PasteFrom(const char* source, int command, const char* target) {
    RunOn(source, command);
    RunOn(target, kCmdPaste);
}

void PasteText(std::string_view text, const char* target) {
    {
        // The inner block closes the clipboard again before the paste, which has to open it for
        // itself. Emptying it removes what an earlier copy left there, so the paste finds this
        // text.
        const OpenClipboard clipboard(hwndFrame);
        EmptyClipboard();
        SetClipboardData(CF_TEXT, Bytes(text.begin(), text.end()));
    }
    RunOn(target, kCmdPaste);
}

void ChooseBigFont() {
    // The answer has to be waiting before the command, since the font dialog runs inside it.
    // Callers select the cells first.
    AnswerFontDialog(FontAnswer{"Liberation Serif", 24});
    Command(kCmdFont);
}

void RunOnGraph(int gIndx, int command, const std::vector<DialogStep>& steps) {
    SelectGraphic(gIndx);
    Confirm(command, steps);
}

void DragBy(POINT from, int dx, int dy) {
    // Carries out any paint still due, so that the drag starts on an up-to-date window.
    UpdateWindow(hwndActive);
    Drag(hwndActive, from, {from.x + dx, from.y + dy});
}

// The row lies beyond the grid.
void DragRowEdge() {
    // Row 12, at index 11, is taken by its bottom edge within the row labels and made 15 pixels
    // higher.
    DragBy({2, GetCellRect(hwndActive, ActiveSheet(), 11, 0).bottom}, 0, 15);
}

void DragColumnEdge() {
    // Column B, at index 1, is taken by its right edge within the column labels and made 25 pixels
    // wider.
    DragBy({GetCellRect(hwndActive, ActiveSheet(), 0, 1).right, 2}, 25, 0);
}

// The point that is taken lies `inside` pixels from the graph's bottom right corner.
void DragGraph(int inside) {
    SelectGraphic(0);
    const RECT rect = *GetGraphRect(hwndActive, ActiveSheet(), 0);
    // A point 20 pixels inside takes the graph by its body and moves it, while one 2 pixels inside
    // takes the corner and resizes it. Both are recorded under the same name.
    DragBy({rect.right - inside, rect.bottom - inside}, 30, 20);
}

void ChooseTemplate() {
    // The callback is registered before the command opens the gallery. It goes to the previous
    // group and double-clicks the first thumbnail, which also closes the dialog, as no button is
    // pressed afterwards.
    ExpectDialog([](HWND gallery) {
        ClickButton(gallery, kGalleryPrevious);
        DoubleClick(GetDlgItem(gallery, kGalleryThumbnail0), {5, 5});
    });
    RunOnGraph(0, kCmdGallery);
}

// The dialogs that offer this edit a copy of the graph, and record their own step when they end with Ok.
void ChooseTitleFont() {
    SelectGraphic(0);
    FZGRAPH* graph = GetGraphic(ActiveSheet(), 0)->pGraph;
    AnswerFontDialog(FontAnswer{"Liberation Serif", 24});
    // Here the fields belong to the sheet's own graph and not to a copy, so the choice of a font
    // is a step by itself.
    SetGraphFont(hwndActive, &graph->titleFont, &graph->titleFAttr);
}

void DragPeakInEditor() {
    // Drags a point of the curve 45 pixels to the right in the editor's own coordinates, then
    // accepts with Return. A2 has a fuzzy value to edit because SetUp fuzzifies it.
    ExpectDialog([](HWND editor) {
        Drag(editor, {175, 20}, {220, 20});
        PressKey(VK_RETURN);
    });
    RunOn("A2", kCmdEditFuzzy);
}

// The document serves the link itself, for which it needs a name.
void LinkFirstRow() {
    AnswerFileDialog(ProgramPath("linked.fzs"));
    Command(kCmdSaveAs);
    RunOn("A1:B1", kCmdCopy);
    RunOn("A3", kCmdPasteLink);
}

// Looks for the graph among the entries that the cell keeps of what depends on it. The cell must
// exist.
bool IsPlotted(const char* address, int gIndx) {
    return HasPosition(CellAt(address)->DpOnMeH, GraphicPosition(gIndx));
}

// Starts each test with a sheet that has something for the steps to disturb: values, formulas, a
// name, fuzzy cells, a font and three objects. Slot 0 is a graph of A1:A2, slot 1 a graph of B1,
// and slot 2 a copy of slot 1 pasted at G1 as a graphic. The tests refer to these slots by number,
// and the next graph added gets slot 3, so keep the order of the commands.
class UndoTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The name comes before the cells because the formula in B3 uses it.
        AddName(ActiveSheet(), "inputs", RefType::Range, {0, 0, 0, 1});
        const char* const cells[][2] = {{"A1", "1"},     {"A2", "20"},    {"A3", "$3.50"},
                                        {"B1", "=A1*2"}, {"B2", "label"}, {"B3", "=sum(inputs)"},
                                        {"C1", "=A1<B1"}};
        for (const auto& [address, text] : cells) Enter(address, text);
        RunOn("A2:B2", kCmdFuzzify);
        RunOn("A1:A2", kCmdNewGraph);
        RunOn("B1", kCmdNewGraph);
        RunOnGraph(1, kCmdCopy);
        RunOn("G1", kCmdPasteGraphic);
        Select("B2");
        AnswerFontDialog(FontAnswer{"Liberation Mono", 14});
        Command(kCmdFont);
        // Waits for outstanding work, so that a state taken at the start of a test does not change
        // by itself.
        Settle();
    }
};

// One undoable action. The label is what the menu must show after Undo or Redo, and run must
// record exactly one step, since a single Undo is expected to take it back.
struct Step {
    const char* label;
    std::function<void()> run;
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter.
// Otherwise it would print the bytes of the struct.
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
    {"Paste", [] { PasteText("8\t9\r\n=A2\t", "A2"); }},
    {"Paste", [] { PasteFrom("2:2", kCmdCopy, "C12"); }},
    {"Move", [] { PasteFrom("A1:B2", kCmdCut, "B2"); }},
    {"Paste Special", [] { RunOn("A3", kCmdCopy); RunOn("A1:B1", kCmdPasteSpecial, {{kIdPasteFormats}}); }},
    {"Paste Graphic Object", [] { RunOnGraph(0, kCmdCopy); RunOn("D4", kCmdPasteGraphic); }},
    {"Paste Into Fuzzy Graph", [] { RunOn("A3", kCmdCopy); RunOnGraph(1, kCmdPasteGraphic); }},
    {"Link", LinkFirstRow},
    {"Fuzzify", [] { RunOn("A1:A3", kCmdFuzzify); }},
    {"Fuzzify", [] { RunOn("A1", kCmdFuzzify, {{kFuzzifyHighEdit, "4"}}); }},
    {"New Fuzzy Number", [] { RunOn("D1", kCmdFuzzify, {{kFuzzifyLowEdit, "1"}, {kFuzzifyBestEdit, "2"},
                                                        {kFuzzifyHighEdit, "4"}}); }},
    {"Fuzzy Adjust", DragPeakInEditor},
    {"Crisp", [] { RunOn("A2", kCmdCrisp); }},
    {"Number", [] { RunOn("A:B", kCmdNumber, {{kNumberPercent}}); }},
    {"Number", [] { RunOnGraph(0, kCmdNumber, {{kNumberPercent}}); }},
    {"Alignment", [] { RunOn("1:1", kCmdAlignment, {{kAlignCenter}}); }},
    {"Border", [] { RunOn("A1:B3", kCmdBorder, {{kBorderOutline}}); }},
    {"Font", [] { Select("A1:B1"); ChooseBigFont(); }},
    {"Font", [] { Command(kCmdSelectAll); ChooseBigFont(); }},
    {"Column Width", [] { RunOn("B:K", kCmdColumnWidth, {{kSizeEdit, "30"}}); }},
    {"Row Height", [] { Command(kCmdSelectAll); Confirm(kCmdRowHeight, {{kSizeEdit, "40"}}); }},
    {"Row Height", DragRowEdge},
    {"Column Width", DragColumnEdge},
    {"Preferences", [] { RunOn("D4", kCmdPrefsLogic, {{kWordsYesNo}}); }},
    {"New Fuzzy Graph", [] { RunOn("A3", kCmdNewGraph); }},
    {"Fuzzy Graph Edit", [] { RunOnGraph(0, kCmdEditObject, {{kGraphLegend}}); }},
    {"Fuzzy Graph Edit", ChooseTemplate},
    {"Graph Font", ChooseTitleFont},
    {"Graphic Edit", [] { RunOnGraph(2, kCmdEditObject, {{kObjectDontPrint}}); }},
    {"Graphic Resize", [] { RunOnGraph(0, kCmdResizeObject, {{kResizeX, "150"}}); }},
    {"Graph Move/Resize", [] { DragGraph(20); }},
    {"Graph Move/Resize", [] { DragGraph(2); }},
    {"Graphic Reorder", [] { RunOnGraph(1, kCmdBringToFront); }},
};
// clang-format on

class EveryStepTest : public UndoTest, public testing::WithParamInterface<Step> {};

// A single command serves as both Undo and Redo: each use restores the other state and turns its
// own title round. The loop undoes, redoes and undoes again, so the sheet ends as it was before
// the step.
TEST_P(EveryStepTest, UndoAndRedoAlternateWhateverIsSelected) {
    const std::vector<std::string> before = SheetState();
    GetParam().run();
    Settle();
    const std::vector<std::string> after = SheetState();
    // A step that left no trace in the state would pass the comparisons below without proving
    // anything.
    ASSERT_NE(before, after);

    for (const bool redo : {false, true, false}) {
        // Changes the selection between a cell and a graph, because restoring must not depend on
        // what is selected at that moment.
        redo ? Select("F6") : SelectGraphic(1);
        EXPECT_EQ(CommandTitle(kCmdUndo),
                  Sprintf("&%s %s\tCtrl+Z", redo ? "Redo" : "Undo", GetParam().label));
        Command(kCmdUndo);
        Settle();
        EXPECT_THAT(SheetState(), testing::ContainerEq(redo ? after : before));
    }
    // Equal text does not prove that the links between cells still work. A new value in A1 has to
    // reach B1, where 7 * 2 gives 14, and the first graph must still be registered with A1.
    Enter("A1", "7");
    Settle();
    EXPECT_EQ(Shown("B1"), "14");
    EXPECT_TRUE(IsPlotted("A1", 0));
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryStepTest, testing::ValuesIn(kSteps));

TEST_F(UndoTest, TheCellOfTheStepBecomesCurrentAgain) {
    Enter("A1", "5");
    // The first round undoes the entry and brings back 1, the second redoes it and brings back 5.
    // D4 is selected before each, so a return to A1 can come only from the command.
    for (const char* text : {"1", "5"}) {
        Select("D4");
        Command(kCmdUndo);
        EXPECT_EQ(LBStr, "A1");
        EXPECT_EQ(GetWindowText(hCellTextEdit), text);
    }
}

TEST_F(UndoTest, GraphsAreBoundAndSelectedOnlyWhileTheyExist) {
    // SetUp leaves slots 0 to 2 in use, so this graph gets slot 3. Undoing it must also take its
    // entry out of A3, and redoing must put it back.
    RunOn("A3", kCmdNewGraph);
    Command(kCmdUndo);
    EXPECT_FALSE(IsPlotted("A3", 3));
    Command(kCmdUndo);
    EXPECT_TRUE(IsPlotted("A3", 3));

    RunOnGraph(3, kCmdClear);
    // Undoing Clear brings the graph back selected. The second use clears it again, after which
    // neither the selection nor A3 may still refer to it.
    Command(kCmdUndo);
    EXPECT_EQ(GetSeleGraphic(ActiveSheet()), 3);
    Command(kCmdUndo);
    EXPECT_FALSE(GetSeleGraphic(ActiveSheet()));
    EXPECT_FALSE(IsPlotted("A3", 3));
}

TEST_F(UndoTest, AFormulaThatComesBackOnAManualSheetIsRegistered) {
    // Without automatic calculation no recalculation follows the Undo that could register the
    // formula on the way, so restoring has to do it.
    ActiveDocument().flags.Clear(SheetFlag::AutoCalc);
    RunOn("B1", kCmdClear);
    Command(kCmdUndo);
    // B1 holds =A1*2 and so depends on one cell. The next check confirms that the references agree
    // in both directions for row 0, column 1.
    EXPECT_EQ(CellAt("B1")->nIDpOn, 1);
    EXPECT_TRUE(CheckDpCrefs(ActiveSheet(), CellAt("B1"), 0, 1));
}

TEST_F(UndoTest, ASnapshotThatRunsOutOfMemoryTakesNothingWithIt) {
    // Drops the step left by SetUp, so that the count of live blocks holds no snapshot and can be
    // compared after each round.
    SetNoUndo(hwndActive);
    const std::vector<std::string> before = SheetState();
    const long blocks = LiveBlockCount();
    // Each round lets one more allocation succeed before one fails, so the failure moves through
    // the snapshot place by place. Once SetUndo needs fewer allocations than are allowed, the
    // failure stays pending and the loop ends.
    for (int successes = 0; !IsAllocationFailurePending(); ++successes) {
        FailAllocationAfter(successes);
        SetUndo(hwndActive, "Insert", true, false);
        // Frees whatever the attempt left behind, complete or not. Any block still counted after
        // this is a leak.
        SetNoUndo(hwndActive);
        ASSERT_EQ(LiveBlockCount(), blocks) << successes;
        TakeBoxes();
    }
    // The last round leaves a failure pending. It is withdrawn here, before later allocations
    // could run into it.
    FailAllocationAfter(-1);
    EXPECT_EQ(SheetState(), before);
}

}  // namespace
