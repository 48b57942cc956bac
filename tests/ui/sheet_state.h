// Everything about the active sheet that a user could see or that a formula could read, as lines of text, so
// that two states can be compared and their difference read.
#pragma once

#include <string>
#include <vector>

#include "engine/cell_format.h"
#include "engine/store.h"
#include "fuzzy/chk_array.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/gdi_objects.h"
#include "platform/text.h"
#include "tests/support/program.h"

// The formats are looked up by position and not read from the cell's own attributes, so the line
// tells what applies at that place. Of a fuzzy value just the number of points is given. A font
// that cannot be read appears with an empty name and zeros instead of stopping the comparison.
inline std::string DescribeCell(const SHEET* sheet, const CELL* cell, int row, int col) {
    const NMATTR number = GetCellNumFmt(sheet, row, col);
    const LOGFONT font = GetObject(CellFont(sheet, row, col)).value_or(LOGFONT{});
    return Sprintf("%s: %s | %s | type %d, %g, %zu points, formats %x %x %d %x, font %s %d %d",
                   CellAddr(row, col).c_str(), TextOf(cell->TxH).data(), ShownText(cell),
                   static_cast<int>(cell->dType), cell->value, PointsOf(cell->FzH).size(),
                   GetCellAlign(sheet, row, col).Bits(), number.numfmt.Bits(), number.numdec,
                   GetCellBdrFmt(sheet, row, col).Bits(), font.lfFaceName, font.lfHeight, font.lfWeight);
}

// An object that is not a fuzzy graph gets its place, size and attributes alone. For a graph the
// cells of its lines follow in order, so a graph bound to other cells reads differently.
inline std::string DescribeGraphic(const GRAPHIC* graphic) {
    std::string text = Sprintf(
        "object at %s + %d, %d, %d x %d, attr %x:", CellAddr(graphic->cell.row, graphic->cell.col).c_str(),
        graphic->xOff, graphic->yOff, graphic->width, graphic->height, graphic->attr.Bits());
    if (const FZGRAPH* graph = FuzzyGraphOf(graphic)) {
        text += Sprintf(" attr %x, format %x, font %d", graph->attr.Bits(), graph->numfmt.Bits(),
                        graph->titleFont);
        for (const FZGLINE* line : GraphLines(*graph)) text += " " + CellAddr(line->row, line->col);
    }
    return text;
}

// The order of the lines is part of the state. The selection is not, so a test may change it
// between two calls.
inline std::vector<std::string> SheetState() {
    constexpr int kLinesToCompare = 30;
    const SHEET* sheet = ActiveSheet();
    std::vector<std::string> state{Sprintf("words %d", static_cast<int>(sheet->Prefs->term))};
    ForEachCell(sheet, kAllCells, [&](const CELL* cell, int row, int col) {
        // Cells without a shown text are passed over.
        if (ShownText(cell)) state.push_back(DescribeCell(sheet, cell, row, col));
    });
    for (int line = 0; line < kLinesToCompare; ++line) {
        state.push_back(Sprintf("line %d: %d x %d, style %x", line, GetColWd(sheet, line),
                                GetRowHt(sheet, line), GetCellFAttr(sheet, line, line, true).Bits()));
    }
    for (const tagQKNAME& name : ArraySpan(sheet->NamesP, sheet->nNames)) {
        state.push_back(name.name + (" = " + CellAddr(name.r1, name.c1)) + ":" + CellAddr(name.r2, name.c2));
    }
    // Objects are listed in drawing order and not by slot, so a mere reordering shows as a
    // difference.
    for (const tagGRFDRW& entry : ArraySpan(sheet->GrfDrH, sheet->nGrfDr)) {
        state.push_back(DescribeGraphic(GetGraphic(sheet, entry.draw)));
    }
    return state;
}
