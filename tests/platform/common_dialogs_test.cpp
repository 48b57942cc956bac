// Message boxes, and the dialogs for files, fonts and colours.
#include "platform/common_dialogs.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/help.h"
#include "platform/log_font.h"
#include "platform/paths.h"
#include "tests/support/layer_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CommonDialogs : public LayerTest {
protected:
    // The directory is made current so that bare file names in the answers refer to it. The stream
    // is a temporary that closes at once and leaves an empty file.
    CommonDialogs() {
        SetCurrentDirectory(directory);
        std::ofstream(directory + "old.FZS");
    }

    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time QTemporaryDir removes it.
    ~CommonDialogs() override { SetCurrentDirectory(home); }

    // Initialized before the constructor's body changes the current directory; `directory`
    // likewise relies on `temporary` being declared ahead of it.
    const NativePath home = AbsolutePath(".");
    const QTemporaryDir temporary;
    const NativePath directory = temporary.path().toStdString() + "/";
};

TEST_F(CommonDialogs, ABoxNeedsNoWindowAndReturnsItsButton) {
    for (const int answer : {IDYES, IDNO, IDCANCEL}) {
        AnswerBox(answer);
        EXPECT_EQ(MessageBox({}, "<b>Save?", "", MB_YESNOCANCEL | MB_ICONQUESTION), answer);
        // The empty title is replaced by "Error", and the text keeps its "<b>" as plain
        // characters.
        EXPECT_THAT(TakeBoxes(), ElementsAre(testing::FieldsAre("<b>Save?", "Error", MB_ICONQUESTION)));
    }
}

TEST_F(CommonDialogs, TheExtensionIsAddedBeforeTheQuestionAboutReplacing) {
    // The answers are used up in turn: "old" becomes old.FZS, which exists, the question is
    // answered with No, and the dialog then takes "new".
    AnswerFileDialog("old");
    AnswerBox(IDNO);
    AnswerFileDialog("new", true);
    const auto chosen = GetSaveFileName({.file = "*.FZS", .defaultExtension = "FZS"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, directory + "new.FZS");
    EXPECT_TRUE(chosen->readOnly);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("old.FZS")));
}

TEST_F(CommonDialogs, OnlyAFileThatExistsIsOpenedAndItsDirectoryBecomesCurrent) {
    SetCurrentDirectory("/");
    // The missing file costs one message box, after which the dialog goes on to the second answer.
    AnswerFileDialog(directory + "missing.FZS");
    AnswerFileDialog(directory + "old.FZS");
    ASSERT_TRUE(GetOpenFileName({.filters = {{"Sheets (*.fzs)", "*.fzs"}}}));
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("cannot be found")));
    // A relative name now resolves in the chosen file's directory, although the test began in the
    // root.
    EXPECT_EQ(AbsolutePath("old.FZS"), directory + "old.FZS");
}

TEST_F(CommonDialogs, APatternWithADirectoryStartsTheDialogThere) {
    SetCurrentDirectory("/");
    AnswerFileDialog("old.FZS");
    const auto chosen = GetOpenFileName({.file = directory + "*.fzs"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, directory + "old.FZS");
}

TEST_F(CommonDialogs, TheSameFontIsTheSameBytesWhereverTheDialogStarted) {
    for (const LOGFONT& initial : {LOGFONT{}, MakeLogFont("Helv", 10)}) {
        AnswerFontDialog(FontAnswer{"Liberation Serif", 12, true});
        // At 96 dots per inch 12 points are 12 * 96 / 72 = 16 pixels, negative because the height
        // is that of the characters. Nothing of the initial font may remain in the result.
        EXPECT_EQ(ChooseFont({}, initial), MakeLogFont("Liberation Serif", -16, FW_BOLD));
    }
}

TEST_F(CommonDialogs, AColourIsChosenOrNot) {
    AnswerColourDialog(RGB(1, 2, 3));
    EXPECT_EQ(ChooseColor({}, "Colour", 0), RGB(1, 2, 3));
    AnswerColourDialog(std::nullopt);
    EXPECT_EQ(ChooseColor({}, "Colour", 0), std::nullopt);
}

TEST_F(CommonDialogs, AMissingHelpTopicIsReported) {
    // The temporary directory holds no help, so the contents page cannot be found there.
    OverrideDirectories(directory, {});
    WinHelp({}, HELP_CONTENTS);
    OverrideDirectories({}, {});
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("contents.md")));
}

}  // namespace
