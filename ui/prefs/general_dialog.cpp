// "General Preferences": the currency, the separators, the default font and the colour of the fuzzy flag.
#include "ui/prefs/general_dialog.h"

#include <span>

#include "engine/font_list.h"
#include "fuzzy/controls/colctrl.h"
#include "platform/common_dialogs.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ids/prefs.h"
#include "ui/prefs/general_prefs.h"
#include "ui/prefs/intl_defaults.h"

namespace {

// In a pattern, "$" stands for the symbol and "1" for the number.
struct Placement {
    // The number stored in the preferences. It is not the position in the list: "-1$" has code 5
    // but index 3.
    int code;
    std::string_view pattern;
};

// Ties a list control and its sample field to the table that fills the list.
struct PlacementList {
    int id, sampleId;
    std::span<const Placement> placements;
};

constexpr Placement kPositivePlacements[] = {{0, "$1"}, {1, "1$"}, {2, "$ 1"}, {3, "1 $"}};
// Codes 0 and 4 have no entry here. A preference with such a code leaves the list without a
// selection, and Accept then asks for one.
constexpr Placement kNegativePlacements[] = {{1, "-$1"}, {2, "$-1"},  {3, "$1-"},  {5, "-1$"},  {6, "1-$"},
                                             {7, "1$-"}, {8, "-1 $"}, {9, "-$ 1"}, {10, "1 $-"}};
constexpr PlacementList kPositive{kPositiveList, kPositiveSample, kPositivePlacements};
constexpr PlacementList kNegative{kNegativeList, kNegativeSample, kNegativePlacements};

// With the pattern "-$1", the symbol "EUR" and the number "1,234.56", the result is
// "-EUR1,234.56". Inserted text is not scanned again, so a symbol may itself contain "$" or "1".
std::string Expand(std::string_view pattern, std::string_view symbol, std::string_view number) {
    std::string text;
    // The loop variable is a reference because the one-character view points at it.
    for (const char& c : pattern) text += c == '$' ? symbol : c == '1' ? number : std::string_view(&c, 1);
    return text;
}

// Cuts a long entry down for display only. Accept reads the whole field and refuses one that is
// too long.
std::string FieldStart(HWND hDlg, int id, size_t length) {
    return GetDlgItemText(hDlg, id).substr(0, length);
}

// Takes the list index as the table index. This holds because FillList adds the entries in table
// order; a sorting list control would break it.
const Placement* Selection(HWND hDlg, const PlacementList& list) {
    const int index = ListGetCurSel(GetDlgItem(hDlg, list.id));
    return index == LB_ERR ? nullptr : &list.placements[index];
}

int SelectedCode(HWND hDlg, const PlacementList& list) {
    const Placement* placement = Selection(hDlg, list);
    return placement ? placement->code : LB_ERR;
}

// Empties the list, so a caller that wants to keep the selection must read its code beforehand. A
// code that is not in the table leaves nothing selected.
void FillList(HWND hDlg, const PlacementList& list, int code) {
    const std::string symbol = FieldStart(hDlg, kCurrencyEdit, kMaxCurrSym);
    const HWND combo = GetDlgItem(hDlg, list.id);
    int selected = LB_ERR;
    ListResetContent(combo);
    for (const Placement& placement : list.placements) {
        // Without the "?", an empty symbol would make "$1" and "1$" both read "1".
        const int index = ListAddString(combo, Expand(placement.pattern, symbol.empty() ? "?" : symbol, "1"));
        if (placement.code == code) selected = index;
    }
    ListSetCurSel(combo, selected);
}

void PrefsGenSample(HWND hDlg) {
    const std::string symbol = FieldStart(hDlg, kCurrencyEdit, kMaxCurrSym);
    // With "," and "." this gives "1,234.56"; an empty separator is simply left out.
    const std::string number =
        "1" + FieldStart(hDlg, kThousandsEdit, 1) + "234" + FieldStart(hDlg, kDecimalEdit, 1) + "56";
    // One missing selection blanks both samples, and it also keeps the null pointer from being
    // used below.
    const bool complete = Selection(hDlg, kPositive) && Selection(hDlg, kNegative);
    for (const PlacementList& list : {kPositive, kNegative}) {
        SetDlgItemText(hDlg, list.sampleId,
                       complete ? Expand(Selection(hDlg, list)->pattern, symbol, number) : "");
    }
}

void PrefsGenLists(HWND hDlg, int positiveCode, int negativeCode) {
    FillList(hDlg, kPositive, positiveCode);
    FillList(hDlg, kNegative, negativeCode);
    PrefsGenSample(hDlg);
}

// The currency field must be filled before the lists, since FillList reads the symbol from the
// control and not from `choice`.
void ShowNumberFields(HWND hDlg, const GeneralChoice& choice) {
    SetDlgItemText(hDlg, kCurrencyEdit, choice.CurrSym);
    SetDlgItemText(hDlg, kDecimalEdit, choice.DecSep);
    SetDlgItemText(hDlg, kThousandsEdit, choice.ThouSep);
    PrefsGenLists(hDlg, choice.CurrSymPos, choice.CurrSymNeg);
}

// Changes only the controls. The stored values stay until Accept reads the fields, and the font
// and the flag colour are not reset.
void ShowSystemDefaults(HWND hDlg) {
    const IntlSettings intl = DefaultIntlSettings();
    ShowNumberFields(hDlg,
                     {intl.sCurrency, intl.iCurrency, intl.iNegCurr, {intl.sDecimal}, {intl.sThousand}});
}

void ChooseDefaultFont(HWND hDlg, GeneralChoice& choice) {
    // Starts from the font picked last, so reopening the font dialog continues from there.
    const std::optional<LOGFONT> font = ChooseFont(hDlg, choice.tmpLogFont);
    if (!font) return;
    choice.tmpLogFont = PlainFace(*font);
    choice.DfFontChanged = true;
}

// Empty when the field holds a character that the program's code page lacks, which an edit makes a "?".
std::string FieldText(HWND hDlg, int id) {
    const std::string text = GetDlgItemText(hDlg, id);
    // A "?" that the user typed is refused in the same way, as Accept then finds the field empty.
    return text.find('?') == std::string::npos ? text : "";
}

void Accept(HWND hDlg, GeneralChoice& choice) {
    // The references name the members of `choice`, which are overwritten before anything is
    // checked. Rejected values can thus remain in it, but SetGeneralPrefs reads it only after OK.
    const std::string& symbol = choice.CurrSym = FieldText(hDlg, kCurrencyEdit);
    const std::string& decimal = choice.DecSep = FieldText(hDlg, kDecimalEdit);
    const std::string& thousands = choice.ThouSep = FieldText(hDlg, kThousandsEdit);
    choice.CurrSymPos = SelectedCode(hDlg, kPositive);
    choice.CurrSymNeg = SelectedCode(hDlg, kNegative);
    choice.FzVFColor =
        static_cast<COLORREF>(SendDlgItemMessage(hDlg, kFlagColourSwatch, WM_COMMAND, kSwatchGet, 0));
    // Every condition is worked out before the first message. That is why decimal[0] is read even
    // from an empty string, where it is the null character and no digit.
    const struct {
        bool wrong;
        int id;
        const char* message;
    } checks[] = {
        {symbol.empty() || symbol.size() > kMaxCurrSym, kCurrencyEdit,
         "The currency symbol must have from 1 to 7 characters."},
        {choice.CurrSymPos == LB_ERR, kPositiveList, "Please select a positive value alignment code."},
        {choice.CurrSymNeg == LB_ERR, kNegativeList, "Please select a negative value alignment code."},
        {decimal.size() != 1, kDecimalEdit, "A single character decimal separator is required."},
        {IsDigit(decimal[0]), kDecimalEdit, "Decimal separators may not be numbers."},
        {thousands.size() != 1, kThousandsEdit, "A single character thousands separator is required."},
        {IsDigit(thousands[0]), kThousandsEdit, "Thousands separators may not be numbers."},
        {decimal == thousands, kThousandsEdit,
         "Decimal and thousands separators must be different characters."},
    };
    // Order matters, as only the first failure is reported. Two empty separators are also equal,
    // but the user is told of the missing decimal separator first.
    for (const auto& check : checks) {
        if (!check.wrong) continue;
        MessageBox(hDlg, check.message, "Warning", MB_ICONEXCLAMATION);
        // The dialog stays open with the focus on the field to correct.
        return FocusDlgItem(hDlg, check.id);
    }
    EndDialog(hDlg, IDOK);
}

void OnCommand(HWND hDlg, GeneralChoice& choice, int id, int notification) {
    switch (id) {
        case kCurrencyEdit:
            // The symbol is part of every list entry, so the lists are refilled as it is typed.
            // Both codes are read as arguments, before the lists are emptied, and so the
            // selections survive.
            if (notification == EN_CHANGE)
                PrefsGenLists(hDlg, SelectedCode(hDlg, kPositive), SelectedCode(hDlg, kNegative));
            return;
        case kDecimalEdit:
        case kThousandsEdit:
        case kPositiveList:
        // No list depends on the separators, so the samples alone are redrawn, whatever the
        // notification.
        case kNegativeList: return PrefsGenSample(hDlg);
        case kDefaultFontButton: return ChooseDefaultFont(hDlg, choice);
        case kSystemDefaultsButton: return ShowSystemDefaults(hDlg);
        case IDOK: return Accept(hDlg, choice);
        case IDCANCEL: return EndDialog(hDlg, IDCANCEL);
    }
}

bool PrefsGenProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    GeneralChoice& choice = DialogState<GeneralChoice>(hDlg);
    switch (message) {
        case WM_INITDIALOG:
            ShowNumberFields(hDlg, choice);
            NewColCtrl(hDlg, kFlagColourFrame, kFlagColourSwatch, choice.FzVFColor);
            return true;
        case WM_COMMAND: OnCommand(hDlg, choice, wParam, NotificationCode(lParam)); return true;
        default: return false;
    }
}

}  // namespace

// Edits `choice` in place; unless the result is true, its contents are not to be used.
bool RunGeneralDialog(HWND owner, GeneralChoice& choice) {
    return RunDialog(kGeneralPrefsDialog, owner, PrefsGenProc, choice) == IDOK;
}
