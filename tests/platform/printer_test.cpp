/*
 * Drives print jobs from a device context to the spooler command and reads back what arrived
 * there. A script named lp, first on the PATH, keeps its arguments in lp.args and its input in
 * lp.pdf, so the tests can check both the command line and the pages, and a missing lp.pdf shows
 * that nothing was spooled. The fixture changes the PATH and the default printer for the whole
 * process, and its destructor resets both.
 */
#include "platform/printer.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/file.h"
#include "platform/gdi.h"
#include "tests/support/layer_test.h"
#include "tests/support/pdf_reader.h"

namespace {

using testing::ElementsAre;

// The spooler is a script that keeps its arguments and its input, and refuses a queue named "removed".
class Printer : public LayerTest {
protected:
    Printer() {
        // The queue is the second argument, after -d. The final test command gives the script its
        // exit status, so the input is already stored when the job is refused.
        ReplaceFile(
            Path("lp"),
            AsBytes(
                "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.args\"\ncat >\"$0.pdf\"\ntest \"$2\" != removed\n"));
        SetFilePermissions(Path("lp"), 0700);
        qputenv("PATH", directory.path().toLocal8Bit() + ":" + searchPath);
        Use("Office");
    }

    ~Printer() override {
        qputenv("PATH", searchPath);
        Use("");
    }

    static void Use(const std::string& queue) {
        OverrideDefaultPrinter(queue);
        FindDefaultPrinter();
    }

    NativePath Path(const char* name) const { return directory.filePath(name).toStdString(); }

    static PrintResult PrintWord(HDC dc, const char* word) {
        StartPage(dc);
        TextOut(dc, 0, 0, word);
        return EndPage(dc);
    }

    QTemporaryDir directory;
    // Initialised before the constructor's body runs, so it holds the PATH as it was before the
    // change.
    QByteArray searchPath = qgetenv("PATH");
};

TEST_F(Printer, SpoolsExactlyItsPagesWithTheStateSetBeforeTheJob) {
    const HDC dc = CreateDC({Paper::Legal, true});
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES) * 2,
              27 * GetDeviceCaps(dc, LOGPIXELSX));  // 14 inches less two quarters
    SelectObject(dc, CreateFontIndirect(MakeLogFont("Arial", -100)));
    // The clip ends five units short of three digits, yet the third digit is still expected on
    // both pages, while "789" lies wholly outside it and must be absent from the second.
    IntersectClipRect(dc, {0, 0, GetTextExtent(dc, "111").cx - 5, 200});
    // The title looks like an option and like a shell substitution; line by line in lp.args it
    // must come back as one unchanged argument after -t.
    ASSERT_EQ(StartDoc(dc, "-o $(job)", {}), PrintResult::Ok);
    PrintWord(dc, "123");
    PrintWord(dc, "456789");
    // The pages are held back until EndDoc.
    EXPECT_FALSE(FileExists(Path("lp.pdf")));
    EXPECT_EQ(EndDoc(dc), PrintResult::Ok);
    DeleteDC(dc);

    EXPECT_EQ(AsText(ReadWholeFile(Path("lp.args")).value()), "[-d][Office][-t][-o $(job)][-o][media=Legal]");
    EXPECT_THAT(PdfWords(Path("lp.pdf")), ElementsAre(ElementsAre("123"), ElementsAre("456")));
    EXPECT_EQ(PdfPageSize(Path("lp.pdf")), (SIZE{14 * 96, 17 * 96 / 2}));
}

TEST_F(Printer, AnAbortedOrAbandonedJobNeverReachesTheSpooler) {
    const HDC dc = CreateDC({});
    SetAbortProc(dc, [](HDC) { return false; });
    StartDoc(dc, "aborted", {});
    EXPECT_EQ(PrintWord(dc, "one"), PrintResult::Cancelled);
    EXPECT_EQ(EndDoc(dc), PrintResult::Failed);

    // The same device context takes a new job after the cancelled one. Deleting it without EndDoc
    // must drop that job.
    SetAbortProc(dc, nullptr);
    StartDoc(dc, "abandoned", {});
    EXPECT_EQ(PrintWord(dc, "one"), PrintResult::Ok);
    DeleteDC(dc);
    EXPECT_FALSE(FileExists(Path("lp.pdf")));
}

TEST_F(Printer, ARefusalOfTheSpoolerIsAFailure) {
    Use("removed");
    const HDC dc = CreateDC({});
    StartDoc(dc, "job", {});
    PrintWord(dc, "one");
    EXPECT_EQ(EndDoc(dc), PrintResult::Failed);
    DeleteDC(dc);
}

TEST_F(Printer, ASetupBlockServesOnlyItsOwnDeviceAndOnlyWhenWhole) {
    const std::string longName(80, 'p');
    Use(longName);
    Bytes block = EncodeDeviceMode({Paper::A5, true});
    EXPECT_EQ(ByteReader(block).Text(), longName);
    EXPECT_EQ(DecodeDeviceMode(block).value().paper, Paper::A5);
    // Tries each proper prefix, from empty to one byte short.
    for (size_t size = 0; size < block.size(); ++size)
        EXPECT_FALSE(DecodeDeviceMode(ByteView(block).first(size)));

    Use(longName + "2");
    EXPECT_FALSE(DecodeDeviceMode(block));
    // With the right queue back in place, the altered byte alone can cause the refusal.
    Use(longName);
    block.end()[-2] = 200;  // no such paper
    EXPECT_FALSE(DecodeDeviceMode(block));
}

}  // namespace
