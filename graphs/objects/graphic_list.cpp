// The slots and the drawing order of a sheet's objects.
#include "graphs/objects/graphic_list.h"

#include <algorithm>
#include <utility>

#include "fuzzy/chk_array.h"

namespace {

// Keeps two arrays for a sheet: slots that own the objects, and an order of slot numbers with the
// topmost first. A slot number stays valid while others come and go.
std::optional<int> FindInOrder(const SHEET* sheet, int gIndx) {
    const auto order = ArraySpan(sheet->GrfDrH, sheet->nGrfDr);
    const auto entry = std::ranges::find(order, gIndx, &tagGRFDRW::draw);
    if (entry == order.end()) return std::nullopt;
    return static_cast<int>(entry - order.begin());
}

}  // namespace

int AppendGraph(SHEET* sheet, GRAPHIC* graphic) {
    const auto slots = ArraySpan(sheet->GrfLH, sheet->nGrf);
    // Without a free slot the search ends at nGrf, one past the last.
    const int slot = static_cast<int>(std::ranges::find(slots, nullptr) - slots.begin());
    // Both arrays get their room before the object is stored, so a failure leaves nothing to undo.
    if (!ReserveArray(sheet->GrfLH, slot + 1, "AppendGraph \t SheetP->GrfLH") ||
        !AppendToArray(sheet->GrfDrH, sheet->nGrfDr, {.draw = slot}, "AppendGraph \t SheetP->GrfDrH"))
        return -1;
    sheet->GrfLH[slot] = graphic;
    sheet->nGrf = std::max(sheet->nGrf, slot + 1);
    return slot;
}

bool RemoveGraph(SHEET* sheet, int gIndx) {
    if (!sheet->GrfLH || gIndx < 0 || gIndx >= sheet->nGrf) return false;
    // Unbinding reads the graph's lines, so it comes before the object is destroyed.
    UnbindGraph(sheet, gIndx);
    sheet->GrfLH[gIndx] = KillGraphic(sheet->GrfLH[gIndx]);
    if (const auto entry = FindInOrder(sheet, gIndx)) RemoveFromArray(sheet->GrfDrH, sheet->nGrfDr, *entry);
    return true;
}

void ReplaceGraph(SHEET* sheet, int gIndx, GRAPHIC* graphic) {
    UnbindGraph(sheet, gIndx);
    GRAPHIC* old = std::exchange(sheet->GrfLH[gIndx], graphic);
    // Taken out of the old object, so that KillGraphic does not find them there.
    graphic->nSLk = std::exchange(old->nSLk, 0);
    graphic->SLkH = std::exchange(old->SLkH, nullptr);
    KillGraphic(old);
    BindGraph(sheet, gIndx);
}

void MoveGraphToEnd(SHEET* sheet, int gIndx, bool toTop) {
    const auto position = FindInOrder(sheet, gIndx);
    if (!position) return;
    // Rotating a single entry keeps the others in order: moving 2 to the top turns 3, 1, 2 into 2,
    // 3, 1.
    tagGRFDRW* entry = sheet->GrfDrH + *position;
    if (toTop)
        std::rotate(sheet->GrfDrH, entry, entry + 1);
    else
        std::rotate(entry, entry + 1, sheet->GrfDrH + sheet->nGrfDr);
}
