// Text whose fields end at commas or tabs. There is no quoting, and blank lines make no rows.
#include <algorithm>

#include "engine/progress.h"
#include "files/import/import.h"
#include "files/import/import_target.h"

namespace {

bool ImportFields(ImportTarget& target, std::string_view text) {
    Progress progress("Load TEXT");
    int row = 0, col = 0;
    for (size_t start = 0; start < text.size();) {
        // Without a further delimiter `find_first_of` gives npos, which the minimum turns into the
        // end of the text.
        const size_t end = std::min(text.find_first_of(",\t\r\n", start), text.size());
        if (!target.TextToCell(row, col, text.substr(start, end - start))) return false;
        if (end < text.size() && (text[end] == ',' || text[end] == '\t')) {
            // The count stops one past the last column, so a very long line cannot run it up
            // further.
            col = std::min(col + 1, kMaxCols);
            start = end + 1;
        } else {
            col = 0;
            row = std::min(row + 1, kMaxRows);
            // A run of line ends is skipped in one step: "a\r\n\r\nb" puts b in row 1. At the end
            // of the text this gives npos, which ends the loop.
            start = text.find_first_not_of("\r\n", end);
        }
        progress.Step(end, text.size());
    }
    return true;
}

}  // namespace

bool LoadTEXT(HWND hwnd, const NativePath& pName, bool Quiet) {
    if (!GetSheet(hwnd)) return false;
    ImportTarget target(hwnd, pName, Quiet);
    const std::optional<std::string> text = target.Read();
    if (!text) return false;
    // Comes before the first cell is entered, but only once the file has been read.
    target.SetManualCalculation(SheetFlag::UpdateExtRefs);
    if (!ImportFields(target, *text)) return false;
    target.Finish();
    return true;
}
