/*
 * Checks which menu commands can be chosen, how their titles read, what the help line shows and
 * which items open a dialog. CommandsOf flattens a menu template into command ids, AllCommands
 * applies it to the menu bar, and Enabled narrows a list of ids to those that can be chosen at
 * that moment. A test first brings the clipboard, sheet or selection into some state and then
 * asks, so the order of statements within it matters.
 */
#include "platform/menu.h"

#include <gmock/gmock.h>

#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "resources/ids/frame.h"
#include "tests/ui/sheet/sheet_test.h"
#include "ui/frame/frame.h"

namespace {

using Menus = SheetTest;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Walks the tree depth first, so an item's own id comes before those of its submenu. An item with
// id 0 adds nothing itself, but its children are still collected.
std::vector<int> CommandsOf(const std::vector<MenuItemTemplate>& items) {
    std::vector<int> ids;
    for (const MenuItemTemplate& item : items) {
        if (item.id) ids.push_back(item.id);
        std::ranges::copy(CommandsOf(item.items), std::back_inserter(ids));
    }
    return ids;
}

// The lookup is dereferenced unchecked, so kMenuBar must name an existing template.
std::vector<int> AllCommands() {
    return CommandsOf(FindMenuTemplate(kMenuBar)->items);
}

// Takes the list by value because it erases from it. The caller's list stays whole and can be
// asked again after the next step.
std::vector<int> Enabled(std::vector<int> ids) {
    std::erase_if(ids, [](int id) { return !IsCommandEnabled(id); });
    return ids;
}

// A client rectangle starts at 0,0, so right times bottom is its number of pixels. One pixel in
// another colour than the button face makes the line count as not empty.
bool HelpLineIsEmpty() {
    const RECT line = GetClientRect(hwndLSHelp);
    return CountPixels(hwndLSHelp, line, GetSysColor(COLOR_BTNFACE)) == line.right * line.bottom;
}

TEST_F(Menus, WithoutADocumentLittleCanBeChosen) {
    {
        // Text is put on the clipboard first, so that the emptiness checked further down is the
        // work of kCmdClearClipboard.
        const OpenClipboard clipboard({});
        EmptyClipboard();
        SetClipboardData(CF_TEXT, {'x', 0});
    }
    Command(kCmdCloseAll);
    EXPECT_THAT(Enabled(AllCommands()),
                UnorderedElementsAre(kCmdNew, kCmdOpen, kCmdExit, kCmdClearClipboard, kCmdPrefsGeneral,
                                     kCmdHelpContents, kCmdHelpBasics, kCmdHelpMenus, kCmdHelpFormulas,
                                     kCmdHelpObjects, kCmdHelpLinks, kCmdAbout));
    Command(kCmdClearClipboard);
    EXPECT_THAT(EnumClipboardFormats(), IsEmpty());
    // Ctrl+N must still work with no document open, and the typed 1 lands in A1 of the new one.
    PressKey('N', kCtrl);
    TypeText("1\n");
    EXPECT_EQ(Shown("A1"), "1");
    EXPECT_TRUE(IsWindowVisible(hwndActive));
}

TEST_F(Menus, PastingDependsOnWhatWasCopied) {
    const std::vector<int> pastes{kCmdPaste, kCmdPasteSpecial, kCmdPasteLink, kCmdPasteGraphic};
    Enter("A1", "1");
    EXPECT_THAT(Enabled(pastes), IsEmpty());
    Command(kCmdCopy);
    EXPECT_THAT(Enabled(pastes), UnorderedElementsAre(kCmdPaste, kCmdPasteSpecial));
    // A cut narrows the choice: the special paste that a copy of the same cell allowed is gone.
    Command(kCmdCut);
    EXPECT_THAT(Enabled(pastes), UnorderedElementsAre(kCmdPaste));
}

TEST_F(Menus, TheObjectItemsFollowTheSelectedObject) {
    const std::vector<int> items{kCmdNewGraph, kCmdEditObject, kCmdBringToFront, kCmdSendToBack,
                                 kCmdGallery,  kCmdNumber,     kCmdFont};
    AddObject("B2");
    EXPECT_THAT(Enabled(items), UnorderedElementsAre(kCmdNewGraph, kCmdNumber, kCmdFont));
    EXPECT_EQ(CommandTitle(kCmdDeleteObject), "&Delete Object");
    AddObject("B2");
    // Two objects now lie at B2. The one at index 0 can be sent back but not brought forward, so
    // index 0 is the front.
    SelectGraphic(ActiveSheet()->GrfDrH[0].draw);
    EXPECT_THAT(Enabled(items),
                UnorderedElementsAre(kCmdEditObject, kCmdSendToBack, kCmdGallery, kCmdNumber));
    EXPECT_EQ(CommandTitle(kCmdDeleteObject), "&Delete Fuzzy Graph");
    EXPECT_EQ(CommandTitle(kCmdPasteGraphic), "Paste Into Fuzzy &Graph");
}

TEST_F(Menus, TitlesSayWhatACommandWillDo) {
    EXPECT_EQ(CommandTitle(kCmdUndo), "Can't Undo\tCtrl+Z");
    Enter("C3", "=FzGallery(1,3,1)");
    EXPECT_EQ(CommandTitle(kCmdEditFuzzy), "&Examine Fuzzy Result...\tCtrl+E");
    EXPECT_EQ(CommandTitle(kCmdUndo), "&Undo Entry\tCtrl+Z");
    PressKey('Z', kCtrl);
    EXPECT_EQ(CommandTitle(kCmdUndo), "&Redo Entry\tCtrl+Z");
    // The undo took the formula out of C3 again, so there is no fuzzy result left to examine.
    EXPECT_FALSE(IsCommandEnabled(kCmdEditFuzzy));
    Command(kCmdVerticalBreak);
    // The command is a toggle: once the vertical break is set, its title offers the removal, while
    // the horizontal one is unaffected.
    EXPECT_EQ(CommandTitle(kCmdVerticalBreak), "Remove &Vertical Page Break");
    EXPECT_EQ(CommandTitle(kCmdHorizontalBreak), "Set &Horizontal Page Break");
}

TEST_F(Menus, EveryItemHasAHelpLineThatGoesWhenTheMenuCloses) {
    for (const int id : AllCommands()) {
        // The message is sent straight to the frame with the id in wParam, so no menu has to open.
        // Id 0 with kMenuClosed reports the closing.
        SendMessage(hwndFrame, WM_MENUSELECT, id);
        EXPECT_FALSE(HelpLineIsEmpty()) << id;
        SendMessage(hwndFrame, WM_MENUSELECT, 0, kMenuClosed);
        EXPECT_TRUE(HelpLineIsEmpty()) << id;
    }
}

// A maximised document's own menu opens from its icon in the menu bar.
TEST_F(Menus, ADocumentsOwnMenuHasAHelpLine) {
    ShowWindow(hwndActive, SW_SHOWMAXIMIZED);
    // The first check runs in the callback, the second after the call has returned.
    OpenDocumentMenu(hwndActive, [] { EXPECT_FALSE(HelpLineIsEmpty()); });
    EXPECT_TRUE(HelpLineIsEmpty());
}

TEST_F(Menus, EveryItemThatPromisesADialogOpensOne) {
    Enter("A1", "5");
    for (const int id : {kCmdPageSetup, kCmdInsert, kCmdDelete, kCmdFuzzify, kCmdPasteFunction,
                         kCmdDefineNames, kCmdGoTo, kCmdNumber, kCmdAlignment, kCmdBorder, kCmdColumnWidth,
                         kCmdRowHeight, kCmdPrefsGeneral, kCmdPrefsCalculation, kCmdPrefsLogic,
                         kCmdPrefsFuzzify, kCmdPrefsFunctions, kCmdPrefsPagination, kCmdAbout}) {
        bool opened = false;
        // The handler has to be in place before the item is chosen, since it is what closes the
        // dialog, with Escape.
        ExpectDialog([&](HWND) {
            opened = true;
            PressKey(VK_ESCAPE);
        });
        ASSERT_TRUE(ChooseMenuItem(hwndFrame, id)) << id;
        ASSERT_TRUE(opened) << id;
    }
}

}  // namespace
