/*
 * Writes a sheet's header, preferences, display settings and defined names as fixed sequences of
 * fields, and reads them back. The header is put together from the grid, the view, the fonts, the
 * print parameters and the lists, in that order, and is closed by spare bytes. Offsets of blocks
 * travel beside the sheet in a SheetBlocks, so the sheet's own pointers are neither written nor
 * set. Each encoder and its decoder must be changed together, since position alone identifies a
 * field.
 */
#include "engine/codec/sheet_codec.h"

namespace {

constexpr size_t kPageTextsSize = 2 * kPointerSize;  // the header and footer, which are not stored
constexpr size_t kChangeListSize = kWordSize + kPointerSize;
constexpr size_t kSheetSpareSize = 2 * kPointerSize + 3 * kWordSize;
constexpr size_t kPrefsSpareSize = 3 * kWordSize + 4 * sizeof(double) + 4 * kPointerSize;

void EncodePrintParameters(ByteWriter& out, const PTPARAM& print) {
    for (const double margin : {print.left, print.top, print.right, print.bottom}) out.F64(margin);
    out.I16(print.scale);
    EncodeFlags(out, print.format);
    // The two page texts keep their place as 2 * 4 = 8 zero bytes, without which the print area
    // would move forward.
    out.Zeros(kPageTextsSize);
    EncodeCoord(out, print.PtAreaTL);
    EncodeCoord(out, print.PtAreaBR);
}

PTPARAM DecodePrintParameters(ByteReader& in) {
    PTPARAM print;
    for (double* margin : {&print.left, &print.top, &print.right, &print.bottom}) *margin = in.F64();
    print.scale = in.I16();
    print.format = DecodeFlags<PrintFormat>(in);
    in.Skip(kPageTextsSize);
    print.PtAreaTL = DecodeCoord(in);
    print.PtAreaBR = DecodeCoord(in);
    return print;
}

// Takes 1 + 2 + 2 + 4 + 14 + 4 * 4 = 39 bytes of the header. A field added here would push back
// everything behind it and break kSheetHeaderSize.
void EncodeGrid(ByteWriter& out, const SHEET& sheet, const SheetBlocks& blocks) {
    out.U8(sheet.QKSheetVer);
    out.I16(sheet.Rows);
    out.I16(sheet.Cols);
    out.I32(blocks.Cells);
    EncodeAttr(out, sheet.Attr);
    for (const BlockOffset block : {blocks.hRHt, blocks.hCWd, blocks.hRA, blocks.hCA}) out.I32(block);
}

void DecodeGrid(ByteReader& in, SHEET& sheet, SheetBlocks& blocks) {
    sheet.QKSheetVer = in.U8();
    sheet.Rows = in.I16();
    sheet.Cols = in.I16();
    blocks.Cells = in.I32();
    sheet.Attr = DecodeAttr(in);
    for (BlockOffset* block : {&blocks.hRHt, &blocks.hCWd, &blocks.hRA, &blocks.hCA}) *block = in.I32();
}

void EncodeView(ByteWriter& out, const SHEET& sheet) {
    out.I16(sheet.RowLblWd);
    out.I16(sheet.ColLblHt);
    for (const COORD position : {sheet.Origin, sheet.BotRight, sheet.TopLeft}) EncodeCoord(out, position);
    out.I16(sheet.DRows);
    out.I16(sheet.DCols);
    for (const COORD position : {sheet.Hot, sheet.TLSele, sheet.BRSele}) EncodeCoord(out, position);
}

void DecodeView(ByteReader& in, SHEET& sheet) {
    sheet.RowLblWd = in.I16();
    sheet.ColLblHt = in.I16();
    for (COORD* position : {&sheet.Origin, &sheet.BotRight, &sheet.TopLeft}) *position = DecodeCoord(in);
    sheet.DRows = in.I16();
    sheet.DCols = in.I16();
    for (COORD* position : {&sheet.Hot, &sheet.TLSele, &sheet.BRSele}) *position = DecodeCoord(in);
}

void EncodeLists(ByteWriter& out, const SHEET& sheet, const SheetBlocks& blocks) {
    out.Zeros(kChangeListSize);
    // This count goes before its offset, but nGrfDr, nXRange and nNames go after theirs. The order
    // belongs to the format and can't be made uniform.
    out.I16(sheet.nGrf);
    out.I32(blocks.GrfLH);
    out.I16(sheet.StdRowHt);
    out.I16(sheet.StdColWd);
    out.I32(blocks.Prefs);
    EncodeEnum(out, sheet.Owner);
    out.I32(blocks.GrfDrH);
    out.I16(sheet.nGrfDr);
    out.I32(blocks.XRangeP);
    out.I16(sheet.nXRange);
    out.I32(blocks.NamesP);
    out.I16(sheet.nNames);
    out.I32(blocks.DpOnTickH);
    // The length of the clock list: zero makes it empty, whatever offset goes before it.
    // DecodeLists passes over this word, so a stored length is not taken over.
    out.Zeros(kWordSize);
    for (const BlockOffset block : {blocks.DspPref, blocks.PrintSU, blocks.SavedStatus, blocks.SavedGPrefs}) {
        out.I32(block);
    }
}

void DecodeLists(ByteReader& in, SHEET& sheet, SheetBlocks& blocks) {
    in.Skip(kChangeListSize);
    sheet.nGrf = in.I16();
    blocks.GrfLH = in.I32();
    sheet.StdRowHt = in.I16();
    sheet.StdColWd = in.I16();
    blocks.Prefs = in.I32();
    sheet.Owner = DecodeEnum<HWND>(in);
    blocks.GrfDrH = in.I32();
    sheet.nGrfDr = in.I16();
    blocks.XRangeP = in.I32();
    sheet.nXRange = in.I16();
    blocks.NamesP = in.I32();
    sheet.nNames = in.I16();
    blocks.DpOnTickH = in.I32();
    in.Skip(kWordSize);
    for (BlockOffset* block : {&blocks.DspPref, &blocks.PrintSU, &blocks.SavedStatus, &blocks.SavedGPrefs}) {
        *block = in.I32();
    }
}

}  // namespace

