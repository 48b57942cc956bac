/*
 * Checks how the general preferences are read from and written to TARVENIX.PRF, down to single
 * bytes. Most tests read the file that the program's start has written, patch bytes at a known
 * offset, write it back and load it. They then compare globals such as CurrSym and DecSep, and the
 * message boxes that came up. The offsets must therefore match the layout that saving produces.
 */
#include "ui/prefs/general_prefs.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The fields follow one another: the directory takes 260 bytes (26 to 285), the symbol 8 (286 to
// 293), then come one byte each for the positive and negative position, and two bytes for each
// separator. The face name takes 32 bytes from 318.
constexpr size_t kVersionAt = 24, kDataDirAt = 26, kCurrSymAt = 286, kDecSepAt = 296, kFontAt = 300,
                 kFaceAt = 318;

class PrefsFile : public ProgramTest {
protected:
    static std::string Read() {
        return std::string(AsText(ReadWholeFile(ProgramPath("TARVENIX.PRF")).value()));
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    static void Write(std::string_view bytes) {
        ASSERT_TRUE(ReplaceFile(ProgramPath("TARVENIX.PRF"), AsBytes(bytes)));
    }

    // Overwrites as many bytes as the patch has, so the length stays the same while the patch
    // fits. It works on a copy, which lets calls be nested.
    static std::string With(std::string bytes, size_t offset, std::string_view patch) {
        return bytes.replace(offset, patch.size(), patch);
    }
};

TEST_F(PrefsFile, TheFirstStartWritesTheDefaults) {
    // Starting from zeros means that each byte not patched below is expected to be zero as well.
    std::string expected(354, '\0');
    // The s suffix keeps the zero bytes inside the literal; a plain C string would end at the
    // first one.
    expected = With(expected, 0, "Tarvenix GenPrefs File\n\0\1"s);
    expected = With(expected, kDataDirAt, ProgramPath("DATA"));
    expected = With(expected, kCurrSymAt, "$\0\0\0\0\0\0\0\0\1.\0,\0"s);
    expected = With(expected, 300, "\x0A\0\0\0\0\0\0\0\x90\x01\0\0\0\0\0\0\0\2Helv"s);
    expected = With(expected, 350, "\xC0\xC0\xC0");
    EXPECT_EQ(Read(), expected);
    EXPECT_FALSE(GenPrefsChanged);
}

TEST_F(PrefsFile, ADamagedFileIsRefusedAndChangesNothing) {
    // The symbol in the file differs from the loaded "$", so a load that stored anything before
    // refusing would show in CurrSym.
    const std::string sound = With(Read(), kCurrSymAt, "kr");
    const std::pair<std::string, const char*> cases[] = {
        {With(sound, 0, "t"), "Preferences file has invalid format."},
        {With(sound, kVersionAt, "\2"), "Preferences file has invalid format."},
        {sound.substr(0, 10), "Read of preferences file failed."},
        {sound.substr(0, 353), "Read of preferences file failed."}};
    for (const auto& [bytes, message] : cases) {
        Write(bytes);
        EXPECT_FALSE(LoadPrefs(false));
        EXPECT_THAT(TakeBoxTexts(), ElementsAre(message));
        EXPECT_EQ(CurrSym, "$");
    }
}

TEST_F(PrefsFile, TextsWithoutAnEndStayWithinTheirFields) {
    // Both bytes of the separator field are filled, leaving no terminating zero. The directory and
    // face name below are filled to the brim likewise, and each loses its last character to the
    // terminator: 260 becomes 259, 32 becomes 31.
    const std::string unended = With(Read(), kDecSepAt, ";;");
    Write(With(With(unended, kDataDirAt, std::string(260, 'd')), kFaceAt, std::string(32, 'f')));
    ASSERT_TRUE(LoadPrefs(true));
    EXPECT_EQ(DataDir, std::string(259, 'd'));
    EXPECT_EQ(DecSep, ";");
    EXPECT_EQ(DfLogFont.lfFaceName, std::string(31, 'f'));
}

// Each setting that no dialog would have let through takes its default, and the others stay as read.
TEST_F(PrefsFile, ANumberSettingThatFailsItsCheckTakesItsDefault) {
    const std::string sound = With(Read(), kCurrSymAt, "kr\0\0\0\0\0\0\2\6;\0'\0"s);
    // Eight letters leave the symbol without an end, so it falls back to "$", as an empty one
    // does. The separators fall back as a pair: two commas give "." and ",". The literal with \x0A
    // is split because a following 5 would be read as part of the hex escape.
    const struct {
        std::string_view patch;  // from the symbol on
        std::string symbol;
        int positive, negative;
        std::string decimal, thousands;
    } cases[] = {
        {"kr\0\0\0\0\0\0\2\6;\0'\0"sv, "kr", 2, 6, ";", "'"},
        {"ABCDEFGH\2\6"sv, "$", 2, 6, ";", "'"},
        {"\0r\0\0\0\0\0\0\x63\x80"sv, "$", 0, 1, ";", "'"},
        {"kr\0\0\0\0\0\0\4\4"sv, "kr", 0, 1, ";", "'"},
        {"kr\0\0\0\0\0\0\3\x0A"
         "5\0005\0"sv,
         "kr", 3, 10, ".", ","},
        {"kr\0\0\0\0\0\0\2\6,\0,\0"sv, "kr", 2, 6, ".", ","},
        {"kr\0\0\0\0\0\0\2\6.\0.\0"sv, "kr", 2, 6, ".", ","},
        {"kr\0\0\0\0\0\0\2\6\0\0\0\0"sv, "kr", 2, 6, ".", ","},
    };
    for (const auto& [patch, symbol, positive, negative, decimal, thousands] : cases) {
        Write(With(sound, kCurrSymAt, patch));
        ASSERT_TRUE(LoadPrefs(false));
        // Falling back to a default is silent: the load succeeds and no box comes up.
        EXPECT_THAT(TakeBoxTexts(), IsEmpty());
        EXPECT_EQ(CurrSym, symbol) << patch;
        EXPECT_EQ(CurrSymPos, positive) << patch;
        EXPECT_EQ(CurrSymNeg, negative) << patch;
        EXPECT_EQ(DecSep, decimal) << patch;
        EXPECT_EQ(ThouSep, thousands) << patch;
    }
}

// Every row would be taller than the window.
TEST_F(PrefsFile, AGarbledDefaultFontTakesTheDefault) {
    const std::string sound = With(Read(), kFaceAt, "Arial\0"s);
    // Heights are signed 16-bit values, low byte first: F4 FF is -12, D0 8A is -30000 and 30 75 is
    // 30000. The last two are refused.
    const std::pair<std::string_view, int> cases[] = {
        {"\x0C\0"sv, 12}, {"\xF4\xFF"sv, -12}, {"\xD0\x8A"sv, 10}, {"\x30\x75"sv, 10}};
    for (const auto& [height, expected] : cases) {
        Write(With(sound, kFontAt, height));
        ASSERT_TRUE(LoadPrefs(false));
        EXPECT_THAT(TakeBoxTexts(), IsEmpty());
        EXPECT_EQ(DfLogFont.lfHeight, expected) << expected;
        // A refused height replaces the whole font, so the face name goes back to "Helv" too.
        EXPECT_STREQ(DfLogFont.lfFaceName, expected == 10 ? "Helv" : "Arial");
    }
}

TEST_F(PrefsFile, AFailedSaveKeepsTheOldFileAndTheChange) {
    const std::string old = Read();
    CurrSym = "kr";
    GenPrefsChanged = true;
    const std::pair<FileStep, const char*> cases[] = {
        {FileStep::Create, "Could not open preferences file for output."},
        {FileStep::Write, "Error writing to preferences file"},
        {FileStep::Sync, "Error writing to preferences file"},
        {FileStep::Close, "Error writing to preferences file"},
        {FileStep::Rename, "Error writing to preferences file"}};
    for (const auto& [failing, message] : cases) {
        // Makes just one step of the save fail. The hook is removed before the checks, which use
        // files themselves.
        SetFileFaultHook([=](FileStep step) { return step == failing; });
        EXPECT_FALSE(SavePrefs(false));
        SetFileFaultHook({});
        EXPECT_THAT(TakeBoxTexts(), ElementsAre(message));
        // The change stays marked as unsaved, so a later save can still store it.
        EXPECT_TRUE(GenPrefsChanged);
        EXPECT_EQ(Read(), old);
        EXPECT_FALSE(FileExists(TemporaryNameFor(ProgramPath("TARVENIX.PRF"))));
    }
}

TEST_F(PrefsFile, ADirectoryTooLongForItsFieldIsStoredEmpty) {
    // The field has room for 259 characters and a terminator. A longer path is dropped, since a
    // shortened one would name another directory.
    DataDir = std::string(260, 'd');
    ASSERT_TRUE(SavePrefs(true) && LoadPrefs(true));
    EXPECT_EQ(DataDir, "");
}

}  // namespace
