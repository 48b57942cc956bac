// Whatever is done to a sheet, its values once they have settled are those of its formulas entered afresh.
#include <map>
#include <random>

#include "engine/cell_text.h"
#include "engine/dependencies.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "resources/ids/sheet.h"
#include "tests/support/fake_clock.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

namespace {

// A small area makes the random references, blocks and edits meet often.
constexpr int kSide = 7;
constexpr int kSteps = 120;

// A plain search of its own, so that a cycle which the engine only imagines is not excused.
bool LeadsToCycle(const CELL* cell, std::map<const CELL*, bool>& onPath) {
    // A missing entry means a cell not yet visited, true a cell on the current path and false a
    // finished one. Meeting true closes a cycle: with A1 =B1 and B1 =A1 the search comes back to
    // A1 while it is still marked.
    if (const auto [entry, isNew] = onPath.try_emplace(cell, true); !isNew) return entry->second;
    bool cycle = false;
    for (const DEPEND& precedent : Precedents(cell)) {
        ForEachCell(ActiveSheet(), PrecedentCells(precedent),
                    [&](const CELL* next, int, int) { cycle = cycle || LeadsToCycle(next, onPath); });
    }
    // Cells of a cycle are marked false as well; the finding has already gone up through the
    // return value.
    onPath[cell] = false;
    return cycle;
}

bool HasCycle() {
    // One map serves all starting cells, so no cell is expanded twice.
    std::map<const CELL*, bool> onPath;
    bool cycle = false;
    ForEachCell(ActiveSheet(), kAllCells,
                [&](const CELL* cell, int, int) { cycle |= LeadsToCycle(cell, onPath); });
    return cycle;
}

// For each cell with a text: that text, and the result to the last bit.
using Results = std::map<std::string, std::pair<std::string, std::string>>;

Results ReadResults() {
    Results results;
    ForEachCell(ActiveSheet(), kAllCells, [&](const CELL* cell, int row, int col) {
        if (!cell->TxH) return;
        std::string result = ShownText(cell);
        // The hexadecimal form %a loses no digits, so two results that differ in the last bit give
        // different texts. For an error just the shown word is compared.
        if (!IsCellError(cell)) result += Sprintf(" %a", cell->value);
        for (const MShipPt& point : PointsOf(cell->FzH))
            result += Sprintf(" %a/%a", point.Value, point.MShip);
        results[CellAddr(row, col)] = {cell->TxH, result};
    });
    return results;
}

class RandomEditsTest : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    int Pick(int count) { return static_cast<int>(random_() % count); }

    std::string AnyCell() {
        // The row is drawn in a statement of its own because C++ leaves the order of function
        // arguments open; two draws in one call could swap between compilers and change what a
        // seed produces.
        const int row = Pick(kSide);
        return CellAddr(row, Pick(kSide));
    }

    std::string AnyBlock() {
        const int row = Pick(kSide), col = Pick(kSide), lastRow = row + Pick(3);
        return CellAddr(row, col) + ":" + CellAddr(lastRow, col + Pick(2));
    }

    // "@" stands for a cell, "#" for a block and "?" for a digit.
    std::string AnyEntry() {
        // The plain digit stands twice in the list and so comes up twice as often. Digits run from
        // 0 to 8, so divisions by zero and by blank cells occur too.
        static constexpr const char* kPatterns[] = {"?",
                                                    "?",
                                                    "?.?",
                                                    "word?",
                                                    "=@",
                                                    "=@+?",
                                                    "=@-@",
                                                    "=?/@",
                                                    "=sum(#)",
                                                    "=max(#)",
                                                    "=average(#)",
                                                    "=@&\"x\"",
                                                    "=@>@",
                                                    "=if(@>?,@,?)",
                                                    "=index(#,1,1)",
                                                    "=FzTriangle(-1,?,10)"};
        std::string text;
        for (const char c : std::string_view(kPatterns[Pick(std::size(kPatterns))])) {
            text += c == '@'   ? AnyCell()
                    : c == '#' ? AnyBlock()
                    : c == '?' ? std::to_string(Pick(9))
                               : std::string{c};
        }
        return text;
    }

    void InsertOrDelete(int command) {
        // Kinds 0 and 1 take a whole row or column, which the command handles without a question.
        // Kinds 2 and 3 take a block, for which the script must be registered before the command
        // opens the dialog.
        const int kind = Pick(4), line = Pick(kSide);
        if (kind < 2) {
            const std::string name = kind == 0 ? std::to_string(line + 1) : std::string(1, 'A' + line);
            Select(name + ":" + name);
        } else {
            Select(AnyBlock());
            ExpectDialog([=](HWND dialog) {
                ClickButton(dialog, kind == 2 ? kIdShiftAcross : kIdShiftVertically);
                ClickButton(dialog, IDOK);
            });
        }
        Command(command);
    }

    void Transfer(int command) {
        Select(AnyBlock());
        Command(command);
        Select(AnyCell());
        Command(kCmdPaste);
    }

    void Edit() {
        // Six of twenty picks change the structure, clear or let time pass; the other fourteen
        // enter something. The clock moves by just one tick, so later edits can meet a sheet whose
        // calculation is still under way.
        switch (Pick(20)) {
            case 0: return InsertOrDelete(kCmdInsert);
            case 1: return InsertOrDelete(kCmdDelete);
            case 2: return Transfer(kCmdCut);
            case 3: return Transfer(kCmdCopy);
            case 4: Select(AnyBlock()); return Command(kCmdClear);
            case 5: return AdvanceClock(CalcRate);
            // The address is drawn before the entry, again to fix the order of the draws.
            default: const std::string address = AnyCell(); return Enter(address, AnyEntry());
        }
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEditsTest, SettledValuesEqualThoseOfANewSheet) {
    for (int step = 0; step < kSteps; ++step) {
        Edit();
        // A sheet with a cycle has no settled values to compare. Undoing at once lets the next
        // step start without one.
        if (HasCycle()) Command(kCmdUndo);
    }
    Settle();
    ForEachCell(ActiveSheet(), kAllCells, [](const CELL* cell, int row, int col) {
        // Checked before the sheet is replaced, since the references kept between cells must be
        // right after the edits and not just the values.
        EXPECT_TRUE(CheckDpCrefs(ActiveSheet(), cell, row, col)) << CellAddr(row, col);
    });
    const Results edited = ReadResults();

    Command(kCmdNew);
    // The map is sorted by address as text, A10 before A2, so many formulas are entered before the
    // cells they need and have to catch up through recalculation.
    for (const auto& [address, cell] : edited) {
        EnterCellText(hwndActive, ActiveSheet(), At(address).row, At(address).col, cell.first);
    }
    Settle();
    // The lookup throws if the new sheet has a text where the edited one had none.
    for (const auto& [address, cell] : ReadResults()) EXPECT_EQ(edited.at(address), cell) << address;
    EXPECT_EQ(TakeBeeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Range(1, 21));

}  // namespace
