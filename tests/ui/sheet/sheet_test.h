// The fixture of the worksheet window's tests: a new sheet with cells of a known size.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/fake_clock.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"
#include "tests/support/window_pixels.h"

constexpr int kCellWidth = 64;
constexpr int kCellHeight = 17;

class SheetTest : public ProgramTest {
protected:
    void SetUp() override;
};

RECT RectOf(std::string_view address);

// The current cell's address, and the selection as Select takes it. Empty when there is none.
std::string HotAddress();
std::string Selection();

// The middle of a label, by the address of any cell of its column or row.
POINT ColumnLabel(std::string_view address);
POINT RowLabel(std::string_view address);

void Repaint();

// The dark pixels inside a cell that is not highlighted.
int InkIn(std::string_view address);

// Whether drawing in steps has left just what painting everything afresh gives.
testing::AssertionResult ShowsWhatARepaintWould();

// Adds a graph of H8, 100 by 60 pixels, at the top left corner of `address`. Returns its slot.
int AddObject(std::string_view address);
