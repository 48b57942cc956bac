// "Form a Fuzzy Number" and "Fuzzy Number Gallery".
#include "graphs/views/fuzzy_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/host.h"
#include "engine/text/number_text.h"
#include "graphs/views/number_field.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "resources/ids/views.h"

namespace {

// Runs two dialogs that turn typed limits into a fuzzy number inside the caller's FuzzyEntry. The
// first takes minimum, best and maximum and writes them back to the entry; the second takes a
// shape and two limits and builds from them directly, leaving the entry's own limits and shape as
// they were. Input passes from NumberField through the range and shape checks to the builder, and
// a failure at one step leaves the dialog open. The id of the button that ended the dialog goes
// back to the caller.
constexpr const char* kBadLow = "Invalid minimum value specified";
constexpr const char* kBadHigh = "Invalid maximum value specified";

// The result is false in every case, so a check can end in `|| Warn(...)` and refuse with its
// message in one expression.
bool Warn(HWND hDlg, int id) {
    MPError(hDlg, MB_ICONEXCLAMATION, id);
    return false;
}

// The width must be finite as well as positive: -1e308 and 1e308 are in order, but their
// difference overflows to infinity. `Best` is not looked at.
bool CheckGalleryLimits(HWND hDlg, const FuzzyLimits& limits) {
    return (limits.Min < limits.Max && std::isfinite(limits.Max - limits.Min)) || Warn(hDlg, kStrBadLimits);
}

// A document can prefer a shape that does not exist.
bool CheckShape(HWND hDlg, FuzzyShape shape) {
    return std::ranges::count(kShapeChoices, shape, &ShapeChoice::shape) > 0 || Warn(hDlg, kStrBadShape);
}

struct FuzzifyDialog {
    FuzzyEntry& entry;
    NumberField low{kFuzzifyLowEdit, CheckNumber};
    NumberField best{kFuzzifyBestEdit, CheckNumber};
    NumberField high{kFuzzifyHighEdit, CheckNumber};
};

void ShowLimits(HWND hDlg, FuzzifyDialog& dialog) {
    const FuzzyEntry& entry = dialog.entry;
    const auto show = [&](NumberField& field, double value) {
        // A field skipped here remembers no value, so if it is left empty, Read refuses it instead
        // of returning 0.
        if (!entry.Blank && std::isfinite(value)) field.Show(hDlg, value, FormatValue(value, entry.format));
    };
    show(dialog.low, entry.limits.Min);
    show(dialog.best, entry.limits.Best);
    show(dialog.high, entry.limits.Max);
    FocusDlgItem(hDlg, kFuzzifyLowEdit);
}

bool ReadLimits(HWND hDlg, FuzzifyDialog& dialog) {
    const auto Min = dialog.low.Read(hDlg, kBadLow);
    // Each field is read only if the one before it was accepted, so the user gets one warning at a
    // time.
    const auto Best = Min ? dialog.best.Read(hDlg, "Invalid best value specified") : std::nullopt;
    const auto Max = Best ? dialog.high.Read(hDlg, kBadHigh) : std::nullopt;
    if (!Max) return false;
    // Equal values pass, so 3, 3, 3 is in order, while 2, 5, 4 is refused because 5 exceeds 4.
    if (*Min > *Best || *Best > *Max) {
        RefuseField(hDlg, kFuzzifyLowEdit, "Nonsensical values specified");
        return false;
    }
    FuzzyEntry& entry = dialog.entry;
    entry.limits = {*Min, *Best, *Max};
    // Only the asymmetric triangle gets by without a positive width. The limits are already stored
    // in the entry even if this check fails.
    return entry.shape == FuzzyShape::AsymmetricTriangle || CheckGalleryLimits(hDlg, entry.limits);
}

// True when the button ends the dialog.
bool OnFuzzifyButton(HWND hDlg, FuzzifyDialog& dialog, int id) {
    FuzzyEntry& entry = dialog.entry;
    switch (id) {
        case IDCANCEL: return true;
        case kGalleryButton: return ReadLimits(hDlg, dialog);
        case IDOK:
        case kAdjustButton:
            // The order matters: ReadLimits fills `entry.limits`, which BuildFuzzy then uses.
            return ReadLimits(hDlg, dialog) && CheckShape(hDlg, entry.shape) &&
                   BuildFuzzy(entry.gFzCre.Place(), entry.limits, entry.shape);
        default: return false;
    }
}

bool FuzzifyProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    FuzzifyDialog& dialog = DialogState<FuzzifyDialog>(hDlg);
    if (message == WM_INITDIALOG) ShowLimits(hDlg, dialog);
    // A button click has notification code 0 in the high word, so `wParam` equals the bare id.
    // Notifications from the edit fields carry a code there and match no case.
    if (message == WM_COMMAND && OnFuzzifyButton(hDlg, dialog, wParam)) EndDialog(hDlg, wParam);
    return message == WM_COMMAND;
}

struct GalleryDialog {
    FuzzyEntry& entry;
    NumberField low{kGalleryLowEdit, ParseDouble};
    NumberField high{kGalleryHighEdit, ParseDouble};
};

void ShowGallery(HWND hDlg, GalleryDialog& dialog) {
    const FuzzyLimits& limits = dialog.entry.limits;
    // %g keeps six significant digits, but the field remembers the exact value: 1.23456789 shows
    // as 1.23457 and, if untouched, is read back in full.
    dialog.low.Show(hDlg, limits.Min, Sprintf("%g", limits.Min));
    dialog.high.Show(hDlg, limits.Max, Sprintf("%g", limits.Max));
    for (const ShapeChoice& choice : kGalleryShapes) {
        CheckDlgButton(hDlg, choice.Id(), choice.shape == dialog.entry.shape);
    }
    FocusDlgItem(hDlg, kGalleryLowEdit);
}

bool BuildFromGallery(HWND hDlg, GalleryDialog& dialog) {
    const auto choice = std::ranges::find_if(
        kGalleryShapes, [&](const ShapeChoice& shape) { return IsDlgButtonChecked(hDlg, shape.Id()); });
    // No button is checked at the start when the entry's shape is not in the gallery.
    if (choice == kGalleryShapes.end()) return Warn(hDlg, kStrBadShape);
    const auto Min = dialog.low.Read(hDlg, kBadLow);
    const auto Max = Min ? dialog.high.Read(hDlg, kBadHigh) : std::nullopt;
    return Max && CheckGalleryLimits(hDlg, {.Min = *Min, .Max = *Max}) &&
           FzGallery(dialog.entry.gFzCre.Place(), *Min, *Max, choice->shape);
}

bool GalleryProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    GalleryDialog& dialog = DialogState<GalleryDialog>(hDlg);
    if (message == WM_INITDIALOG) ShowGallery(hDlg, dialog);
    if (message != WM_COMMAND) return false;
    const bool accepts = wParam == IDOK || wParam == kAdjustButton;
    if (wParam == IDCANCEL || (accepts && BuildFromGallery(hDlg, dialog))) EndDialog(hDlg, wParam);
    return true;
}

}  // namespace

int RunFuzzifyDialog(HWND owner, FuzzyEntry& entry) {
    FuzzifyDialog dialog{entry};
    return RunDialog(kFuzzifyDialog, owner, FuzzifyProc, dialog);
}

int RunGalleryDialog(HWND owner, FuzzyEntry& entry) {
    GalleryDialog dialog{entry};
    return RunDialog(kShapeGalleryDialog, owner, GalleryProc, dialog);
}
