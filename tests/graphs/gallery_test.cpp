/*
 * Tests the gallery of graph templates from its bytes on disk to its dialogs. The file tests
 * encode, alter, cut short and decode galleries in memory, and the load and save tests go through
 * the program's own file, with each file step made to fail in turn. The dialog tests click through
 * picking, inserting, renaming and deleting, then look at the graph, the gallery or a drawn
 * thumbnail. All of them share the one program gallery and its changed flag, so the fixture resets
 * what would otherwise reach into the next test.
 */
#include "graphs/gallery/gallery.h"

#include "fuzzy/gmem_hooks.h"
#include "graphs/gallery/gallery_file.h"
#include "graphs/gallery/graph_template.h"
#include "graphs/render/graph_picture.h"
#include "platform/file.h"
#include "platform/metafile.h"
#include "platform/text.h"
#include "tests/graphs/graph_test.h"
#include "tests/support/paths.h"
#include "tests/support/window_pixels.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The header text takes 31 bytes with its terminator, then come the version and the group count,
// two bytes each. From 35 on there are eight group entries of 82 bytes: 34 for the name and
// template count, 48 for twelve offsets. 35 + 8 * 82 = 691 is where the blocks begin.
constexpr size_t kVersionAt = 31, kCountAt = 33, kFirstOffsetAt = 35 + 34, kFirstBlockAt = 691;

class GalleryTest : public GraphTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GraphTest::SetUp());
        Plot("A1:A2");
    }
    void TearDown() override {
        // The hook and the flag are global, and a test that stops at an ASSERT may leave them set.
        // They are reset before the base class tears down, so that neither plays a part there.
        SetFileFaultHook({});
        GalleryChanged = false;
        GraphTest::TearDown();
    }
};

Bytes StartingGallery() {
    return ReadWholeFile(BuildPath("gallery/TARVO.GRY")).value();
}

// Groups and indexes count from 1. The result is null for an empty slot and still belongs to the
// gallery; the slot itself must exist, as FindSlot's answer is not checked.
const FZGRAPH* Template(int group, int index) {
    return FindSlot(ProgramGallery(), {group, index})->Templ;
}

Drawing Thumbnail(const FZGRAPH& theTempl) {
    const HMETAFILE picture = FzGTmplToMFile(theTempl);
    const ScopeExit discard([picture] { DeleteMetaFile(picture); });
    // The drawing is read before the guard deletes the metafile.
    return ReadDrawing(GetMetaFileBits(picture));
}

// The number of groups in use; none when the bytes are refused.
std::optional<int> GroupsIn(ByteView bytes) {
    std::optional<Gallery> gallery = DecodeGallery(bytes);
    if (!gallery) return std::nullopt;
    // Runs after the count has been read for the return, so no template outlives the call.
    const ScopeExit clear([&] { ClearGallery(*gallery); });
    return gallery->nGalGrp;
}

void ClickThumbnail(HWND dialog, int index) {
    // Indexes count from 1 but the thumbnails' control numbers from 0.
    Click(GetDlgItem(dialog, kGalleryThumbnail0 + index - 1), {5, 5});
}

TEST_F(GalleryTest, StartingGalleryHasThreeFullGroupsOfWhichTheLastIsThreeDimensional) {
    ASSERT_EQ(ProgramGallery().nGalGrp, 3);
    for (int group = 1; group <= 3; ++group) {
        EXPECT_NE(ProgramGallery().GalGrp[group - 1].name, "");
        for (int index = 1; index <= kGallerySlots; ++index) {
            const FZGRAPH* theTempl = Template(group, index);
            ASSERT_NE(theTempl, nullptr);
            EXPECT_EQ(theTempl->attr.Any(GraphAttr::ThreeD), group == 3);
            EXPECT_EQ(std::pair(theTempl->galGroup, theTempl->galIndex), std::pair(group, index));
            // Something must be drawn in the third line's colour, which shows that the template
            // brings lines of its own to the thumbnail.
            EXPECT_THAT(Thumbnail(*theTempl).LinesIn(theTempl->lineCol[2]), testing::Not(IsEmpty()));
        }
    }
}

