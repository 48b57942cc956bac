// The state of one document, which its worksheet window owns and the whole program shares.
#pragma once

#include <string>

#include "engine/link_values.h"
#include "engine/sheet.h"

enum class SheetFlag : WORD {
    Redo = 0x0001,  // the undo snapshot is a redo
    Untitled = 0x0002,
    ReadOnly = 0x0004,
    Changed = 0x0008,
    AutoCalc = 0x0010,
    UpdateExtRefs = 0x0020,
    CalcBeforeSave = 0x0040,
    NoCircularCheck = 0x0080,
    PassRunning = 0x0100,
    ClockPassRunning = 0x0200,
    Committing = 0x0400,  // an entry is being committed or cancelled
    Printing = 0x0800,
    NoTimeoutReport = 0x1000,
    ClockPassWanted = 0x2000,
};
FLAG_ENUM(SheetFlag)

// The flags that the Calculation dialog edits and a document stores.
constexpr Flags<SheetFlag> kCalcSettings = SheetFlag::AutoCalc | SheetFlag::UpdateExtRefs |
                                           SheetFlag::CalcBeforeSave | SheetFlag::NoCircularCheck |
                                           SheetFlag::NoTimeoutReport;

enum class Pagination : WORD { Running = 0x0001, Stale = 0x0002, Automatic = 0x0004, Smart = 0x0008 };
FLAG_ENUM(Pagination)

// The moving outline around what was cut or copied. Graphic object g has top and left ~g.
struct tagMARQUEE {
    int status;  // 0 for none; its sign, which every tick changes, picks the brush
    int top, bottom, left, right;
};

struct HeldFile {
    NativePath path;
    bool readOnly = false;
};

struct SheetWindow {
    SHEET* sheet = nullptr;  // owned; Undo and Revert replace it, so keep no copy across a message loop
    SHEET* undo = nullptr;   // owned
    std::string undoLabel;
    Flags<SheetFlag> flags = SheetFlag::Untitled | SheetFlag::AutoCalc | SheetFlag::UpdateExtRefs;
    Flags<Pagination> pagination = Pagination::Automatic | Pagination::Smart;
    NativePath path;                  // empty while untitled; the title is its code page 1252 form
    HFILE file{};                     // the document, which stays open
    std::vector<tagXLSAVE> ExtLSave;  // link values that wait for their references to be evaluated
    HeldFile held;  // what `file` is; Save As changes `path` and the flags before there is a new file
    tagMARQUEE marquee{};
    CellType hotType = CellType::Text;  // of the current cell, when it was loaded into the edit pane
    bool busy = false;                  // a calculation tick or a commit is under way
    bool loading = false;
    bool repaginatePosted = false;     // a Repaginate command is in the queue
    bool dependenciesMissing = false;  // loaded without an evaluation; the first change makes up for it
    int idleCalcTicks = 0;             // empty ticks left before the calculation timer stops
    int calcTicks = 0;                 // counted towards the calculation time-out
    // Since the last calculation tick: link data was evaluated, and advises were posted for changed cells.
    bool linkDataTaken = false;
    bool advisesPosted = false;
    bool linksHeld = false;  // after an aborted calculation: link data is kept but evaluates nothing
    int clockTicks = 0;      // counted towards the next clock pass
};

// Null for a null or dead handle, and for a window that is not a worksheet.
SheetWindow* GetSheetWindow(HWND hwnd);
SHEET* GetSheet(HWND hwnd);
