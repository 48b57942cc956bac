/*
 * Takes each menu command to the code that carries it out. CommandHandler offers the id to a chain
 * of functions, and the first that returns true ends the search. The edit control comes first
 * while it has the focus, so that editing commands act on the text being typed and not on the
 * sheet. Program and help commands follow, as they need no sheet; the remaining groups run only
 * when the active window has one. What nobody claims goes to DefFrameProc.
 */
#include "ui/frame/commands.h"

#include "engine/functions/paste_function.h"
#include "engine/names.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "files/documents.h"
#include "graphs/dialogs/object_commands.h"
#include "graphs/gallery/gallery.h"
#include "links/links.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/mdi.h"
#include "platform/text.h"
#include "resources/qkdlgs.h"
#include "ui/format/format_commands.h"
#include "ui/frame/frame.h"
#include "ui/frame/panes.h"
#include "ui/frame/simple_dialog.h"
#include "ui/prefs/general_dialog.h"
#include "ui/prefs/sheet_prefs.h"
#include "ui/print/commands.h"
#include "ui/print/pagination.h"
#include "ui/print/printer.h"
#include "ui/sheet/commands.h"
#include "ui/sheet/go_to.h"
#include "ui/sheet/marquee.h"
#include "ui/undo/undo.h"

namespace {

constexpr char kVersion[] = "1.0";

bool AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // SimpleProc still gets WM_INITDIALOG afterwards, so its own handling of that message is kept.
    if (message == WM_INITDIALOG) SetDlgItemText(dialog, kIdAboutVersion, Sprintf("Version  %s", kVersion));
    return SimpleProc(dialog, message, wParam, lParam);
}

// With nothing selected, the character after the caret goes.
void ClearInEntry() {
    const EditSelection selection = EditGetSel(hCellTextEdit);
    // WM_CLEAR removes only a selection, so one character is selected first: with the caret at 3,
    // the range 3 to 4. At the end of the text the range is empty and nothing goes.
    if (selection.start == selection.end) EditSetSel(hCellTextEdit, selection.start, selection.start + 1);
    SendMessage(hCellTextEdit, WM_CLEAR);
}

void CloseAll() {
    // All windows are asked before the first is closed, so that one refusal leaves every window
    // open.
    if (!QueryCloseAllChildren()) return;
    CloseAllChildren();
    ShowWindow(hwndMDIClient, SW_SHOW);
}

void EditLinks(HWND frame) {
    // Comes before the dialog, so it takes effect even when the user changes no link.
    SetAllNoUndo();
    ShowLinksDialog(frame);
}

// Callers pass the dialog call itself as `changed`. It is therefore finished before the breaks are
// adjusted, and a cancelled dialog costs no new pagination.
void RepaginateIf(bool changed, HWND window) {
    if (changed) AdjustPageBreaks(window);
}

// Each of these is false for a command that is not its own.

bool OnEntryCommand(int id) {
    switch (id) {
        case kCmdUndo: UndoTyping(); return true;
        case kCmdCut: SendMessage(hCellTextEdit, WM_CUT); return true;
        case kCmdCopy: SendMessage(hCellTextEdit, WM_COPY); return true;
        case kCmdPaste: SendMessage(hCellTextEdit, WM_PASTE); return true;
        case kCmdClear: ClearInEntry(); return true;
        case kCmdPasteLink: PasteLinkFormula(); return true;
        case kCmdSelectAll: EditSetSel(hCellTextEdit, 0, kEndOfText); return true;
        default: return false;
    }
}

bool OnProgramCommand(HWND frame, int id) {
    switch (id) {
        case kCmdNew: AddFile({}); return true;
        case kCmdOpen: ReadFile(frame); return true;
        case kCmdLinks: EditLinks(frame); return true;
        case kCmdSaveGallery: SaveGallery(); return true;
        // Sent as WM_CLOSE, so that leaving by the menu takes the same path as closing the frame
        // window.
        case kCmdExit: SendMessage(frame, WM_CLOSE); return true;
        // These commands run before the test for a sheet, so hwndActive may be null when it is
        // passed on.
        case kCmdClearClipboard: ClearClipboard(hwndActive); return true;
        case kCmdPrefsGeneral: SetGeneralPrefs(hwndActive); return true;
        case kCmdTile: MDITile(hwndMDIClient); return true;
        case kCmdCascade: MDICascade(hwndMDIClient); return true;
        case kCmdArrangeIcons: MDIIconArrange(hwndMDIClient); return true;
        case kCmdCloseAll: CloseAll(); return true;
        default: return false;
    }
}

