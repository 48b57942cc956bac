/*
 * Drives saving, opening, reverting and Save As through the program's commands and AddFile, then
 * checks the bytes on the disk, the message boxes and the document's flags. Dialogs are modal, so
 * a test queues its answers before it gives the command that raises them. The input is either a
 * sheet typed in and saved first or a document from MakeFixture. Failures come from a hook on the
 * steps of the file layer, which a test clears again before it looks at the result, since the
 * checks use files too.
 */
#include "files/documents.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/cell_text.h"
#include "engine/names.h"
#include "engine/store.h"
#include "fuzzy/fuznum.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/input.h"
#include "platform/log_font.h"
#include "platform/text.h"
#include "resources/ids/files.h"
#include "tests/files/fixture_document.h"
#include "tests/support/hasty_clock.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"
#include "ui/frame/frame.h"
#include "ui/host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DocumentsTest : public ProgramTest {
protected:
    // A missing file reads as no bytes, so a comparison with the old contents also fails when the
    // file is gone.
    static Bytes Contents(std::string_view name) {
        return ReadWholeFile(ProgramPath(name)).value_or(Bytes());
    }

    static NativePath Create(std::string_view name, ByteView bytes) {
        const HFILE file = OpenFile(ProgramPath(name), OF_CREATE).handle;
        EXPECT_TRUE(WriteWholeFile(file, bytes) && CloseFile(file));
        return ProgramPath(name);
    }

    // The answers have to be waiting before the command runs. The one about overwriting is queued
    // only for a name that exists already.
    static void SaveAs(std::string_view name, bool readOnly = false) {
        AnswerFileDialog(ProgramPath(name), readOnly);
        if (FileExists(ProgramPath(name))) AnswerBox(IDYES);
        Command(kCmdSaveAs);
    }

    // The path is copied first, since closing the window takes its document away. A failed ASSERT
    // leaves only this helper, and the test goes on.
    static void Reopen() {
        const NativePath path = ActiveDocument().path;
        Command(kCmdClose);
        ASSERT_TRUE(AddFile(path));
    }

    static bool Has(SheetFlag flag) { return ActiveDocument().flags.Any(flag); }

    // What another program that wants to write the file is told.
    static FileError SecondWriter(std::string_view name) {
        // Asks to write and to keep other writers out, so it clashes with a document that is held
        // open for writing. If the open succeeds, the handle is given back at once.
        const OpenedFile opened = OpenFile(ProgramPath(name), OF_READWRITE | OF_SHARE_DENY_WRITE);
        if (opened.handle) CloseFile(opened.handle);
        return opened.nErrCode;
    }

    static std::vector<std::string> SaveMessages(std::string_view name) {
        const std::string path = ProgramPath(name);
        return {"Error creating file '" + path + "'", "Access violation creating file '" + path + "'",
                "Error writing file '" + path + "'",
                "Error re-opening file '" + path + "' after successful save."};
    }
};

