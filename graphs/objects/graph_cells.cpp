// What ties a graph to the cells that it plots.
#include "graphs/objects/graph_cells.h"

#include <algorithm>

#include "engine/changes.h"
#include "engine/dependencies.h"
#include "engine/store.h"
#include "graphs/host.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "ui/clipboard/sheet_block.h"

namespace {

// Keeps the links between cells and graphs in step with the lines that the graphs hold. A bound
// graph is listed with its cells as a dependent, under the position that its slot number gives.
// When a region of the sheet shifts, FixGraphList unbinds each fuzzy graph while its lines still
// have their old addresses, moves or deletes the lines, and binds all graphs again at the end.
// Adding cells goes the other way: lines are appended first, and BindGraph then ties their cells
// to the graph.
std::span<FZGLINE*> LinesOfSlot(const SHEET* sheet, int gIndx) {
    const FZGRAPH* graph = FuzzyGraphOf(GetGraphic(sheet, gIndx));
    return graph ? GraphLines(*graph) : std::span<FZGLINE*>();
}

bool IsPlotted(const FZGRAPH& graph, int row, int col) {
    return std::ranges::any_of(GraphLines(graph),
                               [=](const FZGLINE* line) { return line->row == row && line->col == col; });
}

bool IsLineIn(const FZGLINE& line, const RECT* cells) {
    return cells && IsLineBound(line) && IsCellInRect(*cells, line.row, line.col);
}

bool IsLineDeleted(const FZGLINE& line, const RegionShift& shift) {
    if (!shift.IsInsert && IsLineIn(line, shift.KillRect)) return true;
    // A line whose cell would be pushed over an edge of the grid goes as well, so that no line
    // keeps an address outside it.
    constexpr RECT kLargestGrid{0, 0, kMaxCols - 1, kMaxRows - 1};
    return IsLineIn(line, shift.ShftRect) &&
           !IsCellInRect(kLargestGrid, line.row + shift.rShft, line.col + shift.cShft);
}

// Colours and styles stay with the slots; only the hidden flags move up with their lines.
void DeleteLine(FZGRAPH& graph, int index) {
    KillFzGraphLine(graph.hLines[index]);
    RemoveFromArray(graph.hLines, graph.nLines, index);
    for (int slot = index; slot < graph.nLines; ++slot)
        graph.lattr[slot].Set(LineAttr::Hidden, graph.lattr[slot + 1].Any(LineAttr::Hidden));
    graph.lattr[graph.nLines].Clear(LineAttr::Hidden);
}

void MoveLine(FZGLINE& line, const RegionShift& shift) {
    // Compared before the address changes. A legend that merely repeats the address follows the
    // cell; another text stays as it is.
    const bool namedByAddress = TextOf(line.hName) == CellAddr(line.row, line.col);
    line.row += shift.rShft;
    line.col += shift.cShft;
    if (namedByAddress) SetGraphText(line.hName, line.lName, CellAddr(line.row, line.col));
}

// True when a line moved or went.
bool ShiftLines(FZGRAPH& graph, const RegionShift& shift) {
    bool changed = false;
    // Backwards, since deleting a line moves up those behind it, which have been handled by then.
    for (int index = graph.nLines - 1; index >= 0; --index) {
        FZGLINE& line = *graph.hLines[index];
        if (IsLineDeleted(line, shift))
            DeleteLine(graph, index);
        else if (IsLineIn(line, shift.ShftRect))
            MoveLine(line, shift);
        else
            continue;
        changed = true;
    }
    return changed;
}

}  // namespace

void BindGraph(SHEET* sheet, int gIndx) {
    const COORD position = GraphicPosition(gIndx);
    for (const FZGLINE* line : LinesOfSlot(sheet, gIndx)) {
        // A missing cell is created, so that there is something to hold the link when a value is
        // entered later. Lines that store a number have no cell and are passed over.
        CELL* cell = IsLineBound(*line) ? CreateCell(sheet, line->row, line->col) : nullptr;
        if (cell) AddDpOnMe(cell, position.row, position.col);
    }
}

void UnbindGraph(SHEET* sheet, int gIndx) {
    const COORD position = GraphicPosition(gIndx);
    for (const FZGLINE* line : LinesOfSlot(sheet, gIndx)) {
        if (CELL* cell = GetCellPointer(sheet, line->row, line->col))
            RemoveDpOnMe(cell, position.row, position.col);
    }
}

void BindAllGraphs(SHEET* sheet) {
    for (int gIndx = 0; gIndx < sheet->nGrf; ++gIndx) BindGraph(sheet, gIndx);
}

void FixGraphList(SHEET* sheet, const RegionShift& shift) {
    for (int gIndx = 0; gIndx < sheet->nGrf; ++gIndx) {
        GRAPHIC* graphic = GetGraphic(sheet, gIndx);
        FZGRAPH* graph = FuzzyGraphOf(graphic);
        if (!graph) continue;
        UnbindGraph(sheet, gIndx);
        if (ShiftLines(*graph, shift)) DropGraphPictures(graphic);
        // RemoveGraph leaves nGrf alone, so the loop can go on. A fuzzy graph that had no lines
        // before the shift goes too.
        if (graph->nLines == 0) RemoveGraph(sheet, gIndx);
    }
    BindAllGraphs(sheet);
}

bool CheckLineLimit(HWND hwnd, const SeleLimits& cells, int nLines) {
    // Counted in 64 bits, as a large selection could overflow an int. Two rows by three columns
    // with 2 lines make 8 and pass; with 3 lines they are refused. Empty and already plotted cells
    // count too.
    if (std::int64_t{cells.RowCount()} * cells.ColCount() + nLines <= kMaxGraphLines) return true;
    MessageBox(hwnd, "Fuzzy Graphs are limited to 8 lines", "Tarvenix", MB_OK | MB_ICONHAND);
    return false;
}

// The limit is not tested here, so callers need CheckLineLimit first.
bool AddCellLines(FZGRAPH& graph, const SHEET* sheet, const SeleLimits& cells, bool skipEmpty) {
    const int oldCount = graph.nLines;
    for (int col = cells.col1; col <= cells.col2; ++col) {
        for (int row = cells.row1; row <= cells.row2; ++row) {
            if ((skipEmpty && !GetCellPointer(sheet, row, col)) || IsPlotted(graph, row, col)) continue;
            if (!AddGraphLine(graph, {col, row}, CellLegend(sheet, {col, row}))) {
                TruncateGraphLines(graph, oldCount);
                return false;
            }
        }
    }
    // A new line would otherwise take over a hidden flag left in its slot. This waits until all
    // lines are in, so a failure changes no flags.
    for (int slot = oldCount; slot < graph.nLines; ++slot) graph.lattr[slot].Clear(LineAttr::Hidden);
    return true;
}

bool PasteIntoFzGrf(HWND hwnd, SHEET* sheet, int gIndx, ByteView block) {
    const std::optional<SheetBlockHeader> header = ReadSheetBlockHeader(block);
    GRAPHIC* graphic = GetGraphic(sheet, gIndx);
    FZGRAPH* graph = FuzzyGraphOf(graphic);
    // Only addresses are taken from the block, and they are looked up in this sheet, so a block
    // with another owner is refused.
    if (!graph || !header || header->Owner != sheet->Owner || !header->source.IsBlock()) return false;
    if (!CheckLineLimit(hwnd, header->source, graph->nLines)) return false;
    if (!AddCellLines(*graph, sheet, header->source, true)) return false;
    BindGraph(sheet, gIndx);
    GraphicChanged(hwnd, sheet, gIndx, graphic, true);
    return true;
}
