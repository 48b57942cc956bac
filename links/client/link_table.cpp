// Finding, adding and removing the records of the client's tables.
#include "links/client/link_table.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/sheet_window.h"
#include "engine/store.h"
#include "files/host.h"
#include "links/client/connection.h"
#include "links/links.h"
#include "platform/text.h"

namespace {

// For each HoldExtValues that is in force, the saved values that its window had been waiting to use.
std::vector<std::vector<tagXLSAVE>> tablesBeforeHold;

std::vector<ConversationPtr> XCnctP;

RECT BlockAt(int row, int col, const ItemData& shape) {
    return {col, row, col + std::max(shape.cols, 1) - 1, row + std::max(shape.rows, 1) - 1};
}

// While a link has no data every cell of a stored range makes a block of its own. Once the shape is known,
// single cells that fill it are one block again.
void MergeSingleBlocks(XLINK& link) {
    using Place = std::tuple<HWND, int, int>;
    std::set<Place> singles;
    for (const auto& [hwnd, cells] : link.hPush) {
        if (cells.left == cells.right && cells.top == cells.bottom)
            singles.emplace(hwnd, cells.top, cells.left);
    }
    while (link.data.values.size() > 1 && !singles.empty()) {
        const auto [hwnd, row, col] = singles.extract(singles.begin()).value();
        const XPUSH merged{hwnd, BlockAt(row, col, link.data)};
        const auto isMember = [&](const Place& place) {
            return std::get<HWND>(place) == merged.hShtW &&
                   IsCellInRect(merged.cells, std::get<1>(place), std::get<2>(place));
        };
        if (std::ranges::count_if(singles, isMember) + 1 != std::ssize(link.data.values)) continue;
        std::erase_if(singles, isMember);
        std::erase_if(link.hPush, [&](const XPUSH& block) {
            return isMember({block.hShtW, block.cells.top, block.cells.left});
        });
        link.hPush.push_back(merged);
    }
}

// Links and conversations go with their last block. They leave the tables before their servers are told.
template <typename Predicate>
int RemoveBlocks(Predicate doomed) {
    int removed = 0;
    for (const ConversationPtr& conversation : Conversations()) {
        std::vector<LinkPtr> emptied;
        std::erase_if(conversation->hLinks, [&](const LinkPtr& link) {
            const int count = static_cast<int>(std::erase_if(link->hPush, doomed));
            removed += count;
            if (count == 0 || !link->hPush.empty()) return false;
            emptied.push_back(link);
            return true;
        });
        const bool unused = !emptied.empty() && conversation->hLinks.empty();
        if (unused) std::erase(XCnctP, conversation);
        for (const LinkPtr& link : emptied) StopLink(*conversation, *link);
        if (unused) Disconnect(*conversation);
    }
    return removed;
}

// Documents written elsewhere cut their names to this length.
bool MatchesSavedName(std::string_view name, std::string_view saved) {
    constexpr size_t kCutLength = 63;
    return saved.size() == kCutLength ? StartsWithNoCase(name, saved) : EqualsNoCase(name, saved);
}

bool IsSavedAs(const XCNCT& conversation, const XLINK& link, const tagXLSAVE& saved) {
    return MatchesSavedName(link.item, saved.pItem) && MatchesSavedName(conversation.topic, saved.pTopic) &&
           MatchesSavedName(conversation.service, saved.pService);
}

}  // namespace

bool XLINK::Feeds(HWND hwnd) const {
    return std::ranges::find(hPush, hwnd, &XPUSH::hShtW) != hPush.end();
}

bool XLINK::FeedsOthersThan(HWND hwnd) const {
    return std::ranges::any_of(hPush, [&](const XPUSH& block) { return block.hShtW != hwnd; });
}

std::vector<ConversationPtr> Conversations() {
    return XCnctP;
}

bool HasConversations() {
    return !XCnctP.empty();
}

ConversationPtr ConversationFor(std::string_view service, std::string_view topic) {
    for (const ConversationPtr& known : XCnctP) {
        if (EqualsNoCase(known->service, service) && EqualsNoCase(known->topic, topic)) return known;
    }
    return XCnctP.emplace_back(std::make_shared<XCNCT>(XCNCT{std::string(service), std::string(topic)}));
}

