/*
 * Changes the default printer while a dialog is open and checks that prtDevice keeps the old name
 * until the dialog is closed and messages are pumped.
 */
#include "platform/dialog.h"
#include "platform/printer.h"
#include "tests/ui/print/print_test.h"
#include "ui/print/printer.h"

namespace {

using DefaultPrinter = PrintTest;

TEST_F(DefaultPrinter, AnotherOneIsNoticedWhenTheFrameIsActiveAgain) {
    ExpectDialog([](HWND dialog) {
        OverrideDefaultPrinter("Laser");
        PumpMessages();
        EXPECT_EQ(prtDevice, "PDF Writer");
        ClickButton(dialog, IDOK);
    });
    Command(kCmdAbout);
    PumpMessages();
    EXPECT_EQ(prtDevice, "Laser");
}

}  // namespace
