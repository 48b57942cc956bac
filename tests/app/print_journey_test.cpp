// From another program's clipboard to paper, with the real program.
#include <gmock/gmock.h>

#include "platform/file.h"
#include "tests/support/desktop.h"
#include "tests/support/pdf_reader.h"

namespace {

TEST(PrintJourney, TextThatTakesTheClipboardFromUsIsPastedAndPrinted) {
    Desktop desktop;
    ASSERT_TRUE(desktop.Open());
    // Whatever printers the machine has, the program is to find none.
    desktop.SetVariable("CUPS_SERVER", desktop.Path("no-spooler"));
    desktop.StartProgram();
    ASSERT_TRUE(desktop.WaitForWindow("Untitled-0")) << desktop.Errors();
    desktop.Type("ours\n");
    desktop.Press({"ctrl+c"});
    ASSERT_EQ(desktop.WaitForClipboard("ours\n"), "ours\n");

    desktop.Run({"sh", "-c", "printf 'Café\\t12\\n' | xclip -selection clipboard >/dev/null 2>&1"});
    ASSERT_EQ(desktop.WaitForClipboard("Café\t12\n"), "Café\t12\n");
    desktop.Press({"Down", "ctrl+v", "Up", "ctrl+c"});
    // Print is refused during the pagination that follows the paste, so the program must first catch up.
    ASSERT_EQ(desktop.WaitForClipboard("ours\n"), "ours\n");
    desktop.Press({"alt+f", "p"});
    ASSERT_TRUE(desktop.WaitForWindow("Print Setup"));
    desktop.Press({"Return"});
    // The file that it proposes is named after the job, in the folder in which the program started.
    ASSERT_TRUE(desktop.WaitForWindow("Print to PDF"));
    desktop.Press({"Return"});

    const NativePath printout = desktop.Path("Tarvenix - Untitled-0.pdf");
    ASSERT_TRUE(WaitUntil([&] { return FileExists(printout); }));
    const std::vector<std::string> page{"Untitled-0", "page", "1", "A", "B", "1", "ours", "2", "Café", "12"};
    EXPECT_THAT(PdfWords(printout), testing::ElementsAre(page));
}

}  // namespace