TEST_F(GalleryTest, RebuildReplacesTheInstalledFileUntilTheUserHasChangedIt) {
    const auto rebuild = [](std::string_view pristine) {
        EXPECT_TRUE(ReplaceFile(ProgramPath("pristine"), AsBytes(pristine)));
        const std::string script = SourcePath("tools/install_gallery.cmake");
        // The names are relative to the directory the test runs in, the same one the ProgramPath
        // calls here refer to.
        EXPECT_EQ(std::system(("cmake -DPRISTINE=pristine -DINSTALLED=bin/copy -P '" + script + "'").c_str()),
                  0);
        return std::string(AsText(ReadWholeFile(ProgramPath("bin/copy")).value()));
    };
    EXPECT_EQ(rebuild("first"), "first");
    EXPECT_EQ(rebuild("second"), "second");
    // Writes over the installed copy as a user's save would; from then on the script has to leave
    // it alone, whatever the new pristine file holds.
    ASSERT_TRUE(ReplaceFile(ProgramPath("bin/copy"), AsBytes("the user's")));
    EXPECT_EQ(rebuild("third"), "the user's");
}

TEST_F(GalleryTest, FileHasTheDocumentedLayout) {
    Gallery gallery{.nGalGrp = 3};
    gallery.GalGrp[0] = {.name = "First", .nTempl = 5};
    // Only the fifth slot is filled, so the offsets before it must be written as 0.
    gallery.GalGrp[0].slots[4].Templ = ExtractFzGTempl(&Graph(), ActiveSheet());
    const Bytes bytes = EncodeGallery(gallery);
    ClearGallery(gallery);

    // The graph, its table of two lines, and each line with a number of three points.
    constexpr size_t kRecordSize = 403 + 2 * 4 + 2 * (40 + 46 + 3 * 16);
    // 403 + 8 + 2 * 134 = 679 bytes for the record. With eight group blocks of 34 bytes and the
    // six bytes of the closing text, the file comes to 691 + 272 + 679 + 6 = 1648.
    ASSERT_EQ(bytes.size(), kFirstBlockAt + 8 * 34 + kRecordSize + 6);
    ByteReader in(bytes);
    EXPECT_EQ(in.Text(), "Tarvenix Fuzzy Graph Gallery\n\r");
    EXPECT_EQ(in.I16(), 19);
    EXPECT_EQ(in.I16(), 3);
    EXPECT_EQ(in.FixedText(32), "First");
    EXPECT_EQ(in.I16(), 5);
    EXPECT_EQ(in.I32(), 0);
    // The record follows directly on its own group's block of 34 bytes.
    EXPECT_EQ(in.At(kFirstOffsetAt + 4 * 4).U32(), kFirstBlockAt + 34);
    EXPECT_EQ(in.At(kFirstBlockAt).Text(), "First");
    EXPECT_EQ(in.At(bytes.size() - 6).Text(), "Tarvo");
}

TEST(GalleryFile, ReaderChecksHeaderVersionCountAndOffsets) {
    // Each case changes one byte of the starting gallery; an empty count means the bytes must be
    // refused. The case of the header's letters does not matter, versions 9 and 19 are read but 8
    // and 20 are not, and a stored count of 0 still gives three groups. An offset with 0x7F as its
    // top byte points far past the end.
    const struct {
        size_t at;
        BYTE value;
        std::optional<int> groups;
    } cases[] = {
        {0, 't', 3},
        {0, 'X', {}},
        {kVersionAt, 9, 3},
        {kVersionAt, 8, {}},
        {kVersionAt, 20, {}},
        {kCountAt, 0, 3},
        {kCountAt, 8, 8},
        {kCountAt, 9, {}},
        {kCountAt + 1, 0xFF, {}},
        {kFirstOffsetAt + 3, 0x7F, {}},
        {kFirstBlockAt + 34 + 96, 9, {}},  // nine lines
        {kFirstBlockAt + 34 + 96, 0, {}},
    };
    for (const auto& [at, value, groups] : cases) {
        Bytes bytes = StartingGallery();
        bytes[at] = value;
        EXPECT_EQ(GroupsIn(bytes), groups) << at << " " << int{value};
    }
}

TEST_F(GalleryTest, DamagedFilesAreRefusedOrDrawnWithoutHarm) {
    const Bytes whole = StartingGallery();
    const long blocks = LiveBlockCount();
    // Stops short of the last six bytes, which hold only the closing text. The step of 211 samples
    // the lengths instead of trying them all.
    for (size_t size = 0; size < whole.size() - 6; size += 211)
        EXPECT_EQ(GroupsIn(ByteView(whole).first(size)), std::nullopt);

    // The third group's first offset: two entries of 82 bytes further on than the first group's.
    const size_t threeD = ByteReader(whole).At(kFirstOffsetAt + 2 * 82).U32();
    for (size_t at = threeD; at < threeD + 600; ++at) {
        Bytes bytes = whole;
        // Odd positions have all their bits flipped and even ones all but the highest, so damaged
        // fields come out both with and without the top bit changed.
        bytes[at] ^= at % 2 ? 0xFF : 0x7F;
        std::optional<Gallery> gallery = DecodeGallery(bytes);
        if (!gallery) continue;
        // Nothing is asked of the picture; drawing damaged values has to end normally and leave no
        // blocks behind.
        Thumbnail(*FindSlot(*gallery, {3, 1})->Templ);
        ClearGallery(*gallery);
    }
    EXPECT_EQ(LiveBlockCount(), blocks);
}

