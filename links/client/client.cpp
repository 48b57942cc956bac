// The client behind external references: it gives formulas their values, and evaluates them again when a
// server sends new ones.
#include "engine/busy.h"
#include "engine/changes.h"
#include "engine/host.h"
#include "engine/progress.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "links/client/connection.h"
#include "links/client/item_data.h"
#include "links/links.h"
#include "platform/message_box.h"
#include "platform/rect.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kClientService = "Tarvo_Client";

void FetchIfDue(XCNCT& conversation, XLINK& link) {
    if (conversation.tryCnct) MakeExtCnct(conversation);
    if (conversation.hConv && link.tryLink) MakeExtLink(conversation, link);
}

// When an item shrinks, many cells lose their values at once.
void ReportBadOffset() {
    static unsigned reportedIn = 0;
    if (std::exchange(reportedIn, EngineBusy::Stretch()) == EngineBusy::Stretch()) return;
    MessageBox({}, "Bad data list offset", "Client", MB_ICONHAND);
}

// `block` is relative to the cell that asks.
std::optional<ExtValue> Deliver(const XLINK& link, const RECT& block) {
    const int row = -block.top;
    const int col = -block.left;
    if (row >= link.data.rows || col >= link.data.cols) {
        ReportBadOffset();
        return std::nullopt;
    }
    const XDATA& value = link.data.values[row * link.data.cols + col];
    ScopedFuzNum number;
    if (!value.hFz.empty() && Failed(SetFuzPoints(value.hFz, number.Place()))) return std::nullopt;
    char* text = value.hTx ? ChkCopyText(*value.hTx, "GetExtValue \t text") : nullptr;
    if (value.hTx && !text) return std::nullopt;
    return ExtValue{link.haveData, value.dType, value.val,    text,       number.Release(),
                    block.top,     block.left,  block.bottom, block.right};
}

void EvaluateBlock(const XPUSH& block, Progress& progress) {
    SheetWindow* window = GetSheetWindow(block.hShtW);
    if (!window || !window->sheet || window->linksHeld) return;
    window->linkDataTaken = true;
    window->flags.Set(SheetFlag::ClockPassWanted);
    ForEachCell(window->sheet, block.cells, [&](CELL*, int row, int col) {
        progress.Step(row - block.cells.top, block.cells.bottom - block.cells.top + 1);
        QuickCalcCell(block.hShtW, window->sheet, row, col);
    });
    // Cells that changed and went out again may be following themselves round links. The calculation timer
    // must see that even where nothing is queued, as in manual calculation, or such a loop never ends.
    if (const SheetWindow* after = GetSheetWindow(block.hShtW); after && after->advisesPosted) {
        StartCalcTimer(block.hShtW);
    }
}

// Data that changes nothing goes no further, so that documents that follow each other come to rest.
void UpdateExtValue(XLINK& link, ByteView bytes) {
    const EngineBusy busy;
    std::optional<ItemData> data = ExtractExtData(bytes, link.fmt);
    if (!data || (link.shown && *data == link.data)) return;
    SetLinkData(link, std::move(*data));
    if (!link.haveLink) return;
    link.shown = true;
    Progress progress("XUpd");
    for (const XPUSH& block : std::vector(link.hPush)) EvaluateBlock(block, progress);
}

void ClientCallback(HCONV hConv, std::string_view item, UINT wFmt, ByteView data) {
    for (const ConversationPtr& conversation : Conversations()) {
        if (conversation->hConv != hConv) continue;
        for (const LinkPtr& link : std::vector(conversation->hLinks)) {
            if (link->fmt == wFmt && EqualsNoCase(link->item, item)) return UpdateExtValue(*link, data);
        }
    }
}

}  // namespace

bool InitClientDDE() {
    DdeInitializeClient(ClientCallback);
    DdeRegisterService(kClientService, {});
    return true;
}

void UninitClientDDE() {
    DdeUnregisterService(kClientService);
    DdeUninitializeClient();
}

std::optional<ExtValue> GetExtValue(HWND hwnd, const ExtRefNames& names, int rdst, int cdst) {
    const EngineBusy busy;
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (!window) return std::nullopt;

    const ConversationPtr conversation = ConversationFor(names.service, names.topic);
    const LinkPtr link = LinkFor(*conversation, names.item);
    if (window->flags.Any(SheetFlag::UpdateExtRefs)) {
        FetchIfDue(*conversation, *link);
    } else {
        RestoreSavedData(hwnd, *conversation, *link);
    }
    return Deliver(*link, OffsetRect(FedBlockFor(*link, hwnd, rdst, cdst), -cdst, -rdst));
}
