#include "ui/prefs/general_prefs.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr size_t kVersionAt = 24, kDataDirAt = 26, kCurrSymAt = 286, kDecSepAt = 296, kFaceAt = 318;

class PrefsFile : public ProgramTest {
protected:
    static std::string Read() {
        return std::string(AsText(ReadWholeFile(ProgramPath("TARVENIX.PRF")).value()));
    }
    static void Write(std::string_view bytes) {
        ASSERT_TRUE(ReplaceFile(ProgramPath("TARVENIX.PRF"), AsBytes(bytes)));
    }

    static std::string With(std::string bytes, size_t offset, std::string_view patch) {
        return bytes.replace(offset, patch.size(), patch);
    }
};

TEST_F(PrefsFile, TheFirstStartWritesTheDefaults) {
    std::string expected(354, '\0');
    expected = With(expected, 0, "Tarvenix GenPrefs File\n\0\1"s);
    expected = With(expected, kDataDirAt, ProgramPath("DATA"));
    expected = With(expected, kCurrSymAt, "$\0\0\0\0\0\0\0\0\1.\0,\0"s);
    expected = With(expected, 300, "\x0A\0\0\0\0\0\0\0\x90\x01\0\0\0\0\0\0\0\2Helv"s);
    expected = With(expected, 350, "\xC0\xC0\xC0");
    EXPECT_EQ(Read(), expected);
    EXPECT_FALSE(GenPrefsChanged);
}

TEST_F(PrefsFile, ADamagedFileIsRefusedAndChangesNothing) {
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
    const std::string unended = With(With(Read(), kCurrSymAt, "ABCDEFGH"), kDecSepAt, ";;");
    Write(With(With(unended, kDataDirAt, std::string(260, 'd')), kFaceAt, std::string(32, 'f')));
    ASSERT_TRUE(LoadPrefs(true));
    EXPECT_EQ(DataDir, std::string(259, 'd'));
    EXPECT_EQ(CurrSym, "ABCDEFG");
    EXPECT_EQ(DecSep, ";");
    EXPECT_EQ(DfLogFont.lfFaceName, std::string(31, 'f'));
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
        SetFileFaultHook([=](FileStep step) { return step == failing; });
        EXPECT_FALSE(SavePrefs(false));
        SetFileFaultHook({});
        EXPECT_THAT(TakeBoxTexts(), ElementsAre(message));
        EXPECT_TRUE(GenPrefsChanged);
        EXPECT_EQ(Read(), old);
        EXPECT_FALSE(FileExists(TemporaryNameFor(ProgramPath("TARVENIX.PRF"))));
    }
}

TEST_F(PrefsFile, ADirectoryTooLongForItsFieldIsStoredEmpty) {
    DataDir = std::string(260, 'd');
    ASSERT_TRUE(SavePrefs(true) && LoadPrefs(true));
    EXPECT_EQ(DataDir, "");
}

}  // namespace
