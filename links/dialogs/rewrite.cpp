// Giving external references new names, or their items the other notation.
#include "engine/host.h"
#include "links/dialogs/link_actions.h"
#include "links/names.h"
#include "links/server/addresses.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "resources/ids/commands.h"
#include "resources/ids/links.h"

namespace {

// The notation last chosen.
bool cnvRC = true;

// The window that gets the command, and the argument whose address goes with it. The argument
// lives in the request itself, so the request has to outlast the sending.
struct Request {
    HWND hwnd;
    tagFIXLINK names;
};

// One for each block that the selection feeds, with the new names still the old ones.
std::vector<Request> RequestsFor(const LinkSelection& selection) {
    // The service must match each time, while an empty conversation or link in the selection
    // leaves that level open. A selection with only a service thus reaches all blocks fed by its
    // conversations, and one with a link reaches the blocks of that link alone.
    std::vector<Request> requests;
    for (const ConversationPtr& conversation : Conversations()) {
        const std::string& service = conversation->service;
        const std::string& topic = conversation->topic;
        // Case does not count here, so conversations whose service is spelled "Excel" and "EXCEL"
        // are rewritten together.
        if (!EqualsNoCase(service, selection.service)) continue;
        if (selection.conversation && selection.conversation != conversation) continue;
        for (const LinkPtr& link : conversation->hLinks) {
            if (selection.link && selection.link != link) continue;
            for (const auto& [hwnd, cells] : link->hPush) {
                if (selection.activeOnly && hwnd != hwndActive) continue;
                // Old and new names start equal, so a change sets just the part it is about and
                // the others pass through as they were. The corners go in with the row before the
                // column, which is not the order of a RECT.
                requests.push_back({hwnd,
                                    {service, topic, link->item, service, topic, link->item, cells.top,
                                     cells.left, cells.bottom, cells.right}});
            }
        }
    }
    return requests;
}

// Each request changes the tables, so all of them are collected before the first is sent.
template <typename Change>
void Rewrite(const LinkSelection& selection, Change change) {
    for (auto& [hwnd, names] : RequestsFor(selection)) {
        // A change that returns false drops its request, and that block keeps its reference.
        // SendMessage returns only when the window has dealt with the command, so the pointer into
        // the temporary list stays good. A posted message would outlive it.
        if (change(names)) SendMessage(hwnd, WM_COMMAND, kCmdFixLinks, PointerParam(&names));
    }
}

// Starts among the files of the topic's directory and kind.
void BrowseForTopic(HWND hDlg) {
    const NativePath topic = ToUtf8(GetDlgItemText(hDlg, kLinkNameEdit));
    const NativePath name = FileNameOf(topic);
    // Only the file name is searched, so a dot in a directory name does not count. The last dot
    // decides: "report.v2.xls" gives the pattern "*.xls", and a name without a dot gives "*".
    const size_t dot = name.rfind('.');
    const NativePath pattern = "*" + (dot == NativePath::npos ? "" : name.substr(dot));
    const auto chosen = GetOpenFileName({.owner = hDlg,
                                         .title = "Select a file as the link topic",
                                         .file = DirectoryOf(topic) + pattern,
                                         .readOnlyBox = false});
    // The choice only fills the edit field. It still has to pass AcceptName on OK, and a cancelled
    // file dialog leaves the field as it was.
    if (chosen) SetDlgItemText(hDlg, kLinkNameEdit, FromUtf8(chosen->path));
}

// A name that a formula cannot quote would wreck every reference it went into.
void AcceptName(HWND hDlg, std::string& name) {
    // The state takes the text even when it is then refused. That does no harm, since the callers
    // use the name only after IDOK, and a refusal returns before EndDialog.
    name = GetDlgItemText(hDlg, kLinkNameEdit);
    if (!CanBeQuoted(name)) return RefuseField(hDlg, kLinkNameEdit, "Invalid Name Specified");
    EndDialog(hDlg, IDOK);
}

bool SimpleTextProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    std::string& name = DialogState<std::string>(hDlg);
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemText(hDlg, kLinkNameEdit, name);
            FocusDlgItem(hDlg, kLinkNameEdit);
            // False tells the system to leave the focus where it was just put. True would move it
            // to the default control.
            return false;
        case WM_COMMAND:
            if (wParam == IDOK) AcceptName(hDlg, name);
            if (wParam == IDCANCEL) EndDialog(hDlg, IDCANCEL);
            return true;
        default: return false;
    }
}