// Checks an 8 by 8 sheet with one cell. The blocks follow each other without gaps: heights at 204,
// widths at 204 + 8 * 2 = 220, row formats at 236, column formats at 236 + 8 * 14 = 348 and the
// cell table at 348 + 112 = 460. The table takes 64 * 4 = 256 bytes, which puts the cell at 716
// and the preferences at 716 + 81 + 4 = 801.
TEST_F(DocumentsTest, TheBytesAreWhereTheFormatSays) {
    Enter("A1", "12");
    SaveAs("one.fzs");
    const Bytes bytes = Contents("one.fzs");
    const ByteReader file(bytes);
    const auto offsetAt = [&](int position) { return file.At(position).I32(); };

    // The header, 16 sizes, 16 formats, 64 table entries, and the cell with its two texts.
    constexpr int kTable = 204 + 32 + 224, kCell = kTable + 256, kPrefs = kCell + 81 + 4;
    EXPECT_EQ(std::tuple(bytes[0], file.At(1).I16(), file.At(3).I16()), std::tuple(19, 8, 8));
    EXPECT_EQ(std::tuple(offsetAt(23), offsetAt(27), offsetAt(31), offsetAt(35), offsetAt(5)),
              std::tuple(204, 220, 236, 348, kTable));
    EXPECT_EQ(std::tuple(offsetAt(kTable), offsetAt(kTable + 4), bytes[kCell], file.At(kCell + 21).F64()),
              std::tuple(kCell, 0, 1, 12.0));
    // The formula and the display text are both "12", lie side by side and have no terminator, so
    // four bytes from the formula's offset give both.
    EXPECT_EQ(file.At(offsetAt(kCell + 15)).FixedText(4), "1212");
    EXPECT_EQ(std::tuple(offsetAt(144), offsetAt(174), offsetAt(72), offsetAt(182)),
              std::tuple(kPrefs, kPrefs + 118, kPrefs + 136, kPrefs + 186));
    EXPECT_EQ(std::tuple(offsetAt(136), offsetAt(156), offsetAt(162), file.At(148).U16()),
              std::tuple(0, 0, 0, 0));
    EXPECT_EQ(file.At(offsetAt(186) + 14).Text(), "Tarvo");
    // The last block has 14 fixed bytes, then five letters and a terminator: 14 + 6 = 20, and
    // nothing follows it.
    EXPECT_EQ(bytes.size(), offsetAt(186) + 20u);
}

// The reader is checked against the format's tables, so what it reads back shows the writer to be right.
TEST_F(DocumentsTest, EverythingSurvivesSavingAndOpening) {
    ASSERT_TRUE(AddFile(Create("all.fzs", MakeFixture(19).bytes)));
    EXPECT_EQ(Shown("B2"), "stale") << "a sheet that is calculated by hand shows its stored values";
    FZGRAPH* graph = GetGraphic(ActiveSheet(), 1)->pGraph;
    graph->hLines[0]->row = -3;
    Fuz3Pt(1, 5, &graph->hLines[0]->FzVal);
    graph->timfmt = TimeFmt::Hours;
    graph->sep[7] = 11;
    ActiveSheet()->hRA[2].fattr = FontAttr::Bold;
    AddName(ActiveSheet(), "block", RefType::Range, {0, 1, 2, 3});
    const QKPREF prefs = *ActiveSheet()->Prefs;
    Command(kCmdSave);
    Reopen();

    const SHEET& sheet = *ActiveSheet();
    graph = GetGraphic(&sheet, 1)->pGraph;
    EXPECT_EQ(Shown("B2"), "20") << "it was recalculated before the save";
    // A1 reaches from 9 to 11, so its double ends at 22.
    EXPECT_EQ(CellAt("B2")->FzH->LimHigh, 22);
    EXPECT_EQ(std::tuple(sheet.hCWd[1], sheet.hRA[2].fattr, sheet.Hot),
              std::tuple(100, Flags(FontAttr::Bold), At("B2")));
    EXPECT_EQ(NamedCells(*FindName(&sheet, "block")), (RECT{0, 1, 2, 3}));
    EXPECT_EQ(*sheet.Prefs, prefs);
    EXPECT_EQ(FaceName(sheet.FontLst[1].base), "Second");
    EXPECT_EQ(std::tuple(graph->lTitle, graph->persp, graph->penWidth[0], graph->sep[7], graph->timfmt),
              std::tuple(-4, 33, 5, 11, Flags(TimeFmt::Hours)));
    EXPECT_EQ(graph->hLines[0]->FzVal->LimHigh, 5);
    EXPECT_EQ(std::tuple(sheet.nGrf, sheet.GrfDrH[0].draw, GetGraphic(&sheet, 1)->height),
              std::tuple(3, 2, 60));
    EXPECT_EQ(GetGraphic(&sheet, 2)->type, GraphicType::Picture);
    EXPECT_EQ((ActiveDocument().flags & kCalcSettings).Bits(), 0x1040);
    EXPECT_EQ(GetWindowText(hCellTextEdit), "=A1*2");
}

