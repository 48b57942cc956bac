// What an item of a document stands for.
#include "links/server/items.h"

#include <algorithm>
#include <cstdlib>

#include "engine/formula/tokens.h"
#include "engine/names.h"
#include "links/names.h"
#include "platform/text.h"

namespace {

std::optional<ItemAddress> IsNamedAddress(const SHEET* sheet, std::string_view& text) {
    const tagQKNAME* name = IsName(sheet, text);
    if (!name) return std::nullopt;
    // The name's type decides whether it is a range, not its size, so a range name over one cell
    // still counts as a range.
    return ItemAddress{NamedCells(*name), name->type == RefType::Range};
}

template <typename Reader>
std::optional<ItemAddress> ReadWhole(std::string_view item, Reader read) {
    // The reader shortens this function's own copy of the view, so it must run before the test for
    // a rest. The caller's item stays whole for the next reader.
    const std::optional<ItemAddress> address = read(item);
    return item.empty() ? address : std::nullopt;
}

}  // namespace

std::optional<CellItem> FindCellItem(const SHEET* sheet, std::string_view item) {
    std::optional<ItemAddress> address = ReadWhole(item, IsA1Addr);
    if (!address) address = ReadWhole(item, IsRCAddr);
    const bool isName = !address;
    if (isName)
        address = ReadWhole(item, [sheet](std::string_view& text) { return IsNamedAddress(sheet, text); });
    if (!address) return std::nullopt;

    // R1C1 corners may come reversed: "R5C3:R2C1" gives left 0, top 1, right 2 and bottom 4. Once
    // they are in order, two lower and two upper bounds cover all four sides.
    const auto [left, right] = std::minmax(address->cells.left, address->cells.right);
    const auto [top, bottom] = std::minmax(address->cells.top, address->cells.bottom);
    if (left < 0 || top < 0 || right >= kMaxCols || bottom >= kMaxRows) return std::nullopt;
    return CellItem{{left, top, right, bottom}, address->isRange, isName};
}

std::optional<int> FindGraphicItem(std::string_view item) {
    if (!StartsWithNoCase(item, kGraphicItemPrefix)) return std::nullopt;

    // What does not begin with a number names the first object.
    const std::string number(item.substr(kGraphicItemPrefix.size()));
    // "graphic_7" gives 7, and any negative number becomes -1. Clamping comes before the cast, so
    // a huge number cannot wrap round to some other slot.
    return static_cast<int>(std::clamp<long>(std::strtol(number.c_str(), nullptr, 10), -1, INT32_MAX));
}