LinkPtr LinkFor(XCNCT& conversation, std::string_view item) {
    for (const LinkPtr& known : conversation.hLinks) {
        if (EqualsNoCase(known->item, item)) return known;
    }
    return conversation.hLinks.emplace_back(std::make_shared<XLINK>(XLINK{std::string(item)}));
}

void SetLinkData(XLINK& link, ItemData data) {
    link.data = std::move(data);
    link.shown = false;
    if (!std::exchange(link.haveData, true)) MergeSingleBlocks(link);
}

RECT FedBlockFor(XLINK& link, HWND hwnd, int row, int col) {
    for (const XPUSH& block : link.hPush) {
        if (block.hShtW == hwnd && IsCellInRect(block.cells, row, col)) return block.cells;
    }
    return link.hPush.emplace_back(XPUSH{hwnd, BlockAt(row, col, link.data)}).cells;
}

void RestoreSavedData(HWND hwnd, const XCNCT& conversation, XLINK& link) {
    if (link.haveData) return;

    // A whole name beats one that may only be its beginning.
    const auto length = [](const tagXLSAVE& saved) {
        return saved.pService.size() + saved.pTopic.size() + saved.pItem.size();
    };
    const tagXLSAVE* best = nullptr;
    for (const tagXLSAVE& saved : GetSheetWindow(hwnd)->ExtLSave) {
        if (IsSavedAs(conversation, link, saved) && (!best || length(saved) > length(*best))) best = &saved;
    }
    if (best) SetLinkData(link, best->data);
}

int KillExtRef(HWND hwnd, int row, int col) {
    return RemoveBlocks([&](const XPUSH& block) {
        return block.hShtW == hwnd && block.cells.top == row && block.cells.left == col;
    });
}

void KillSheetLinks(HWND hwnd, SHEET* sheet) {
    if (!sheet) return;
    RemoveBlocks([&](const XPUSH& block) { return block.hShtW == hwnd; });
    ForEachCell(sheet, UsedArea(sheet), [](CELL* cell, int, int) { cell->attrib.links = {}; });
}

void KillAllLinks() {
    RemoveBlocks([](const XPUSH&) { return true; });
}

void LinkSheetExtLinks(HWND hwnd) {
    for (const ConversationPtr& conversation : XCnctP) {
        for (const LinkPtr& link : conversation->hLinks) {
            if (link->Feeds(hwnd)) conversation->tryCnct = link->tryLink = true;
        }
    }
}

void DropSheetExtLinks(HWND hwnd) {
    for (const ConversationPtr& conversation : Conversations()) {
        for (const LinkPtr& link : std::vector(conversation->hLinks)) {
            if (!link->FeedsOthersThan(hwnd)) StopLink(*conversation, *link);
        }
        if (std::ranges::none_of(conversation->hLinks, &XLINK::haveLink)) Disconnect(*conversation);
    }
}

std::vector<tagXLSAVE> MakeXLinkSave(HWND hwnd) {
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return {};
    std::vector<tagXLSAVE> table;
    std::vector<tagXLSAVE> unused = window->ExtLSave;
    for (const ConversationPtr& conversation : XCnctP) {
        for (const LinkPtr& link : conversation->hLinks) {
            if (!link->haveData || link->data.values.empty() || !link->Feeds(hwnd)) continue;
            table.push_back({conversation->service, conversation->topic, link->item, link->data});
            std::erase_if(unused,
                          [&](const tagXLSAVE& saved) { return IsSavedAs(*conversation, *link, saved); });
        }
    }
    table.insert(table.end(), unused.begin(), unused.end());
    return table;
}

void HoldExtValues(HWND hwnd) {
    SheetWindow* window = GetSheetWindow(hwnd);
    tablesBeforeHold.emplace_back();
    if (window) tablesBeforeHold.back() = std::exchange(window->ExtLSave, MakeXLinkSave(hwnd));
}

void ReleaseExtValues(HWND hwnd) {
    // A full pass meanwhile has used the values up.
    SheetWindow* window = GetSheetWindow(hwnd);
    if (window && !window->ExtLSave.empty()) window->ExtLSave = std::move(tablesBeforeHold.back());
    tablesBeforeHold.pop_back();
}