TEST_F(GalleryTest, UnreadableFileIsReportedAndLeavesTheGalleryAlone) {
    const NativePath path = ProgramPath(GryName);
    ASSERT_TRUE(ReplaceFile(path, AsBytes("no gallery")));
    EXPECT_FALSE(LoadGallery());
    DeleteFile(path);
    EXPECT_FALSE(LoadGallery());
    EXPECT_THAT(TakeBoxTexts(),
                ElementsAre("Error reading file '" + path + "'", "Error opening file '" + path + "'"));

    EXPECT_TRUE(SaveGallery());
    // The save writes the gallery in memory, so a file equal to the starting one proves that
    // neither failed load touched it.
    EXPECT_EQ(ReadWholeFile(path), StartingGallery());
}

TEST_F(GalleryTest, FailedSaveKeepsTheOldFileAndTheChange) {
    const NativePath path = ProgramPath(GryName);
    // A fourth group makes the gallery in memory differ from the file, so a save that got through
    // by mistake would show.
    ProgramGallery().nGalGrp = 4;
    GalleryChanged = true;
    for (const FileStep failing : {FileStep::Create, FileStep::Open, FileStep::Write, FileStep::Sync,
                                   FileStep::Close, FileStep::Rename}) {
        SetFileFaultHook([failing](FileStep step) { return step == failing; });
        EXPECT_FALSE(SaveGallery());
        // Removed before the checks, which use files themselves.
        SetFileFaultHook({});
        const std::string verb =
            failing == FileStep::Create || failing == FileStep::Open ? "creating" : "writing";
        EXPECT_THAT(TakeBoxTexts(), ElementsAre("Error " + verb + " file '" + path + "'"));
        EXPECT_EQ(ReadWholeFile(path), StartingGallery());
        // Whichever step fails, the temporary file must be gone and the flag still set, so that
        // the change can be saved later.
        EXPECT_FALSE(FileExists(TemporaryNameFor(path)));
        EXPECT_TRUE(GalleryChanged);
    }
}

TEST_F(GalleryTest, PickedTemplateChangesTheLookAndNothingElse) {
    SetGraphText(Graph().hTitle, Graph().lTitle, "Plan");
    Graph().attr.Set(GraphAttr::Legend);
    Graph().lattr[1].Set(LineAttr::Hidden);
    Graph().titleFAttr = FontAttr::Bold;
    OnObject(kCmdGallery, [](HWND dialog) {
        ClickButton(dialog, IDOK);
        EXPECT_THAT(TakeBoxTexts(), ElementsAre("No template has been selected."));
        // One step back reaches group 3, the three-dimensional one.
        ClickButton(dialog, kGalleryPrevious);
        const HWND thumbnail = GetDlgItem(dialog, kGalleryThumbnail0 + 5);
        const COLORREF corner = WindowPixel(thumbnail, {0, 0});
        ClickThumbnail(dialog, 6);
        // Selecting a thumbnail inverts its corner pixel.
        EXPECT_EQ(WindowPixel(thumbnail, {0, 0}), corner ^ 0xFFFFFF);
        ClickButton(dialog, IDOK);
    });
    const FZGRAPH& picked = *Template(3, 6);
    EXPECT_TRUE(Graph().attr.All(GraphAttr::ThreeD | GraphAttr::Legend | GraphAttr::ValueLabels));
    // The eighth slot is compared although the graph has two lines: a template's look covers the
    // unused slots too.
    EXPECT_EQ(std::tie(Graph().bkgndCol, Graph().persp, Graph().fillCol[7], Graph().sep[7]),
              std::tie(picked.bkgndCol, picked.persp, picked.fillCol[7], picked.sep[7]));
    // Line attributes come from the template, but whether a line is hidden stays the graph's own
    // choice.
    EXPECT_EQ(Graph().lattr[1], picked.lattr[1] | LineAttr::Hidden);
    EXPECT_EQ(Graph().titleFAttr, FontAttr::Bold);
    EXPECT_THAT(DrawingOf().Texts(), testing::IsSupersetOf({"Plan", "A1", "A2"}));

    Command(kCmdUndo);
    EXPECT_FALSE(Graph().attr.Any(GraphAttr::ThreeD));
}

