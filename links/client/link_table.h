// The client's tables: conversations, their linked items, and the blocks of cells that each item feeds.
//
// Any transaction or message box can change the tables. Records are shared pointers, so that one in use
// outlives its removal, and walks that may call out run over a copy of their list.
#pragma once

#include <memory>
#include <string_view>

#include "engine/link_values.h"
#include "platform/dde.h"

// Its top left cell, the anchor, holds the reference.
struct XPUSH {
    HWND hShtW;
    RECT cells;
};

struct XLINK {
    std::string item;
    bool haveLink = false;  // its advise loop runs
    bool haveData = false;
    bool tryLink = true;  // a request is due
    bool shown = false;   // the cells have been evaluated since the data came
    UINT fmt = 0;
    ItemData data{1, 1, {{.dType = CellType::Text, .hTx = "?"}}};
    std::vector<XPUSH> hPush;

    bool Feeds(HWND hwnd) const;
    bool FeedsOthersThan(HWND hwnd) const;
};
using LinkPtr = std::shared_ptr<XLINK>;

struct XCNCT {
    std::string service, topic;
    HCONV hConv{};
    bool tryCnct = true;  // an attempt to connect is due
    std::vector<LinkPtr> hLinks;
};
using ConversationPtr = std::shared_ptr<XCNCT>;

std::vector<ConversationPtr> Conversations();

// The record with these names, in any case; a new one when there is none.
ConversationPtr ConversationFor(std::string_view service, std::string_view topic);
LinkPtr LinkFor(XCNCT& conversation, std::string_view item);

// Gives a link its values.
void SetLinkData(XLINK& link, ItemData data);

// The block that holds a cell. A new one is anchored at the cell and has the link's present shape, which it
// keeps from then on.
RECT FedBlockFor(XLINK& link, HWND hwnd, int row, int col);

// Gives a link without values those that the window's document saved for it, if there are any.
void RestoreSavedData(HWND hwnd, const XCNCT& conversation, XLINK& link);