void EncodeSheetHeader(ByteWriter& out, const SHEET& sheet, const SheetBlocks& blocks) {
    EncodeGrid(out, sheet, blocks);
    EncodeView(out, sheet);
    out.I8(sheet.nFonts);
    out.I32(blocks.FontLst);
    EncodePrintParameters(out, sheet.PrtParam);
    EncodeLists(out, sheet, blocks);
    out.Zeros(kSheetSpareSize);
}

SHEET DecodeSheetHeader(ByteReader& in, SheetBlocks* blocks) {
    SHEET sheet{};
    // The parts need somewhere to put the offsets even when the caller passes null, so they are
    // collected here and copied at the end.
    SheetBlocks read{};
    DecodeGrid(in, sheet, read);
    DecodeView(in, sheet);
    sheet.nFonts = in.I8();
    read.FontLst = in.I32();
    sheet.PrtParam = DecodePrintParameters(in);
    DecodeLists(in, sheet, read);
    in.Skip(kSheetSpareSize);
    if (blocks) *blocks = read;
    return sheet;
}

void EncodePrefs(ByteWriter& out, const QKPREF& prefs) {
    EncodeEnum(out, prefs.term);
    out.U8(prefs.calc);
    out.I16(prefs.other_s);
    out.F64(prefs.v_eq);
    out.F64(prefs.m_eq);
    EncodeEnum(out, prefs.eq_lim);
    EncodeEnum(out, prefs.eq_is);
    for (const OrderRule rule : {prefs.gt_is, prefs.lt_is}) EncodeEnum(out, rule);
    for (const SpreadType type : {prefs.sn_type_lo, prefs.sn_type_hi}) EncodeEnum(out, type);
    for (const DateUnit unit : {prefs.dt_unit_lo, prefs.dt_unit_hi}) EncodeEnum(out, unit);
    for (const double spread : {prefs.sn_lo, prefs.sn_hi, prefs.dt_lo, prefs.dt_hi}) out.F64(spread);
    out.I16(prefs.SecPerTick);
    EncodeEnum(out, prefs.fz_shape);
    // Fills the record up with 3 * 2 + 4 * 8 + 4 * 4 = 54 bytes. DecodePrefs skips as many, to
    // leave its reader at whatever comes next.
    out.Zeros(kPrefsSpareSize);
}

// Designated initialisers must follow the declaration order of QKPREF, and are evaluated in it, so
// the reads match EncodePrefs. If a field is moved in QKPREF, this no longer compiles, which is
// better than values landing in the wrong fields.
QKPREF DecodeShortPrefs(ByteReader& in) {
    return {.term = DecodeEnum<LogicalWords>(in),
            .calc = in.U8(),
            .other_s = in.I16(),
            .v_eq = in.F64(),
            .m_eq = in.F64(),
            .eq_lim = DecodeEnum<Tolerance>(in),
            .eq_is = DecodeEnum<EqualRule>(in),
            .gt_is = DecodeEnum<OrderRule>(in),
            .lt_is = DecodeEnum<OrderRule>(in),
            .sn_type_lo = DecodeEnum<SpreadType>(in),
            .sn_type_hi = DecodeEnum<SpreadType>(in),
            .dt_unit_lo = DecodeEnum<DateUnit>(in),
            .dt_unit_hi = DecodeEnum<DateUnit>(in),
            .sn_lo = in.F64(),
            .sn_hi = in.F64(),
            .dt_lo = in.F64(),
            .dt_hi = in.F64()};
}

QKPREF DecodePrefs(ByteReader& in) {
    QKPREF prefs = DecodeShortPrefs(in);
    prefs.SecPerTick = in.I16();
    prefs.fz_shape = DecodeEnum<FuzzyShape>(in);
    in.Skip(kPrefsSpareSize);
    return prefs;
}

void EncodeDisplayPrefs(ByteWriter& out, const tagDPREF& prefs) {
    for (const int field : {prefs.status, prefs.ht1, prefs.ht2, prefs.hb1, prefs.hb2, prefs.hl1, prefs.hl2,
                            prefs.hr1, prefs.hr2}) {
        out.I16(field);
    }
}

// The nine words are assigned by position alone. The members of tagDPREF must therefore stay
// declared in the order that EncodeDisplayPrefs lists them; a swap of two would still compile, and
// exchange their values.
tagDPREF DecodeDisplayPrefs(ByteReader& in) {
    return {in.I16(), in.I16(), in.I16(), in.I16(), in.I16(), in.I16(), in.I16(), in.I16(), in.I16()};
}

// Takes 4 + 2 + 1 + 4 * 2 = 15 bytes, which is kNameRecordSize. The corners go row first, unlike
// in EncodeCoord, so that function can't be used for them.
void EncodeName(ByteWriter& out, const NameRecord& record) {
    const tagQKNAME& entry = record.entry;
    out.I32(record.text);
    out.I16(record.nlen);
    EncodeEnum(out, entry.type);
    for (const int corner : {entry.r1, entry.c1, entry.r2, entry.c2}) out.I16(corner);
}

NameRecord DecodeName(ByteReader& in) {
    return {
        .text = in.I32(),
        .nlen = in.I16(),
        .entry = {
            .type = DecodeEnum<RefType>(in), .r1 = in.I16(), .c1 = in.I16(), .r2 = in.I16(), .c2 = in.I16()}};
}
