// Making, copying and destroying objects, fuzzy graphs and their lines.
#include "graphs/objects/fuzzy_graph.h"

#include "engine/names.h"
#include "engine/store.h"
#include "engine/text/copy_string.h"
#include "graphs/host.h"
#include "platform/metafile.h"

namespace {

// Makes, copies and frees graphic objects, whose parts are owned through plain pointers. A copy
// starts as a copy of the record, drops the owned pointers it shares with the original, and then
// gets its own parts one by one. The Kill functions cope with null and with half-built objects and
// give null back, so a copy that fails can return their result. With `Template` set, a copy takes
// the present values of the cells instead of the texts and cell references.
constexpr const char* kLineTableTag = "CopyFzGraph \t theGraph->hLines";

bool CopyText(const char* text, char*& copy) {
    copy = CopyString(text);
    // A null text is copied as null and counts as success; only a lost copy of a real text is a
    // failure.
    return copy || !text;
}

// Tells a line that has nothing to copy from one whose copying fails, which CopyFzGraphLine must
// treat differently.
bool HasValue(const SHEET* sheet, const FZGLINE& line) {
    return IsLineBound(line) ? GetCellPointer(sheet, line.row, line.col) != nullptr
                             : IsValidFuzNum(line.FzVal);
}

// A1 has no negative form, and a line that still named a cell would lose its number in the gallery file.
void DetachLine(FZGLINE& line) {
    // With a number, row 2 and column 1 become -2 and -1. Cell A1, and a line without a number,
    // get kNoCell.
    const bool negate = line.FzVal && (line.row > 0 || line.col > 0);
    line.row = negate ? -line.row : kNoCell.row;
    line.col = negate ? -line.col : kNoCell.col;
}

// Takes the line over, also when it fails.
bool AppendLine(FZGRAPH& graph, FZGLINE* line) {
    if (line && AppendToArray(graph.hLines, graph.nLines, line, kLineTableTag)) return true;
    KillFzGraphLine(line);
    return false;
}

bool CopyTexts(const FZGRAPH& from, FZGRAPH& to) {
    return CopyText(from.hTitle, to.hTitle) && CopyText(from.xLabel, to.xLabel) &&
           CopyText(from.yLabel, to.yLabel);
}

}  // namespace

// An unbound line gives its own number. A bound one gives its cell's fuzzy number if that is
// valid, otherwise the cell's plain value as a single point. A missing cell or a failed copy gives
// an empty result.
ScopedFuzNum LineValue(const SHEET* sheet, const FZGLINE& line) {
    ScopedFuzNum value;
    FuzStatus status = FuzStatus::Invalid;
    if (!IsLineBound(line))
        status = FuzMov(line.FzVal, value.Place());
    else if (const CELL* cell = GetCellPointer(sheet, line.row, line.col))
        status = IsCellFuzzy(cell) && IsValidFuzNum(cell->FzH) ? FuzMov(cell->FzH, value.Place())
                                                               : Fuz1Pt(cell->value, value.Place());
    return Failed(status) ? ScopedFuzNum() : std::move(value);
}

std::string CellLegend(const SHEET* sheet, COORD cell) {
    const char* name = FindCellName(sheet, cell.row, cell.col);
    return name ? name : CellAddr(cell.row, cell.col);
}

bool AddGraphLine(FZGRAPH& graph, COORD cell, std::string_view legend) {
    FZGLINE* line = ChkNew<FZGLINE>("AddGraphLine \t theLine");
    if (!line) return false;
    line->row = cell.row;
    line->col = cell.col;
    SetGraphText(line->hName, line->lName, legend);
    return AppendLine(graph, line);
}

void SetGraphText(char*& field, int& length, std::string_view text) {
    constexpr const char* kTag = "SetGraphText \t field";
    // The new copy is made before the old text is freed, so `text` may point into the field
    // itself. If the copy fails the field is null, and the length below follows it to 0.
    ChkFree(std::exchange(field, text.empty() ? nullptr : ChkCopyText(text, kTag)), kTag);
    length = field ? static_cast<int>(text.size()) : 0;
}

FZGLINE* CopyFzGraphLine(const FZGLINE* oldLine, bool Template, const SHEET* sheet) {
    FZGLINE* line = oldLine ? ChkNew<FZGLINE>("CopyFzGraphLine \t theLine") : nullptr;
    if (!line) return nullptr;
    *line = {.row = oldLine->row, .col = oldLine->col, .wName = oldLine->wName};

    const bool bound = IsLineBound(*oldLine);
    // A plain copy of a bound line gets no number, because the cell goes on supplying it. A
    // template loses its cell and must take the number now.
    if ((Template || !bound) && HasValue(sheet, *oldLine)) {
        line->FzVal = LineValue(sheet, *oldLine).Release();
        // HasValue has found a value, so null here means that the copying failed.
        if (!line->FzVal) return KillFzGraphLine(line);
    }
    if (Template) {
        if (bound) DetachLine(*line);
        return line;
    }
    line->lName = oldLine->lName;
    return CopyText(oldLine->hName, line->hName) ? line : KillFzGraphLine(line);
}

