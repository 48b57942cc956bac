// The program's own DDE service: from a transaction to the document and the item that it is about.
#include "links/server/server.h"

#include "engine/busy.h"
#include "engine/entry.h"
#include "engine/host.h"
#include "engine/sheet_window.h"
#include "files/documents.h"
#include "links/links.h"
#include "links/server/advise_lists.h"
#include "links/server/pokes.h"
#include "links/server/requests.h"
#include "links/server/system_topic.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "ui/frame/app_objects.h"

namespace {

DdeAnswer Acknowledge(bool done) {
    // Success is an answer without bytes; only a missing answer means refusal.
    return done ? DdeAnswer(Bytes()) : std::nullopt;
}

// What only ends or feeds a loop is no reason to bring back a document that the user has closed.
HWND FindDocument(const DdeTransaction& transaction) {
    if (transaction.topic.empty()) return {};
    // A hurried transaction may use only what is at hand, so it finds a document that is already
    // open but never loads one.
    const bool mayOpen =
        !transaction.hurried && transaction.type != XTYP_ADVSTOP && transaction.type != XTYP_ADVREQ;
    HWND hwnd = AlreadyOpen(transaction.topic);
    if (!hwnd && mayOpen) hwnd = AddFile(transaction.topic, false, true);
    const SheetWindow* window = GetSheetWindow(hwnd);
    // A window that has no sheet, or is still loading, is treated as if the document were not
    // there.
    return window && window->sheet && !window->loading ? hwnd : HWND{};
}

// The edit pane shows what the current cell holds, except while the user is typing an entry there.
void ReloadEditPane(HWND hwnd, const CellItem& item) {
    SHEET* sheet = GetSheet(hwnd);
    // Only the active window's cell is in the pane. The modified flag tells that an entry is being
    // typed, which a reload would overwrite.
    if (hwnd != hwndActive || EditGetModify(hCellTextEdit)) return;
    if (IsCellInRect(item.cells, sheet->Hot.row, sheet->Hot.col)) HCelltoEC(hwnd, sheet);
}

bool Poke(const DdeTransaction& transaction, HWND hwnd, const CellItem& item) {
    // Held until the function returns, so it also covers the reload and the post. InitServerDDE
    // gives EngineBusy::Now to the DDE layer as its busy check.
    const EngineBusy busy;
    const COORD first{item.cells.left, item.cells.top};
    // Cell data is stored from the item's first cell on, whether or not the item is a range. Only
    // text makes the distinction, and a text range passes the whole item along.
    const bool stored = transaction.format != CF_TEXT ? PokeCellData(transaction.data, hwnd, first)
                        : item.isRange                ? PokeRangeText(transaction.data, hwnd, item)
                                                      : PokeCellText(transaction.data, hwnd, first);
    if (!stored) return false;
    ReloadEditPane(hwnd, item);
    // Posted only after the data is stored. A loop on the item is fed later by an XTYP_ADVREQ,
    // which comes back through ServerCallback and reads the new contents in Request.
    DdePostAdvise(transaction.topic, transaction.item);
    return true;
}

DdeAnswer Request(UINT format, const SHEET* sheet, const CellItem& item) {
    const COORD first{item.cells.left, item.cells.top};
    // ServeCells is reached with CF_TEXT or CF_QKCell alone, so whatever is not text here is cell
    // data.
    if (format == CF_TEXT)
        return item.isRange ? RequestRangeText(sheet, item) : RequestCellText(sheet, first);
    return item.isRange ? RequestRangeData(sheet, item) : RequestCellData(sheet, first);
}

DdeAnswer ServeCells(const DdeTransaction& transaction, HWND hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    // The item is looked up before the type is considered, so even an advise stop is refused when
    // its item cannot be found.
    const std::optional<CellItem> item = FindCellItem(sheet, transaction.item);
    if (!item) return std::nullopt;
    switch (transaction.type) {
        case XTYP_ADVSTART: return Acknowledge(LinkCell(transaction, true, sheet, *item));
        case XTYP_ADVSTOP: return Acknowledge(LinkCell(transaction, false, sheet, *item));
        case XTYP_POKE: return Acknowledge(Poke(transaction, hwnd, *item));
        // XTYP_REQUEST and XTYP_ADVREQ both end here, so a loop receives the same data as a plain
        // request. XTYP_CONNECT has been answered in DoCallback.
        default: return Request(transaction.format, sheet, *item);
    }
}

DdeAnswer ServeGraphic(const DdeTransaction& transaction, HWND hwnd) {
    SHEET* sheet = GetSheet(hwnd);
    const std::optional<int> gIndx = FindGraphicItem(transaction.item);
    if (!gIndx) return std::nullopt;
    switch (transaction.type) {
        case XTYP_ADVSTART: return Acknowledge(LinkGraphic(transaction, true, sheet, *gIndx));
        case XTYP_ADVSTOP: return Acknowledge(LinkGraphic(transaction, false, sheet, *gIndx));
        // A graph is only given out. The refusal needs its own case, or a poke would fall to the
        // default and be answered with a picture.
        case XTYP_POKE: return std::nullopt;
        default: return RequestGraphic(hwnd, sheet, *gIndx);
    }
}

// With `System` the service answers for itself; without, the topic is taken for the path of a document.
DdeAnswer DoCallback(const DdeTransaction& transaction, bool System) {
    // Comes first, so that "System" is never looked up or opened as a file.
    if (System) return AnswerSystemTopic(transaction);
    const HWND hwnd = FindDocument(transaction);
    if (!hwnd) return std::nullopt;
    // A connect is about the topic alone, so it is answered before the format and item are looked
    // at. By now FindDocument may have opened the document.
    if (transaction.type == XTYP_CONNECT) return Bytes();
    if (transaction.format == CF_TEXT || transaction.format == CF_QKCell)
        return ServeCells(transaction, hwnd);
    if (transaction.format == CF_METAFILEPICT) return ServeGraphic(transaction, hwnd);
    return std::nullopt;
}

}  // namespace

DdeAnswer ServerCallback(const DdeTransaction& transaction) {
    return DoCallback(transaction, EqualsNoCase(transaction.topic, kSystemTopic));
}

bool InitServerDDE() {
    DdeSetBusyCheck(EngineBusy::Now);
    // These formats are the ones that DoCallback tells apart. One that is missing here cannot be
    // asked for by other programs, and one that is missing there is refused.
    DdeRegisterService(kOwnService, {ServerCallback, DoWildConnect(), {CF_TEXT, CF_QKCell, CF_METAFILEPICT}});
    return true;
}

void UninitServerDDE() {
    DdeUnregisterService(kOwnService);
}
