// The line that says what the highlighted menu item does.
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "resources/ids/commands.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/frame.h"
#include "ui/frame/panes.h"

namespace {

// An x position in pixels, counted from the left edge of the line.
constexpr int kTextIndent = 5;

// Pairs a command id with its text. The texts are string literals, so a row owns nothing that must
// be freed.
struct tagSTATUSDATA {
    int wCode;
    const char* achMsg;
};

// In the order of MenuBarPopup.
constexpr const char* kPopupHelp[] = {
    "Open, close, save or print document",
    "Copy, move or clear selection",
    "Create and manipulate fuzzy values",
    "Change formulas",
    "Create and manipulate graphic objects",
    "Change appearance of selection",
    "Change options and preferences",
    "Rearrange windows or activate specified window",
    "Get help",
};

// Searched by id from the top, so the order of the rows doesn't matter as long as no id appears
// twice; the first match would win. An item with neither a row here nor a place in the list of
// documents shows a blank line.
constexpr tagSTATUSDATA sd[] = {
    {kCmdNew, "Create a new document"},
    {kCmdOpen, "Open a saved document"},
    {kCmdClose, "Close document"},
    {kCmdLinks, "? not yet supported ?"},
    {kCmdSave, "Save document"},
    {kCmdSaveAs, "Save document with a new name"},
    {kCmdRevert, "Revert to last saved version of document"},
    {kCmdPageSetup, "Change page layout"},
    {kCmdPrint, "Print document"},
    {kCmdPrinterSetup, "Change printer settings"},
    {kCmdExit, "Quit Tarvenix"},
    {kCmdSaveGallery, "Save fuzzy graph gallery"},
    {kCmdUndo, "Undo last command"},
    {kCmdCut, "Move contents of selected cells"},
    {kCmdCopy, "Copy selected cells"},
    {kCmdPaste, "Paste data into selected cells"},
    {kCmdPasteGraphic, "Paste data into the selected fuzzy graph"},
    {kCmdClear, "Erase contents of selected cells"},
    {kCmdPasteSpecial, "Paste part of data into selected cells"},
    {kCmdPasteLink, "Establish an external linkage"},
    {kCmdDelete, "Delete selected cells from spreadsheet"},
    {kCmdInsert, "Insert blank cells into spreadsheet"},
    {kCmdSelectAll, "Select all spreadsheet cells"},
    {kCmdClearClipboard, "Clear the copy/paste data buffer"},
    {kCmdEditFuzzy, "Edit a fuzzy number"},
    {kCmdFuzzify, "Create a fuzzy number"},
    {kCmdCrisp, "Replace a fuzzy number with its centroid"},
    {kCmdPasteName, "Paste a cell or region name into formula"},
    {kCmdPasteFunction, "Paste a function into formula"},
    {kCmdDefineNames, "Define names for cells or regions"},
    {kCmdGoTo, "Select specified cells"},
    {kCmdNewGraph, "Create a new fuzzy graph"},
    {kCmdEditObject, "Edit the selected graphic object"},
    {kCmdDeleteObject, "Delete the selected graphic object"},
    {kCmdPrintObject, "Print the selected graphic object"},
    {kCmdResizeObject, "Resize the selected graphic object"},
    {kCmdBringToFront, "Move the selected graphic in front of all others"},
    {kCmdSendToBack, "Move the selected graphic behind all others"},
    {kCmdOrientation, "Adjust the angular orientation of a 3-D fuzzy graph"},
    {kCmdAspectRatios, "Adjust the ratios of the sides of a fuzzy graph"},
    {kCmdGallery, "Change a fuzzy graph to a specified type"},
    {kCmdEditGallery, "Modify the fuzzy graph gallery"},
    {kCmdNumber, "Change number formats of selected cells"},
    {kCmdAlignment, "Change alignment of selected cells"},
    {kCmdFont, "Change font of selected cells"},
    {kCmdBorder, "Change borders of selected cells"},
    {kCmdColumnWidth, "Change column width of selected cells"},
    {kCmdRowHeight, "Change row height of selected cells"},
    {kCmdPrintArea, "Indicate cells to print"},
    {kCmdVerticalBreak, "Insert manual vertical page break"},
    {kCmdHorizontalBreak, "Insert manual horizontal page break"},
    {kCmdRepaginate, "Repagninate document"},
    {kCmdCalculateNow, "Calculate document"},
    {kCmdPrefsGeneral, "Change general options"},
    {kCmdPrefsCalculation, "Change calculation settings"},
    {kCmdPrefsLogic, "Change logical value parameters"},
    {kCmdPrefsFuzzify, "Change fuzzification options"},
    {kCmdPrefsFunctions, "Change function options"},
    {kCmdPrefsPagination, "Change repagination options"},
    {kCmdTile, "Tile open document windows"},
    {kCmdCascade, "Cascade open document windows"},
    {kCmdArrangeIcons, "Arrange iconic documents"},
    {kCmdCloseAll, "Close all open documents"},
    {kCmdHelpContents, "Display the contents of Tarvenix's on-line help"},
    {kCmdHelpBasics, "Display help about basic Tarvenix skills"},
    {kCmdHelpMenus, "Display help about Tarvenix's menus and dialog boxes"},
    {kCmdHelpLinks, "Display help about DDE linkages"},
    {kCmdHelpFormulas, "Display help about Tarvenix's functions"},
    {kCmdHelpObjects, "Display help about Tarvenix's graphic objects"},
    {kCmdAbout, "Display Tarvenix program information"},
    {kCmdMoreWindows, "Select document window for activation"},

    // A document window's own menu. The frame's belongs to the desktop.
    {SC_SIZE, "Change document window size"},
    {SC_MOVE, "Change document window position"},
    {SC_MINIMIZE, "Reduce document window to an icon"},
    {SC_MAXIMIZE, "Enlarge document window to full size"},
    {SC_NEXTWINDOW, "Activate next document window"},
    {SC_PREVWINDOW, "Activate previous document window"},
    {SC_CLOSE, "Close document window"},
    {SC_RESTORE, "Restore document window to normal size"},
};

// Identifies a popup by its handle, comparing it with those of the menu bar in turn. The position
// that matches is also the index of the text: the popup at position 1 yields "Copy, move or clear
// selection". A popup added to the bar therefore needs its text at the same place in kPopupHelp,
// or the later ones would show a neighbour's text.
const char* PopupHelp(HMENU popup, HMENU parent) {
    for (size_t position = 0; position < std::size(kPopupHelp); ++position) {
        if (popup == FramePopup(static_cast<MenuBarPopup>(position))) return kPopupHelp[position];
    }
    // The popup is not in the bar itself, so its parent decides: one nested in Options gets the
    // preferences text, and anything else is taken for a window's own menu.
    const bool isPreferences = parent == FramePopup(MenuBarPopup::Options);
    return isPreferences ? "Change settings affecting Tarvenix operations"
                         : "Move, size or close document window";
}

// The result is not null for an unknown id, such as the 0 of a separator, but an empty text, which
// ShowHelp can draw as it is.
const char* CommandHelp(int id) {
    for (const tagSTATUSDATA& row : sd) {
        if (row.wCode == id) return row.achMsg;
    }
    // The open documents are listed under ids that count up from kCmdFirstWindow, the number given
    // to the MDI client, so they have no rows of their own. The upper bound is exclusive, since
    // the Help items begin there. The table is tried first, so an id with its own text keeps it.
    return id >= kCmdFirstWindow && id < kCmdHelpContents ? "Activate specified window" : "";
}

// MF_POPUP in the flags decides whether the item is a popup's handle or a command id.
const char* HelpFor(WPARAM item, WORD flags, HMENU parent) {
    // Windows marks a closed menu with flags that have every bit set, MF_POPUP included. Without
    // this test in front, the item would be taken for a popup's handle.
    if (flags == kMenuClosed) return "";
    return flags & MF_POPUP ? PopupHelp(static_cast<HMENU>(item), parent) : CommandHelp(item);
}

// Draws at once, without waiting for WM_PAINT, and doesn't keep the text. An empty text is drawn
// like any other instead of being skipped, since the line has to go blank when a menu closes.
void ShowHelp(HWND hwnd, const char* text) {
    const WindowDC dc(hwnd);
    // Font and background colour are set on each call, so nothing depends on what the device
    // context held before.
    SelectObject(dc, TxFont);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    ExtTextOut(dc, kTextIndent, 0, GetClientRect(hwnd), text);
}

}  // namespace

// The frame gets WM_MENUSELECT from Windows and forwards it here unchanged; the 0 returned here
// becomes the frame's own result.
LRESULT LSHelpWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_MENUSELECT) return DefWindowProc(hwnd, msg, wParam, lParam);
    // The low word of lParam holds the item's flags, and the high word the menu that contains it,
    // which PopupHelp needs to recognise a nested popup.
    ShowHelp(hwnd, HelpFor(wParam, LOWORD(lParam), static_cast<HMENU>(HIWORD(lParam))));
    return 0;
}
