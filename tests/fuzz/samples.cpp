/*
 * Makes well-formed input for the readers, mostly by letting the program write it: a sheet is
 * filled through entries and commands, and the program's own encoders turn it into bytes. Other
 * samples are literals, files from the source tree, or metafiles put together record by record.
 * The functions work on the active document and leave their changes in it, so they need a running
 * program, and a caller has to reset the document afterwards. FillSampleSheet must come before
 * whatever reads the sample cells or the graph.
 */
#include "tests/fuzz/samples.h"

#include "engine/functions/function_table.h"
#include "engine/names.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "files/document_writer.h"
#include "files/reading.h"
#include "graphs/gallery/gallery_file.h"
#include "platform/dc.h"
#include "platform/file.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "platform/qt/gdi/wmf_format.h"
#include "tests/files/fixture_document.h"
#include "tests/support/paths.h"
#include "tests/support/program.h"
#include "ui/clipboard/cell_block.h"
#include "ui/clipboard/sheet_block.h"
#include "ui/host.h"
#include "ui/prefs/general_prefs.h"

using namespace std::string_view_literals;

namespace {

// Both ends are included: columns 0 to 2 and rows 0 to 3, that is A1:C4. Loops over it therefore
// run with <=.
constexpr RECT kSampleCells{0, 0, 2, 3};

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Draws graphic 0, the graph that FillSampleSheet has made on a sheet without graphics.
Bytes GraphPicture() {
    return GraphToMFBlock(WindowDC(hwndActive), ActiveSheet(), 0);
}

// A picture such as only other programs make: one record, and after its words a small bitmap.
Bytes ForeignPicture(platform::WmfFunction function, std::initializer_list<int> words,
                     QImage::Format format) {
    constexpr int kSide = 4, kExtent = 2000;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::red);
    ByteWriter arguments;
    platform::WmfWriter::PutWords(arguments, words);
    arguments.Put(platform::EncodeDib(image.convertToFormat(format)));

    platform::WmfWriter writer;
    // The window is 40 units wide and high, so the rectangle below, from 0,0 to 4,4, covers a
    // tenth of each side. A metafile stores such arguments in reverse, bottom and right first.
    writer.Write(platform::META_SETWINDOWEXT, {10 * kSide, 10 * kSide});
    writer.Write(function, arguments.Data());
    // If the record above has created a pattern brush, it is object 0, and the rectangle is filled
    // with it. The other records create no object.
    writer.Write(platform::META_SELECTOBJECT, {0});
    writer.Write(platform::META_RECTANGLE, {kSide, kSide, 0, 0});
    const Bytes bits = writer.Finish(1);
    return EncodeMetaFilePict({MM_ANISOTROPIC, kExtent, kExtent, bits});
}

Bytes SavedDocument() {
    Progress progress("Sample");
    return EncodeDocument(hwndActive, progress).value();
}

}  // namespace

void FillSampleSheet() {
    Enter("A1", "=FzGallery(10,20,1)");
    Enter("A2", "50");
    Enter("A3", "=A1*A2");
    Enter("B1", "text");
    Enter("B2", "1/15/95 3:30");
    Enter("B3", "=B1&\"s\"");
    Enter("C1", "=1/0");
    Enter("C2", "=sum(A1:A3)>now()");
    Enter("C4", "$1,234.50");
    AddName(ActiveSheet(), "Total", RefType::Range, {0, 0, 0, 2});
    Select("A2");
    // The entry of 50 has already made the cell. Its value is now replaced directly, so the type
    // has to be set by hand to match.
    FzGallery(&CellAt("A2")->FzH, 40, 60, FuzzyShape::Tent);
    CellAt("A2")->dType = CellType::Fuzzy;
    Command(kCmdBoldButton);
    // The selection decides what the graph shows, so it has to be made before the command.
    Select("A1:A3");
    Command(kCmdNewGraph);
    Select("A1:C4");
}

std::vector<Bytes> EntrySamples() {
    // FeedEntries puts line n into row n of column A. In the second sample the last two lines thus
    // land in A5 and A6 and refer to each other, which makes a circular reference.
    std::vector<Bytes> samples = {BytesOf("($1,234.5e2)\n12%\nJan 15, 1995 3:30:10 pm\n15-Jan-95"),
                                  BytesOf("=-(B1+2)^2/$B$2-Total\n=A1>=B1\n=\"a\"\"b\"&B3\n=!REF\n=A6\n=A5"),
                                  BytesOf("='Peer'|'T'!'A1:B2'*2\n=T!I")};
    for (const WorksheetFunction& function : FuncList()) {
        std::string lines;
        // Calls each function with one, two, three, four and six arguments, so wrong counts are
        // tried along with right ones. FeedEntries has fuzzy numbers ready in B1 and B2.
        for (const char* arguments : {"B1", "B1,B2", "B1:B2,2,1", "0.1,B1,5,B2", "0.1,2,10,B1,0,1"})
            lines += "=" + std::string(function.name) + "(" + arguments + ")\n";
        samples.push_back(BytesOf(lines));
    }
    return samples;
}

std::vector<Bytes> DocumentSamples() {
    // Has to be saved before the sheet is filled. The same document then grows, and is saved again
    // at two later stages.
    const Bytes empty = SavedDocument();
    FillSampleSheet();
    const Bytes plain = SavedDocument();
    MakeMFileGraphic(ActiveSheet(), GraphPicture());
    Enter("E1", "='Peer'|'T'!'I'");
    Command(kCmdRepaginate);
    std::vector<Bytes> samples = {empty, plain, SavedDocument()};
    // Adds a fixture for every version from the oldest readable to the current one, both included.
    for (int version = kOldestReadable; version <= kSheetVersion; ++version)
        samples.push_back(MakeFixture(version).bytes);
    return samples;
}