TEST_F(DocumentsTest, AnOpenedSheetCalculatesAndFollowsThePreferences) {
    Enter("A1", "2.5");
    Enter("A2", "words");
    Enter("B1", "=A1*3");
    SaveAs("sum.fzs");
    // Changed between the save and the reopen: 2.5 was entered with a point and must come back as
    // 2,5. The display text therefore follows the current separator, and that does not count as an
    // edit.
    const ScopedValue comma(DecSep, ",");
    Reopen();
    EXPECT_EQ(Shown("A1") + Shown("A2"), "2,5words");
    EXPECT_FALSE(Has(SheetFlag::Changed));
    Enter("A1", "4");
    Settle();
    EXPECT_EQ(Shown("B1"), "12");
}

// A fault at every step of the file layer, one at a time, in a folder that takes new files and in one that
// takes none, where the document is written over.
TEST_F(DocumentsTest, AFaultAtAnyStepOfASaveLeavesTheOldDocumentOrTheNew) {
    std::filesystem::create_directory(ProgramPath("docs"));
    SaveAs("docs/kept.fzs");
    // Judges bytes by opening them as a document of their own, and closes it so that the kept one
    // is active again. The scratch file lies outside docs, where the files are counted.
    const auto readsAs = [](const Bytes& bytes) {
        Create("check.fzs", bytes);
        if (!AddFile(ProgramPath("check.fzs"))) return std::string("unreadable");
        const std::string shown = Shown("A1");
        Command(kCmdClose);
        return shown;
    };
    // When no new files are taken, the first Create fails on top of the fault being tried, which
    // sends the save down the path that writes in place.
    for (const bool takesNewFiles : {true, false}) {
        // The loop has no bound of its own. If a save without faults has n steps, passes 0 to n -
        // 1 fail one step each; pass n fails none, is still checked in full, and ends the loop.
        for (int failing = 0;; ++failing) {
            Enter("A1", "old");
            Command(kCmdSave);
            const Bytes old = Contents("docs/kept.fzs");
            Enter("A1", "new");
            int step = 0;
            bool faulted = false, refusedEntry = false;
            SetFileFaultHook([&](FileStep kind) {
                const bool refusing =
                    kind == FileStep::Create && !takesNewFiles && !std::exchange(refusedEntry, true);
                faulted |= step++ == failing;
                return refusing || step - 1 == failing;
            });
            Command(kCmdSave);
            SetFileFaultHook({});
            const bool saved = !Has(SheetFlag::Changed);
            const std::string context =
                Sprintf("step %d, %s", failing, takesNewFiles ? "new files" : "no new file");
            const Bytes now = Contents("docs/kept.fzs");
            EXPECT_EQ(readsAs(now), saved ? "new" : "old") << context;
            if (!saved) {
                EXPECT_EQ(now, old) << context;
            }
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ProgramPath("docs")), {}), 1)
                << context;
            // A document may lose its open file only if the save succeeded and the reopening
            // failed. While it holds the file, other writers are refused.
            const bool held = ActiveDocument().file;
            EXPECT_TRUE(held || saved) << context;
            if (held) {
                EXPECT_EQ(SecondWriter("docs/kept.fzs"), FileError::InUse) << context;
            }
            const std::vector<std::string> boxes = TakeBoxTexts();
            // There is no box for a save that ended with the file open, and one for a save that
            // failed or could not open its file again.
            EXPECT_EQ(boxes.size(), saved && held ? 0u : 1u) << context;
            EXPECT_THAT(boxes, testing::Each(testing::AnyOfArray(SaveMessages("docs/kept.fzs")))) << context;
            if (!faulted) break;
        }
    }
}

