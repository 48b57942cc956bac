/*
 * Finds an installed font for a logical one and tabulates its glyphs and widths. The face name is
 * looked up among the substitutes, the height is turned into an em size, and the resulting QFont
 * is loaded into a Typeface, code by code. FindTypeface keeps the loaded faces in a cache that all
 * callers share, so measuring and painting work from the same table.
 */
#include "platform/qt/gdi/typeface.h"

#include <QFontMetricsF>
#include <QtMath>
#include <map>
#include <numeric>

#include "platform/log_font.h"
#include "platform/qt/convert.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr char kSans[] = "Liberation Sans";
constexpr char kSerif[] = "Liberation Serif";
constexpr char kMono[] = "Liberation Mono";

constexpr int kDefaultEm = 13;
constexpr int kLargestEm = 16000;

// The screen faces come in a few sizes only, and documents rely on getting the smallest of them (a line of
// 13 pixels) when they ask for less.
constexpr int kSmallestScreenEm = 11;

// The default of 1 sets no floor beyond the one that a pixel size needs anyway.
struct Substitute {
    const char* face;
    const char* family;
    int smallestEm = 1;
};

constexpr Substitute kSubstitutes[] = {
    {"Helv", kSans, kSmallestScreenEm},
    {"MS Sans Serif", kSans, kSmallestScreenEm},
    {"System", kSans, kSmallestScreenEm},
    {"MS Serif", kSerif, kSmallestScreenEm},
    {"Tms Rmn", kSerif, kSmallestScreenEm},
    {"Courier", kMono, kSmallestScreenEm},
    {"Arial", kSans},
    {"Times New Roman", kSerif},
    {"Courier New", kMono},
};

const Substitute* FindSubstitute(std::string_view face) {
    for (const Substitute& substitute : kSubstitutes)
        if (EqualsNoCase(face, substitute.face)) return &substitute;
    return nullptr;
}

const char* GenericFamily(BYTE pitchAndFamily) {
    // Fixed pitch is tested first and outweighs the family: a fixed-pitch FF_ROMAN font becomes
    // monospaced, not serif.
    constexpr BYTE kPitchBits = 0x03, kFamilyBits = 0xF0;
    const BYTE family = pitchAndFamily & kFamilyBits;
    if ((pitchAndFamily & kPitchBits) == FIXED_PITCH || family == FF_MODERN) return kMono;
    return family == FF_ROMAN ? kSerif : kSans;
}

QStringList Families(const LOGFONT& font, const Substitute* substitute) {
    // A substitute stands alone. Otherwise the requested face leads, and the generic family behind
    // it serves when that face is not installed.
    if (substitute) return {substitute->family};
    QStringList families{GenericFamily(font.lfPitchAndFamily)};
    if (!FaceName(font).empty()) families.prepend(ToQString(FaceName(font)));
    return families;
}

// A negative height is the em size itself, a positive one the height of the whole line. If a
// font's line is 1150 high at an em of 1000, a height of 23 gives an em of 20. Rounding down keeps
// the line from exceeding the request, and the lower bound on the divisor keeps the em from
// exceeding the height. The font is a copy, so the trial size does not reach the caller.
int EmForHeight(QFont font, int height) {
    if (height == 0) return kDefaultEm;
    if (height < 0) return -height;
    constexpr int kReferenceEm = 1000;
    font.setPixelSize(kReferenceEm);
    return qFloor(height * kReferenceEm / std::max<qreal>(kReferenceEm, QFontMetricsF(font).height()));
}

// Needs the font and the widths to be filled in already. Ascent and descent are rounded up
// separately, so the line has whole pixels on both sides of the baseline.
TEXTMETRIC Measure(const Typeface& face) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int ascent = qCeil(face.font.ascent());
    return {.tmHeight = std::max(1, ascent + qCeil(face.font.descent())),
            .tmAscent = ascent,
            .tmExternalLeading = std::max(0, qRound(face.font.leading())),
            .tmAveCharWidth = std::max(1, qRound(face.Width(kLetters) / kLetters.size())),
            .tmMaxCharWidth = qRound(std::ranges::max(face.widths))};
}

std::shared_ptr<const Typeface> LoadTypeface(const QFont& font) {
    auto face = std::make_shared<Typeface>();
    face->font = QRawFont::fromFont(font);
    for (int code = 0; code < Typeface::kCodes; ++code) {
        const QString character = ToQString(std::string(1, static_cast<char>(code)));
        // Control codes take the glyph and the width of a space, rather than a missing-glyph box.
        const bool printable = character.front().category() != QChar::Other_Control;
        const auto glyphs = face->font.glyphIndexesForString(printable ? character : " ");
        // When the font returns no glyphs, the defaults give glyph 0 and, below, width 0.
        face->glyphs[code] = glyphs.value(0);
        face->widths[code] =
            face->font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).value(0).x();
    }
    face->metrics = Measure(*face);
    return face;
}

}  // namespace

double Typeface::Width(std::string_view text) const {
    return std::accumulate(text.begin(), text.end(), 0.0,
                           [this](double sum, char code) { return sum + Width(code); });
}

QFont ToQFont(const LOGFONT& logical) {
    constexpr int kLightestBold = 600;
    const Substitute* substitute = FindSubstitute(FaceName(logical));
    QFont font(Families(logical, substitute));
    // There are only two weights: 500 comes out regular, 600 and above bold.
    font.setBold(logical.lfWeight >= kLightestBold);
    font.setItalic(logical.lfItalic);
    font.setUnderline(logical.lfUnderline);
    font.setStrikeOut(logical.lfStrikeOut);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const int smallest = substitute ? substitute->smallestEm : 1;
    // Comes after the weight and slant, because EmForHeight measures the font as set so far. A
    // height of -8 gives 11 for "Helv" but stays 8 for "Arial".
    font.setPixelSize(std::clamp(EmForHeight(font, logical.lfHeight), smallest, kLargestEm));
    return font;
}

// A picture makes its fonts anew every time it is played, hence the cache. Like the handle tables, it
// outlives Qt.
std::shared_ptr<const Typeface> FindTypeface(const LOGFONT& font) {
    constexpr size_t kCacheSize = 128;
    using Key = std::tuple<std::string, int, int, bool, BYTE>;
    static auto& cache = *new std::map<Key, std::shared_ptr<const Typeface>>;
    // Clearing must precede the lookup, whose reference it would otherwise invalidate. Faces still
    // in use survive through their shared pointers.
    if (cache.size() >= kCacheSize) cache.clear();

    // Underline, strikeout and escapement are left out of the key because they do not alter the
    // table: PaintText applies them from the logical font.
    auto& face = cache[{std::string(FaceName(font)), font.lfHeight, font.lfWeight, font.lfItalic,
                        font.lfPitchAndFamily}];
    if (!face) face = LoadTypeface(ToQFont(font));
    return face;
}

}  // namespace platform
