#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/paths.h"

namespace {

class Files : public testing::Test {
protected:
    ~Files() override {
        SetFileFaultHook({});
        OverrideDirectories("", "");
    }

    NativePath Path(const std::string& name) const { return directory.path().toStdString() + "/" + name; }

    NativePath Make(const std::string& name, std::string_view content) const {
        EXPECT_TRUE(ReplaceFile(Path(name), AsBytes(content)));
        return Path(name);
    }

    static std::string Content(const NativePath& path) {
        return std::string(AsText(ReadWholeFile(path).value()));
    }

    QTemporaryDir directory;
};

TEST_F(Files, DenyingWritesKeepsWritersOutAndTheContentWhole) {
    const NativePath path = Make("Бюджет 1.fzs", "kept");
    const HFILE held = OpenFile(path, OF_READWRITE | OF_SHARE_DENY_WRITE).handle;
    EXPECT_EQ(OpenFile(path, OF_CREATE | OF_READWRITE | OF_SHARE_DENY_WRITE).nErrCode, FileError::InUse);
    EXPECT_FALSE(ReplaceFile(path, AsBytes("lost")));
    EXPECT_EQ(Content(path), "kept");

    EXPECT_TRUE(CloseFile(held));
    EXPECT_FALSE(CloseFile(held));
    EXPECT_TRUE(OpenFile(path, OF_CREATE | OF_READWRITE).handle);
    EXPECT_EQ(Content(path), "");
}

TEST_F(Files, OnlyRegularFilesOpen) {
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), S_IRWXU), 0);
    for (const char* name : {"pipe", ".", "missing"})
        EXPECT_EQ(OpenFile(Path(name), OF_READ).nErrCode, FileError::Other) << name;
}

TEST_F(Files, AWriteProtectedFileDeniesAccess) {
    const NativePath path = Make("protected", "kept");
    ASSERT_TRUE(WriteProtectFile(path));
    EXPECT_EQ(OpenFile(path, OF_READWRITE).nErrCode, FileError::AccessDenied);
    EXPECT_FALSE(ReplaceFile(path, AsBytes("lost")));
    EXPECT_EQ(Content(path), "kept");
}

TEST_F(Files, AFailureAtAnyStepOfReplacingLeavesOnlyTheOldFile) {
    const NativePath path = Make("settings", "old");
    int failing = 0;
    for (;; ++failing) {
        SetFileFaultHook([step = 0, failing](FileStep) mutable { return step++ == failing; });
        const bool replaced = ReplaceFile(path, AsBytes("the new one"));
        SetFileFaultHook({});
        EXPECT_EQ(Content(path), replaced ? "the new one" : "old");
        EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        if (replaced) break;
    }
    EXPECT_GE(failing, 5);  // open, write, sync, close, rename
}

TEST_F(Files, ReplacingFollowsALinkAndKeepsThePermissions) {
    const NativePath target = Make("target", "old");
    SetFilePermissions(target, 0640);
    ASSERT_EQ(symlink("target", Path("link").c_str()), 0);
    Make("link", "new");
    EXPECT_EQ(Content(target), "new");
    EXPECT_EQ(GetFilePermissions(target), 0640u);
}

TEST_F(Files, SettingsGoToTheUsersDirectoryWhenTheProgramsCannotTakeThem) {
    OverrideDirectories(Path(""), Path("user/tarvenix"));
    const NativePath shipped = Make("TARVO.GRY", "shipped");
    EXPECT_EQ(SettingsPathToRead("TARVO.GRY"), shipped);
    EXPECT_EQ(SettingsPathToWrite("TARVO.GRY"), shipped);

    WriteProtectFile(shipped);
    ASSERT_TRUE(ReplaceFile(SettingsPathToWrite("TARVO.GRY"), AsBytes("own")));
    EXPECT_EQ(SettingsPathToRead("TARVO.GRY"), Path("user/tarvenix/TARVO.GRY"));
}

}  // namespace
