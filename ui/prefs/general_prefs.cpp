#include "ui/prefs/general_prefs.h"

#include <cstdlib>

#include "engine/font_list.h"
#include "platform/file.h"
#include "platform/input.h"
#include "platform/log_font.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/system_colors.h"
#include "platform/text.h"
#include "ui/prefs/intl_defaults.h"

std::string CurrSym = "$", DecSep = ".", ThouSep = ",";
int CurrSymPos = 0, CurrSymNeg = 1;
NativePath DataDir;
LOGFONT DfLogFont;
COLORREF FzVFColor;
bool GenPrefsChanged, DataDirChanged;

namespace {

constexpr std::string_view PrefsFileName = "TARVENIX.PRF";
constexpr std::string_view PrefsHeader = "Tarvenix GenPrefs File\n";
constexpr int kPrefsVersion = 1;

// Each text field has room for its NUL.
constexpr size_t kDataDirField = 260;
constexpr size_t kCurrSymField = kMaxCurrSym + 1;
constexpr size_t kSeparatorField = 2;
constexpr size_t kFieldsSize = 328;

constexpr std::string_view kDefaultFace = "Helv";
constexpr int kDefaultFontHeight = 10;

constexpr char kReadFailed[] = "Read of preferences file failed.";
constexpr char kInvalidFormat[] = "Preferences file has invalid format.";

bool Report(const char* failure, bool Quiet) {
    if (failure && !Quiet) MessageBox(GetFocus(), failure, "", MB_ICONHAND);
    if (!failure) GenPrefsChanged = DataDirChanged = false;
    return !failure;
}

std::string ReadText(ByteReader& in, size_t field) {
    return std::string(in.FixedText(field).substr(0, field - 1));
}

// A file of the right size may still hold settings that no dialog lets through, which would upset every
// number shown. Each of those quietly takes its default, as a file that cannot be read does.
constexpr int kLastPositivePlacement = 3;
constexpr int kFirstNegativePlacement = 1, kLastNegativePlacement = 10;
constexpr int kParenthesesPlacement = 4;  // never offered

bool IsPositivePlacement(int code) {
    return code >= 0 && code <= kLastPositivePlacement;
}

bool IsNegativePlacement(int code) {
    return code >= kFirstNegativePlacement && code <= kLastNegativePlacement && code != kParenthesesPlacement;
}

bool IsSeparator(std::string_view text) {
    return text.size() == 1 && !IsDigit(text[0]);
}

// A symbol must end within its field, and have a character.
std::optional<std::string> ReadSymbol(ByteReader& in) {
    const std::string_view field = AsText(in.Take(kCurrSymField));
    const size_t end = field.find('\0');
    if (end == 0 || end == std::string_view::npos) return std::nullopt;
    return std::string(field.substr(0, end));
}

// Rows take the default font's height: a garbled one could leave no row that fits in the window.
LOGFONT ReadDefaultFont(ByteReader& in) {
    const LOGFONT font = DecodeLogFont(in);
    return std::abs(font.lfHeight) <= kTallestFont ? font : MakeLogFont(kDefaultFace, kDefaultFontHeight);
}

void SetSeparators(std::string decimal, std::string thousands, const IntlSettings& intl) {
    if (!IsSeparator(decimal)) decimal = intl.sDecimal;
    if (!IsSeparator(thousands) || thousands == decimal) thousands = intl.sThousand;
    if (thousands == decimal) {
        decimal = intl.sDecimal;
        thousands = intl.sThousand;
    }
    DecSep = decimal;
    ThouSep = thousands;
}

// Returns what is wrong with the bytes, or null once the preferences are set.
const char* Decode(ByteView bytes) {
    ByteReader in(bytes);
    const std::string_view header = AsText(in.Take(PrefsHeader.size() + 1));
    if (in.Ok() && !header.starts_with(PrefsHeader)) return kInvalidFormat;
    const int version = in.I16();
    if (in.Ok() && version != kPrefsVersion) return kInvalidFormat;
    if (in.Remaining() < kFieldsSize) return kReadFailed;

    const IntlSettings intl = DefaultIntlSettings();
    DataDir = ReadText(in, kDataDirField);
    CurrSym = ReadSymbol(in).value_or(intl.sCurrency.substr(0, kMaxCurrSym));
    const int positive = in.I8(), negative = in.I8();
    CurrSymPos = IsPositivePlacement(positive) ? positive : intl.iCurrency;
    CurrSymNeg = IsNegativePlacement(negative) ? negative : intl.iNegCurr;
    const std::string decimal = ReadText(in, kSeparatorField);
    const std::string thousands = ReadText(in, kSeparatorField);
    SetSeparators(decimal, thousands, intl);
    DfLogFont = ReadDefaultFont(in);
    FzVFColor = in.U32();
    return nullptr;
}

// Half a directory's name would be worse than none.
Bytes Encode() {
    ByteWriter out;
    out.Text(PrefsHeader);
    out.I16(kPrefsVersion);
    out.FixedText(DataDir.size() < kDataDirField ? DataDir : "", kDataDirField);
    out.FixedText(CurrSym, kCurrSymField);
    out.I8(CurrSymPos);
    out.I8(CurrSymNeg);
    out.FixedText(DecSep, kSeparatorField);
    out.FixedText(ThouSep, kSeparatorField);
    EncodeLogFont(out, DfLogFont);
    out.U32(FzVFColor);
    return out.Release();
}

}  // namespace

void DefaultPrefs() {
    const IntlSettings intl = DefaultIntlSettings();
    DataDir = GetModuleDirectory() + "DATA";
    CurrSym = intl.sCurrency.substr(0, kMaxCurrSym);
    CurrSymPos = intl.iCurrency;
    CurrSymNeg = intl.iNegCurr;
    DecSep = intl.sDecimal;
    ThouSep = intl.sThousand;
    FzVFColor = GetSysColor(COLOR_BTNFACE);
    DfLogFont = MakeLogFont(kDefaultFace, kDefaultFontHeight);
    GenPrefsChanged = true;
}

bool LoadPrefs(bool Quiet) {
    const std::optional<Bytes> bytes = ReadWholeFile(SettingsPathToRead(PrefsFileName));
    return Report(bytes ? Decode(*bytes) : "Could not open preferences file for input.", Quiet);
}

// The new file is written beside the old one and takes its name when it is whole, as a document's does.
bool SavePrefs(bool Quiet) {
    const NativePath path = CanonicalPath(SettingsPathToWrite(PrefsFileName));
    const HFILE file = IsWriteProtected(path) ? HFILE() : CreateTemporaryFor(path).handle;
    if (!file) return Report("Could not open preferences file for output.", Quiet);
    return Report(CommitTemporaryFor(path, file, Encode()) ? nullptr : "Error writing to preferences file",
                  Quiet);
}
