// "DDE Links": the services, the topics of the selected service, and the items of the selected topic.
#include <algorithm>

#include "engine/host.h"
#include "links/dialogs/link_actions.h"
#include "links/links.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "resources/ids/links.h"

namespace {

// Kept from one opening to the next.
bool activeOnly = false;

// The lists, in the order in which each depends on the one before.
enum Level { kService, kTopic, kItem, kLevels };
constexpr int kLists[kLevels] = {kLinksServiceList, kLinksTopicList, kLinksItemList};

constexpr struct {
    int id;
    Level level;
    void (*action)(HWND, const LinkSelection&);
} kButtons[] = {
    {kLinksChangeService, kService, FixLinkService}, {kLinksChangeTopic, kTopic, FixLinkTopic},
    {kLinksConvertTopic, kTopic, CnvLinkTopic},      {kLinksTopicStatus, kTopic, ShowLinkStatus},
    {kLinksChangeItem, kItem, FixLinkItem},          {kLinksConvertItem, kItem, CnvLinkItem},
    {kLinksItemStatus, kItem, ShowLinkStatus},
};

// Empty when nothing is selected.
std::string SelectedName(HWND hDlg, int level) {
    const HWND list = GetDlgItem(hDlg, kLists[level]);
    return ListGetText(list, ListGetCurSel(list));
}

// Calls visit(conversation, link, its name at `level`) for the links that the selections above that level
// admit.
template <typename Visitor>
void ForEachListedLink(HWND hDlg, Level level, Visitor visit) {
    const std::string selected[] = {SelectedName(hDlg, kService), SelectedName(hDlg, kTopic)};
    for (const ConversationPtr& conversation : Conversations()) {
        for (const LinkPtr& link : conversation->hLinks) {
            const std::string_view names[kLevels] = {conversation->service, conversation->topic, link->item};
            const bool admitted = std::equal(names, names + level, selected, EqualsNoCase);
            if (admitted && (!activeOnly || link->Feeds(hwndActive))) visit(conversation, link, names[level]);
        }
    }
}

// None when nothing is selected in that list, or its entry has gone since.
std::optional<LinkSelection> SelectionAt(HWND hDlg, Level level) {
    const std::string selected = SelectedName(hDlg, level);
    std::optional<LinkSelection> selection;
    ForEachListedLink(hDlg, level,
                      [&](const ConversationPtr& conversation, const LinkPtr& link, std::string_view name) {
                          if (!EqualsNoCase(name, selected)) return;
                          selection = {conversation->service, level >= kTopic ? conversation : nullptr,
                                       level == kItem ? link : nullptr, activeOnly};
                      });
    return selection;
}

// Fills the lists from one on. An only entry is selected, and so leads on to the next list.
void UpdateFixLinks(HWND hDlg, int first) {
    for (int level = first; level < kLevels; ++level) {
        const HWND list = GetDlgItem(hDlg, kLists[level]);
        ListResetContent(list);
        ForEachListedLink(hDlg, static_cast<Level>(level),
                          [&](const auto&, const auto&, std::string_view name) {
                              if (ListFindStringExact(list, name) == LB_ERR) ListAddString(list, name);
                          });
        ListSetCurSel(list, ListGetCount(list) == 1 ? 0 : LB_ERR);
    }
    for (const auto& button : kButtons)
        EnableDlgItem(hDlg, button.id, !SelectedName(hDlg, button.level).empty());
}

void OnButton(HWND hDlg, int id) {
    for (const auto& button : kButtons) {
        const std::optional<LinkSelection> selection =
            button.id == id ? SelectionAt(hDlg, button.level) : std::nullopt;
        if (!selection) continue;
        button.action(hDlg, *selection);
        if (button.action == ShowLinkStatus) return;
        FocusDlgItem(hDlg, kLists[button.level]);
        UpdateFixLinks(hDlg, button.level);
    }
}

void OnCommand(HWND hDlg, int id, int notification) {
    if (const int* list = std::ranges::find(kLists, id); list != std::end(kLists)) {
        if (notification == LBN_SELCHANGE) UpdateFixLinks(hDlg, static_cast<int>(list - kLists) + 1);
    } else if (id == kLinksActiveOnly) {
        activeOnly = IsDlgButtonChecked(hDlg, id);
        UpdateFixLinks(hDlg, kService);
    } else if (id == IDOK || id == IDCANCEL) {
        EndDialog(hDlg, id);
    } else {
        OnButton(hDlg, id);
    }
}

bool FixLinksProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            CheckDlgButton(hDlg, kLinksActiveOnly, activeOnly);
            UpdateFixLinks(hDlg, kService);
            return true;
        case WM_COMMAND: OnCommand(hDlg, wParam, NotificationCode(lParam)); return true;
        default: return false;
    }
}

}  // namespace

void ShowLinksDialog(HWND owner) {
    DialogBoxParam(kLinksDialog, owner, FixLinksProc);
}
