// The fixture of every test that needs the whole program: each test starts with one new sheet, "Untitled-0"
// in a process of its own. The helpers are in program.h.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/program.h"

class ProgramTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartTestProgram()); }
    void TearDown() override { StopTestProgram(); }
};