bool FixLinksTopicProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the browse button is handled here. Filling the field, checking it and closing the
    // dialog stay with SimpleTextProc.
    if (message != WM_COMMAND || wParam != kLinkBrowseButton)
        return SimpleTextProc(hDlg, message, wParam, lParam);
    BrowseForTopic(hDlg);
    return true;
}

bool LinkConvertProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            CheckDlgButton(hDlg, cnvRC ? kConvertToRC : kConvertToA1, BST_CHECKED);
            return true;
        case WM_COMMAND:
            // Stored before the dialog ends, because ConvertItem reads it once the dialog has
            // returned IDOK. Cancel keeps the earlier choice, and the topic and item dialogs share
            // it.
            if (wParam == IDOK) cnvRC = IsDlgButtonChecked(hDlg, kConvertToRC);
            if (wParam == IDOK || wParam == IDCANCEL) EndDialog(hDlg, wParam);
            return true;
        default: return false;
    }
}

// `part` picks which of the new names is replaced: newS, newT or newI. The change returns true in
// each case, so a request goes out even when the name was left as it was.
void Rename(const LinkSelection& selection, std::string tagFIXLINK::*part, const std::string& name) {
    Rewrite(selection, [&](tagFIXLINK& names) {
        names.*part = name;
        return true;
    });
}

// False for an item that is no address in the notation that is to be left.
bool ConvertItem(tagFIXLINK& names) {
    // With cnvRC set, the item "B3" becomes "R3C2". An item already in that form yields nothing,
    // so Rewrite sends no request for it.
    const std::optional<std::string> converted = ConvertAddr(names.oldI, cnvRC);
    if (converted) names.newI = *converted;
    return converted.has_value();
}

}  // namespace

void FixLinkService(HWND hDlg, const LinkSelection& selection) {
    // The dialog edits a copy, because RequestsFor still needs the old service in the selection to
    // find the blocks.
    std::string name = selection.service;
    if (RunDialog(kLinkServiceDialog, hDlg, SimpleTextProc, name) == IDOK)
        Rename(selection, &tagFIXLINK::newS, name);
}

void FixLinkTopic(HWND hDlg, const LinkSelection& selection) {
    // The selection must hold a conversation here, and in FixLinkItem a link, since both are
    // followed without a test.
    std::string name = selection.conversation->topic;
    if (RunDialog(kLinkTopicDialog, hDlg, FixLinksTopicProc, name) == IDOK)
        Rename(selection, &tagFIXLINK::newT, name);
}

void FixLinkItem(HWND hDlg, const LinkSelection& selection) {
    std::string name = selection.link->item;
    if (RunDialog(kLinkItemDialog, hDlg, SimpleTextProc, name) == IDOK)
        Rename(selection, &tagFIXLINK::newI, name);
}

void CnvLinkTopic(HWND hDlg, const LinkSelection& selection) {
    // When the selection has no link, each item of the conversation is tried, and those that
    // cannot be converted are passed over.
    if (DialogBoxParam(kConvertTopicDialog, hDlg, LinkConvertProc) == IDOK) Rewrite(selection, ConvertItem);
}

void CnvLinkItem(HWND hDlg, const LinkSelection& selection) {
    if (DialogBoxParam(kConvertItemDialog, hDlg, LinkConvertProc) == IDOK) Rewrite(selection, ConvertItem);
}
