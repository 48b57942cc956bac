// Resolving a format through its four levels.
#include "engine/cell_format.h"

#include "engine/font_list.h"
#include "engine/store.h"
#include "platform/draw_text.h"

namespace {

// A level that the position lacks inherits everything.
struct Levels {
    // These are references into the cell's record, the sheet's arrays or kInheritedAttr, so a
    // Levels must not outlive a change to any of them. The getters below copy out what they need
    // before they return.
    const QKATTR &cell, &column, &row, &sheet;
};

// An index outside the array counts as a line with no format: with a count of 5, index 4 is read
// and index 5 gives kInheritedAttr. A count of 0 means that `attrs` is not touched.
const QKATTR& LineAttr(const QKATTR* attrs, int count, int index) {
    return index >= 0 && index < count ? attrs[index] : kInheritedAttr;
}

Levels LevelsAt(const SHEET* sheet, int row, int col, bool Dflt) {
    const CELL* cell = Dflt ? nullptr : GetCellPointer(sheet, row, col);
    return {cell ? cell->attrib : kInheritedAttr, LineAttr(sheet->hCA, sheet->Cols, col),
            LineAttr(sheet->hRA, sheet->Rows, row), sheet->Attr};
}

// The column is asked before the row, so it wins where both are set. The sheet's level is returned
// untested, so the result may itself be unset; CellFont allows for that.
template <typename IsSet>
const QKATTR& FirstLevel(const Levels& levels, IsSet isSet) {
    if (isSet(levels.cell)) return levels.cell;
    if (isSet(levels.column)) return levels.column;
    return isSet(levels.row) ? levels.row : levels.sheet;
}

// A cell with flags of its own replaces those of the lines outright. Otherwise a column with bit 1
// and a row with bit 2 give 3, and the sheet counts only when both lines are empty.
template <typename Enum>
Flags<Enum> AddedUp(const Levels& levels, Flags<Enum> QKATTR::*field) {
    if (!(levels.cell.*field).Empty()) return levels.cell.*field;
    const Flags<Enum> lines = levels.column.*field | levels.row.*field;
    return lines.Empty() ? levels.sheet.*field : lines;
}

// Wrap is tested first because DrawText honours DT_VCENTER and DT_BOTTOM only together with
// DT_SINGLELINE. Wrapped text therefore starts at the top whatever else is set.
UINT VerticalFlags(Flags<Align> align) {
    if (align.Any(Align::Wrap)) return DT_WORDBREAK;
    if (align.Any(Align::Top)) return DT_SINGLELINE | DT_TOP;
    if (align.Any(Align::VCenter)) return DT_SINGLELINE | DT_VCENTER;
    return DT_SINGLELINE | (align.Any(Align::Bottom) ? DT_BOTTOM : DT_TOP);
}

// Logical and text results fall through to the left.
UINT GeneralFlags(const CELL* cell) {
    if (!cell) return DT_LEFT;
    if (IsCellError(cell)) return DT_CENTER;
    const bool numeric = cell->dType == CellType::Number || cell->dType == CellType::FormulaNumber;
    return numeric || IsCellFuzzy(cell) ? DT_RIGHT : DT_LEFT;
}

UINT HorizontalFlags(Flags<Align> align, const CELL* cell) {
    if (align.Any(Align::General)) return GeneralFlags(cell);
    if (align.Any(Align::Left)) return DT_LEFT;
    if (align.Any(Align::Center)) return DT_CENTER;
    return align.Any(Align::Right) ? DT_RIGHT : DT_LEFT;
}

}  // namespace

Flags<Align> GetCellAlign(const SHEET* sheet, int row, int col, bool Dflt) {
    const Levels levels = LevelsAt(sheet, row, col, Dflt);
    return FirstLevel(levels, [](const QKATTR& attr) { return !attr.align.Empty(); }).align;
}

NMATTR GetCellNumFmt(const SHEET* sheet, int row, int col, bool Dflt) {
    const Levels levels = LevelsAt(sheet, row, col, Dflt);
    return NumberGroup(FirstLevel(levels, [](const QKATTR& attr) { return !attr.numfmt.Empty(); }));
}

std::int8_t GetCellFont(const SHEET* sheet, int row, int col, bool Dflt) {
    const Levels levels = LevelsAt(sheet, row, col, Dflt);
    // Face 0 is a real choice, so only a negative font passes on to the next level.
    return FirstLevel(levels, [](const QKATTR& attr) { return attr.font >= 0; }).font;
}

Flags<FontAttr> GetCellFAttr(const SHEET* sheet, int row, int col, bool Dflt) {
    return AddedUp(LevelsAt(sheet, row, col, Dflt), &QKATTR::fattr);
}

Flags<Border> GetCellBdrFmt(const SHEET* sheet, int row, int col, bool Dflt) {
    return AddedUp(LevelsAt(sheet, row, col, Dflt), &QKATTR::border);
}

UINT GetCellDrawFlags(const SHEET* sheet, int row, int col) {
    const Flags<Align> align = GetCellAlign(sheet, row, col);
    const UINT clipping = align.Any(Align::Clip | Align::Wrap) ? 0 : DT_NOCLIP;
    // DT_NOPREFIX keeps an ampersand in the text from being drawn as an underline.
    return DT_NOPREFIX | clipping | VerticalFlags(align) |
           HorizontalFlags(align, GetCellPointer(sheet, row, col));
}

HFONT CellFont(const SHEET* sheet, int row, int col) {
    const Flags<FontAttr> style = GetCellFAttr(sheet, row, col);
    // Without a font list even the fallback index 0 would have nothing to read, so this case
    // returns first.
    if (sheet->nFonts <= 0) return StyledFont(DefaultFace(), style);
    const int index = GetCellFont(sheet, row, col);
    return StyledFont(sheet->FontLst[index >= 0 && index < sheet->nFonts ? index : 0], style);
}
