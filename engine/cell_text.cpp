// Classifying what was typed, and building what is shown.
#include "engine/cell_text.h"

#include <cstring>
#include <string>

#include "engine/cell_format.h"
#include "engine/changes.h"
#include "engine/clear.h"
#include "engine/formula/evaluator.h"
#include "engine/fuzzy_display.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "fuzzy/gmem.h"
#include "platform/text.h"

namespace {

constexpr int kCurrencyDecimals = 2;

// Every style but Fixed, with a bit that has no name.
constexpr auto kOtherStyles =
    NumFmt::General | NumFmt::Integer | NumFmt::Scientific | Flags<NumFmt>::FromBits(0x10);

// An unchanged text keeps its buffer. Otherwise the old one is freed before the copy is made, so
// `text` must not point into RsH. A failed copy leaves RsH null and RsL 0.
void SetDisplayText(CELL* cell, std::string_view text) {
    if (!cell->RsH || text != cell->RsH) {
        ChkFree(cell->RsH, "ValtoText \t CellP->RsH");
        cell->RsH = ChkCopyText(text, "ValtoText \t CellP->RsH");
    }
    cell->RsL = cell->RsH ? static_cast<int>(text.size()) : 0;
}

const char* LogicalWord(LogicalWords words, bool value) {
    switch (words) {
        case LogicalWords::OneZero: return value ? "1" : "0";
        case LogicalWords::YesNo: return value ? "Y" : "N";
        default: return value ? "T" : "F";
    }
}

// For an error the type alone decides the text and the value is ignored. A fuzzy number takes the
// default branch and shows its crisp value in the format in force at (row, col).
std::string DisplayText(const SHEET* sheet, const CELL* cell, int row, int col) {
    switch (cell->dType) {
        case CellType::SyntaxError: return "!FMLA";
        case CellType::MathError: return "!MATH";
        case CellType::RefError: return "!REF";
        case CellType::NotAvailable: return "!N/A";
        case CellType::FunctionError: return "!FCN";
        case CellType::OperandError: return "!PERR";
        case CellType::Overflow: return "!OFLO";
        case CellType::Logical:
        case CellType::FormulaLogical: return LogicalWord(sheet->Prefs->term, cell->value != 0);
        default: return FormatValue(cell->value, GetCellNumFmt(sheet, row, col));
    }
}

// Flags are only added here: a format that already shows the date still does so after a bare time
// is typed.
NMATTR AsDateTime(NMATTR format, bool showDate, bool showTime) {
    format.numfmt.Set(NumFmt::DateTime);
    if (showDate) format.datfmt.Set(DateFmt::Show);
    if (showTime) format.timfmt.Set(TimeFmt::Show);
    return format;
}

// DateTime goes first, so that a number typed over a date is shown as a number. A currency mark
// swaps the styles in kOtherStyles for Currency and Fixed with 2 decimals, while flags such as
// Percent that the format already had stay. Without marks the rest of the format is unchanged.
NMATTR AsTyped(NMATTR format, Flags<NumberMark> marks) {
    format.numfmt.Clear(NumFmt::DateTime);
    if (marks.Any(NumberMark::Currency)) {
        format.numfmt = (format.numfmt & ~kOtherStyles) | NumFmt::Currency | NumFmt::Fixed;
        format.numdec = kCurrencyDecimals;
    }
    if (marks.Any(NumberMark::Thousands)) format.numfmt.Set(NumFmt::Thousands);
    if (marks.Any(NumberMark::Parentheses)) format.numfmt.Set(NumFmt::Parentheses);
    if (marks.Any(NumberMark::Percent)) format.numfmt.Set(NumFmt::Percent);
    return format;
}

struct Constant {
    double value;
    NMATTR format;
};

// A date outside the range of serial numbers is no date.
std::optional<Constant> ReadConstant(std::string_view text, const NMATTR& format) {
    // Dates and times are tried before numbers. One that is out of range still gets its chance as
    // a number, and becomes plain text only if prsNumb refuses it too.
    if (const std::optional<TypedTime> typed = prstime(text)) {
        const SerialTime serial = BDToSerialTime(typed->time);
        if (serial.inRange) return Constant{serial.value, AsDateTime(format, typed->hasDate, typed->hasTime)};
    }
    const std::optional<TypedNumber> number = prsNumb(text);
    if (!number) return std::nullopt;
    return Constant{number->value, AsTyped(format, number->marks)};
}

// How much of the text is quoted from its first character on, or 0. A string that is never closed runs to the
// end; a lone single quote is an ordinary character. A doubled quote reads as two strings, which comes to the
// same.
size_t QuotedLength(std::string_view text) {
    // The text must not be empty; the loop in RemoveBlanks sees to that. For "a b"+1 the closing
    // quote is found at index 4, so the length is 5.
    const char quote = text.front();
    if (quote != '"' && quote != '\'') return 0;
    const size_t close = text.find(quote, 1);
    if (close != text.npos) return close + 1;
    return quote == '"' ? text.size() : 0;
}

// Returns the new length.
int RemoveBlanks(char* formula) {
    // The text is compacted in place. `out` never gets ahead of the unread rest, but the two can
    // overlap, hence memmove.
    char* out = formula;
    for (std::string_view rest = formula; !rest.empty();) {
        // An ordinary character has quoted length 0; raising it to 1 keeps the loop moving.
        const size_t length = std::max<size_t>(QuotedLength(rest), 1);
        // A quoted piece starts with its quote, not a blank, so it is copied whole with the blanks
        // inside it: =A1 + "x y" becomes =A1+"x y", 9 characters instead of 11.
        if (!IsSpace(rest.front())) {
            std::memmove(out, rest.data(), length);
            out += length;
        }
        rest.remove_prefix(length);
    }
    *out = '\0';
    return static_cast<int>(out - formula);
}

void EnterFormula(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {
    // Removing blanks shortens TxH, so the length that CheckText stored has to be replaced.
    cell->TxL = RemoveBlanks(cell->TxH);
    const FormulaOutcome outcome =
        DoFormula(hwnd, sheet, cell, row, col, {.UpdDpd = true, .Check = ChecksCircularRefs(hwnd)});
    if (outcome.DateFcn || outcome.TimeFcn) {
        const NMATTR format = GetCellNumFmt(sheet, row, col);
        const bool hasDateFormat = format.numfmt.Any(NumFmt::DateTime);
        // A date format already in force is kept, so a formula does not override a chosen one.
        // Either way the format is stored on the cell before ValtoText runs, because the display
        // text is built from the format found there.
        SetNumberGroup(cell->attrib,
                       hasDateFormat ? format : AsDateTime(format, outcome.DateFcn, outcome.TimeFcn));
        ValtoText(sheet, cell, row, col);
    }
    RefreshFuzzyDisplay(hwnd, sheet, row, col);
}

// A lone "=" and anything that starts with "==" are not formulas, and go on to be tried as a
// constant.
bool LooksLikeFormula(std::string_view text) {
    return text.size() >= 2 && text[0] == '=' && text[1] != '=';
}

}  // namespace

void ValtoText(const SHEET* sheet, CELL* cell, int row, int col) {
    if (cell->dType == CellType::Text) {
        // With RsH gone, ShownText falls back to the entered text. A FormulaText cell is passed
        // over altogether: its text cannot be rebuilt from `value`, so RsH has to stay.
        cell->RsH = ChkFree(cell->RsH, "ValtoText \t CellP->RsH");
        cell->RsL = 0;
    } else if (cell->dType != CellType::FormulaText) {
        SetDisplayText(cell, DisplayText(sheet, cell, row, col));
    }
}

CellType CheckText(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col) {
    if (!cell->TxH) return cell->dType;
    const std::string_view text = cell->TxH;
    cell->TxL = static_cast<int>(text.size());
    // The old fuzzy number goes before the text is classified, since a cell that turns into a
    // Number or Text must not keep one.
    cell->FzH = KillFuzNum(cell->FzH);

    if (LooksLikeFormula(text)) {
        EnterFormula(hwnd, sheet, cell, row, col);
    } else if (const std::optional<Constant> constant = ReadConstant(text, GetCellNumFmt(sheet, row, col))) {
        cell->dType = CellType::Number;
        cell->value = constant->value;
        // The format must be on the cell before ValtoText, which looks it up again by position.
        SetNumberGroup(cell->attrib, constant->format);
        ValtoText(sheet, cell, row, col);
    } else {
        cell->dType = CellType::Text;
        cell->value = 0;
        SetDisplayText(cell, text);
    }
    return cell->dType;
}

CELL* EnterCellText(HWND hwnd, SHEET* sheet, int row, int col, std::string_view text, bool bulk) {
    CELL* cell = CreateCell(sheet, row, col);
    if (!cell) return nullptr;
    char* entered = nullptr;
    // The copy is made before ClearCell, so a failed allocation leaves the old contents in place,
    // and `text` may even point into them. Empty text leaves `entered` null; CheckText then
    // returns at once and the cell stays as ClearCell left it, an empty Text cell.
    if (!text.empty() && !(entered = ChkCopyText(text, "EnterCellText \t CellP->TxH"))) return nullptr;

    ClearCell(hwnd, sheet, cell, row, col);
    cell->TxH = entered;
    CheckText(hwnd, sheet, cell, row, col);
    // The report comes last, so that the advises and the recalculation start from the finished
    // value.
    bulk ? BulkCellChanged(hwnd, sheet, cell, row, col) : CellChanged(hwnd, sheet, cell, row, col, true);
    return cell;
}
