// Reading the records of graphs and pictures, in the present layout and in that of version 8.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "files/graphic_records.h"
#include "graphs/objects/fuzzy_graph.h"
#include "graphs/objects/graph_defaults.h"
#include "platform/metafile.h"

namespace {

constexpr size_t kV8GraphRecordSize = 154;
constexpr size_t kV8LineRecordSize = 80;

// Version 8 kept a second set of colours and styles, for the printer.
constexpr size_t kV8PrinterColoursSize = 6 * sizeof(COLORREF);
constexpr size_t kV8PrinterLineStyleSize = 3 * sizeof(COLORREF) + 4 * kWordSize;

constexpr int kFirstVersionWithBackground = 7;
constexpr int kShortestAxis = 10;

// A graph's record: the graph, which owns nothing yet, and where its parts are.
struct GraphRecord {
    FZGRAPH graph;
    std::array<BlockField, 3> texts;
    // The count that the file states. graph.nLines grows as LoadLine links lines, and is 2 when
    // loading stops at the third offset.
    int nLines;
    BlockOffset hLines;
};

struct LineRecord {
    FZGLINE line;
    BlockField name;
    BlockOffset FzVal;
};

using LineDecoder = LineRecord (*)(ByteReader& in, FZGRAPH& graph, int slot);

// A reader for the fields of one record. It moves `in` on, and fails it when the record is cut short.
ByteReader TakeRecord(ByteReader& in, size_t size) {
    return ByteReader(in.Take(size));
}

void DecodeColours(ByteReader& in, std::initializer_list<COLORREF*> colours) {
    for (COLORREF* colour : colours) *colour = in.U32();
}

void DecodeOpening(ByteReader& in, GraphRecord& record) {
    FZGRAPH& graph = record.graph;
    graph.attr = DecodeFlags<GraphAttr>(in);
    graph.MinX = in.F64();
    graph.MaxX = in.F64();
    for (BlockField& text : record.texts) text = DecodeBlockField(in);
    DecodeColours(in, {&graph.axisCol, &graph.titleCol, &graph.labelCol, &graph.legendCol});
}

void DecodeFonts(ByteReader& in, FZGRAPH& graph) {
    for (std::int8_t* font : {&graph.titleFont, &graph.labelFont, &graph.legendFont, &graph.tickFont})
        *font = in.I8();
    for (auto* style : {&graph.titleFAttr, &graph.labelFAttr, &graph.legendFAttr, &graph.tickFAttr}) {
        *style = DecodeFlags<FontAttr>(in);
    }
}

void DecodeNumberFormat(ByteReader& in, FZGRAPH& graph) {
    graph.numfmt = DecodeFlags<NumFmt>(in);
    graph.numsig = in.I8();
    graph.numdec = in.I8();
}

// The arrays are stored whole, one property after another, whatever the number of lines; version 8
// has these values in its line records instead.
void DecodeLineStyles(ByteReader& in, FZGRAPH& graph) {
    for (auto* colours : {&graph.lineCol, &graph.fillCol, &graph.shdwCol}) {
        for (COLORREF& colour : *colours) colour = in.U32();
    }
    for (auto* words : {&graph.penStyle, &graph.penWidth, &graph.brushStyle, &graph.sbrushStyle}) {
        DecodeWords(in, *words);
    }
    for (Flags<LineAttr>& attr : graph.lattr) attr = DecodeFlags<LineAttr>(in);
    DecodeWords(in, graph.thick);
    DecodeWords(in, graph.sep);
}

// Mirrors SaveFzGraph, EncodeAppearance and EncodeLineStyles field by field. A new order on one
// side must be matched on the other, and a new width also changes kGraphRecordSize.
GraphRecord DecodeGraph(ByteReader in) {
    GraphRecord record{};
    FZGRAPH& graph = record.graph;
    DecodeOpening(in, record);
    DecodeColours(in, {&graph.bkgndCol, &graph.wallCol, &graph.floorCol});
    DecodeFonts(in, graph);
    DecodeWords(in,
                {&graph.alpha, &graph.beta, &graph.gamma, &graph.persp, &graph.galGroup, &graph.galIndex});
    DecodeNumberFormat(in, graph);
    DecodeWords(in, {&graph.xRange, &graph.yRange, &graph.zThick, &graph.zSep, &record.nLines});
    record.hLines = in.I32();
    DecodeLineStyles(in, graph);
    graph.datfmt = DecodeFlags<DateFmt>(in);
    graph.timfmt = DecodeFlags<TimeFmt>(in);
    return record;
}

// Starts from the defaults, because this layout has no values for galGroup, galIndex, datfmt and
// timfmt.
GraphRecord DecodeV8Graph(ByteReader in, int version) {
    GraphRecord record{.graph = DefaultFzGraph()};
    FZGRAPH& graph = record.graph;
    DecodeOpening(in, record);
    DecodeColours(in, {&graph.wallCol, &graph.floorCol});
    in.Skip(kV8PrinterColoursSize);
    DecodeFonts(in, graph);
    record.nLines = in.I16();
    record.hLines = in.I32();
    DecodeWords(in, {&graph.alpha, &graph.beta, &graph.gamma, &graph.persp});
    in.Skip(kWordSize);
    DecodeNumberFormat(in, graph);
    // Read for every version, so that the fields after it stay in step. For version 6 the value is
    // dropped and the default background remains.
    const COLORREF background = in.U32();
    if (version >= kFirstVersionWithBackground) graph.bkgndCol = background;
    in.Skip(sizeof(COLORREF));
    DecodeWords(in, {&graph.xRange, &graph.yRange, &graph.zThick, &graph.zSep});
    SetDefaultLineStyles(graph);
    return record;
}

LineRecord DecodeLine(ByteReader& source, FZGRAPH&, int) {
    ByteReader in = TakeRecord(source, kLineRecordSize);
    // Initialisers in braces run from left to right, so row, column and name are read in the order
    // in which SaveLine writes them.
    LineRecord record{.line = {.row = in.I16(), .col = in.I16()}, .name = DecodeBlockField(in)};
    record.line.wName = in.I16();
    record.FzVal = in.I32();
    return record;
}

// In version 8 a line carries its own styles.
LineRecord DecodeV8Line(ByteReader& source, FZGRAPH& graph, int slot) {
    ByteReader in = TakeRecord(source, kV8LineRecordSize);
    LineRecord record{.line = {.row = in.I16(), .col = in.I16()}, .name = DecodeBlockField(in)};
    // The styles go into the graph's arrays at the line's slot, which LoadGraphParts has kept
    // below kMaxGraphLines.
    DecodeColours(in, {&graph.lineCol[slot], &graph.fillCol[slot], &graph.shdwCol[slot]});
    DecodeWords(in, {&graph.penStyle[slot], &graph.penWidth[slot], &graph.brushStyle[slot],
                     &graph.sbrushStyle[slot]});
    in.Skip(kV8PrinterLineStyleSize);
    graph.lattr[slot] = DecodeFlags<LineAttr>(in);
    DecodeWords(in, {&graph.thick[slot], &graph.sep[slot], &record.line.wName});
    return record;
}

// The length stays negative for a hidden text.
bool LoadText(ByteReader& in, const BlockField& field, char*& text, int& length) {
    if (field.offset == 0) return true;
    in.Seek(field.offset);
    // A length of -5 means five hidden characters: five are kept, the byte after them is read and
    // cut off, and `length` becomes -5 again.
    const size_t size = std::abs(field.length);
    const std::string_view stored = in.FixedText(size + 1).substr(0, size);
    text = in.Ok() ? ChkCopyText(stored, "LoadFzGraph \t text") : nullptr;
    length = static_cast<int>(stored.size()) * (field.length < 0 ? -1 : 1);
    return text != nullptr;
}

bool LoadLine(ByteReader& in, const LineRecord& record, FZGRAPH& graph) {
    const bool bound = IsLineBound(record.line);
    // Row and column name a cell only in a bound line, so only there are they held to the sheet's
    // limits.
    const bool outside = bound && (record.line.row >= kMaxRows || record.line.col >= kMaxCols);
    // Only a graph's own texts can be hidden. SaveLine never negates the length of a name, so a
    // negative one means damage.
    if (!in.Ok() || outside || record.name.length < 0) return false;

    FZGLINE* line = ChkNew<FZGLINE>("LoadFzGraph \t theFzGrf->hLines[i]");
    if (!line) return false;
    *line = record.line;
    // The line joins the graph before its value and name are loaded. If either fails, KillFzGraph
    // finds it there.
    graph.hLines[graph.nLines++] = line;
    // LoadFuzNum also returns null for a number without points, so failure is judged by the reader
    // below and not by the pointer.
    if (!bound && record.FzVal != 0) line->FzVal = LoadFuzNum(in, record.FzVal);
    return in.Ok() && LoadText(in, record.name, line->hName, line->lName);
}

bool LoadLines(ByteReader& in, const GraphRecord& record, LineDecoder decode, FZGRAPH& graph) {
    graph.hLines = NewArray<FZGLINE*>(record.nLines, "LoadFzGraph \t theFzGrf->hLines");
    if (!graph.hLines) return false;
    // A second reader walks the table of offsets while `in` jumps from one line's record to the
    // next.
    ByteReader table = in.At(record.hLines);
    for (int slot = 0; slot < record.nLines; ++slot) {
        in.Seek(table.I32());
        if (!table.Ok() || !LoadLine(in, decode(in, graph, slot), graph)) return false;
    }
    return true;
}

// Early records left these fields zero.
void FillInDefaults(FZGRAPH& graph) {
    const FZGRAPH defaults = DefaultFzGraph();
    // All three must be zero; a record in which only numdec is 0 keeps what it has.
    if (graph.numfmt.Empty() && graph.numsig == 0 && graph.numdec == 0) {
        graph.numfmt = defaults.numfmt;
        graph.numsig = defaults.numsig;
        graph.numdec = defaults.numdec;
    }
    // One short axis replaces all four values: 9 by 200 gives way to the defaults, while 10 by 10
    // is kept.
    if (graph.xRange < kShortestAxis || graph.yRange < kShortestAxis) {
        graph.xRange = DfXRange;
        graph.yRange = DfYRange;
        graph.zThick = DfThick;
        graph.zSep = DfSep;
    }
}

FZGRAPH* LoadGraphParts(ByteReader& in, const GraphRecord& record, LineDecoder decodeLine) {
    // A record that was cut short shows here, after it has been decoded. The count is checked
    // before it sizes an array or serves as a slot.
    if (!in.Ok() || record.nLines < 1 || record.nLines > kMaxGraphLines) return nullptr;
    FZGRAPH* graph = ChkNew<FZGRAPH>("LoadFzGraph \t theFzGrf");
    if (!graph) return nullptr;
    *graph = record.graph;
    FillInDefaults(*graph);

    const auto& [title, xLabel, yLabel] = record.texts;
    // Stops at the first part that fails. What has been loaded by then hangs on the graph and goes
    // to KillFzGraph with it.
    const bool whole = LoadText(in, title, graph->hTitle, graph->lTitle) &&
                       LoadText(in, xLabel, graph->xLabel, graph->lxLabel) &&
                       LoadText(in, yLabel, graph->yLabel, graph->lyLabel) &&
                       LoadLines(in, record, decodeLine, *graph);
    return whole ? graph : KillFzGraph(graph);
}

// `loadGraph` reads a fuzzy graph at the reader's position.
template <typename GraphLoader>
GRAPHIC* LoadObject(ByteReader& source, GraphLoader loadGraph) {
    // Two readers are at work: `in` stays within the object's record, while `source` is free to go
    // to the contents.
    ByteReader in = TakeRecord(source, kGraphicRecordSize);
    GRAPHIC* graphic = source.Ok() ? ChkNew<GRAPHIC>("LoadGraphic \t theGraph") : nullptr;
    if (!graphic) return nullptr;

    graphic->type = DecodeEnum<GraphicType>(in);
    graphic->attr = DecodeFlags<GraphicAttr>(in);
    graphic->cell = NearestCell(DecodeCoord(in));
    DecodeWords(in, {&graphic->xOff, &graphic->yOff, &graphic->width, &graphic->height});
    // Must come before loadGraph runs: the callers' lambdas hold this same reader and read where
    // it stands.
    source.Seek(in.I32());
    const size_t pictureSize = in.U32();
    graphic->rGraph = DecodeRect(in);
    DecodeWords(in, {&graphic->bWidth, &graphic->bInset});

    if (graphic->type == GraphicType::FuzzyGraph) graphic->pGraph = loadGraph();
    if (graphic->type == GraphicType::Picture) graphic->hGraph = SetMetaFileBits(source.Take(pictureSize));
    // A type that is neither of the two gets no contents and is given up here, as is a graph or
    // picture that did not load.
    return graphic->pGraph || graphic->hGraph ? graphic : KillGraphic(graphic);
}

}  // namespace

// The record is taken and decoded before LoadGraphParts starts, so `in` may then move to wherever
// the offsets lead.
FZGRAPH* LoadFzGraph(ByteReader& in) {
    return LoadGraphParts(in, DecodeGraph(TakeRecord(in, kGraphRecordSize)), DecodeLine);
}

GRAPHIC* LoadGraphic(ByteReader& in) {
    return LoadObject(in, [&in] { return LoadFzGraph(in); });
}

GRAPHIC* LoadV8Graphic(ByteReader& in, int version) {
    return LoadObject(in, [&in, version] {
        return LoadGraphParts(in, DecodeV8Graph(TakeRecord(in, kV8GraphRecordSize), version), DecodeV8Line);
    });
}