// One group with two templates: the whole gallery would spread the mutations thin.
std::vector<Bytes> GallerySamples() {
    // Encoding and decoding yields a separate copy, so that groups can be removed without touching
    // the program's own gallery.
    Gallery gallery = DecodeGallery(EncodeGallery(ProgramGallery())).value();
    while (gallery.nGalGrp > 1) RemoveGroup(gallery, 0);
    // Empties every slot from the third on.
    for (GallerySlot& slot : std::span(gallery.GalGrp[0].slots).subspan(2)) SetTemplate(slot, nullptr);
    const Bytes sample = EncodeGallery(gallery);
    ClearGallery(gallery);
    return {sample};
}

std::vector<Bytes> PrefsSamples() {
    SavePrefs(true);
    return {ReadWholeFile(ProgramPath("TARVENIX.PRF")).value()};
}

std::vector<Bytes> SylkSamples() {
    return {ReadWholeFile(SourcePath("tests/files/import/budget.slk")).value(),
            BytesOf("ID;P\nB;Y9;X9\nP;FArial;M200;SBI\nF;DG0G8\nF;W2 3 20\nF;M400;R2\nF;F$2R;SDM1LB;X1;Y1\n"
                    "C;K3.5\nC;X2;MRC[-1]*R1C1\nC;Y2;I;R1;C2\nC;X3;K\"abc\"\nNN;NTotal;ER1C1:R3C2\nE\n")};
}

std::vector<Bytes> TextSamples() {
    return {BytesOf("1\t2.5\tword\r\n=A1*2\t\t3:30\r\n"), BytesOf("1,2\n\n=sum(A1:B1),\"a,b\"")};
}

std::vector<Bytes> SheetBlockSamples() {
    FillSampleSheet();
    std::vector<Bytes> samples;
    // SheetToBlock is run on four kinds of selection: a block, a single cell, whole columns and
    // whole rows.
    for (const char* range : {"A1:C4", "A2", "A:B", "2:3"}) {
        Select(range);
        samples.push_back(SheetToBlock(ActiveSheet()).value());
    }
    return samples;
}

std::vector<Bytes> LinkBlockSamples() {
    // The suffix sv keeps the NULs inside the literal. As a plain string the first sample would
    // end after "Peer".
    return {BytesOf("Peer\0T\0A1:B2\0\0"sv), BytesOf("Tarvenix\0System\0Topics\0\0"sv)};
}

std::vector<Bytes> ItemDataSamples() {
    FillSampleSheet();
    ByteWriter range;
    WriteRangeHeader(range, {kSampleCells.bottom + 1, kSampleCells.right + 1});
    for (int row = 0; row <= kSampleCells.bottom; ++row) {
        for (int col = 0; col <= kSampleCells.right; ++col) {
            const CELL* cell = GetCellPointer(ActiveSheet(), row, col);
            // A missing cell gets a block too, since the header promises 4 rows of 3. In the
            // sample sheet A4, B4 and C3 are missing, so 9 cells and 3 null blocks follow.
            range.Put(cell ? CellToBlock(cell, row, col).value() : NullCellToBlock(row, col));
        }
    }
    return {range.Release(), TextSamples().front()};
}

std::vector<Bytes> PokeSamples() {
    FillSampleSheet();
    // The NUL is written with three octal digits because a digit follows. A shorter \01 would be
    // read as a single character of value 1.
    std::vector<Bytes> samples = {BytesOf("A1:B2\0001\t2\r\n"sv), BytesOf("R2C2\0=A1+1"sv),
                                  BytesOf("graphic_0\0"sv)};
    ForEachCell(ActiveSheet(), kSampleCells, [&](const CELL* cell, int row, int col) {
        ByteWriter poke;
        poke.Text("A1");
        poke.Put(CellToBlock(cell, row, col).value());
        samples.push_back(poke.Release());
    });
    return samples;
}

std::vector<Bytes> PictureSamples() {
    FillSampleSheet();
    using namespace platform;
    std::vector<Bytes> samples = {GraphPicture()};
    // All of these get the same words. For META_POLYPOLYGON they mean one polygon of three points:
    // 4,6 and 20,30 and 2,9.
    for (const WmfFunction function : {META_POLYPOLYGON, META_ROUNDRECT, META_ELLIPSE, META_ARC, META_PIE,
                                       META_CHORD, META_EXTTEXTOUT, META_PATBLT, META_EXCLUDECLIPRECT})
        samples.push_back(ForeignPicture(function, {1, 3, 4, 6, 20, 30, 2, 9}, QImage::Format_Mono));

    // The raster operation takes up two words in a record, the low one first.
    constexpr int kLow = LOWORD(SRCCOPY), kHigh = HIWORD(SRCCOPY);
    // A bitmap of one bit per pixel carries a colour table, and one of 32 bits does not, so both
    // layouts occur.
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_RGB32}) {
        samples.push_back(ForeignPicture(META_DIBCREATEPATTERNBRUSH, {0, DIB_RGB_COLORS}, format));
        samples.push_back(ForeignPicture(META_DIBBITBLT, {kLow, kHigh, 0, 0, 4, 4, 0, 0}, format));
        samples.push_back(ForeignPicture(META_DIBSTRETCHBLT, {kLow, kHigh, 4, 4, 0, 0, 8, 8, 0, 0}, format));
        samples.push_back(
            ForeignPicture(META_STRETCHDIB, {kLow, kHigh, DIB_RGB_COLORS, 4, 4, 0, 0, 8, 8, 0, 0}, format));
    }
    return samples;
}
