// The fixture for tests that make cells fuzzy.
#pragma once

#include "engine/entry.h"
#include "fuzzy/fuzstats.h"
#include "platform/dialog.h"
#include "resources/ids/views.h"
#include "tests/fuzzy/numbers.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

// The helpers are static, so dialog scripts written as lambdas without captures can call them.
class FuzzyCellTest : public ProgramTest {
protected:
    static Points PointsAt(const char* address) {
        // A cell that does not exist is passed on as a null handle instead of being read.
        return Listed(CellAt(address) ? CellAt(address)->FzH : nullptr);
    }

    // Makes the cell a fuzzy constant, and the current cell.
    static void PutFuzzy(const char* address, const Points& points, const char* enteredAs = "1") {
        // Entering a value first creates the cell; the number then has to be in place before Crisp
        // can read it.
        Enter(address, enteredAs);
        CELL* cell = CellAt(address);
        Number(points).MoveTo(&cell->FzH);
        cell->dType = CellType::Fuzzy;
        cell->value = Crisp(cell->FzH);
        HCelltoEC(hwndActive, ActiveSheet());
        PumpMessages();
    }

    static void ExpectRefusal(HWND dialog, int button, const char* message) {
        ClickButton(dialog, button);
        // Exactly one box must have appeared, with this text.
        EXPECT_THAT(TakeBoxTexts(), testing::ElementsAre(message));
    }
};
