// What the engine needs of the folders that come after it. Each of them defines its own section.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/sheet.h"

// ---- ui/frame: the program's windows, defaults and messages

extern HWND hwndFrame, hwndMDIClient;
extern HWND hwndActive;                            // the active worksheet window, or null
extern HWND hwndCEdit, hCellTextEdit;              // the formula edit pane and its edit control
extern HWND hwndRtnB, hwndCanB, hFuzzyB, hCrispB;  // the entry panel's buttons
extern HWND hwndInfo;                              // the cell address box, which shows LBStr
extern std::string LBStr;
extern HWND hLowInfo, hCalcMon;  // the status text and the calculation monitor
extern int lnht;                 // the edit control's line height

extern HWND hwndCellVemo;  // the display pane, which shows gQKFzDsp in the format gQKFzAttr
extern FuzNum* gQKFzDsp;
extern NMATTR gQKFzAttr;

extern QKATTR DfAttr;
extern QKPREF DfPref;
extern HFONT DfFont, DfFontBold, DfFontItal, DfFontBoldItal;

// A sheet without preferences of its own has the default ones.
inline const QKPREF& PrefsOf(const SHEET* sheet) {
    return sheet && sheet->Prefs ? *sheet->Prefs : DfPref;
}

// Gives the formula edit pane the height of its text's lines.
void PlaceEditPane();

// Shows string `id`, formatted with the further arguments, under the product's name. Returns the button.
int MPError(HWND hwnd, UINT bFlags, int id, ...);

// ---- ui/prefs: how numbers are written

extern std::string CurrSym;
extern int CurrSymPos, CurrSymNeg;
extern std::string DecSep, ThouSep;

// ---- ui/sheet: addresses, geometry and painting

// The A1 address; `arow` and `acol` put "$" before that half.
std::string CellAddr(int row, int col, bool arow = false, bool acol = false);

// In pixels: 0 when hidden, the standard size outside the grid.
int GetRowHt(const SHEET* sheet, int row);
int GetColWd(const SHEET* sheet, int col);

// A cell's rectangle in the window; GetCellDRect adds the cells that its text covers. Empty for a negative
// row or column.
RECT GetCellRect(HWND hwnd, const SHEET* sheet, int row, int col);
RECT GetCellDRect(HWND hwnd, const SHEET* sheet, int row, int col);

// Paints one cell at once. Cheap for a cell that is out of view.
void DrawCell(HWND hwnd, SHEET* sheet, int row, int col);

// Inverts the selection; a second call takes that back.
void DrawSele(HWND hwnd, SHEET* sheet);

// ---- ui/undo

// Records the one undo step, just before a change: the selection, or with `Full` the whole sheet, or with
// `HtWdOnly` the sizes alone. Marks the sheet changed.
bool SetUndo(HWND hwnd, const char* label, bool Full, bool HtWdOnly);
void SetNoUndo(HWND hwnd);

// ---- ui/print

// To be called after every change of layout.
void FixPageBreaks(HWND hwnd);
void FixPrintArea(HWND hwnd, SHEET* sheet, const RegionShift& shift);
tagPRINTSU* KillPrintSU(tagPRINTSU* setup);

// ---- graphs/views

// Puts a shape over [low, high] into *number, which may be null. False when low is not below high, or
// memory is short.
bool FzGallery(FuzNum** number, double low, double high, FuzzyShape shape);

// ---- graphs: the objects on a sheet

// The object's rectangle in the window; none for a free slot.
std::optional<RECT> GetGraphRect(HWND hwnd, const SHEET* sheet, int gIndx);

// Lays a fuzzy graph out and sets its `rGraph`.
void SizeFuzzyGraph(HDC hDC, GRAPHIC* graphic, SHEET* sheet, int* maxDepth = nullptr);

// Discards a fuzzy graph's cached pictures; nothing for a picture.
void DropGraphPictures(GRAPHIC* graphic);

// Makes the lines of every graph follow their cells, and ends by binding all of them afresh. A graph whose
// cells were all deleted is removed.
void FixGraphList(SHEET* sheet, const RegionShift& shift);
bool RemoveGraph(SHEET* sheet, int gIndx);
GRAPHIC* KillGraphic(GRAPHIC* graphic);

// ---- links

// The service of a reference that names none: the program's own.
constexpr std::string_view kOwnService = "Tarvenix";

// The parts of service|topic!item. They point into the text that they came from.
struct ExtRefNames {
    std::string_view service, topic, item;
};

struct ExtValue {
    bool linked;
    CellType type;
    double val;
    char* text;          // the caller's, or null
    FuzNum* fzval;       // likewise
    int r1, c1, r2, c2;  // the item's block, relative to the formula's cell
};

// The current value of an external reference in the formula at (rdst, cdst).
std::optional<ExtValue> GetExtValue(HWND hwnd, const ExtRefNames& names, int rdst, int cdst);

// Returns the number of link entries that the cell had.
int KillExtRef(HWND hwnd, int row, int col);
void KillSheetLinks(HWND hwnd, SHEET* sheet);
bool IsCellExtLink(const CELL* cell);
void LinkSheetExtLinks(HWND hwnd);
void DropSheetExtLinks(HWND hwnd);

// Locks the block from the anchor (row, col) to `r2Ext` rows and `c2Ext` columns beyond it, and gives the
// other cells the reference `ExtFmla`, which is as the anchor's formula has it.
bool LockRange(HWND hwnd, SHEET* sheet, int row, int col, int r2Ext, int c2Ext, std::string_view ExtFmla);
void UnlockRange(HWND hwnd, SHEET* sheet, int r1, int c1);
void KillSheetRanges(HWND hwnd, SHEET* sheet);

enum class Overlap { NoSuchRange = 0, None = 1, Partial = 2, Inside = 3, AnchorOnly = 4 };

// How locked range `rNum` lies to a rectangle of cells.
Overlap RangeOverlap(const SHEET* sheet, int rNum, const RECT& cells);

// Between these two the values that feed the window are kept, so that its references find them again after
// their links were released, also while updates are off. The pairs nest.
void HoldExtValues(HWND hwnd);
void ReleaseExtValues(HWND hwnd);

// Tells the clients of these advise loops, later and from the message loop, that their item has changed.
void PostAdvises(std::span<const SRVLNK> loops);

// Advise loops stay on their positions while cells move: take them off first, and put them back afterwards.
std::vector<tagSLKHOLD> RemoveSLinks(SHEET* sheet);
void RestoreSLinks(SHEET* sheet, std::vector<tagSLKHOLD> held);