bool OnHelpCommand(HWND frame, int id) {
    switch (id) {
        case kCmdHelpContents: WinHelp(frame, HELP_CONTENTS); return true;
        case kCmdHelpBasics: WinHelp(frame, HELP_CONTEXT, kHelpBasics); return true;
        case kCmdHelpMenus: WinHelp(frame, HELP_CONTEXT, kHelpMenus); return true;
        case kCmdHelpFormulas: WinHelp(frame, HELP_CONTEXT, kHelpFormulas); return true;
        case kCmdHelpObjects: WinHelp(frame, HELP_CONTEXT, kHelpObjects); return true;
        case kCmdHelpLinks: WinHelp(frame, HELP_CONTEXT, kHelpLinks); return true;
        case kCmdAbout: DialogBoxParam(kAboutDialog, frame, AboutDlgProc); return true;
        default: return false;
    }
}

bool OnDocumentCommand(HWND window, int id) {
    switch (id) {
        case kCmdClose: SendMessage(window, WM_CLOSE); return true;
        // The menu acts as if the button in the entry panel had been pressed. The panel's
        // OnCommand then also returns the focus to the sheet and ends a pending copy.
        case kCmdFuzzify: SendMessage(hwndUStatus, WM_COMMAND, kCmdFuzzyButton); return true;
        case kCmdCrisp: SendMessage(hwndUStatus, WM_COMMAND, kCmdCrispButton); return true;
        case kCmdPasteName: PasteName(window); return true;
        case kCmdPasteFunction: PasteFunction(window); return true;
        case kCmdGoTo: GoToCell(window); return true;
        case kCmdCalculateNow: CalcAll(window, true, false); return true;
        case kCmdPrefsCalculation: SetAutocalc(window); return true;
        case kCmdPrefsLogic:
        case kCmdPrefsFuzzify:
        // One function serves the three commands and needs the id to tell them apart.
        case kCmdPrefsFunctions: SetPrefs(window, id); return true;
        default: return false;
    }
}

bool OnFormatCommand(HWND window, int id) {
    switch (id) {
        // A command whose function is still empty in pending.cpp returns true all the same, so it
        // is not passed on.
        case kCmdNumber: SetNumberFmt(window); return true;
        case kCmdAlignment: SetAlignment(window); return true;
        case kCmdFont: SetFont(window); return true;
        case kCmdBorder: SetBorderFmt(window); return true;
        case kCmdColumnWidth: SetColWidth(window); return true;
        case kCmdRowHeight: SetRowHeight(window); return true;
        default: return false;
    }
}

bool OnPrintCommand(HWND window, int id) {
    switch (id) {
        // The breaks depend on the page and the printer, so both setup commands lead to a new
        // pagination once a change is reported.
        case kCmdPageSetup: RepaginateIf(PageSetup(window), window); return true;
        case kCmdPrinterSetup: RepaginateIf(GetPrinterInit(window, true), window); return true;
        case kCmdPrint: PrintSheet(window); return true;
        case kCmdPrintObject: PrintGraphic(window); return true;
        case kCmdPrintArea: PrintArea(window); return true;
        case kCmdPrefsPagination: SetRepage(window); return true;
        case kCmdVerticalBreak:
        // The id tells the function which kind of break to toggle.
        case kCmdHorizontalBreak: TogglePageBreak(window, id); return true;
        default: return false;
    }
}

bool OnObjectCommand(HWND window, int id) {
    switch (id) {
        // Sent straight to the sheet window and not through CommandHandler, where a focused edit
        // control would take kCmdClear for its own text.
        case kCmdDeleteObject: SendMessage(window, WM_COMMAND, kCmdClear); return true;
        case kCmdResizeObject: ScaleGraphic(window); return true;
        case kCmdOrientation: OrientFzGrf(window); return true;
        case kCmdAspectRatios: AspectFzGrf(window); return true;
        case kCmdBringToFront:
        case kCmdSendToBack: OrderGraphic(window, id == kCmdBringToFront); return true;
        default: return false;
    }
}

}  // namespace

void CommandHandler(HWND hwnd, int id, LPARAM lParam) {
    // An id that is no editing command goes on down the chain even while the edit control has the
    // focus.
    if (GetFocus() == hCellTextEdit && OnEntryCommand(id)) return;
    if (OnProgramCommand(hwnd, id) || OnHelpCommand(hwnd, id)) return;

    const HWND window = hwndActive;
    // Without a sheet the whole group is skipped, so the functions in it can count on one.
    // OnSheetCommand is asked last and alone receives lParam.
    if (GetSheet(window) &&
        (OnDocumentCommand(window, id) || OnFormatCommand(window, id) || OnPrintCommand(window, id) ||
         OnObjectCommand(window, id) || OnSheetCommand(window, GetSheet(window), id, lParam))) {
        return;
    }
    // Must be reached for unclaimed ids: DefFrameProc is what activates a document window picked
    // from the list in the Window menu.
    DefFrameProc(hwnd, hwndMDIClient, WM_COMMAND, id, 0);
}
