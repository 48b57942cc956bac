// Reading a document's graphs and pictures, and the order in which they are drawn.
#include <cstdlib>

#include "files/graphic_records.h"
#include "files/reading.h"
#include "fuzzy/fuznum_codec.h"
#include "graphs/objects/fuzzy_graph.h"
#include "platform/metafile.h"

namespace {

// The index of the graphic, and the row and column of two corners.
constexpr size_t kDrawingEntrySize = 5 * kWordSize;

// What an object holds beyond its records.
size_t ContentSize(const GRAPHIC& graphic) {
    const FZGRAPH* graph = graphic.pGraph;
    // An object without a graph is a picture, and its metafile is all it holds.
    if (!graph) return GetMetaFileBits(graphic.hGraph).size();
    // The lengths can be negative, and only their magnitude counts: a title of 12 and a y label of
    // -5 add up to 17.
    size_t size = std::abs(graph->lTitle) + std::abs(graph->lxLabel) + std::abs(graph->lyLabel);
    for (const FZGLINE* line : GraphLines(*graph)) {
        size += line->lName + (line->FzVal ? EncodedFuzNumSize(*line->FzVal) : 0);
    }
    return size;
}

GRAPHIC* ReadGraphic(Reading& reading, BlockOffset record) {
    reading.in.Seek(record);
    // Records from before the line style slots have another layout, which also depends on the
    // exact version.
    return reading.version >= kSinceLineStyleSlots ? LoadGraphic(reading.in)
                                                   : LoadV8Graphic(reading.in, reading.version);
}

bool MakeDrawingOrder(SHEET& sheet, int count) {
    sheet.GrfDrH = NewArray<tagGRFDRW>(count, "LoadFile \t SheetP->GrfDrH");
    if (!sheet.GrfDrH) return false;
    sheet.nGrfDr = count;
    // The order starts as that of the list itself: 0, 1, 2 and so on. `ReadDrawingOrder`
    // overwrites it when the file has its own.
    for (int entry = 0; entry < count; ++entry) sheet.GrfDrH[entry].draw = entry;
    return true;
}

}  // namespace

bool ReadGraphics(Reading& reading) {
    const int count = reading.header.nGrf;
    // Older documents have had their graphs added cell by cell in `ReadCells`, so there is no
    // table to read.
    if (reading.version < kSinceGraphicTable || count == 0) return true;
    if (!SeekBlock(reading, reading.blocks.GrfLH, count, kPointerSize)) return false;

    SHEET& sheet = *reading.sheet;
    sheet.GrfLH = NewArray<GRAPHIC*>(count, "LoadFile \t SheetP->GrfLH");
    if (!sheet.GrfLH) return false;
    // Set before the records are read, so that the sheet already accounts for the graphics loaded
    // so far if one fails.
    sheet.nGrf = count;

    ByteReader table(reading.in.Take(count * kPointerSize));
    for (GRAPHIC*& graphic : ArraySpan(sheet.GrfLH, count)) {
        const BlockOffset record = table.I32();
        // The slot stays without a graphic but is not closed up, since the drawing order refers to
        // graphics by their index here.
        if (record == 0) continue;
        graphic = ReadGraphic(reading, record);
        if (!Require(reading, graphic != nullptr) || !Charge(reading, ContentSize(*graphic))) return false;
    }
    return true;
}

// The graphs that came from cells have their order already.
bool ReadDrawingOrder(Reading& reading) {
    SHEET& sheet = *reading.sheet;
    // This relies on the final number of graphics, so the cells and the graphics must have been
    // read before.
    if (sheet.nGrf == 0 || sheet.nGrfDr > 0) return true;
    const int count = reading.version >= kSinceDrawingOrder ? reading.header.nGrfDr : 0;
    // Without a stored order the graphics are drawn in the order of the list.
    if (count == 0) return MakeDrawingOrder(sheet, sheet.nGrf);

    const bool hasCorners = reading.version >= kSinceFarCorners;
    // The block is checked with the entry size of the document's version: five words with corners,
    // otherwise the index alone.
    if (!SeekBlock(reading, reading.blocks.GrfDrH, count, hasCorners ? kDrawingEntrySize : kWordSize) ||
        !MakeDrawingOrder(sheet, count)) {
        return false;
    }
    for (tagGRFDRW& entry : ArraySpan(sheet.GrfDrH, count)) {
        entry.draw = reading.in.I16();
        if (hasCorners) DecodeWords(reading.in, {&entry.r1, &entry.c1, &entry.r2, &entry.c2});
        // The entry is used as an index into the graphics, so one outside the list makes the
        // document unreadable.
        if (!Require(reading, entry.draw >= 0 && entry.draw < sheet.nGrf)) return false;
    }
    return true;
}
