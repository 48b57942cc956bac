#include "ui/prefs/general_prefs.h"

#include "platform/file.h"
#include "platform/input.h"
#include "platform/log_font.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/system_colors.h"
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

// Returns what is wrong with the bytes, or null once the preferences are set.
const char* Decode(ByteView bytes) {
    ByteReader in(bytes);
    const std::string_view header = AsText(in.Take(PrefsHeader.size() + 1));
    if (in.Ok() && !header.starts_with(PrefsHeader)) return kInvalidFormat;
    const int version = in.I16();
    if (in.Ok() && version != kPrefsVersion) return kInvalidFormat;
    if (in.Remaining() < kFieldsSize) return kReadFailed;

    DataDir = ReadText(in, kDataDirField);
    CurrSym = ReadText(in, kCurrSymField);
    CurrSymPos = in.I8();
    CurrSymNeg = in.I8();
    DecSep = ReadText(in, kSeparatorField);
    ThouSep = ReadText(in, kSeparatorField);
    DfLogFont = DecodeLogFont(in);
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
    DfLogFont = MakeLogFont("Helv", kDefaultFontHeight);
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
