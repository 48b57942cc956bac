// The real program, worked from outside as a user works it.
#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/text.h"
#include "tests/support/desktop.h"

namespace {

// Places in the maximised frame.
constexpr POINT kFirstCell{70, 139};
constexpr SIZE kCellPitch{62, 17};
constexpr int kColumnLabels = 122;

POINT Cell(char column, int row) {
    return {kFirstCell.x + (column - 'A') * kCellPitch.cx, kFirstCell.y + (row - 1) * kCellPitch.cy};
}

class Journey : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Open()); }

    void Start() {
        desktop.StartProgram();
        ASSERT_TRUE(desktop.WaitForWindow("Untitled-0")) << desktop.Errors();
    }

    // Dependent cells may still be recalculating, so the copy is made until it is right.
    void ExpectSelectionToHold(const std::string& expected) {
        std::string text;
        WaitUntil([&] {
            desktop.Press({"ctrl+c"});
            text = desktop.Run({"xclip", "-out", "-selection", "clipboard"});
            return text == expected;
        });
        EXPECT_EQ(text, expected);
    }

    void GoTo(const char* reference) {
        desktop.Press({"F5"});
        ASSERT_TRUE(desktop.WaitForWindow("Go To"));
        desktop.Type(std::string(reference) + "\n");
        ASSERT_TRUE(desktop.WaitForWindow("Untitled-0"));
    }

    // A message box has the program's name as its title, as the frame may have, but is not as wide.
    bool WaitForBox(bool shown = true) {
        return WaitUntil([&] {
            const std::string geometry = desktop.Run({"xdotool", "getactivewindow", "getwindowgeometry"});
            return !geometry.empty() && (geometry.find("1280x") == std::string::npos) == shown;
        });
    }

    Desktop desktop;
};