// Writing over in place keeps a copy of the old bytes on the disk, which goes once the new ones are there.
TEST_F(DocumentsTest, AFolderThatTakesNoNewFileKeepsACopyWhileTheDocumentIsWrittenOver) {
    SaveAs("over.fzs");
    const NativePath copy = ProgramPath("user/over.fzs");
    for (const bool writes : {true, false}) {
        const Bytes old = Contents("over.fzs");
        Enter("A1", writes ? "written" : "failed");
        bool refusedEntry = false;
        int writesSeen = 0;
        SetFileFaultHook([&](FileStep step) {
            // Only the first Create is refused. The one for the copy, in another folder, must go
            // through.
            if (step == FileStep::Create) return !std::exchange(refusedEntry, true);
            // The copy is written first, and then the document.
            if (step != FileStep::Write || ++writesSeen != 2) return false;
            // Looks at the copy just before the document's own bytes are written. It must be
            // complete by then, or a failure at this point could lose the old text.
            EXPECT_EQ(ReadWholeFile(copy), old);
            return !writes;
        });
        Command(kCmdSave);
        SetFileFaultHook({});
        EXPECT_EQ(Has(SheetFlag::Changed), !writes);
        EXPECT_EQ(FileExists(copy), !writes) << "a failure leaves the copy";
        if (writes) {
            EXPECT_TRUE(TakeBoxTexts().empty());
            EXPECT_THAT(std::string(AsText(Contents("over.fzs"))), HasSubstr("written"));
        } else {
            EXPECT_THAT(TakeBoxTexts(), ElementsAre("Error writing file '" + ProgramPath("over.fzs") + "'"));
            EXPECT_EQ(Contents("over.fzs"), old);
            EXPECT_TRUE(ActiveDocument().file);
        }
    }
}

// A crash can leave the new file half written beside the document.
TEST_F(DocumentsTest, WhatASaveLeftBehindIsClearedByTheNextOne) {
    SaveAs("left.fzs");
    const NativePath leftover = ProgramPath(".left.fzs.tarvenix-save");
    Create(".left.fzs.tarvenix-save", Bytes(100));
    Enter("A1", "after");
    // While this handle denies writing, the leftover counts as in use, and the save must stop
    // rather than replace it.
    const HFILE held = OpenFile(leftover, OF_READWRITE | OF_SHARE_DENY_WRITE).handle;
    Command(kCmdSave);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("Access violation"))) << "another save is writing it";
    CloseFile(held);

    Command(kCmdSave);
    EXPECT_FALSE(FileExists(leftover));
    Command(kCmdClose);
    ASSERT_TRUE(AddFile(ProgramPath("left.fzs")));
    EXPECT_EQ(Shown("A1"), "after");
}

TEST_F(DocumentsTest, ASaveCountsEvenIfItsFileCannotBeOpenedAgain) {
    SaveAs("lost.fzs");
    Enter("A1", "first");
    bool renamed = false;
    // Opens before the rename pass, so the new document is in place and only the attempt to hold
    // it again fails.
    SetFileFaultHook([&](FileStep step) {
        renamed |= step == FileStep::Rename;
        return renamed && step == FileStep::Open;
    });
    Command(kCmdSave);
    SetFileFaultHook({});
    EXPECT_THAT(TakeBoxTexts(), ElementsAre("Error re-opening file '" + ProgramPath("lost.fzs") +
                                            "' after successful save."));
    EXPECT_FALSE(Has(SheetFlag::Changed) || ActiveDocument().file);

    Enter("A1", "second");
    AnswerDialog(IDOK);
    Command(kCmdRevert);
    EXPECT_EQ(Shown("A1"), "first");
    EXPECT_TRUE(ActiveDocument().file);
}

