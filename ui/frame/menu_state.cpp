/*
 * Greys and retitles the menu items to suit the active sheet, its selection, the clipboard and the
 * printer. The facts are gathered once into a MenuState, which the functions then read while they
 * write to the menu; nothing is kept between calls. Items are switched on or off outright, so
 * their earlier state doesn't matter. The Edit items follow the text entry when it has the focus,
 * and the sheet otherwise.
 */
#include "ui/frame/menu_state.h"

#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "graphs/gallery/gallery.h"
#include "links/links.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/ids/commands.h"
#include "ui/clipboard/commands.h"
#include "ui/frame/app_objects.h"
#include "ui/frame/panes.h"
#include "ui/print/pagination.h"
#include "ui/print/printer.h"

namespace {

// The menu bar, and the facts that its items depend on. Without a sheet all are null or empty.
struct MenuState {
    explicit MenuState(HMENU bar) : menu(bar) {}

    void Enable(std::initializer_list<int> ids, bool enable) const {
        for (const int id : ids) EnableMenuItem(menu, id, enable);
    }

    void Retitle(int id, const std::string& title) const { SetMenuItemText(menu, id, title); }
    // Tests sheet first, so window is not touched when there is no sheet; the answer is then
    // false.
    bool Has(SheetFlag flag) const { return sheet && window->flags.Any(flag); }
    // True also promises that pGraph is set, which SetObjectItems relies on to read the graph's
    // attributes.
    bool IsGraph() const { return graphic && graphic->type == GraphicType::FuzzyGraph && graphic->pGraph; }