TEST_F(Journey, ASheetIsFilledSavedAndOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(Start());
    desktop.Type("Rent\t1200\t3/15/95\n");
    desktop.Click(Cell('A', 2));
    desktop.Type("Year\t=");
    desktop.Click(Cell('B', 1));
    desktop.Type("*12\n");
    desktop.Press({"Up"});
    desktop.Type("1000\n");
    desktop.Drag(Cell('A', 1), Cell('C', 2));
    ExpectSelectionToHold("Rent\t1000\t03/15/95\nYear\t12000\t\n");

    // Once column A is twice as wide, the place of B is part of it.
    const POINT edge{Cell('A', 1).x + kCellPitch.cx / 2, kColumnLabels};
    desktop.Drag(edge, {edge.x + kCellPitch.cx, edge.y});
    desktop.Click(Cell('B', 2));
    ExpectSelectionToHold("Year\n");

    desktop.Press({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForWindow("Save"));
    desktop.Type("rent of 1995\n");
    ASSERT_TRUE(desktop.WaitForWindow("rent of 1995.FZS"));
    desktop.Press({"alt+f", "x"});
    ASSERT_EQ(desktop.WaitForExit(), 0);
    EXPECT_EQ(desktop.Errors(), "");

    desktop.StartProgram({"rent of 1995.FZS"});
    ASSERT_TRUE(desktop.WaitForWindow("rent of 1995.FZS"));
    desktop.Click(Cell('C', 2));
    ExpectSelectionToHold("12000\n");
}

// Each commit moves on to the next cell of the selected block.
TEST_F(Journey, AHundredEntriesTypedWithNoPauseArriveInOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(GoTo("A1:A100"));
    std::string keys, column;
    for (int entry = 1; entry <= 100; ++entry) {
        keys += Sprintf("Item %d\n", entry);
        column += Sprintf("Item %d\n", entry);
    }
    desktop.Type(keys);
    ASSERT_NO_FATAL_FAILURE(GoTo("A1:A100"));
    ExpectSelectionToHold(column);
}

// The second Enter comes while the first is still being committed, when the sheet already has the focus. The
// program is held while the keys are typed, so that on any machine they all wait for it.
TEST_F(Journey, TwoQuickEntersCommitOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(GoTo("A1:A4"));
    ASSERT_TRUE(desktop.PauseProgram());
    desktop.Type("7\n\n8\n");
    desktop.ResumeProgram();
    ASSERT_NO_FATAL_FAILURE(GoTo("A1:A4"));
    ExpectSelectionToHold("7\n8\n\n\n");
}

TEST_F(Journey, SeveralSheetsAreArrangedAndEachChangedOneIsAskedAbout) {
    ASSERT_NO_FATAL_FAILURE(Start());
    desktop.Type("first\n");
    desktop.Press({"ctrl+n"});
    ASSERT_TRUE(desktop.WaitForWindow("Untitled-1"));
    desktop.Press({"alt+w", "t"});
    // Tiled documents have titles of their own.
    ASSERT_TRUE(WaitUntil([&] {
        return desktop.Run({"xdotool", "getactivewindow", "getwindowname"}) == "Tarvenix\n";
    }));
    desktop.Press({"ctrl+F6"});
    ExpectSelectionToHold("first\n");

    desktop.Press({"ctrl+F4"});
    ASSERT_TRUE(WaitForBox());
    desktop.Press({"alt+n"});
    ASSERT_TRUE(WaitForBox(false));
    desktop.Press({"alt+F4"});
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST_F(Journey, ACutEndsWhenAnotherProgramTakesTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    desktop.Type("kept\n");
    desktop.Press({"ctrl+x"});
    const auto offers = [&](const char* type) {
        return desktop.Run({"xclip", "-out", "-selection", "clipboard", "-target", "TARGETS"}).find(type) !=
               std::string::npos;
    };
    ASSERT_TRUE(WaitUntil([&] { return offers("tarvo_sheet"); }));

    // The same cells, offered by somebody else, are a copy.
    const std::string target = " -selection clipboard -target application/x-tarvenix-tarvo_sheet ";
    desktop.Run(
        {"sh", "-c", "xclip -out" + target + ">block && xclip -in" + target + "block >/dev/null 2>&1"});
    ASSERT_TRUE(WaitUntil([&] { return !offers("TIMESTAMP"); }));
    desktop.Press({"Right", "ctrl+v"});
    desktop.Drag(Cell('A', 1), Cell('B', 1));
    ExpectSelectionToHold("kept\tkept\n");
}

TEST_F(Journey, FormulasFormatsAndFuzzyNumbersReachASecondCopy) {
    ASSERT_NO_FATAL_FAILURE(Start());
    desktop.Press({"ctrl+n"});
    ASSERT_TRUE(desktop.WaitForWindow("Untitled-1"));
    desktop.Type("100\t$2.00\t=FzWidth(A1)*B1\n");
    desktop.Drag(Cell('A', 1), Cell('A', 2));
    desktop.Press({"alt+z", "f"});

    // Input that comes in the instant in which a menu closes can go with it. A copy shows that it is over.
    ExpectSelectionToHold("100\n\n");
    desktop.Drag(Cell('A', 1), Cell('C', 1));
    ExpectSelectionToHold("100\t$2.00\t40\n");

    desktop.StartSecondCopy();
    ASSERT_TRUE(desktop.WaitForWindow("Untitled-0"));
    desktop.Press({"Down", "ctrl+v"});
    desktop.Click(Cell('B', 2));
    desktop.Type("3\n");
    desktop.Drag(Cell('A', 2), Cell('C', 2));
    ExpectSelectionToHold("100\t$3.00\t60\n");
}

TEST_F(Journey, APreferencesFileOfAnotherVersionIsReplacedSilently) {
    Bytes prefs(354);
    std::ranges::copy(std::string_view("Tarvenix GenPrefs File\n\0\2", 25), prefs.begin());
    ASSERT_TRUE(ReplaceFile(desktop.Path("TARVENIX.PRF"), prefs));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(ReadWholeFile(desktop.Path("TARVENIX.PRF")).value().at(24), 1);
}

TEST_F(Journey, WithoutItsGalleryTheProgramSaysSoAndEnds) {
    ASSERT_TRUE(DeleteFile(desktop.Path("TARVO.GRY")));
    desktop.StartProgram();
    ASSERT_TRUE(WaitForBox());
    desktop.Press({"Return"});
    EXPECT_EQ(desktop.WaitForExit(), EXIT_FAILURE);
}

TEST(StartUp, WithoutADisplayTheProgramSaysSoAndFails) {
    for (const char* display : {"", ":9999"}) {
        Desktop desktop;
        desktop.SetVariable("DISPLAY", display);
        desktop.StartProgram();
        EXPECT_EQ(desktop.WaitForExit(), EXIT_FAILURE) << display;
        EXPECT_THAT(desktop.Errors(), testing::HasSubstr("display"));
    }
}

}  // namespace
