// What the buttons of the Links dialog do to the service, topic or item that is selected in it.
#pragma once

#include "links/client/link_table.h"

// The actions reach every link that has the parts which are given.
struct LinkSelection {
    std::string service;
    ConversationPtr conversation;
    LinkPtr link;
    bool activeOnly;  // only the formulas of the active worksheet window
};

// These ask for a new name, or for a notation, and rewrite the formulas.
void FixLinkService(HWND hDlg, const LinkSelection& selection);
void FixLinkTopic(HWND hDlg, const LinkSelection& selection);
void FixLinkItem(HWND hDlg, const LinkSelection& selection);
void CnvLinkTopic(HWND hDlg, const LinkSelection& selection);
void CnvLinkItem(HWND hDlg, const LinkSelection& selection);

// Shows whether a conversation or a link is connected, and lets the user change that.
void ShowLinkStatus(HWND hDlg, const LinkSelection& selection);
