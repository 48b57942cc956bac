/*
 * Works out formulas in a live sheet and compares the text their cell shows with the text
 * expected, error marks included. Most tests pass a table of cases to Expect, which has Evaluate
 * put each formula into H8 and calculate it at once; the cells it refers to are entered
 * beforehand. H8 is used again and again, so a case starts with what the last one left there.
 * Changes to the sheet's preferences hold for the later cases of the same test. The last two tests
 * call DoFormula themselves, to nest one evaluation in another and to count memory blocks.
 */
#include "engine/formula/evaluator.h"

#include <random>

#include "engine/functions/function_table.h"
#include "engine/names.h"
#include "engine/store.h"
#include "fuzzy/gmem_hooks.h"
#include "platform/text.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"

namespace {

struct Case {
    std::string formula, shown;
};

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

class EvaluatorTest : public ProgramTest {
protected:
    // In H8, and exactly as given: an entry would take the blanks out.
    static std::string Evaluate(std::string_view formula) {
        CELL* cell = CreateCell(ActiveSheet(), 7, 7);
        SetFormulaText(cell, formula);
        DoFormula(hwndActive, ActiveSheet(), cell, 7, 7, {.UpdDpd = true, .Check = true});
        return Shown("H8");
    }

    static void Expect(std::initializer_list<Case> cases) {
        // The formula is cut to 80 characters in the message because some cases run to tens of
        // thousands.
        for (const auto& [formula, shown] : cases)
            EXPECT_EQ(Evaluate(formula), shown) << formula.substr(0, 80);
    }
};

TEST_F(EvaluatorTest, OperatorsBindInThreeLevelsFromTheLeft) {
    // Powers bind tightest, then * and /, then + and - together with the comparisons. So 2^3^2 is
    // 8^2, and 1=1+1 is T+1, which fails. A leading minus belongs to its number: -2^2 is 4. A
    // missing closing bracket is forgiven, and a stray comma or bracket ends the formula.
    Expect({{"=2^3^2", "64"},
            {"=-2^2", "4"},
            {"=1+2*3^2-4/8", "18.5"},
            {"=10-2-3", "5"},
            {"=2*(3+4)", "14"},
            {"=1+2*3=7", "T"},
            {"=1=1+1", "!MATH"},
            {"=5%%", "0.0005"},
            {"=200%*3", "6"},
            {"= 1 + - 2 ", "-1"},
            {"=--3", "3"},
            {"=(1+2", "3"},
            {"=1,2", "1"},
            {"=1)+2", "1"}});
}

TEST_F(EvaluatorTest, ReadsLiterals) {
    // The letter d marks an exponent as e does. A literal too large becomes the largest double and
    // one too small becomes 0, whereas arithmetic that overflows is an error.
    Expect({{"=1d2", "100"},
            {"=1E+2", "100"},
            {"=.5+5.", "5.5"},
            {"=1e999", "1.79769E+308"},
            {"=1e-999", "0"},
            {"=yes", "T"},
            {"=No", "F"},
            {R"(="say ""a""")", R"(say "a")"},
            {R"(="""")", "\""},
            {R"(="")", ""}});
    // A range is no value by itself, and no blank may stand between a function's name and its
    // bracket. A4097 fails as a single cell, yet a range may reach further, as sum(C1:C65537) does
    // below.
    for (const char* bad :
         {"=", "=1+", "=()", "=2e", "=.", "=0x10", "=inf", "=nan", "=1=>2", "=\"open", "=TRUE1", "=A0",
          "=A1234567", "=XFE1", "=A4097", "=A1:B2", "=-\"a\"", "=sum (1)", "=Pipeline!x"}) {
        EXPECT_EQ(Evaluate(bad), "!FMLA") << bad;
    }
}

TEST_F(EvaluatorTest, ArithmeticThatHasNoFiniteResultFails) {
    // A divisor of 1e-11 counts as zero and 1e-10 does not. An overflow must fail where it
    // happens: carried on as infinity, 1/(1e308*10) would come out as 0.
    Expect({{"=1/0", "!MATH"},
            {"=1/1e-11", "!MATH"},
            {"=1/1e-10", "1E+10"},
            {"=0^-1", "!MATH"},
            {"=1e308*10", "!MATH"},
            {"=1/(1e308*10)", "!MATH"},
            {"=sinh(1000)", "!MATH"},
            {"=-(1/0)", "!MATH"},
            {"=TRUE+1", "!MATH"},
            {"=1/FzTriangle(-1,1,2)", "!MATH"},
            {"=(-8)^(1/3)", "!PERR"},
            {"=(-8)^3", "-512"},
            {"=(-1)^1e10", "1"}});
}

TEST_F(EvaluatorTest, TextsJoinAndCompareWithoutRegardToCase) {
    // In arithmetic with a number a text counts as 0, so "a"+1 is 1. Between two texts, + keeps
    // the left one.
    Expect({{R"(="ab"&"cd")", "abcd"},
            {R"(="a"<"B")", "T"},
            {R"(="ab"="AB")", "T"},
            {R"(="a">="ab")", "F"},
            {"=\"\xE9\">\"z\"", "T"},
            {R"(="x"+"y")", "x"},
            {R"(="a"&1)", "a"},
            {R"(="a"+1)", "1"}});
    const std::string half = '"' + std::string(16384, 'x') + '"';
    EXPECT_EQ(Evaluate("=" + half + "&" + half), "!PERR");
}

TEST_F(EvaluatorTest, AnErrorInACellSpreadsWhateverValueTheCellOnceHad) {
    Enter("A1", "=1/0");
    // Reading a failed cell gives !PERR whatever its own error was, even in the branch that if
    // does not choose. Errors arising within the formula keep their kind, and in the last case the
    // first one stands.
    Expect({{"=-A1", "!PERR"},
            {"=\"a\"&A1", "!PERR"},
            {"=2/A1", "!PERR"},
            {"=A1>1", "!PERR"},
            {"=sum(A1,2)", "!PERR"},
            {"=if(TRUE,2,A1)", "!PERR"},
            {"=!REF+1", "!REF"},
            {"=sum(!ref)", "!REF"},
            {"=(1/0)+!REF", "!MATH"}});
}

TEST_F(EvaluatorTest, PendingOperatorsAndNestingAreLimited) {
    // Forty-eight additions pass and the forty-ninth fails. Brackets do not start the count
    // afresh, and they have a limit of their own, 256 deep. The huge cases must end in an error,
    // not exhaust the stack.
    Expect({{"=1" + Repeat("+1", 48), "49"},
            {"=1" + Repeat("+1", 49), "!OFLO"},
            {"=" + Repeat("1+(", 49) + "1", "!OFLO"},
            {"=" + Repeat("(", 256) + "7", "7"},
            {"=" + Repeat("(", 257) + "7", "!OFLO"},
            {"=" + Repeat("(", 30000), "!OFLO"},
            {"=" + Repeat("-", 30000) + "1", "!OFLO"},
            {"=" + Repeat("abs(", 7000), "!OFLO"}});
}

TEST_F(EvaluatorTest, FuzzyOperandsCarryTheirShape) {
    Enter("A1", "=FzTriangle(10,20,30)");
    // Limits change places where the operation reverses order: the low end of -A1 is -30, and that
    // of 60/A1 is 60/30.
    Expect({{"=FzLimit_H(A1*2+1)", "61"},
            {"=FzLimit_L(-A1)", "-30"},
            {"=FzLimit_L(60/A1)", "2"},
            {"=FzLimit_H(A1^2)", "900"},
            {"=A1%*100", "20"},
            {"=FzLimit_L(A1%)", "0.1"},
            {"=(A1>1)*10", "!MATH"}});
    EXPECT_EQ(Evaluate("=A1>1"), "T");
    EXPECT_EQ(CellAt("H8")->FzH, nullptr);
}

TEST_F(EvaluatorTest, EqualityHasTheSheetsTolerance) {
    Expect({{"=1=1.00001", "T"},
            {"=100=100.02", "F"},
            {"=100<>100.02", "T"},
            {"=0=0", "T"},
            {"=-1=1", "F"},
            {"=1>=1.00001", "F"},
            {"=TRUE=TRUE", "T"},
            {"=1e308=1.5e308", "F"}});
    QKPREF& prefs = *ActiveSheet()->Prefs;
    prefs.eq_lim = Tolerance::Absolute;
    // The difference must be less than 0.5: 1.4 is 0.4 away from 1 and equal, 1.5 is exactly 0.5
    // away and not.
    prefs.v_eq = 0.5;
    Expect({{"=1=1.4", "T"}, {"=1=1.5", "F"}, {"=FzTriangle(1,2,3)=FzTriangle(0,2,4)", "T"}});
    prefs.eq_is = EqualRule::AllPoints;
    Expect({{"=FzTriangle(1,2,3)=FzTriangle(0,2,4)", "F"},
            {"=FzTriangle(1,2,3)=FzTriangle(1.5,2,3)", "T"},
            {"=FzTriangle(1,2,3)<>FzConvert(FzTriangle(1,2,3),5)", "T"}});
}

TEST_F(EvaluatorTest, FuzzyOrderFollowsTheSheetsRules) {
    Enter("A1", "=FzTriangle(1,2,3)");
    Enter("A2", "=FzTriangle(-2,0,1)");
    Enter("A3", "=FzTriangle(-5,1,5)");
    QKPREF& prefs = *ActiveSheet()->Prefs;
    Expect({{"=A1>A3", "T"}, {"=A3<A1", "T"}});
    // Under this rule > compares upper limits and < lower ones. A3 runs from -5 to 5 and A1 from 1
    // to 3, so A3 is both greater and less than A1.
    prefs.gt_is = prefs.lt_is = OrderRule::Limits;
    Expect({{"=A1>A3", "F"},
            {"=A3>A1", "T"},
            {"=A3<A1", "T"},
            {"=A1<1", "F"},
            {"=A1<=1", "T"},
            {"=TRUE>FALSE", "F"}});
    // Now the ranges may not overlap. A1 begins at 1, where A2 ends, which is enough for >= but
    // not for >.
    prefs.gt_is = prefs.lt_is = OrderRule::Wholly;
    Expect({{"=A1>A2", "F"}, {"=A1>=A2", "T"}, {"=A2<A1", "F"}, {"=A2<=A1", "T"}, {"=A3<A1", "F"}});
}

TEST_F(EvaluatorTest, CallsNeedWellFormedArguments) {
    // Empty arguments are passed over, but not at the end of the list, nor when they hold a blank.
    // An error worked out inside an argument becomes !FCN, even if the argument is not needed.
    Expect({{"=SUM(1,2)", "3"},
            {"=average(2,4)", "3"},
            {"=log10(100)+sinh(0)", "2"},
            {"=sum(,1,,2)", "3"},
            {"=sum(1,2", "!FCN"},
            {"=sum(1,)", "!FCN"},
            {"=sum( ,1)", "!FCN"},
            {"=pi( )", "!FCN"},
            {"=if(TRUE,2,1/0)", "!FCN"},
            {"=abs(inv(0))", "!FCN"},
            {"=abs(1)/0", "!MATH"},
            {"=sumx(1)", "!FMLA"}});
    ASSERT_EQ(FuncList().size(), 95u);
    for (const WorksheetFunction& function : FuncList()) {
        std::string_view name = function.name;
        EXPECT_EQ(IsFunction(name), &function) << function.name << " is hidden by an earlier name";
    }
}

TEST_F(EvaluatorTest, LogicalFunctionsCountOnlyLogicalValues) {
    Enter("A1", "=TRUE");
    Enter("A2", "5");
    Enter("B1", "=FALSE");
    Enter("B2", "=1/0");
    // Numbers are ignored, so and(1,2) finds nothing to count and is F. An error anywhere in a
    // range spoils it, although A1 is TRUE; a TRUE argument before the range settles or first.
    Expect({{"=if(1,2,3)", "!FCN"},
            {"=if(,1,2)", "!FCN"},
            {"=if(B1,1,\"no\")", "no"},
            {"=not(FALSE)", "T"},
            {"=not(0)", "!FCN"},
            {"=and()", "F"},
            {"=and(1,2)", "F"},
            {"=and(A1:A9,5)", "T"},
            {"=and(A1:B1)", "F"},
            {"=and(B2:B3)", "!PERR"},
            {"=or(FALSE,A1:B1)", "T"},
            {"=or(A1:B2)", "!PERR"},
            {"=or(TRUE,A1:B2)", "T"}});
}

TEST_F(EvaluatorTest, RangesAndNamesReadTheirCells) {
    Enter("A1", "1");
    Enter("A3", "word");
    Enter("C2", "6");
    // The rectangle is column, row, column, row from zero, which makes price C2 and all A1:C3.
    AddName(ActiveSheet(), "price", RefType::Cell, {2, 1, 2, 1});
    AddName(ActiveSheet(), "all", RefType::Range, {0, 0, 2, 2});
    Expect({{"=index(A1:C3,2,3)", "6"},
            {"=index(C3:A1,3.9,1)", "word"},
            {"=index(A1:C3,0,1)", "!FCN"},
            {"=index(A1:C3,1e300,1)", "!FCN"},
            {"=index(A1:A9999,5000,1)", ""},
            {"=PRICE*2", "12"},
            {"=sum(all)", "7"},
            {"=all", "0"},
            {"=prices", "!FMLA"},
            {"=sum(C1:C65537)", "6"},
            {"=F1", " "},
            {"=F1+1", "1"}});

    Enter("B1", "=index(F1:F3,1,1)");
    EXPECT_EQ(Evaluate("=B1"), "") << "an empty result must not read as the formula's own text";
}

TEST_F(EvaluatorTest, AFailedFormulaFollowsEveryReferenceAndRecovers) {
    // The division fails first, while A1 is empty. The references after it must be noted all the
    // same, or entering A2 and A4 would not bring B1 to 1/2 - 1 + 10.
    Enter("B1", "=(1/A1)+-A2+sum(A3:A4)");
    Enter("A1", "2");
    Settle();
    EXPECT_EQ(Shown("B1"), "!FMLA") << "A2 is empty, and so a text";
    Enter("A2", "1");
    Enter("A4", "10");
    Settle();
    EXPECT_EQ(Shown("B1"), "9.5");

    Expect({{"=(1/0)+now()", "!MATH"}});
    EXPECT_TRUE(CellAt("H8")->state.Any(CellState::ClockDependent));
    // A formula that refers to its own cell gives !REF even after an earlier !MATH, unlike the
    // written !REF above.
    Expect({{"=(1/0)+H8", "!REF"}});
}

// A failure box, like the wait for a link, lets other formulas run in the middle of this one.
TEST_F(EvaluatorTest, AnEvaluationInsideAnotherLeavesItAlone) {
    Enter("A1", "=5*6-7");
    Enter("A2", "text");
    Evaluate("=0*rand()+1+2*(A2+3)");
    SetGMemAlerts({.showBox = [](GMemBox, const std::string&, const std::string&) {
        DoFormula(hwndActive, ActiveSheet(), CellAt("A1"), 0, 0);
    }});
    // Cleared so that 23 can only come from the evaluation the failure box starts. H8 must still
    // reach 1+2*(0+3) and keep the clock mark that rand gave it.
    CellAt("A1")->value = 0;
    FailAllocationAfter(0);
    DoFormula(hwndActive, ActiveSheet(), CellAt("H8"), 7, 7);
    EXPECT_EQ(CellAt("A1")->value, 23);
    EXPECT_EQ(Shown("H8"), "7");
    EXPECT_TRUE(CellAt("H8")->state.Any(CellState::ClockDependent));
}

TEST_F(EvaluatorTest, AnyTextGivesAResultLeaksNothingAndSurvivesAnEmptyRewrite) {
    const std::vector<std::string> pieces{
        "(",     ")",   ",",  "+",  "-",  "*",     "/",     "^",    "%",   "&",      "<", "=",    "\"",
        "\"t\"", "(0)", ".5", "A1", "A2", "A1:B2", "TRUE,", "sum(", "if(", "index(", "#", "A1+A2"};
    Enter("A1", "=FzTriangle(1,2,3)");
    Enter("A2", "text");
    Evaluate("=sum(A1:B2)");
    // H8 holds the same formula at both counts, so that what its last result occupies does not
    // pass for a leak.
    Evaluate("=0");
    const long blocks = LiveBlockCount();
    // The fixed seed gives the same formulas in every run, each of 1 to 12 pieces.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        std::string formula = "=";
        for (int count = random() % 12; count >= 0; --count) formula += pieces[random() % pieces.size()];
        FormulaRewrite rewrite;
        SetFormulaText(CellAt("H8"), formula);
        DoFormula(hwndActive, ActiveSheet(), CellAt("H8"), 7, 7, {.rewrite = &rewrite});
        ASSERT_NE(CellAt("H8")->RsH, nullptr) << formula;
        // An empty rewrite has nothing to shift and must return the text unchanged, broken
        // formulas included.
        ASSERT_EQ(rewrite.ShftText, formula);
    }
    Evaluate("=0");
    EXPECT_EQ(LiveBlockCount(), blocks);
}

}  // namespace