TEST_F(GalleryTest, InsertedTemplateIsSavedOnRequestAtExitWithItsValues) {
    SetGraphText(Graph().hTitle, Graph().lTitle, "Plan");
    OnObject(kCmdEditGallery, [](HWND dialog) {
        ClickThumbnail(dialog, 2);
        // These buttons are off while one of the supplied groups is shown, so the test makes a
        // user group before it inserts anything.
        EXPECT_FALSE(IsEnabled(dialog, kGalleryInsertTemplate) || IsEnabled(dialog, kGalleryRenameGroup));
        ClickButton(dialog, kGalleryNewGroup);
        EXPECT_EQ(GetDlgItemText(dialog, kGalleryTitle), "- user group 1 -");
        ClickThumbnail(dialog, 8);
        ClickButton(dialog, kGalleryInsertTemplate);
        // The handler has to be in place before the click, which does not return until the dialog
        // it opens is closed.
        ExpectDialog([](HWND question) {
            ExpectRefused(question, kGroupNameText, std::string(31, 'n'),
                          "Group names are limited to 30 characters");
            FillField(question, kGroupNameText, std::string(30, 'n'));
            ClickButton(question, IDOK);
        });
        ClickButton(dialog, kGalleryRenameGroup);
        ClickButton(dialog, IDOK);
    });
    // The answer is prepared first, because KillGalCtrl asks its question before it returns.
    AnswerBox(IDYES);
    KillGalCtrl();
    EXPECT_THAT(TakeBoxTexts(),
                ElementsAre("The fuzzy graph gallery has been changed.  Save it before closing?"));

    // Starts the gallery again from the file, so the checks below see what was saved and not what
    // was left in memory.
    ASSERT_TRUE(InitGalCtrl() && LoadGallery());
    EXPECT_EQ(ProgramGallery().GalGrp[3].name, std::string(30, 'n'));
    ASSERT_NE(Template(4, 8), nullptr);
    const Drawing thumbnail = Thumbnail(*Template(4, 8));
    // The graph was titled, but a template carries no texts.
    EXPECT_THAT(thumbnail.texts, IsEmpty());
    EXPECT_EQ(thumbnail.LinesIn(RGB(255, 0, 0)).size(), 1u)
        << "the value of A1, which has no negative address";
    EXPECT_EQ(thumbnail.LinesIn(RGB(0, 255, 0)).size(), 1u);
}

TEST_F(GalleryTest, DeletingAGroupMovesTheLaterOnesDown) {
    OnObject(kCmdEditGallery, [](HWND dialog) {
        for (int group = 4; group <= 8; ++group) ClickButton(dialog, kGalleryNewGroup);
        EXPECT_FALSE(IsEnabled(dialog, kGalleryNewGroup));
        // Group 8 is on show, being the last one made, and its template marks it so that the move
        // can be followed.
        ClickThumbnail(dialog, 3);
        ClickButton(dialog, kGalleryInsertTemplate);
        // Back to group 7, which is user group 4. Deleting it shows user group 3 and moves group
        // 8, with its template, down to 7.
        ClickButton(dialog, kGalleryPrevious);
        AnswerBox(IDYES);
        ClickButton(dialog, kGalleryDeleteGroup);
        EXPECT_THAT(TakeBoxTexts(),
                    ElementsAre("Are you sure you want to delete gallery group '- user group 4 -' ?"));
        EXPECT_EQ(GetDlgItemText(dialog, kGalleryTitle), "- user group 3 -");
        EXPECT_NE(Template(7, 3), nullptr);
        EXPECT_EQ(Template(8, 3), nullptr);

        ClickButton(dialog, kGalleryNext);
        ClickButton(dialog, kGalleryDeleteTemplate);
        EXPECT_EQ(Template(7, 3), nullptr) << "the selection moved down with its group";
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(ProgramGallery().nGalGrp, 7);
}

TEST_F(GalleryTest, GroupThatIsGoneCannotBeDeletedAgain) {
    // The graph names a group that the gallery of three does not have.
    Graph().galGroup = 6;
    OnObject(kCmdEditGallery, [](HWND dialog) {
        EXPECT_FALSE(IsEnabled(dialog, kGalleryDeleteGroup));
        // Sends the command straight to the dialog, past the disabled button, so the handler must
        // check for itself that the group exists.
        SendMessage(dialog, WM_COMMAND, kGalleryDeleteGroup);
        // Goes to the last group there is, not to group 5.
        ClickButton(dialog, kGalleryPrevious);
        EXPECT_EQ(GetDlgItemText(dialog, kGalleryTitle), ProgramGallery().GalGrp[2].name);
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(ProgramGallery().nGalGrp, 3);
}

}  // namespace
