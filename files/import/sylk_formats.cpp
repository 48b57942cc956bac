/*
 * Turns the font and format records of a SYLK file into fonts, number formats, sizes and borders
 * on the sheet being filled. Font records append to `styles.PFont`, and later format records pick
 * from that list by number, so a font must be read before a format that uses it. A format record
 * is gathered into `Settings` and then applied to a row, a column, a cell or the whole sheet,
 * except that column widths go straight to the sheet. The default format and the character width
 * stay in `SylkStyles` for the records that follow.
 */
#include "files/import/sylk_formats.h"

#include <algorithm>

#include "engine/cell_text.h"
#include "engine/font_list.h"
#include "platform/gdi.h"
#include "platform/log_font.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "ui/frame/app_objects.h"

namespace {

constexpr size_t kMostFonts = 100;
constexpr int kTwipsPerPoint = 20;
constexpr int kPointsPerInch = 72;
constexpr int kLargestSize = INT16_MAX;
constexpr int kMostDecimals = 9;

int TwipsToPixels(std::string_view twips) {
    // The first division drops any fraction of a point: 210 twips give 10 points, which at a
    // `logpy` of 96 are 960 / 72 = 13 pixels.
    return std::clamp(IntegerOf(twips) / kTwipsPerPoint * logpy / kPointsPerInch, 0, kLargestSize);
}

int CharsToPixels(int chars, int charWidth) {
    // One character more than asked for is allowed, so 9 characters of 7 pixels make 70. The sum
    // is done in 64 bits because a count from the file could overflow an int before the clamp.
    return std::clamp<std::int64_t>((chars + std::int64_t{1}) * charWidth, 0, kLargestSize);
}

std::optional<P_FONT> AddFont(SHEET* sheet, std::string_view face, std::string_view twips,
                              std::string_view style) {
    // The negative height asks GDI for a character height rather than a cell height. The face is
    // always made plain, since bold and italic travel in `fattr`.
    const std::optional<int> index =
        FindOrAddFace(sheet, MakeLogFont(face, -TwipsToPixels(twips), FW_NORMAL, 0));
    if (!index) return std::nullopt;
    P_FONT font{*index, FontAttr::Styled};
    font.fattr.Set(FontAttr::Bold, style.find('B') != style.npos);
    font.fattr.Set(FontAttr::Italic, style.find('I') != style.npos);
    return font;
}

// What one format record asks for.
struct Settings {
    std::optional<QKATTR> format;
    std::optional<int> defaultChars;  // the standard column width
    std::optional<P_FONT> font;
    std::optional<int> height;
    // Empty means that the record named no border, and then the target keeps the one it has.
    Flags<Border> border;
    // Used directly as indexes into the sheet's arrays, so they count from zero.
    std::optional<int> row, col;
    // Set once a field has moved the position. Without it, and without a row or column, the record
    // is for the whole sheet.
    bool atCell = false;
};

Flags<Align> AlignOf(char letter, const QKATTR& defaults) {
    switch (letter) {
        case 'G': return Align::VCenter | Align::General;
        case 'L': return Align::VCenter | Align::Left;
        case 'R': return Align::VCenter | Align::Right;
        case 'C': return Align::VCenter | Align::Center;
        // The alignment of the current default format, which an earlier record may have changed.
        case 'D': return defaults.align;
        default: return Align::VCenter;
    }
}

QKATTR NumberFormatOf(char letter, int decimals, const QKATTR& defaults) {
    // A fresh `SylkStyles` gives the built-in default, whatever default the file has set since.
    // Only the letter D asks for the latter.
    const QKATTR general = SylkStyles().defaultFormat;
    const auto styled = [&](Flags<NumFmt> style) {
        return QKATTR{.numfmt = style | NumFmt::IdentifyFuzzy,
                      .numsig = general.numsig,
                      .numdec = static_cast<std::int8_t>(std::clamp(decimals, 0, kMostDecimals))};
    };
    switch (letter) {
        case 'E': return styled(NumFmt::Scientific);
        case 'F': return styled(NumFmt::Fixed);
        case 'I': return styled(NumFmt::Integer);
        case '$': return styled(NumFmt::Fixed | NumFmt::Currency);
        case '%': return styled(NumFmt::Fixed | NumFmt::Percent);
        case 'D': return defaults;
        default: return general;
    }
}

// A format letter, digits and an alignment letter; the default format ends with a width, and no other does.
void ReadFormat(SylkField field, SylkStyles& styles, Settings& settings) {
    // The text is eaten from the front, and nothing is stored until all of it has parsed, so a
    // malformed field changes neither the record's settings nor the default. In a D field, "F2R10"
    // means fixed, 2 decimals, right-aligned and 10 characters wide; an F field would stop after
    // "F2R".
    std::string_view text = field.value;
    if (text.empty()) return;
    const char letter = text.front();
    text.remove_prefix(1);
    const std::optional<int> decimals = TakeInteger(text);
    if (!decimals || text.empty()) return;
    const char alignment = text.front();
    text.remove_prefix(1);
    const std::optional<int> chars = TakeInteger(text);
    if (chars.has_value() != (field.letter == 'D')) return;

    settings.format = NumberFormatOf(letter, *decimals, styles.defaultFormat);
    settings.format->align = AlignOf(alignment, styles.defaultFormat);
    if (chars) {
        // The default changes as soon as the field is read, so a later field of the same record
        // already sees it.
        styles.defaultFormat = *settings.format;
        settings.defaultChars = chars;
    }
}

void ReadStyle(std::string_view letters, const SylkStyles& styles, Settings& settings) {
    // Collected apart from the font, because the letters may come before the M that chooses it.
    Flags<FontAttr> emphasis;
    for (size_t i = 0; i < letters.size(); ++i) {
        switch (letters[i]) {
            case 'D': emphasis.Set(FontAttr::Bold); break;
            case 'I': emphasis.Set(FontAttr::Italic); break;
            case 'L': settings.border.Set(Border::Left); break;
            case 'R': settings.border.Set(Border::Right); break;
            case 'T': settings.border.Set(Border::Top); break;
            case 'B': settings.border.Set(Border::Bottom); break;
            case 'M':
                // The file numbers fonts from 1, so M3 takes `PFont[2]`. A number outside the list
                // leaves the font as it was. The digits themselves match no case when the loop
                // reaches them.
                if (const int n = IntegerOf(letters.substr(i + 1)); n >= 1 && n <= std::ssize(styles.PFont)) {
                    settings.font = styles.PFont[n - 1];
                }
                break;
        }
    }
    // `settings.font` is a copy, so the emphasis is added for this record and the entry in `PFont`
    // stays as it was.
    if (settings.font) settings.font->fattr.Set(emphasis);
}

void ReadWidths(std::string_view text, const SylkStyles& styles, SHEET* sheet) {
    // The declarators are evaluated from left to right, each taking its number off the front of
    // `text`.
    const std::optional<int> first = TakeInteger(text), last = TakeInteger(text), chars = TakeInteger(text);
    // The character width is zero until a default format has been applied, and without it a count
    // of characters cannot become pixels.
    if (!chars || styles.charWidth < 1) return;
    // Columns are numbered from 1 and cut to the sheet. "1 3 9" with 7-pixel characters sets
    // columns 0 to 2 to 70 pixels.
    for (int col = std::max(*first, 1); col <= std::min(*last, sheet->Cols); ++col) {
        sheet->hCWd[col - 1] = CharsToPixels(*chars, styles.charWidth);
    }
}

void Apply(const Settings& settings, const SHEET* sheet, QKATTR& attr) {
    if (settings.font) {
        attr.font = settings.font->fndx;
        attr.fattr = settings.font->fattr;
    }
    // The sides replace the old border as a set; they are not added to it.
    if (!settings.border.Empty()) attr.border = settings.border;
    if (!settings.format) return;

    // The number group is inherited as one, so a level that gets its own needs the date and time styles too.
    if (attr.numfmt.Empty()) {
        attr.datfmt = sheet->Attr.datfmt;
        attr.timfmt = sheet->Attr.timfmt;
    }
    attr.align = settings.format->align;
    attr.numfmt = settings.format->numfmt;
    attr.numsig = settings.format->numsig;
    attr.numdec = settings.format->numdec;
}

// The rows that the sheet has already must not differ from those that it grows later.
void SetStandardHeight(SHEET* sheet, int height) {
    // A negative entry marks a row that follows the standard height, so rows with a height of
    // their own are left alone. The old standard is needed for the match and must be replaced
    // afterwards.
    std::replace(sheet->hRHt, sheet->hRHt + sheet->Rows, -sheet->StdRowHt, -height);
    sheet->StdRowHt = height;
}

// The narrowest reading does not win: a row comes before a column, and either comes before the
// position that X and Y have set. A target outside the sheet is passed over without an error.
void ApplyToTarget(const Settings& settings, ImportTarget& target, COORD position) {
    SHEET* sheet = target.Sheet();
    if (settings.row) {
        if (*settings.row < 0 || *settings.row >= sheet->Rows) return;
        Apply(settings, sheet, sheet->hRA[*settings.row]);
        if (settings.height) sheet->hRHt[*settings.row] = *settings.height;
    } else if (settings.col) {
        if (*settings.col >= 0 && *settings.col < sheet->Cols)
            Apply(settings, sheet, sheet->hCA[*settings.col]);
    } else if (!settings.atCell) {
        Apply(settings, sheet, sheet->Attr);
        // An empty optional compares less than zero, so this also covers a record without a
        // height. A single row, unlike the standard, accepts a height of zero.
        if (settings.height > 0) SetStandardHeight(sheet, *settings.height);
    } else if (CELL* cell = target.CellAt(position.row, position.col)) {
        Apply(settings, sheet, cell->attrib);
        // The stored display text was made with the old format, so it has to be made again.
        if (cell->dType != CellType::Text) ValtoText(sheet, cell, position.row, position.col);
    }
}

void SetStandardWidth(ImportTarget& target, SylkStyles& styles, int chars) {
    SHEET* sheet = target.Sheet();
    // An index outside the font list falls back to face 0.
    const int face = sheet->Attr.font >= 0 && sheet->Attr.font < sheet->nFonts ? sheet->Attr.font : 0;
    const WindowDC dc(target.Window());
    // The font must be in the context before the digit is measured. Being declared after `dc`, it
    // is also destroyed before it.
    const Selected font(dc, StyledFont(sheet->FontLst[face], sheet->Attr.fattr));
    styles.charWidth = GetTextExtent(dc, "0").cx;

    const int width = CharsToPixels(chars, styles.charWidth);
    if (width < 1) return;
    sheet->StdColWd = width;
    // Each column goes back to the standard, even one that an earlier width field has set; the
    // minus sign marks it as such.
    std::fill_n(sheet->hCWd, sheet->Cols, -width);
}

}  // namespace

