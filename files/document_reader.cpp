// The header of a document, its smaller blocks, and the order in which all of them are read.
#include "files/document_reader.h"

#include <algorithm>

#include "engine/selection.h"
#include "engine/store.h"
#include "files/file_records.h"
#include "files/host.h"
#include "files/number_style.h"
#include "files/reading.h"
#include "fuzzy/chk_array.h"

namespace {

// A writer may let a few records share a block.
constexpr size_t kAllowancePerByte = 8;

// Until they had a block of their own, the settings lay in unused bits of the sheet's format.
constexpr unsigned kSettingsInFormat = 0x00F0;

// The bit that stood for both kinds of headings has since been given another meaning.
constexpr PrintFormat kOldHeadings = PrintFormat::ObjectsUnclipped;

Flags<PrintFormat> UpgradePrintFormat(Flags<PrintFormat> format) {
    // The old bit has to be tested before the next line clears it.
    format.Set(PrintFormat::RowHeadings | PrintFormat::ColumnHeadings, format.Any(kOldHeadings));
    format.Clear(kOldHeadings);
    return format;
}

// The header without its lists, with every position and size fit for use.
SHEET SheetOf(SHEET header, HWND owner) {
    // The copy moves on to the present version, while the local keeps the file's own for the tests
    // below.
    const int version = std::exchange(header.QKSheetVer, kSheetVersion);
    header.Owner = owner;
    header.Origin = kNoCell;
    // The sheet holds no lists yet, so its counts start at zero and grow as entries are read. The
    // stored counts remain in `Reading::header`, where the readers look them up.
    header.nFonts = header.nGrf = header.nGrfDr = header.nXRange = header.nNames = 0;
    // std::clamp needs a lower bound no higher than the upper one, which holds because
    // IsSoundHeader has made sure of at least one row and column. With 100 rows, a stored row of
    // 250 becomes 99.
    header.BotRight = {std::clamp(header.BotRight.col, 0, header.Cols - 1),
                       std::clamp(header.BotRight.row, 0, header.Rows - 1)};
    header.TopLeft = NearestCell(header.TopLeft);
    // A negative field means that there is no such cell, so it becomes kNoCell and is not moved to
    // the nearest one.
    header.Hot = header.Hot.row < 0 || header.Hot.col < 0 ? kNoCell : NearestCell(header.Hot);
    if (version < kSinceStandardSizes || header.StdRowHt <= 0) header.StdRowHt = OldStdRowHt;
    if (version < kSinceStandardSizes || header.StdColWd <= 0) header.StdColWd = OldStdColWd;

    PTPARAM& print = header.PrtParam;
    print.PtAreaTL = NearestCell(print.PtAreaTL);
    print.PtAreaBR = NearestCell(print.PtAreaBR);
    if (version < kSinceStatusBlock) print.format = UpgradePrintFormat(print.format);
    return header;
}

// Needs the objects, one of which may be what is selected.
void CheckSelection(SHEET& sheet) {
    // When BRSele and its companions name an object that exists, the corners are made equal and
    // not clamped, since they do not stand for cells then.
    if (GetGraphic(&sheet, GetSeleGraphic(&sheet).value_or(-1))) {
        sheet.TLSele = sheet.BRSele;
    } else if (sheet.BRSele.row < 0 || sheet.BRSele.col < 0) {
        // The selection points at an object that did not load, or at nothing, so all three
        // positions go back to the default COORD.
        sheet.Hot = sheet.TLSele = sheet.BRSele = {};
    } else {
        // TLSele may keep -1 in either field, so its lower bound is -1 and not 0: a stored -7
        // becomes -1.
        sheet.TLSele = {std::clamp(sheet.TLSele.col, -1, kMaxCols - 1),
                        std::clamp(sheet.TLSele.row, -1, kMaxRows - 1)};
        sheet.BRSele = NearestCell(sheet.BRSele);
    }
}

// Finds the settings in one of three places, by version: bits of the sheet's format, a field of
// the header, or a status block. Only the last one sets `pagination`; otherwise that stays empty.
// A status offset of 0 leaves all settings off.
bool ReadSettings(Reading& reading) {
    Document& document = reading.document;
    unsigned settings = 0;
    if (reading.version < kSinceDisplayPrefs) {
        settings = reading.header.Attr.pgbreak.Bits() & kSettingsInFormat;
    } else if (reading.version < kSinceStatusBlock) {
        settings = reading.blocks.DpOnTickH;
    } else if (reading.blocks.SavedStatus != 0) {
        reading.in.Seek(reading.blocks.SavedStatus);
        settings = reading.in.U16();
        document.pagination = DecodeFlags<Pagination>(reading.in) & ~Flags(Pagination::Running);
    }
    // Whatever the source, bits outside kCalcSettings are dropped, so a file cannot switch on the
    // window's other flags.
    document.settings = Flags<SheetFlag>::FromBits(settings) & kCalcSettings;
    return reading.in.Ok();
}

bool ReadLinkTable(Reading& reading) {
    if (reading.version >= kSinceLinkTable && reading.blocks.XRangeP != 0) {
        // The count comes from the stored header, because SheetOf has zeroed the sheet's own.
        reading.document.links = LoadXLinkSave(reading.in, reading.blocks.XRangeP, reading.header.nXRange);
    }
    return true;
}

// An entry without a text names nothing, and is dropped.
bool ReadName(Reading& reading, const NameRecord& record) {
    if (record.text == 0) return true;
    // Several records may share one text, so the size of the file does not limit the sum of the
    // copies. Each copy is therefore charged to the allowance that DecodeDocument sets up.
    if (!SeekBlock(reading, record.text, record.nlen, 1) || !Charge(reading, record.nlen)) return false;
    char* text = ChkCopyText(reading.in.FixedText(record.nlen), "LoadFile \t SheetP->NamesP[i].name");
    if (!text) return false;

    const tagQKNAME& stored = record.entry;
    // A type other than Range is taken as a single cell, and the second corner in the record is
    // then ignored.
    const bool isRange = stored.type == RefType::Range;
    const COORD first = NearestCell({stored.c1, stored.r1});
    const COORD last = isRange ? NearestCell({stored.c2, stored.r2}) : first;
    SHEET& sheet = *reading.sheet;
    // The count goes up only once the text is held, so when a later name fails, `nNames` covers
    // just the entries that are filled in.
    sheet.NamesP[sheet.nNames++] = {
        text, isRange ? RefType::Range : RefType::Cell, first.row, first.col, last.row, last.col};
    return true;
}

bool ReadNames(Reading& reading) {
    const int count = reading.header.nNames;
    if (reading.version < kSinceNamesAndPrefs || count == 0) return true;
    // This has to come before the allocation and the Take below, both of which rely on the count.
    if (!SeekBlock(reading, reading.blocks.NamesP, count, kNameRecordSize)) return false;
    reading.sheet->NamesP = NewArray<tagQKNAME>(count, "LoadFile \t SheetP->NamesP");
    if (!reading.sheet->NamesP) return false;

    // The table gets a reader of its own because ReadName moves `reading.in` away to each text.
    ByteReader table(reading.in.Take(count * kNameRecordSize));
    while (table.Remaining() > 0) {
        if (!ReadName(reading, DecodeName(table))) return false;
    }
    return true;
}

bool ReadPrefs(Reading& reading) {
    // The new block goes straight into the sheet, so that KillSheet gets it along with the rest if
    // a later step fails. The other readers do likewise.
    QKPREF* prefs = reading.sheet->Prefs = ChkNew<QKPREF>("LoadFile \t SheetP->Prefs");
    if (!prefs) return false;
    if (reading.version < kSinceNamesAndPrefs) {
        *prefs = DfPref;
        return true;
    }
    if (!SeekBlock(reading, reading.blocks.Prefs, 0, 0)) return false;
    *prefs = reading.version < kSinceLongPrefs ? DecodeShortPrefs(reading.in) : DecodePrefs(reading.in);
    // These corrections follow the decoding, which assigns the whole structure and would overwrite
    // them.
    if (reading.version < kSinceLongPrefs) prefs->SecPerTick = kRefreshOnChange;
    if (reading.version < kSinceDefaultShape) prefs->fz_shape = FuzzyShape::AsymmetricTriangle;
    return reading.in.Ok();
}

bool ReadDisplayPrefs(Reading& reading) {
    tagDPREF* prefs = reading.sheet->DspPref = ChkNew<tagDPREF>("LoadFile \t SheetP->DspPref");
    // The defaults go in first and stay for older documents and for those whose block offset is 0.
    if (!prefs) return false;
    *prefs = kNewDisplayPrefs;
    if (reading.version >= kSinceDisplayPrefs && reading.blocks.DspPref != 0) {
        reading.in.Seek(reading.blocks.DspPref);
        *prefs = DecodeDisplayPrefs(reading.in);
    }
    return reading.in.Ok();
}

// A length below 1 counts as absent, like an offset of 0. The callers then skip the part without
// failing, and no empty or negative length reaches an allocation.
bool IsPresent(const BlockField& field) {
    return field.offset != 0 && field.length >= 1;
}

bool ReadDeviceSetup(Reading& reading, const BlockField& field, tagPRINTSU& setup) {
    if (!IsPresent(field)) return true;
    if (!SeekBlock(reading, field.offset, field.length, 1)) return false;
    if (!CopyArray(reading.in.Take(field.length).data(), field.length, setup.PrtSetup,
                   "LoadFile \t psu->PrtSetup")) {
        return false;
    }
    // Set only after the copy has succeeded, so the length does not describe a buffer that is not
    // there.
    setup.nPrtSetup = field.length;
    return true;
}

// A list of page starts has one entry more than its count.
bool ReadBreaks(Reading& reading, const BlockField& field, int*& breaks, int& count) {
    if (!IsPresent(field)) return true;
    // With a count of 3 the list holds 4 words, so the extra one belongs in the check, in the
    // allocation and in the decoding.
    if (!SeekBlock(reading, field.offset, field.length + 1, kWordSize)) return false;
    breaks = NewArray<int>(field.length + 1, "LoadFile \t psu->breaks");
    if (!breaks) return false;
    count = field.length;
    DecodeWords(reading.in, ArraySpan(breaks, count + 1));
    return true;
}

bool ReadPrintSetup(Reading& reading) {
    if (reading.version < kSinceStatusBlock || reading.blocks.PrintSU == 0) return true;
    ByteReader& in = reading.in;
    in.Seek(reading.blocks.PrintSU);
    // All three fields are read before any is followed, because the calls below move the same
    // reader away from this record.
    const BlockField device = DecodeBlockField(in);
    const BlockField rows = DecodeBlockField(in);
    const BlockField cols = DecodeBlockField(in);
    if (!in.Ok()) return false;

    // The sheet does without a set-up until it is next paginated.
    tagPRINTSU* setup = reading.sheet->PrintSU = ChkNew<tagPRINTSU>("LoadFile \t SheetP->PrintSU");
    if (!setup) return true;
    return ReadDeviceSetup(reading, device, *setup) &&
           ReadBreaks(reading, rows, setup->RowBrk, setup->nRBrk) &&
           ReadBreaks(reading, cols, setup->ColBrk, setup->nCBrk);
}

bool ReadNumberStyle(Reading& reading) {
    if (reading.version < kSinceNumberStyle || reading.blocks.SavedGPrefs == 0) return true;
    reading.in.Seek(reading.blocks.SavedGPrefs);
    // `needsReformat` starts out true, so a document without this block has its display texts made
    // anew.
    reading.document.needsReformat = !MatchesNumberStyle(reading.in);
    return reading.in.Ok();
}

// Runs the steps in turn and stops at the first that fails. The order is not that of the bytes:
// the writer puts links and status after the fonts, and the offsets in the header make up for the
// difference.
bool ReadBlocks(Reading& reading) {
    for (const auto read :
         {ReadSettings, ReadLinkTable, ReadGrid, ReadCells, ReadGraphics, ReadDrawingOrder, ReadNames,
          ReadPrefs, ReadDisplayPrefs, ReadFonts, ReadPrintSetup, ReadNumberStyle}) {
        if (!read(reading)) return false;
    }
    return true;
}

// Guards the arithmetic of SheetOf and the table sizes of the grid. A version above the present
// one fails here too.
bool IsSoundHeader(const SHEET& header) {
    return header.QKSheetVer >= 1 && header.QKSheetVer <= kSheetVersion && header.Rows >= 1 &&
           header.Rows <= kMaxRows && header.Cols >= 1 && header.Cols <= kMaxCols;
}

}  // namespace

