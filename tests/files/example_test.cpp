// The document that the README shows.
#include "files/documents.h"
#include "tests/support/paths.h"
#include "tests/support/program_test.h"

using Example = ProgramTest;

TEST_F(Example, TheProjectBudgetOpensAndRecalculates) {
    ASSERT_TRUE(AddFile(SourcePath("examples/project-budget.fzs"), true));
    EXPECT_EQ(ActiveSheet()->GrfLH[0]->pGraph->nLines, 5);
    EXPECT_EQ(Shown("B12"), "$103,000");  // 58,000 + 24,000 + 15,000 + 6,000

    // B7 holds the last 6,000 of that sum. With 1,000 in its place the total must fall by 5,000,
    // from 103,000 to 98,000.
    Enter("B7", "1000");
    Settle();
    EXPECT_EQ(Shown("B12"), "$98,000");
}
