// Writing the records of graphs and pictures. A record points to parts that follow it, so its room is kept
// free and it is written last.
#include <array>

#include "engine/codec/cell_codec.h"
#include "files/graphic_records.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/metafile.h"
#include "platform/text.h"

namespace {

// A hidden text is stored with its length negated.
BlockField SaveText(ByteWriter& out, const char* text, bool hidden = false) {
    // An empty field has offset 0, by which LoadText knows that there is no text.
    if (!text) return {};
    const std::string_view stored = TextOf(text).substr(0, kMaxCellText);
    // Measured after the cut, since LoadText reads exactly this many characters and a closing
    // byte.
    const int length = static_cast<int>(stored.size());
    const BlockField field{NextOffset(out), hidden ? -length : length};
    out.Text(stored);
    return field;
}

BlockOffset SaveLine(ByteWriter& out, const FZGLINE& line) {
    const BlockOffset record = KeepRoom(out, kLineRecordSize);
    // Only an unbound line stores a value; LoadLine applies the same test before it follows the
    // offset.
    const BlockOffset value = IsLineBound(line) ? 0 : SaveFuzNum(out, line.FzVal);
    const BlockField name = SaveText(out, line.hName);

    // Opened only now, since the parts above must be appended at the end and their offsets must be
    // known. On return it puts the writer back at the end.
    const Patch patch(out, record);
    out.I16(line.row);
    out.I16(line.col);
    EncodeBlockField(out, name);
    out.I16(line.wName);
    out.I32(value);
    return record;
}

BlockOffset SaveLines(ByteWriter& out, const FZGRAPH& graph) {
    // The table comes first and the line records after it: for three lines, room for three
    // offsets, then three records, and the offsets are filled in last.
    const BlockOffset table = KeepRoom(out, graph.nLines * kPointerSize);
    std::vector<BlockOffset> records;
    for (const FZGLINE* line : GraphLines(graph)) records.push_back(SaveLine(out, *line));

    const Patch patch(out, table);
    for (const BlockOffset record : records) out.I32(record);
    return table;
}

void EncodeAppearance(ByteWriter& out, const FZGRAPH& graph) {
    // DecodeOpening reads the first four of these and DecodeGraph the last three, so their order
    // is part of the layout.
    for (const COLORREF colour : {graph.axisCol, graph.titleCol, graph.labelCol, graph.legendCol,
                                  graph.bkgndCol, graph.wallCol, graph.floorCol}) {
        out.U32(colour);
    }
    for (const std::int8_t font : {graph.titleFont, graph.labelFont, graph.legendFont, graph.tickFont})
        out.I8(font);
    for (const auto style : {graph.titleFAttr, graph.labelFAttr, graph.legendFAttr, graph.tickFAttr}) {
        EncodeFlags(out, style);
    }
    EncodeWords(out, {graph.alpha, graph.beta, graph.gamma, graph.persp, graph.galGroup, graph.galIndex});
    EncodeFlags(out, graph.numfmt);
    out.I8(graph.numsig);
    out.I8(graph.numdec);
    EncodeWords(out, {graph.xRange, graph.yRange, graph.zThick, graph.zSep});
}

void EncodeLineStyles(ByteWriter& out, const FZGRAPH& graph) {
    for (const auto* colours : {&graph.lineCol, &graph.fillCol, &graph.shdwCol}) {
        // Unused slots are written too, which keeps the record at one size for any number of
        // lines.
        for (const COLORREF colour : *colours) out.U32(colour);
    }
    for (const auto* words : {&graph.penStyle, &graph.penWidth, &graph.brushStyle, &graph.sbrushStyle}) {
        EncodeWords(out, *words);
    }
    for (const Flags<LineAttr> attr : graph.lattr) EncodeFlags(out, attr);
    EncodeWords(out, graph.thick);
    EncodeWords(out, graph.sep);
}

}  // namespace

void SaveFzGraph(ByteWriter& out, const FZGRAPH* theFzGrf) {
    if (!theFzGrf) return;
    const FZGRAPH& graph = *theFzGrf;
    const BlockOffset record = KeepRoom(out, kGraphRecordSize);
    // Only the sign of the old length counts here: a title with lTitle -5 is written as hidden,
    // and SaveText measures the text anew.
    const std::array texts{SaveText(out, graph.hTitle, graph.lTitle <= 0),
                           SaveText(out, graph.xLabel, graph.lxLabel <= 0),
                           SaveText(out, graph.yLabel, graph.lyLabel <= 0)};
    const BlockOffset lines = SaveLines(out, graph);

    const Patch patch(out, record);
    EncodeFlags(out, graph.attr);
    out.F64(graph.MinX);
    out.F64(graph.MaxX);
    for (const BlockField& text : texts) EncodeBlockField(out, text);
    EncodeAppearance(out, graph);
    out.I16(graph.nLines);
    out.I32(lines);
    EncodeLineStyles(out, graph);
    EncodeFlags(out, graph.datfmt);
    EncodeFlags(out, graph.timfmt);
}

bool SaveGraphic(ByteWriter& out, const GRAPHIC& theGraph) {
    const FZGRAPH* graph = FuzzyGraphOf(&theGraph);
    const ByteView picture =
        theGraph.type == GraphicType::Picture ? GetMetaFileBits(theGraph.hGraph) : ByteView();
    // Tested before any room is kept, so a refusal leaves nothing behind in the file.
    if (!graph && picture.empty()) return false;

    const BlockOffset record = KeepRoom(out, kGraphicRecordSize);
    // The contents start right after the object's record. A graph's own record is the first thing
    // there, and LoadFzGraph relies on that.
    const BlockOffset contents = NextOffset(out);
    graph ? SaveFzGraph(out, graph) : out.Put(picture);

    const Patch patch(out, record);
    EncodeEnum(out, theGraph.type);
    EncodeFlags(out, theGraph.attr);
    EncodeCoord(out, theGraph.cell);
    EncodeWords(out, {theGraph.xOff, theGraph.yOff, theGraph.width, theGraph.height});
    out.I32(contents);
    // This is 0 for a graph, whose records carry their own lengths.
    out.U32(picture.size());
    EncodeRect(out, theGraph.rGraph);
    EncodeWords(out, {theGraph.bWidth, theGraph.bInset});
    return true;
}
