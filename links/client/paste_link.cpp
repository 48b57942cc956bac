// The "Link" clipboard format, which is a service, a topic and an item, and the Paste Link command.
#include <algorithm>

#include "engine/cell_text.h"
#include "engine/entry.h"
#include "engine/formula/tokens.h"
#include "engine/names.h"
#include "engine/range_checks.h"
#include "engine/selection.h"
#include "engine/sheet_window.h"
#include "fuzzy/chk_array.h"
#include "links/links.h"
#include "links/names.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/rect.h"
#include "platform/text.h"
#include "platform/window.h"
#include "ui/frame/app_objects.h"
#include "ui/host.h"

namespace {

// None unless the data holds three texts that a reference can quote. They point into the data.
std::optional<ExtRefNames> ReadLinkData(ByteView linkData) {
    ByteReader reader(linkData);
    const ExtRefNames link{reader.Text(), reader.Text(), reader.Text()};
    if (reader.Ok() && CanBeQuoted(link.service) && CanBeQuoted(link.topic) && CanBeQuoted(link.item))
        return link;
    return std::nullopt;
}

// In columns and rows; none unless the item is an A1 address or range.
std::optional<SIZE> ItemShape(std::string_view item) {
    std::string_view rest = item;
    if (const auto range = IsCellRange(rest); range && rest.empty()) {
        return SIZE{range->last.col - range->first.col + 1, range->last.row - range->first.row + 1};
    }
    return IsCellAddr(item) && item.empty() ? std::optional(SIZE{1, 1}) : std::nullopt;
}

std::nullopt_t Refuse(const char* message) {
    MessageBox(hwndActive, message, "Paste Link", MB_ICONEXCLAMATION);
    return std::nullopt;
}

// None, after a message, when the item does not fit the selection.
std::optional<RECT> TargetBlock(const SHEET* sheet, const SeleLimits& limits, SIZE shape) {
    const bool fits =
        limits.IsOneCell() || (limits.IsBlock() && SIZE{limits.ColCount(), limits.RowCount()} == shape);
    if (!fits) return Refuse("Selection does not match link dimensions.");
    const RECT target{limits.col1, limits.row1, std::min(limits.col1 + shape.cx, kMaxCols) - 1,
                      std::min(limits.row1 + shape.cy, kMaxRows) - 1};
    if (CutsLockedRange(sheet, target)) {
        return Refuse(
            "The specified link would overwrite part of an externally linked range which may not be changed "
            "independently!");
    }
    return target;
}

// The step must hold every cell that the link fills. Only the server knows how many a name stands for.
void RecordUndo(HWND hwnd, SHEET* sheet, const RECT& target, bool shapeKnown) {
    const ScopedValue anchor(sheet->TLSele, {target.left, target.top});
    const ScopedValue corner(sheet->BRSele, {target.right, target.bottom});
    SetUndo(hwnd, "Link", !shapeKnown, false);
}

// The last name of exactly these cells, else their address.
std::string ItemOfCells(const SHEET* sheet, const SeleLimits& limits) {
    const bool oneCell = limits.row1 == limits.row2 && limits.col1 == limits.col2;
    std::string item = CellAddr(limits.row1, limits.col1);
    if (!oneCell) item += ":" + CellAddr(limits.row2, limits.col2);
    for (const tagQKNAME& entry : ArraySpan(sheet->NamesP, sheet->nNames)) {
        if (NamedCells(entry) == limits.Cells() && (entry.type == RefType::Cell) == oneCell)
            item = TextOf(entry.name);
    }
    return item;
}

}  // namespace

bool PasteLink(SHEET* sheet, ByteView linkData) {
    const std::optional<ExtRefNames> link = ReadLinkData(linkData);
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!link || !limits) return false;
    const std::optional<SIZE> shape = ItemShape(link->item);
    const std::optional<RECT> target = TargetBlock(sheet, *limits, shape.value_or(SIZE{1, 1}));
    if (!target) return false;

    const HWND hwnd = hwndActive;
    RecordUndo(hwnd, sheet, *target, shape.has_value());
    UnlockRangesIn(hwnd, sheet, *target);
    const CELL* cell = EnterCellText(hwnd, sheet, target->top, target->left, "=" + WriteExtRef(*link));
    HCelltoEC(hwnd, sheet);
    InvalidateWindow(hwnd, true);
    UpdateWindow(hwnd);
    return cell != nullptr;
}

void PasteLinkFormula() {
    const Bytes linkData = GetClipboardData(CF_Link).value_or(Bytes());
    if (const std::optional<ExtRefNames> link = ReadLinkData(linkData)) InsertIntoFormula(WriteExtRef(*link));
}

Bytes GetLinkString(HWND hwnd, const SHEET* sheet) {
    const SheetWindow* window = GetSheetWindow(hwnd);
    if (!sheet || !window || window->flags.Any(SheetFlag::Untitled)) return {};
    const std::optional<int> gIndx = GetSeleGraphic(sheet);
    const std::optional<SeleLimits> limits = GetSeleLimits(sheet);
    if (!gIndx && !limits) return {};

    ByteWriter data;
    data.Text(kOwnService);
    data.Text(GetWindowText(hwnd));
    data.Text(gIndx ? std::string(kGraphicItemPrefix) + std::to_string(*gIndx) : ItemOfCells(sheet, *limits));
    data.Zeros(2);
    return data.Release();
}
