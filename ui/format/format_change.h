// How a command writes one field of the format into the levels that the selection stands for: the sheet,
// rows, columns or cells.
#pragma once

#include <optional>
#include <span>

#include "engine/cell_format.h"
#include "engine/selection.h"
#include "engine/store.h"
#include "engine/tri_state.h"

// The cells that a command is about to change. The grid holds them all.
struct FormatTarget {
    HWND hwnd;
    SHEET* sheet;
    SeleLimits limits;
};

// Records the undo step of a change to the selected cells. False, with nothing done, when there are none.
bool SetFormatUndo(HWND hwnd, const char* label);

// That, and makes the grid hold the selection. None without selected cells, or when the grid cannot grow.
std::optional<FormatTarget> BeginFormatChange(HWND hwnd, const char* label);

enum class Relayout { Nothing, Pages, RowsAndPages };

// Brings the layout up to date and repaints the window.
void EndFormatChange(const FormatTarget& target, Relayout relayout);

// Calls visit(row, col) for every position of a selection, with a cell or without.
template <typename Visitor>
void ForEachPosition(const SeleLimits& limits, Visitor visit) {
    for (int row = limits.row1; row <= limits.row2; ++row) {
        for (int col = limits.col1; col <= limits.col2; ++col) visit(row, col);
    }
}

// A field of QKATTR that is inherited on its own, and the look-up of its value in force.
template <auto member, auto resolve>
struct FormatField {
    using Value = std::remove_cvref_t<decltype(kInheritedAttr.*member)>;

    static Value Get(const QKATTR& attr) { return attr.*member; }
    static void Set(QKATTR& attr, Value value) { attr.*member = value; }
    static bool Inherits(const QKATTR& attr) { return attr.*member == kInheritedAttr.*member; }
    static void Inherit(QKATTR& attr) { attr.*member = kInheritedAttr.*member; }
    static Value Resolve(const SHEET* sheet, int row, int col, bool Dflt) {
        return resolve(sheet, row, col, Dflt);
    }
};

// Which levels go back to inheriting when they come out equal to what they would inherit. All do so for the
// whole sheet, and the cells of whole rows and columns always do.
struct ResetRule {
    bool lines = false;  // the selected rows or columns
    bool blockCells = false;
};

template <typename Field, typename Change>
class FormatWriter {
public:
    FormatWriter(SHEET* sheet, Change change) : sheet_(sheet), change_(change) {}

    void WriteSheet() const {
        Field::Set(sheet_->Attr, change_(Field::Get(sheet_->Attr)));
        for (const auto lines :
             {std::span(sheet_->hRA, sheet_->Rows), std::span(sheet_->hCA, sheet_->Cols)}) {
            for (QKATTR& line : lines) {
                if (!Field::Inherits(line)) WriteLine(line, true);
            }
        }
    }

    void WriteLine(QKATTR& line, bool reset) const {
        Field::Set(line, change_(Field::Get(Field::Inherits(line) ? sheet_->Attr : line)));
        if (reset && Field::Get(line) == Field::Get(sheet_->Attr)) Field::Inherit(line);
    }

    void WriteCell(CELL* cell, int row, int col, bool reset) const {
        const auto value = change_(Field::Resolve(sheet_, row, col, false));
        Field::Set(cell->attrib, value);
        if (reset && value == Field::Resolve(sheet_, row, col, true)) Field::Inherit(cell->attrib);
    }

    // Stops at the first cell that cannot be made, or each further one would raise a failure box of its own.
    bool WriteBlock(const RECT& cells, bool reset) const {
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int col = cells.left; col <= cells.right; ++col) {
                CELL* cell = CreateCell(sheet_, row, col);
                if (!cell) return false;
                WriteCell(cell, row, col, reset);
            }
        }
        return true;
    }

private:
    SHEET* sheet_;
    Change change_;
};

// Gives the selection `change(value)` in place of each value in force. A second application must change
// nothing more. False when a cell of a block could not be made.
template <typename Field, typename Change>
bool ChangeFormat(const FormatTarget& target, ResetRule reset, Change change) {
    SHEET* sheet = target.sheet;
    const SeleLimits& limits = target.limits;
    const FormatWriter<Field, Change> writer(sheet, change);
    if (limits.IsBlock()) return writer.WriteBlock(limits.Cells(), reset.blockCells);

    if (limits.IsWholeSheet()) {
        writer.WriteSheet();
    } else {
        const auto lines = limits.FullRows ? std::span(sheet->hRA + limits.row1, limits.RowCount())
                                           : std::span(sheet->hCA + limits.col1, limits.ColCount());
        for (QKATTR& line : lines) writer.WriteLine(line, reset.lines);
    }
    ForEachCell(sheet, limits.Cells(),
                [&](CELL* cell, int row, int col) { writer.WriteCell(cell, row, col, true); });
    return true;
}

// The bits that the selected cells agree on; none without selected cells.
template <FlagEnum Enum>
std::optional<TriMasks<Enum>> SurveyBits(const SHEET* sheet,
                                         Flags<Enum> (*resolve)(const SHEET*, int, int, bool)) {
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!limits) return std::nullopt;
    auto masks = TriMasks<Enum>::Unsurveyed();
    ForEachPosition(*limits, [&](int row, int col) { masks.Survey(resolve(sheet, row, col, false)); });
    return masks;
}