// A face is followed by its size, and then perhaps by its style.
bool ReadFontRecord(ImportTarget& target, SylkStyles& styles, const SylkRecord& record) {
    const std::vector<SylkField>& fields = record.fields;
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
        if ((fields[i].letter != 'F' && fields[i].letter != 'E') || fields[i + 1].letter != 'M') continue;
        if (styles.PFont.size() == kMostFonts) {
            MessageBox(target.Window(), "SYLK font list size exceeded.", kSylkErrorCaption, MB_ICONHAND);
            return false;
        }
        // The style counts only when it directly follows the size.
        const bool hasStyle = i + 2 < fields.size() && fields[i + 2].letter == 'S';
        const std::optional<P_FONT> font = AddFont(target.Sheet(), fields[i].value, fields[i + 1].value,
                                                   hasStyle ? fields[i + 2].value : "");
        if (!font) return false;
        // The place in this list is the number by which format records call the font, so entries
        // must keep the order of the file.
        styles.PFont.push_back(*font);
    }
    return true;
}

void ReadFormatRecord(ImportTarget& target, SylkStyles& styles, const SylkRecord& record, COORD& position) {
    Settings settings;
    // All fields are read before anything is applied, because the fields that name the target may
    // come last.
    for (const SylkField& field : record.fields) {
        switch (field.letter) {
            case 'F':
            case 'D': ReadFormat(field, styles, settings); break;
            case 'W': ReadWidths(field.value, styles, target.Sheet()); break;
            case 'S': ReadStyle(field.value, styles, settings); break;
            case 'M': settings.height = TwipsToPixels(field.value); break;
            case 'R': settings.row = IndexOf(field); break;
            case 'C': settings.col = IndexOf(field); break;
            default: settings.atCell |= MovePosition(field, position);
        }
    }
    ApplyToTarget(settings, target, position);
    // This has to follow `ApplyToTarget`, which may have just changed the sheet's font, the one
    // that the width is measured in.
    if (settings.defaultChars) SetStandardWidth(target, styles, *settings.defaultChars);
}
