// The Links dialogs.
#include "resources/ids/links.h"
#include "tests/links/client/client_test.h"
#include "tests/ui/dialog_steps.h"

using testing::ElementsAre;

namespace {

// Runs the Links dialog from a script. Each expected dialog is announced before the command or
// click that opens it, because a modal dialog keeps its caller waiting until it has closed.
class LinksDialog : public ClientTest {
protected:
    // Clicks a button of the Links dialog, and confirms the dialog that it opens after the steps.
    static void Use(int button, const std::vector<DialogStep>& steps,
                    const std::vector<DialogStep>& before = {}) {
        ExpectDialog([&](HWND links) {
            Perform(links, before);
            ExpectDialog([&](HWND dialog) {
                Perform(dialog, steps);
                ClickButton(dialog, IDOK);
            });
            Perform(links, {{button}});
            // Repeating the steps clicks a check box a second time, which puts it back as it was
            // before the dialog closes.
            Perform(links, before);
            ClickButton(links, IDOK);
        });
        Command(kCmdLinks);
        Settle();
    }
};

TEST_F(LinksDialog, TheListsCascade) {
    Enter("A1", "='S'|'T'!'I'+'N'|'U'!'I'");
    Enter("A2", "='S'|'T'!'A1:B3'");
    ExpectDialog([](HWND links) {
        EXPECT_THAT(ListItems(links, kLinksServiceList), ElementsAre("N", "S"));
        // Two services are listed and neither is chosen yet, so there is nothing that the button
        // could change.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(links, kLinksChangeService)));
        ChooseItem(links, kLinksServiceList, "S");
        // "T" is the only topic of "S" and needs no choice, so its items are listed and its status
        // can be asked for. With two items none is chosen, and the item's status stays disabled.
        EXPECT_THAT(ListItems(links, kLinksItemList), ElementsAre("A1:B3", "I"));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(links, kLinksTopicStatus)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(links, kLinksItemStatus)));
        ClickButton(links, IDOK);
    });
    Command(kCmdLinks);
}

TEST_F(LinksDialog, ANewServiceReachesEveryReferenceOfAFormula) {
    items["J"] = "1";
    Enter("A1", "='S'|'T'!'I'+'S'|'T'!'J'");
    Use(kLinksChangeService, {{kLinkNameEdit, "N"}});
    EXPECT_EQ(Entered("A1"), "='N'|'T'!'I'+'N'|'T'!'J'");
    // Both services share one count: the two loops with "S" have ended and two with "N" run
    // instead.
    EXPECT_EQ(loops, 2);
}

TEST_F(LinksDialog, ANewItemGivesARangeItsNewShape) {
    // The server looks items up by their exact text, so the converted address needs an entry of
    // its own.
    items["R1C1:R3C2"] = items["A1:B3"];
    items["Wide"] = "7\t8\t9";
    Enter("A1", "='S'|'T'!'A1:B3'");
    Use(kLinksConvertItem, {{kConvertToRC}});
    EXPECT_EQ(Entered("B3"), "='S'|'T'!'R1C1:R3C2'");
    Use(kLinksChangeItem, {{kLinkNameEdit, "Wide"}});
    // The block goes from 3 rows by 2 columns to 1 by 3. C1 joins it, and the cells of the second
    // row are emptied.
    EXPECT_EQ(ShownIn("A1", "D2"), "7 8 9      ");
    EXPECT_EQ(Entered("C1"), "='S'|'T'!'Wide'");
}

TEST_F(LinksDialog, ActiveOnlyLeavesOtherWindowsAlone) {
    Enter("A1", "='S'|'T'!'I'");
    // Keeps the cell of the first document at hand, for Entered and CellAt look at the active one.
    const CELL* other = CellAt("A1");
    Command(kCmdNew);
    Enter("A1", "='S'|'T'!'I'");
    Use(kLinksChangeTopic, {{kLinkNameEdit, "U"}}, {{kLinksActiveOnly}});
    EXPECT_EQ(Entered("A1"), "='S'|'U'!'I'");
    EXPECT_STREQ(other->TxH, "='S'|'T'!'I'");
}

TEST_F(LinksDialog, DisconnectingStopsTheUpdatesUntilConnected) {
    Enter("A1", "='S'|'T'!'I'");
    Use(kLinksTopicStatus, {{kLinkDisconnectButton}});
    // The advise is posted, but with the topic disconnected the cell keeps its 7.
    Change("I", "8");
    EXPECT_EQ(ShownIn("A1", "A1"), "7 ");
    ExpectDialog([](HWND links) {
        ExpectDialog([](HWND status) {
            EXPECT_EQ(GetDlgItemText(status, kLinkStatusName), "'S' | 'T' ! 'I'");
            EXPECT_EQ(GetDlgItemText(status, kLinkStatusState), "DISCONNECTED");
            ClickButton(status, kLinkConnectButton);
            EXPECT_EQ(GetDlgItemText(status, kLinkStatusState), "CONNECTED");
            ClickButton(status, IDOK);
        });
        // The only link is chosen without a click on the lists, so the status button works at
        // once. IDOK then closes the Links dialog.
        Perform(links, {{kLinksItemStatus}, {IDOK}});
    });
    Command(kCmdLinks);
    // The item holds "8" already; the call is made for the advise, which the link now hears again.
    Change("I", "8");
    EXPECT_EQ(ShownIn("A1", "A1"), "8 ");
}

}  // namespace
