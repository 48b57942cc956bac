/*
 * Writes the currency and separator preferences as a record of fixed width, and compares such a
 * record with those in force by reading the same fields in the same order.
 */
#include "files/number_style.h"

#include "ui/prefs/general_prefs.h"

namespace {

constexpr size_t kSymbolFieldSize = kMaxCurrSym + 1;
constexpr size_t kSeparatorFieldSize = 2;

}  // namespace

void EncodeNumberStyle(ByteWriter& out) {
    out.FixedText(CurrSym, kSymbolFieldSize);
    out.FixedText(DecSep, kSeparatorFieldSize);
    out.FixedText(ThouSep, kSeparatorFieldSize);
    out.U8(CurrSymPos);
    out.U8(CurrSymNeg);
}

bool MatchesNumberStyle(ByteReader& in) {
    const std::string_view symbol = in.FixedText(kSymbolFieldSize);
    const std::string_view decimal = in.FixedText(kSeparatorFieldSize);
    const std::string_view thousands = in.FixedText(kSeparatorFieldSize);
    const BYTE positive = in.U8();
    const BYTE negative = in.U8();
    // All five fields have been read by now, so the reader stands after the record even when the
    // first one differs. The casts narrow the preferences to the byte that was stored.
    return symbol == CurrSym && decimal == DecSep && thousands == ThouSep &&
           positive == static_cast<BYTE>(CurrSymPos) && negative == static_cast<BYTE>(CurrSymNeg);
}
