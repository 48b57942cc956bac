// A frame's menus and accelerators, and its document windows.
#include "platform/menu.h"
#include "platform/resource.h"
#include "tests/platform/recording_window.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

enum { kSave = 100, kRevert, kTile, kFirstDocument = 1701 };

class FrameWindow : public RecordingWindowTest {
protected:
    static void SetUpTestSuite() {
        AddResources({.menus = {{"SAMPLE",
                                 {{"&File", 0, {{"&Save\tCtrl+S", kSave}, {"Re&vert", kRevert}}},
                                  {"&Window", 0, {{"&Tile", kTile}}}}}},
                      .accelerators = {{"SAMPLE", {{.key = 'S', .command = kSave, .control = true}}}}});
    }

    FrameWindow() {
        RegisterClass({.name = "Frame", .proc = Record, .menu = "SAMPLE"});
        frame = CreateWindow({.className = "Frame", .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE});
        client =
            CreateMDIClient(frame, GetClientRect(frame), 1, {GetSubMenu(GetMenu(frame), 1), kFirstDocument});
        SetDispatcher([this, keys = LoadAccelerators("SAMPLE")](MSG& msg) {
            if (TranslateMDISysAccel(client, msg) || TranslateAccelerator(frame, keys, msg)) return;
            TranslateMessage(msg);
            DispatchMessage(msg);
        });
    }

    ~FrameWindow() override { UnregisterClass("Frame"); }

    HWND AddDocument() const { return MDICreate(client, kClass, "Document", WS_MAXIMIZE); }

    std::vector<std::pair<HWND, WPARAM>> TakeActivations() {
        PumpMessages();
        std::vector<std::pair<HWND, WPARAM>> activations;
        for (const MSG& msg : std::exchange(log, {}))
            if (msg.message == WM_MDIACTIVATE) activations.emplace_back(msg.hwnd, msg.wParam);
        return activations;
    }

    HWND frame{}, client{};
};

TEST_F(FrameWindow, AnAcceleratorObeysTheStateThatItsMenuIsGivenFirst) {
    bool enabled = false;
    handler = [&](const MSG& msg) {
        if (msg.message == WM_INITMENU) EnableMenuItem(GetMenu(frame), kSave, enabled);
    };
    PressKey('S', kCtrl);
    EXPECT_THAT(Logged({WM_COMMAND}, &MSG::wParam), IsEmpty());
    enabled = true;
    PressKey('S', kCtrl);
    PressKey('S', {.control = true, .shift = true});
    EXPECT_THAT(Logged({WM_COMMAND}, &MSG::wParam), ElementsAre(kSave));
}

TEST_F(FrameWindow, AMenuWorkedByKeysLeavesTheFocusAndRunsBeforeTheNextKey) {
    const HWND document = AddDocument();
    PressKey('F', kAlt);
    EXPECT_EQ(GetFocus(), document);
    TypeText("vx");
    EXPECT_THAT(Logged({WM_COMMAND, WM_CHAR}, &MSG::wParam), ElementsAre(kRevert, 'x'));
}

TEST_F(FrameWindow, GreyedItemsAndTheClosingOfAMenuAreReported) {
    EnableMenuItem(GetMenu(frame), kRevert, false);
    PressKey('F', kAlt);
    EXPECT_EQ(Logged({WM_MENUSELECT}, &MSG::wParam).at(0), GetSubMenu(GetMenu(frame), 0));
    PressKey(VK_DOWN);
    EXPECT_EQ(Logged({WM_MENUSELECT}, &MSG::wParam).back(), kRevert);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(LOWORD(Logged({WM_MENUSELECT}, &MSG::lParam).back()), kMenuClosed);
    TypeText("s");
    EXPECT_THAT(Logged({WM_COMMAND, WM_CHAR}, &MSG::wParam), ElementsAre('s'));
}

TEST_F(FrameWindow, KeysGoRoundTheDocumentsBothWays) {
    const HWND first = AddDocument(), second = AddDocument(), third = AddDocument();
    for (const int key : {VK_F6, VK_TAB}) {
        for (const HWND expected : {second, first, third}) {
            PressKey(key, kCtrl);
            EXPECT_EQ(MDIGetActive(client), expected);
        }
        for (const HWND expected : {first, second, third}) {
            PressKey(key, {.control = true, .shift = true});
            EXPECT_EQ(MDIGetActive(client), expected);
        }
    }
}

TEST_F(FrameWindow, TheOldDocumentHearsOfAChangeFirstAndBeforeItIsDestroyed) {
    const HWND first = AddDocument(), second = AddDocument();
    EXPECT_THAT(TakeActivations(), ElementsAre(Pair(first, 1), Pair(first, 0), Pair(second, 1)));
    MDIDestroy(client, second);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_THAT(TakeActivations(), ElementsAre(Pair(second, 0), Pair(first, 1)));
    MDIDestroy(client, first);
    EXPECT_THAT(TakeActivations(), ElementsAre(Pair(first, 0)));
}

TEST_F(FrameWindow, NextBringsBackTheDocumentThatWasActive) {
    const HWND first = AddDocument();
    AddDocument();
    DefFrameProc(frame, client, WM_COMMAND, kFirstDocument, 0);
    AddDocument();
    MDINext(client);
    PumpMessages();
    EXPECT_EQ(MDIGetActive(client), first);
    EXPECT_EQ(GetFocus(), first);
}

TEST_F(FrameWindow, ABoxOrTilingChangesNoActivationButAClickDoes) {
    const HWND first = AddDocument(), second = AddDocument();
    TakeActivations();
    MessageBox(frame, "Note", "", MB_OK);
    TakeBoxes();
    MDITile(client);
    EXPECT_THAT(TakeActivations(), IsEmpty());
    Click(first, {5, 5});
    EXPECT_THAT(TakeActivations(), ElementsAre(Pair(second, 0), Pair(first, 1)));
}

}  // namespace
