/*
 * Checks how a program is found by its bare name and how a document's handler is found by its
 * extension. The handler test writes its own desktop entries to a temporary folder and points the
 * XDG variables there.
 */
#include "platform/process.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/file.h"

namespace {

using testing::EndsWith;
using testing::Optional;

TEST(Process, OnlyABareNameIsAProgram) {
    EXPECT_THAT(FindProgram("true"), Optional(EndsWith("/true")));
    for (const char* name : {"", "/bin/true", "../bin/true", "true -x", "-true", "true\n", "no-such-program"})
        EXPECT_EQ(FindProgram(name), std::nullopt) << name;
}

TEST(Process, AHandlerWhoseFirstWordWouldRunTheDocumentIsPassedOver) {
    const QTemporaryDir home;
    QDir(home.path()).mkdir("applications");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    const auto write = [&](const char* name, const char* text) {
        ReplaceFile(home.filePath(name).toStdString(), AsBytes(text));
    };
    // The first handler's command starts with env, so the search must go on to the second.
    write("mimeapps.list", "[Default Applications]\ntext/csv=wrapped.desktop;plain.desktop;\n");
    write("applications/wrapped.desktop", "[Desktop Entry]\nExec=env A=1 viewer %f\n");
    // An Exec line in another group comes first and must not be taken for the entry's own.
    write("applications/plain.desktop",
          "[Desktop Action new]\nExec=false\n[Desktop Entry]\nExec=cat --number %U\n");

    EXPECT_THAT(FindExecutable("PRICES.CSV"), Optional(EndsWith("/cat")));
    EXPECT_EQ(FindExecutable("prices.unheard-of"), std::nullopt);
}

}  // namespace