    // Members are initialised in the order written here, and later facts draw on earlier ones:
    // limits needs sheet, cells needs limits, and graphic needs both sheet and gIndx.
    HMENU menu;
    const SheetWindow* window = GetSheetWindow(hwndActive);
    const SHEET* sheet = GetSheet(hwndActive);
    std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    bool cells = limits.has_value();
    // No selected graphic gives -1.
    int gIndx = sheet ? GetSeleGraphic(sheet).value_or(-1) : -1;
    const GRAPHIC* graphic = GetGraphic(sheet, gIndx);
};

bool ClipboardHasLink() {
    return IsClipboardFormatAvailable(CF_Link) && IsClipboardFormatAvailable(CF_TEXT);
}

// With redo set, the label "Typing" gives "&Redo Typing"; when nothing can be undone, both redo
// and label are ignored. The tab puts the shortcut in a column of its own.
void SetUndoItem(const MenuState& state, bool possible, bool redo, const std::string& label) {
    state.Retitle(kCmdUndo, (possible ? (redo ? "&Redo " : "&Undo ") + label : "Can't Undo") + "\tCtrl+Z");
    state.Enable({kCmdUndo}, possible);
}

void SetFileItems(const MenuState& state) {
    const bool printer = state.sheet && iPrinter != PrinterKind::None;
    // Printing has to wait while pagination is running, but Page Setup stays available.
    const bool canPrint = printer && !state.window->pagination.Any(Pagination::Running);
    state.Enable({kCmdNew, kCmdOpen}, !IsWindowEnabled(hwndCanB));
    state.Enable({kCmdLinks}, state.sheet && HasConversations());
    // Save stays on for an unchanged document, whereas Revert needs a change.
    state.Enable({kCmdSave}, state.sheet && !state.Has(SheetFlag::ReadOnly));
    state.Enable({kCmdRevert}, state.Has(SheetFlag::Changed));
    state.Enable({kCmdSaveGallery}, GalleryChanged);
    state.Enable({kCmdPageSetup, kCmdRepaginate, kCmdPrefsPagination}, printer);
    state.Enable({kCmdPrint}, canPrint);
    state.Enable({kCmdPrintObject}, canPrint && state.graphic);
    state.Enable({kCmdPrinterSetup}, state.sheet && iPrinter == PrinterKind::WithSetup);
}

void SetEditItemsForEntry(const MenuState& state) {
    SetUndoItem(state, EditCanUndo(hCellTextEdit), IsTypingUndone(), "Typing");
    // Goes by whether there is any text at all, not by whether some of it is selected.
    state.Enable({kCmdCut, kCmdCopy, kCmdClear}, GetWindowTextLength(hCellTextEdit) > 0);
    state.Enable({kCmdInsert, kCmdDelete, kCmdPasteSpecial, kCmdPasteGraphic}, false);
    state.Enable({kCmdPaste}, IsClipboardFormatAvailable(CF_TEXT));
    state.Enable({kCmdPasteLink}, ClipboardHasLink());
}

void SetEditItemsForSheet(const MenuState& state) {
    // Guards the reading of undoLabel below, as window may be null without a sheet.
    const bool canUndo = state.sheet && state.window->undo;
    SetUndoItem(state, canUndo, state.Has(SheetFlag::Redo), canUndo ? state.window->undoLabel : "");
    state.Enable({kCmdCut, kCmdCopy}, state.cells || state.IsGraph());
    state.Enable({kCmdClear}, state.cells || state.graphic);
    state.Enable({kCmdInsert, kCmdDelete}, state.cells);

    const bool block = IsClipboardFormatAvailable(CF_QKSheet);
    state.Enable({kCmdPaste}, state.cells && (block || IsClipboardFormatAvailable(CF_TEXT)));
    // Text is not enough here, and the item is off while MoveSrc is set; plain Paste has neither
    // limit.
    state.Enable({kCmdPasteSpecial}, state.cells && block && !MoveSrc);
    state.Enable({kCmdPasteLink}, state.cells && ClipboardHasLink());
    state.Retitle(kCmdPasteGraphic, state.graphic ? "Paste Into Fuzzy &Graph" : "Paste &Graphic Object");
    // One command with two jobs. With a graphic selected it pastes a block into a fuzzy graph, so
    // a selected picture greys it; with none it needs a metafile picture and an open sheet.
    state.Enable({kCmdPasteGraphic}, state.graphic
                                         ? block && state.IsGraph()
                                         : state.sheet && IsClipboardFormatAvailable(CF_METAFILEPICT));
}

void SetObjectItems(const MenuState& state) {
    // A graphic of type FuzzyGraph whose pGraph is null is called a picture too.
    const std::string noun = state.IsGraph() ? "Fuzzy Graph" : state.graphic ? "Picture" : "Object";
    state.Retitle(kCmdEditObject, "&Edit " + noun + "...");
    state.Retitle(kCmdDeleteObject, "&Delete " + noun);
    state.Retitle(kCmdPrintObject, "&Print " + noun);
    state.Retitle(kCmdResizeObject, "&Resize " + noun + "...");

    state.Enable({kCmdNewGraph}, state.cells);
    state.Enable({kCmdEditObject, kCmdDeleteObject, kCmdResizeObject}, state.graphic);
    state.Enable({kCmdAspectRatios, kCmdGallery, kCmdEditGallery}, state.IsGraph());
    state.Enable({kCmdOrientation}, state.IsGraph() && state.graphic->pGraph->attr.Any(GraphAttr::ThreeD));
    // Index 0 is the front and the last index the back. With three graphics and the one in
    // GrfDrH[0] selected, Bring to Front is off and Send to Back is on. A count below 2 turns both
    // off before the array or the sheet is touched.
    const int stacked = state.graphic ? state.sheet->nGrfDr : 0;
    state.Enable({kCmdBringToFront}, stacked > 1 && state.sheet->GrfDrH[0].draw != state.gIndx);
    state.Enable({kCmdSendToBack}, stacked > 1 && state.sheet->GrfDrH[stacked - 1].draw != state.gIndx);
}

void SetFuzzyItems(const MenuState& state) {
    const bool single = state.cells && state.limits->IsOneCell();
    const CELL* cell = single ? GetCellPointer(state.sheet, state.limits->row1, state.limits->col1) : nullptr;
    // A fuzzy number that a formula produced is offered for examining, not editing; the command id
    // is the same for both titles.
    const bool isResult = cell && cell->dType == CellType::FormulaFuzzy;
    state.Retitle(kCmdEditFuzzy,
                  isResult ? "&Examine Fuzzy Result...\tCtrl+E" : "&Edit Fuzzy Number...\tCtrl+E");
    state.Enable({kCmdEditFuzzy}, cell && IsCellFuzzy(cell));
    // These two follow the buttons hFuzzyB and hCrispB, so whatever enables or disables a button
    // also governs its menu item.
    state.Enable({kCmdFuzzify}, state.cells && IsWindowEnabled(hFuzzyB));
    state.Enable({kCmdCrisp}, state.cells && IsWindowEnabled(hCrispB));
}

void SetLayoutItems(const MenuState& state) {
    // Just the first row and column of the selection count: with rows 5 to 9 selected, the title
    // tells of a break at row 5.
    const bool rowBreak = state.cells && IsRowPgBreak(state.sheet, state.limits->row1, true);
    const bool colBreak = state.cells && IsColPgBreak(state.sheet, state.limits->col1, true);
    state.Retitle(kCmdHorizontalBreak,
                  rowBreak ? "Remove &Horizontal Page Break" : "Set &Horizontal Page Break");
    state.Retitle(kCmdVerticalBreak, colBreak ? "Remove &Vertical Page Break" : "Set &Vertical Page Break");
    state.Enable({kCmdPrintArea}, state.cells && state.limits->IsBlock());
    // A fuzzy graph takes a number format too, while the formats below need cells.
    state.Enable({kCmdNumber}, state.cells || state.IsGraph());
    state.Enable({kCmdHorizontalBreak, kCmdVerticalBreak, kCmdAlignment, kCmdFont, kCmdBorder,
                  kCmdColumnWidth, kCmdRowHeight},
                 state.cells);
}

}  // namespace

void InitializeMenu(HMENU hMenu) {
    const MenuState state(hMenu);
    state.Enable({kCmdClose, kCmdSaveAs, kCmdSelectAll, kCmdGoTo, kCmdCalculateNow, kCmdPrefsCalculation,
                  kCmdPrefsLogic, kCmdPrefsFuzzify, kCmdPrefsFunctions, kCmdTile, kCmdCascade,
                  kCmdArrangeIcons, kCmdCloseAll},
                 state.sheet);
    // Any format counts, even one that the program can't paste.
    state.Enable({kCmdClearClipboard}, !EnumClipboardFormats().empty());
    state.Enable({kCmdPasteFunction, kCmdDefineNames}, state.cells);
    state.Enable({kCmdPasteName}, state.cells && state.sheet->nNames > 0);
    SetFileItems(state);
    // Without a sheet the second branch runs, which allows for nulls and greys its items.
    if (state.sheet && GetFocus() == hCellTextEdit) {
        SetEditItemsForEntry(state);
    } else {
        SetEditItemsForSheet(state);
    }
    SetObjectItems(state);
    SetFuzzyItems(state);
    SetLayoutItems(state);
}
