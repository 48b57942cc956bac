// The sheet that an import fills, and what both importers do to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/busy.h"
#include "engine/sheet_window.h"

class ImportTarget {
public:
    // The window must have a sheet.
    ImportTarget(HWND hwnd, const NativePath& path, bool quiet);

    HWND Window() const { return hwnd_; }
    SHEET* Sheet() const { return sheet_; }
    const std::string& FileName() const { return fileName_; }

    // The file's text without its NUL bytes. None after a message.
    std::optional<std::string> Read() const;
    void ReportUnreadable() const;

    // Keeps formulas from being calculated, or tested for cycles, more than once. `alsoOff` is switched off
    // too.
    void SetManualCalculation(Flags<SheetFlag> alsoOff = {});

    // Null for a position that no sheet has, of which Finish tells the user, and when memory is short.
    CELL* CellAt(int row, int col);

    // Enters the text as if it were typed. False, after a message, when it is more than a cell can hold.
    bool TextToCell(int row, int col, std::string_view text);

    // Shows the filled sheet.
    void Finish();

private:
    HWND hwnd_;
    SHEET* sheet_;
    NativePath path_;
    std::string fileName_;
    bool quiet_;
    bool skippedCells_ = false;
    EngineBusy busy_;
};