TEST_F(DocumentsTest, AnEndlessCalculationIsGivenUpBeforeTheFileIsTouched) {
    SaveAs("cycle.fzs");
    const Bytes old = Contents("cycle.fzs");
    // With this flag set the two cells may refer to each other, so the calculation before the save
    // has no end of its own.
    ActiveDocument().flags.Set(SheetFlag::NoCircularCheck);
    Enter("A1", "=B1+1");
    Enter("B1", "=A1+1");
    const HastyClock clock;
    // Cancel gives up the calculation, not the save: the file is untouched while the dialog is up
    // and holds the new formulas afterwards.
    ExpectDialog([&](HWND dialog) {
        EXPECT_EQ(Contents("cycle.fzs"), old);
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdSave);
    EXPECT_THAT(std::string(AsText(Contents("cycle.fzs"))), HasSubstr("=A1+1"));
}

TEST_F(DocumentsTest, SaveAsRefusesAProtectedFileAndOneThatIsOpen) {
    SaveAs("protected.fzs", true);
    EXPECT_TRUE(Has(SheetFlag::ReadOnly));
    EXPECT_EQ(*GetFilePermissions(ProgramPath("protected.fzs")) & 0222, 0u);
    // Reopen does not ask for read-only, so the flag must come from the file itself.
    Reopen();
    EXPECT_TRUE(Has(SheetFlag::ReadOnly));
    Command(kCmdClose);
    ASSERT_TRUE(AddFile(Create("open.fzs", MakeFixture(19).bytes), true));

    Command(kCmdNew);
    Enter("A1", "1");
    for (const char* name : {"protected.fzs", "open.fzs"}) {
        const Bytes old = Contents(name);
        SaveAs(name);
        // Contains and not ElementsAre, since the question whether to overwrite is in the list
        // too.
        EXPECT_THAT(TakeBoxTexts(),
                    testing::Contains("Access violation creating file '" + ProgramPath(name) + "'"));
        EXPECT_EQ(Contents(name), old);
        EXPECT_EQ(GetWindowText(hwndActive), "Untitled-1");
    }
}

TEST_F(DocumentsTest, ASaveKeepsLinksAndPermissionsAndTakesAnyPath) {
    const std::string folder = "My Files/" + std::string(200, 'd') + "/" + std::string(200, 'e') + "/";
    std::filesystem::create_directories(ProgramPath(folder));
    const NativePath path = Create(folder + "Бюджет \\ Été.Fzs", MakeFixture(19).bytes);
    SetFilePermissions(path, 0640);
    std::filesystem::create_symlink(path, ProgramPath("link.fzs"));

    const HWND hwnd = AddFile(path);
    EXPECT_EQ(GetWindowText(hwnd), FromUtf8(path));
    EXPECT_EQ(AlreadyOpen("link.fzs"), hwnd);
    EXPECT_EQ(AlreadyOpen(folder + "Бюджет \\ Été.FZS"), hwnd);
    Command(kCmdClose);

    ASSERT_TRUE(AddFile("link.fzs"));
    Enter("A2", "new");
    Command(kCmdSave);
    Command(kCmdClose);
    // A new file renamed over the link itself would leave a plain file here and the old sheet at
    // the target.
    EXPECT_TRUE(std::filesystem::is_symlink(ProgramPath("link.fzs")));
    EXPECT_EQ(GetFilePermissions(path), 0640u);
    ASSERT_TRUE(AddFile(path));
    EXPECT_EQ(Shown("A2"), "new");

    // The longest name that the folder takes.
    const NativePath longest = Create(folder + std::string(251, 'f') + ".fzs", MakeFixture(19).bytes);
    // The name has 251 + 4 = 255 bytes. A temporary name like .left.fzs.tarvenix-save is 15 bytes
    // longer than the document's and would need 270, so the save has to manage without one of that
    // form.
    ASSERT_TRUE(AddFile(longest));
    Enter("A2", "long");
    Command(kCmdSave);
    EXPECT_TRUE(TakeBoxTexts().empty());
    EXPECT_THAT(std::string(AsText(ReadWholeFile(longest).value_or(Bytes()))), HasSubstr("long"));
}

TEST_F(DocumentsTest, AFileThatCannotBeReadLeavesNoWindow) {
    Create("short.fzs", Bytes(203));
    Create("future.fzs", MakeFixture(20).bytes);
    Create("old.fzs", MakeFixture(2).bytes);
    const std::pair<const char*, const char*> cases[] = {{"missing.fzs", "Error opening file"},
                                                         {"short.fzs", "Error reading file"},
                                                         {"future.fzs", "Error reading file"},
                                                         {"old.fzs", "very old spreadsheet format"},
                                                         {"x.fzs.doc", "Unsupported File Type Specified!"}};
    // The first open is quiet and shows nothing, so the single box comes from the second. The file
    // x.fzs.doc does not exist either, yet it is refused for its last extension.
    for (const auto& [name, message] : cases) {
        EXPECT_FALSE(AddFile(name, false, true));
        EXPECT_FALSE(AddFile(name));
        EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(SheetWindows().size(), 1u);
    }
    EXPECT_EQ(GetWindowText(AddFile({})), "Untitled-2");
}

TEST_F(DocumentsTest, OpeningAnOpenDocumentRaisesIt) {
    AnswerFileDialog(Create("twice.fzs", MakeFixture(19).bytes), true);
    Command(kCmdOpen);
    const HWND first = hwndActive;
    EXPECT_TRUE(Has(SheetFlag::ReadOnly));
    Command(kCmdNew);
    AnswerFileDialog(ProgramPath("twice.fzs"));
    Command(kCmdOpen);
    EXPECT_EQ(std::tuple(hwndActive, SheetWindows().size(), TakeBeeps()), std::tuple(first, 3u, 1));
}

TEST_F(DocumentsTest, RevertAsksAndKeepsTheSheetWhenTheFileIsDamaged) {
    ASSERT_TRUE(AddFile(Create("back.fzs", MakeFixture(19).bytes), true));
    Enter("B2", "edited");
    ExpectDialog([](HWND dialog) {
        EXPECT_EQ(GetDlgItemText(dialog, kIdRevertPath), ProgramPath("back.fzs"));
        ClickButton(dialog, IDCANCEL);
    });
    Command(kCmdRevert);
    EXPECT_EQ(Shown("B2"), "edited");

    // Long enough for a header, but filled with zeros. The damage is met only after the user has
    // agreed to revert, and the edited sheet must still be whole then.
    Create("back.fzs", Bytes(300));
    AnswerDialog(IDOK);
    Command(kCmdRevert);
    EXPECT_THAT(TakeBoxTexts(), ElementsAre(HasSubstr("Error reading file")));
    EXPECT_EQ(Shown("B2"), "edited");
    EXPECT_TRUE(Has(SheetFlag::Changed));

    Create("back.fzs", MakeFixture(19).bytes);
    AnswerDialog(IDOK);
    Command(kCmdRevert);
    EXPECT_EQ(Shown("B2"), "stale");
    EXPECT_TRUE(Has(SheetFlag::ReadOnly));
    EXPECT_FALSE(IsCommandEnabled(kCmdRevert) || IsCommandEnabled(kCmdUndo));
}

TEST_F(DocumentsTest, ADocumentWithLinksAsksWhetherToUpdateThem) {
    Fixture fixture = MakeFixture(19);
    // Patches the stored cell through the block's recorded offset. A value of 1 in this byte makes
    // the open ask about links.
    fixture.bytes[fixture.at["B2"] + 10] = 1;
    const NativePath path = Create("linked.fzs", fixture.bytes);
    for (const int answer : {IDOK, IDCANCEL}) {
        AnswerDialog(answer);
        ASSERT_TRUE(AddFile(path));
        EXPECT_EQ(Has(SheetFlag::UpdateExtRefs), answer == IDOK);
        Command(kCmdClose);
    }
}

TEST_F(DocumentsTest, AQuietOpenDisturbsNothingAndStillCalculatesLater) {
    Enter("A1", "2");
    Enter("B1", "=A1*2");
    SaveAs("quiet.fzs");
    Command(kCmdClose);
    Command(kCmdNew);
    TypeText("half");
    const auto surroundings = [] {
        return std::tuple(hwndActive, GetFocus(), GetWindowText(hCellTextEdit), LBStr);
    };
    const auto before = surroundings();

    const HWND quiet = AddFile("quiet.fzs", false, true);
    Pump();
    EXPECT_EQ(surroundings(), before);
    EXPECT_EQ(Entered("A1"), "");
    TypeText("way\n");
    EXPECT_EQ(Entered("A1"), "halfway");

    // Names the quiet window's sheet, since another one is active. The 5 * 2 = 10 in B1 shows that
    // its formula works although the window was opened without being activated.
    EnterCellText(quiet, GetSheet(quiet), 0, 0, "5", true);
    Settle();
    EXPECT_STREQ(GetCellPointer(GetSheet(quiet), 0, 1)->RsH, "10");
}

}  // namespace
