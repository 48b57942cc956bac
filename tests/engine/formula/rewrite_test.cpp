/*
 * Checks how the references in a formula's text are adjusted when cells are inserted, deleted,
 * pasted, moved or cut, and how links to other documents are read and renamed. Most tests give a
 * rewrite request and pairs of texts to one helper, which evaluates a text with the request
 * attached and compares the text collected on the way. Two tests run the insert and delete
 * commands on a live sheet, and the last calls the link parser directly.
 */
#include "engine/formula/evaluator.h"
#include "engine/formula/tokens.h"
#include "engine/store.h"
#include "tests/support/program_test.h"

namespace {

struct Case {
    const char *before, *after;
};

class RewriteTest : public ProgramTest {
protected:
    static void Expect(FormulaRewrite rewrite, std::initializer_list<Case> cases) {
        // H1 lies outside the ranges that the cases name, so no formula under test refers to its
        // own cell.
        CELL* cell = CreateCell(ActiveSheet(), 0, 7);
        for (const auto& [before, after] : cases) {
            SetFormulaText(cell, before);
            DoFormula(hwndActive, ActiveSheet(), cell, 0, 7, {.rewrite = &rewrite});
            EXPECT_EQ(rewrite.ShftText, after) << before;
        }
    }
};

TEST_F(RewriteTest, DeletedRowsTrimShiftOrLoseReferences) {
    // Rectangles hold zero-based left, top, right and bottom, ends included, so rows 5 to 7 go and
    // row 8 onwards moves up by 3. A6:A9 keeps A8 and A9, which become A5:A6; A65537 lies below
    // the moved area and stays.
    const RECT gone{0, 4, 4095, 6}, below{0, 7, 4095, 4095};
    Expect({{-3, 0, false, &below, &gone}}, {{"=sum(A1:A10)", "=sum(A1:A7)"},
                                             {"=sum(A3:A6)", "=sum(A3:A4)"},
                                             {"=sum(A6:A9)", "=sum(A5:A6)"},
                                             {"=A6+$b$9", "=!REF+$B$6"},
                                             {"=sum(A5:A7,A8)", "=sum(!REF,A5)"},
                                             {"=sum(A9:A65537)", "=sum(A6:A65537)"}});
}

TEST_F(RewriteTest, AFailureDoesNotEndTheRewriteButASyntaxErrorDoes) {
    Enter("B2", "0");
    // Dividing by the blank B1 fails, yet C5 behind it still becomes C6. From a syntax error on,
    // the rest is copied as it stands, so C5 in "A1+,C5" does not move.
    Expect({{1, 0, true, &kAllCells}}, {{"=(A1/B1)+C5", "=(A2/B2)+C6"},
                                        {"=sum(A1/B1,C5)+C5", "=sum(A2/B2,C6)+C6"},
                                        {"=-A1+C5", "=-A2+C6"},
                                        {"=sum(A1+,C5)", "=sum(A2+,C5)"},
                                        {"=A1#C5", "=A2#C5"},
                                        {"=A1)+C5", "=A2)+C5"},
                                        {"= A1 +  average(,\"A1\",,1d2)", "=A2 +average(,\"A1\",,1d2)"}});
}

TEST_F(RewriteTest, AFormulaThatNestsTooDeeplyStillFollowsItsCells) {
    const std::string deep = "=" + std::string(300, '(');
    // The name log10 has the form of a cell address and must stay, as must the quoted "A1". The
    // temporary strings live until Expect returns, so the bare pointers in the cases are valid.
    Expect({{1, 0, true, &kAllCells}}, {{(deep + R"(-A1+log10(B1:B2,"A1",!REF))%*C5)").c_str(),
                                         (deep + R"(-A2+log10(B2:B3,"A1",!REF))%*C6)").c_str()}});
}

TEST_F(RewriteTest, ARangeThatReachesBeyondTheSheetStillFollowsItsCells) {
    const RECT columnA{0, 0, 0, 4095}, fromB{1, 0, 4095, 4095};
    Expect({{0, 1, true, &kAllCells}}, {{"=sum(A1:A5000)", "=sum(B1:B5000)"}});
    // XFD lies beyond the sheet's 4096 columns, so that corner keeps its column and only its row
    // moves.
    Expect({{1, 1, true, &kAllCells}, true}, {{"=sum(A3:XFD3)", "=sum(B4:XFD4)"}});
    Expect({{0, -1, false, &fromB, &columnA}},
           {{"=sum(A1:A5000)", "=sum(!REF)"}, {"=sum(A1:C5000)", "=sum(A1:B5000)"}});
}

TEST_F(RewriteTest, APasteKeepsWhatCarriesADollar) {
    Expect({{1, 1, true, &kAllCells}, true}, {{"=$A1+A$1", "=$A2+B$1"}, {"=sum($A$1:B2)", "=sum($A$1:C3)"}});
    // Without the second member set, a dollar holds nothing back: $A1 becomes $B2.
    Expect({{1, 1, true, &kAllCells}}, {{"=$A1+A$1", "=$B2+B$2"}});
    // Corners move one by one, so A1:A$3 may end up reversed as A11:A$3, and A4100 is written
    // although the sheet ends at row 4096.
    Expect({{10, 0, true, &kAllCells}, true}, {{"=sum(A1:A$3)", "=sum(A11:A$3)"}, {"=A4090", "=A4100"}});
    Expect({{-1, 0, true, &kAllCells}, true}, {{"=sum(A1:A3)+B1", "=sum(!REF:A2)+!REF"}});
}

TEST_F(RewriteTest, AMoveTouchesOnlyWholeRanges) {
    const RECT block{0, 3, 0, 4};
    // A1:A5 is only partly inside the moved block A4:A5 and stays.
    Expect({{2, 0, true, &block}, false, true}, {{"=sum(A1:A5)+sum(A4:A5)", "=sum(A1:A5)+sum(A6:A7)"}});
}

TEST_F(RewriteTest, ACutTakesTheEndsOfRangesThatItCoversAcross) {
    const RECT rows4And5{0, 3, 0, 4}, columnsBToC{1, 0, 2, 8};
    // The cut covers A4:A5. It shortens a range at either end, but a hole in the middle (A3:A6) or
    // a range wider than the cut (A1:B5) leaves the reference unchanged.
    Expect({{0, 0, false, &rows4And5, &rows4And5}}, {{"=sum(A1:A5)+A4", "=sum(A1:A3)+!REF"},
                                                     {"=sum(A4:A9)+A6", "=sum(A6:A9)+A6"},
                                                     {"=sum(A4:A5)", "=sum(!REF)"},
                                                     {"=sum(A3:A6)", "=sum(A3:A6)"},
                                                     {"=sum(A1:B5)", "=sum(A1:B5)"}});
    Expect({{0, 0, false, &columnsBToC, &columnsBToC}}, {{"=sum(A1:C3)", "=sum(A1:A3)"},
                                                         {"=sum(B2:E9)", "=sum(D2:E9)"},
                                                         {"=sum(B2:E10)", "=sum(B2:E10)"},
                                                         {"=sum(A5:D5)", "=sum(A5:D5)"}});
}

TEST_F(RewriteTest, InsertingARowShowsNoFalseCycle) {
    Enter("A3", "5");
    Enter("B2", "=A3");
    Enter("A2", "=B2");
    Select("1:1");
    Command(kCmdInsert);
    Settle();
    // The old A2 now reads =B3. Checked while the old B2 still read =A3, the two would seem to
    // form a cycle.
    EXPECT_EQ(Entered("A3"), "=B3");
    EXPECT_EQ(Shown("A3"), "5");
    EXPECT_EQ(Shown("B3"), "5");
}

TEST_F(RewriteTest, DeletingARowReachesFormulasThatCameEarlier) {
    for (const char* address : {"A2", "A3", "A4", "A5"}) Enter(address, "1");
    Enter("C9", "=sum(A2:A5)");
    Enter("B1", "=C9");
    Select("3:3");
    Command(kCmdDelete);
    Settle();
    // B1 stands above the deleted row but depends on the sum below it, which drops from 4 to 3.
    EXPECT_EQ(Shown("B1"), "3");
}

TEST_F(RewriteTest, FixingLinksRewritesMatchingReferencesOnly) {
    const std::string topic = "/" + std::string(80, 'd');
    const tagFIXLINK request{"tarvenix", topic + "1", "a1", "S", "T", "I"};
    const ScopedValue mode(FixLinks, true);
    const ScopedValue pointer(fixXLink, &request);
    const std::string other = "+'" + topic + "2'!A1";
    // The topics differ in their last character alone, so a comparison that stopped early would
    // rename both. The item matches although the request spells it a1.
    Expect({}, {{("=!REF+'" + topic + "1'!A1" + other).c_str(), ("=!REF+'S'|'T'!'I'" + other).c_str()}});
}

TEST(ExternalReferenceTest, SeparatorsCountOnlyOutsideQuotesAndBeforeTheItem) {
    const struct {
        std::string_view text, service, topic, item, rest;
    } cases[] = {
        {"'Srv'|'Top'!'It'+1", "Srv", "Top", "It", "+1"},
        {"Top!It,2)", "Tarvenix", "Top", "It,2", ")"},
        {"'Doc'!'A1'+'S'|'T'!'I'", "Tarvenix", "Doc", "A1", "+'S'|'T'!'I'"},
        {"'a!b'|'c|d! e'!x y", "a!b", "c|d! e", "x", " y"},
    };
    // The text is a copy because IsExtRef moves it past the reference it has read; what is left is
    // compared with rest.
    for (auto [text, service, topic, item, rest] : cases) {
        const std::optional<ExtRefNames> names = IsExtRef(text);
        ASSERT_TRUE(names) << text;
        EXPECT_EQ(std::tie(names->service, names->topic, names->item, text),
                  std::tie(service, topic, item, rest));
    }
    for (std::string_view text : {"!REF+'S'|'T'!'I'", "S|T", "T!'open", "'T!I", "S|!I"}) {
        EXPECT_FALSE(IsExtRef(text)) << text;
    }
}

}  // namespace
