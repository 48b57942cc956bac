// From a server's text or cell records to the values of a link.
#include "links/client/item_data.h"

#include <algorithm>

#include "engine/formula/tokens.h"
#include "engine/progress.h"
#include "links/clean_text.h"
#include "platform/clipboard.h"
#include "platform/text.h"
#include "ui/clipboard/cell_block.h"
#include "ui/frame/app_objects.h"

namespace {

constexpr size_t kMaxFieldLength = 255;

XDATA FieldValue(std::string_view field) {
    field = CleanText(field.substr(0, kMaxFieldLength));
    std::string_view rest = field;
    const std::optional<double> number = IsNumber(rest);
    if (number && rest.empty()) return {CellType::Number, *number, std::string(field)};
    return {CellType::Text, 0, std::string(field)};
}

// Takes one row off the text, or as much of it as shows that it is too long. A tab or a line end ends a field
// even when that is empty; the end of the text does not.
std::vector<XDATA> TakeRow(std::string_view& text) {
    std::vector<XDATA> row;
    while (!text.empty() && row.size() <= kMaxItemValues) {
        const size_t length = std::min(text.find_first_of("\t\r"), text.size());
        row.push_back(FieldValue(text.substr(0, length)));
        text.remove_prefix(length);
        const bool endsRow = text.starts_with('\r');
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
        if (endsRow) break;
    }
    return row;
}

std::optional<ItemData> ExtractText(std::string_view text, Progress& progress) {
    text = text.substr(0, text.find('\0'));
    ItemData data;
    std::vector<std::vector<XDATA>> rows;
    for (const size_t length = text.size(); !text.empty(); progress.Step(length - text.size(), length)) {
        data.cols = std::max(data.cols, static_cast<int>(rows.emplace_back(TakeRow(text)).size()));
        if (++data.rows * data.cols > kMaxItemValues) return std::nullopt;
    }
    for (std::vector<XDATA>& row : rows) {
        row.resize(data.cols);
        data.values.insert(data.values.end(), row.begin(), row.end());
    }
    return data;
}

XDATA CellValue(const CELL& cell) {
    if (cell.dType == CellType::Text || cell.dType == CellType::FormulaText) {
        const char* text = cell.dType == CellType::Text ? cell.TxH : cell.RsH;
        return {CellType::FormulaText, cell.value, std::string(TextOf(text))};
    }
    const auto points = PointsOf(IsCellFuzzy(&cell) ? cell.FzH : nullptr);
    if (points.empty()) return {CellType::FormulaNumber, cell.value};
    return {CellType::FormulaFuzzy, cell.value, std::nullopt, {points.begin(), points.end()}};
}

std::optional<ItemData> ExtractCells(ByteView bytes, Progress& progress) {
    ByteReader reader(bytes);
    const auto [rows, cols] = ReadRangeHeader(reader);
    if (!reader.Ok() || rows < 0 || cols < 0 || rows * cols > kMaxItemValues) return std::nullopt;
    ItemData data{rows, cols};
    for (int i = 0; i < rows * cols; ++i) {
        const ScopedCell cell = ReadCellBlock(reader);
        if (!cell) return std::nullopt;
        data.values.push_back(CellValue(*cell));
        progress.Step(i + 1, rows * cols);
    }
    return data;
}

}  // namespace

std::optional<ItemData> ExtractExtData(ByteView data, UINT wFmt) {
    Progress progress("UBlk");
    if (wFmt == CF_TEXT) return ExtractText(AsText(data), progress);
    return wFmt == CF_QKCell ? ExtractCells(data, progress) : std::nullopt;
}