ReadResult DecodeDocument(ByteView bytes, HWND owner, Progress& progress, Document& document) {
    ByteReader in(bytes);
    SheetBlocks blocks;
    const SHEET header = DecodeSheetHeader(in, &blocks);
    if (!in.Ok() || !IsSoundHeader(header)) return ReadResult::Damaged;
    // The test for soundness comes first, so version 0 is reported as damaged, while a sound
    // header older than the oldest readable version is too old.
    if (header.QKSheetVer < kOldestReadable) return ReadResult::TooOld;

    SHEET* sheet = ChkNew<SHEET>("LoadFile \t SheetP");
    if (!sheet) return ReadResult::NoMemory;
    *sheet = SheetOf(header, owner);

    // The last value is the allowance: a file of 1000 bytes may be charged for 8000.
    Reading reading{in,       header,   blocks, header.QKSheetVer,
                    progress, document, sheet,  bytes.size() * kAllowancePerByte};
    if (!ReadBlocks(reading)) {
        KillSheet(sheet);
        // The state of the reader alone tells the two failures apart. A step that rejects bad
        // bytes must leave the reader failed, or the result is given as NoMemory.
        return reading.in.Ok() ? ReadResult::NoMemory : ReadResult::Damaged;
    }
    BindAllGraphs(sheet);
    CheckSelection(*sheet);
    // Handed over last, so `sheet` stays null on each failing path, though settings and links may
    // already have been filled in.
    document.sheet = sheet;
    return ReadResult::Success;
}