FZGRAPH* CopyFzGraph(const FZGRAPH* oldGraph, bool Template, const SHEET* sheet) {
    FZGRAPH* graph = oldGraph ? ChkNew<FZGRAPH>("CopyFzGraph \t theGraph") : nullptr;
    if (!graph) return nullptr;
    *graph = *oldGraph;
    // These pointers still belong to the original. They must be cleared before anything can fail,
    // or KillFzGraph would free the original's texts and lines.
    graph->hTitle = graph->xLabel = graph->yLabel = nullptr;
    graph->hLines = nullptr;
    graph->nLines = 0;

    if (Template)
        graph->lTitle = graph->lxLabel = graph->lyLabel = 0;
    else if (!CopyTexts(*oldGraph, *graph))
        return KillFzGraph(graph);
    for (const FZGLINE* line : GraphLines(*oldGraph)) {
        // AppendLine also refuses the null of a failed line copy, so either failure ends the whole
        // copy and frees the lines already made.
        if (!AppendLine(*graph, CopyFzGraphLine(line, Template, sheet))) return KillFzGraph(graph);
    }
    return graph;
}

GRAPHIC* CopyGraphic(const GRAPHIC* graphic) {
    GRAPHIC* copy = graphic ? ChkNew<GRAPHIC>("CopyGraphic \t theGraph") : nullptr;
    if (!copy) return nullptr;
    *copy = *graphic;
    // As in CopyFzGraph, the shared handles and pointers go before the first step that can fail.
    copy->hGraph = copy->hGraphP = {};
    copy->pGraph = nullptr;
    copy->nSLk = 0;
    copy->SLkH = nullptr;

    // A fuzzy graph is copied without its pictures. For the other types the metafile is the
    // content, so it has to be copied.
    if (graphic->type == GraphicType::FuzzyGraph) {
        copy->pGraph = CopyFzGraph(graphic->pGraph);
        if (!copy->pGraph) return KillGraphic(copy);
    } else if (graphic->hGraph) {
        copy->hGraph = CopyMetaFile(graphic->hGraph);
        if (!copy->hGraph) return KillGraphic(copy);
    }
    return copy;
}

FZGLINE* KillFzGraphLine(FZGLINE* line) {
    if (!line) return nullptr;
    KillFuzNum(line->FzVal);
    ChkFree(line->hName, "KillFzGraphLine \t theLine->hName");
    return ChkFree(line, "KillFzGraphLine \t theLine");
}

// Frees from the end and lowers the count after each line, so the array and its count agree
// throughout. A count at or above nLines changes nothing.
void TruncateGraphLines(FZGRAPH& graph, int count) {
    for (; graph.hLines && graph.nLines > count; --graph.nLines) {
        FZGLINE*& last = graph.hLines[graph.nLines - 1];
        last = KillFzGraphLine(last);
    }
}

FZGRAPH* KillFzGraph(FZGRAPH* graph) {
    if (!graph) return nullptr;
    // The lines go before the array that holds their pointers.
    TruncateGraphLines(*graph, 0);
    ChkFree(graph->hLines, "KillFzGraph \t theGraph->hLines");
    ChkFree(graph->hTitle, "KillFzGraph \t theGraph->hTitle");
    ChkFree(graph->xLabel, "KillFzGraph \t theGraph->xLabel");
    ChkFree(graph->yLabel, "KillFzGraph \t theGraph->yLabel");
    return ChkFree(graph, "KillFzGraph \t theGraph");
}

void DropGraphPictures(GRAPHIC* graphic) {
    if (!graphic || graphic->type != GraphicType::FuzzyGraph) return;
    // The handles are emptied as they are deleted, so KillGraphic, which deletes hGraph after this
    // call, does not free the same metafile twice.
    DeleteMetaFile(std::exchange(graphic->hGraph, {}));
    DeleteMetaFile(std::exchange(graphic->hGraphP, {}));
}

GRAPHIC* KillGraphic(GRAPHIC* graphic) {
    if (!graphic) return nullptr;
    DropGraphPictures(graphic);
    // Still holds a metafile only for objects other than fuzzy graphs, which DropGraphPictures
    // leaves alone.
    DeleteMetaFile(graphic->hGraph);
    KillFzGraph(graphic->pGraph);
    ChkFree(graphic->SLkH, "KillGraphic \t theGraph->SLkH");
    return ChkFree(graphic, "KillGraphic \t theGraph");
}
