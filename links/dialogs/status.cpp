// The status dialogs of a topic and of an item, in which links are connected and disconnected by hand.
#include <algorithm>

#include "engine/host.h"
#include "links/client/connection.h"
#include "links/dialogs/link_actions.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "resources/ids/links.h"

namespace {

// The list is returned by value, so callers can walk it while the conversation's own list changes.
// Without a link, the selection must have a conversation.
std::vector<LinkPtr> LinksOf(const LinkSelection& selection) {
    return selection.link ? std::vector{selection.link} : selection.conversation->hLinks;
}

std::string NameOf(const XCNCT& conversation) {
    return "'" + conversation.service + "' | '" + conversation.topic + "'";
}

// A single link is either on or off, so `anyOn` settles it. For a topic both flags count, and both
// are false only when it has no links.
const char* StateText(const LinkSelection& selection, bool anyOn, bool anyOff) {
    if (selection.link) return anyOn ? "CONNECTED" : "DISCONNECTED";
    if (anyOn) return anyOff ? "MIXED" : "ALL CONNECTED";
    return anyOff ? "ALL DISCONNECTED" : "NO LINKS";
}

void ShowState(HWND hDlg, const LinkSelection& selection) {
    const std::vector<LinkPtr> links = LinksOf(selection);
    const bool anyOn = std::ranges::any_of(links, &XLINK::haveLink);
    // For an empty list all_of is true, so `anyOff` is false as well as `anyOn`. That gives "NO
    // LINKS" and disables both buttons.
    const bool anyOff = !std::ranges::all_of(links, &XLINK::haveLink);
    const auto isShared = [](const LinkPtr& link) { return link->FeedsOthersThan(hwndActive); };
    // Under `activeOnly`, one link that also feeds another window is enough to bar both buttons,
    // as connecting or disconnecting it would affect that window too.
    const bool allowed = !selection.activeOnly || std::ranges::none_of(links, isShared);
    SetDlgItemText(hDlg, kLinkStatusState, StateText(selection, anyOn, anyOff));
    EnableDlgItem(hDlg, kLinkConnectButton, allowed && anyOff);
    EnableDlgItem(hDlg, kLinkDisconnectButton, allowed && anyOn);
    // The button just pressed may now be disabled, and a disabled control that kept the focus
    // would swallow the keyboard.
    FocusDlgItem(hDlg, IDOK);
}

void ConnectLinks(HWND hDlg, const LinkSelection& selection) {
    XCNCT& conversation = *selection.conversation;
    // The conversation has to be open before a link can be made in it. Success is read from hConv,
    // and without it no link is tried.
    MakeExtCnct(conversation);
    if (!conversation.hConv) return;
    bool failed = false;
    // `|=` does not stop at the first failure, so the remaining links are still tried and the user
    // gets one box for all of them.
    for (const LinkPtr& link : LinksOf(selection)) failed |= !MakeExtLink(conversation, *link);
    if (failed) MessageBox(hDlg, "External linkage connection failed.", "Error", MB_ICONHAND);
}

void DisconnectTopic(XCNCT& conversation) {
    // The loop runs over a copy, so that hLinks may change under StopLink. The links are stopped
    // while the conversation still exists, and it is closed last.
    for (const LinkPtr& link : std::vector(conversation.hLinks)) StopLink(conversation, *link);
    Disconnect(conversation);
}

// What the two dialogs do alike, after each has done its own share.
bool OnStatusMessage(HWND hDlg, UINT message, WPARAM wParam, const LinkSelection& selection) {
    if (message == WM_INITDIALOG) ShowState(hDlg, selection);
    if (message != WM_COMMAND) return false;
    switch (wParam) {
        case kLinkConnectButton: ConnectLinks(hDlg, selection); break;
        case IDOK:
        case IDCANCEL: EndDialog(hDlg, wParam); return true;
    }
    // Reached after Connect, and after a Disconnect that the calling procedure has already carried
    // out, so the text and the buttons show the new state.
    ShowState(hDlg, selection);
    return true;
}

bool StatLinkTopicProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    const LinkSelection& selection = DialogState<const LinkSelection>(hDlg);
    if (message == WM_INITDIALOG) SetDlgItemText(hDlg, kLinkStatusName, NameOf(*selection.conversation));
    // This must come before OnStatusMessage, which reads the links again to show their state.
    if (message == WM_COMMAND && wParam == kLinkDisconnectButton) DisconnectTopic(*selection.conversation);
    return OnStatusMessage(hDlg, message, wParam, selection);
}

// Disconnecting an item leaves its conversation open.
bool StatLinkItemProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    const LinkSelection& selection = DialogState<const LinkSelection>(hDlg);
    if (message == WM_INITDIALOG)
        SetDlgItemText(hDlg, kLinkStatusName,
                       NameOf(*selection.conversation) + " ! '" + selection.link->item + "'");
    if (message == WM_COMMAND && wParam == kLinkDisconnectButton)
        StopLink(*selection.conversation, *selection.link);
    return OnStatusMessage(hDlg, message, wParam, selection);
}

}  // namespace

void ShowLinkStatus(HWND hDlg, const LinkSelection& selection) {
    if (selection.link)
        RunDialog(kItemStatusDialog, hDlg, StatLinkItemProc, selection);
    else
        RunDialog(kTopicStatusDialog, hDlg, StatLinkTopicProc, selection);
}
