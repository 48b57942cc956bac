// The format of a cell, a row, a column or a sheet. A field that is 0 is inherited, but for `font`.
#pragma once

#include "platform/flags.h"
#include "platform/types.h"

enum class Align : WORD {
    Clip = 0x0001,
    Wrap = 0x0002,
    General = 0x0080,
    Left = 0x0100,
    Center = 0x0200,
    Right = 0x0400,
    Top = 0x0800,
    VCenter = 0x1000,
    Bottom = 0x2000,
};
FLAG_ENUM(Align)

enum class NumFmt : WORD {
    General = 0x0001,
    Integer = 0x0002,
    Fixed = 0x0004,
    Scientific = 0x0008,
    DateTime = 0x0020,
    IdentifyFuzzy = 0x0400,
    Percent = 0x0800,
    Currency = 0x1000,
    Thousands = 0x2000,
    Parentheses = 0x4000,
};
FLAG_ENUM(NumFmt)

enum class TimeFmt : BYTE {
    Show = 0x01,
    Hours = 0x02,
    Minutes = 0x04,
    Seconds = 0x08,
    Clock24 = 0x10,
    ShortMarker = 0x20,
    DateFirst = 0x40,
};
FLAG_ENUM(TimeFmt)

enum class DateFmt : WORD {
    Show = 0x0001,
    Slashes = 0x0002,  // mm/dd/yy
    Dashes = 0x0004,   // dd-mmm-yy
    Words = 0x0008,    // www mmm dd, yyyy
    Year = 0x0020,
    Month = 0x0040,
    Day = 0x0080,
    Weekday = 0x0100,
    ShortMonth = 0x0800,
    ShortDay = 0x1000,
    ShortYear = 0x2000,
    ShortWeekday = 0x4000,
};
FLAG_ENUM(DateFmt)

enum class FontAttr : BYTE { Bold = 0x01, Italic = 0x02, Styled = 0x10 };
FLAG_ENUM(FontAttr)

enum class Border : BYTE { Left = 0x01, Right = 0x02, Top = 0x04, Bottom = 0x08 };
FLAG_ENUM(Border)

// The anchor of a locked range has both marks.
enum class LinkMark : BYTE { ExtRef = 0x01, InRange = 0x02 };
FLAG_ENUM(LinkMark)

enum class PageBreak : BYTE { Manual = 0x01, Automatic = 0x02 };
FLAG_ENUM(PageBreak)

// Any negative face index inherits; in a graph it selects the default graph font.
constexpr std::int8_t kInheritFont = -1;

struct QKATTR {
    Flags<Align> align;
    Flags<NumFmt> numfmt;  // 0 inherits the whole number group
    std::int8_t numsig;
    std::int8_t numdec;
    std::int8_t font;  // an index into the sheet's font list
    Flags<FontAttr> fattr;
    Flags<Border> border;
    Flags<LinkMark> links;
    Flags<PageBreak> pgbreak;  // before this row or column
    Flags<TimeFmt> timfmt;
    Flags<DateFmt> datfmt;
    bool operator==(const QKATTR&) const = default;
};
static_assert(sizeof(QKATTR) == 14, "4096 of them must fit one block");

// The format of a new cell, row or column: everything is inherited.
constexpr QKATTR kInheritedAttr{.font = kInheritFont};

// The number group, which is inherited as one.
struct NMATTR {
    Flags<NumFmt> numfmt;
    std::int8_t numsig;
    std::int8_t numdec;
    Flags<TimeFmt> timfmt;
    Flags<DateFmt> datfmt;
    bool operator==(const NMATTR&) const = default;
};

constexpr NMATTR NumberGroup(const QKATTR& attr) {
    return {attr.numfmt, attr.numsig, attr.numdec, attr.timfmt, attr.datfmt};
}

constexpr void SetNumberGroup(QKATTR& attr, const NMATTR& group) {
    attr.numfmt = group.numfmt;
    attr.numsig = group.numsig;
    attr.numdec = group.numdec;
    attr.timfmt = group.timfmt;
    attr.datfmt = group.datfmt;
}

// The format for the values of a fuzzy number, which a fixed count of decimals could make all the same.
constexpr NMATTR UnroundedFormat(NMATTR format) {
    constexpr Flags<NumFmt> kRounding = NumFmt::Integer | NumFmt::Fixed;
    constexpr std::int8_t kDigits = 6;
    if (format.numfmt.Any(kRounding)) {
        format.numfmt = (format.numfmt & ~kRounding) | NumFmt::General;
        format.numsig = kDigits;
    }
    return format;
}
