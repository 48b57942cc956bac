// The dialogs for a sheet's logical values, fuzzification and clock functions. They work on a copy.
#include "ui/prefs/sheet_prefs.h"

#include <cmath>
#include <cstdint>

#include "engine/host.h"
#include "engine/recalc.h"
#include "engine/sheet_window.h"
#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ids/commands.h"
#include "resources/ids/prefs.h"
#include "resources/ids/views.h"

namespace {

constexpr const char* kBadValue = "Invalid Value Specified";

// A dialog lists its fields once, and that list either fills the controls or reads them back.
class Exchange {
public:
    // Show never refuses a field, while Read may stop at the first one it cannot accept.
    enum Direction { Show, Read };

    Exchange(HWND hDlg, Direction direction) : hDlg_(hDlg), direction_(direction) {}

    // A group without a selected button leaves its field alone.
    template <typename Value>
    void Radio(Value& field, int id, Value value) const {
        if (direction_ == Show) CheckDlgButton(hDlg_, id, field == value);
        if (direction_ == Read && IsDlgButtonChecked(hDlg_, id)) field = value;
    }

    // False, after the warning, when the text is no number. A text that was not touched keeps all the digits.
    bool Number(double& field, int id, const char* warning) const {
        // The field is formatted the same way in both directions, so in Read a text equal to
        // `shown` means that it was left alone. A stored 0.12345678 appears as 0.123457;
        // untouched, it stays 0.12345678, where parsing the text would cut it to 0.123457.
        const std::string shown = Sprintf("%-6g", field);
        if (direction_ == Show) SetDlgItemText(hDlg_, id, shown);
        const std::string text = GetDlgItemText(hDlg_, id);
        const std::optional<double> value = ParseDouble(text);
        if (value && text != shown) field = *value;
        return Require(value.has_value(), id, warning);
    }

    // Show must succeed whatever the stored value is: the field lists join their numbers with &&,
    // and a false there would leave the later controls unfilled.
    bool Require(bool condition, int id, const char* warning) const {
        if (condition || direction_ == Show) return true;
        RefuseField(hDlg_, id, warning);
        return false;
    }

private:
    HWND hDlg_;
    Direction direction_;
};

// The radio groups are read before the two numbers, so a refused number leaves the new choices in
// `prefs`. That is only the dialog's working copy, which SetPrefs drops unless the dialog ends
// with IDOK.
bool ExchangeLogic(const Exchange& exchange, QKPREF& prefs) {
    exchange.Radio(prefs.term, kWordsTrueFalse, LogicalWords::TrueFalse);
    exchange.Radio(prefs.term, kWordsYesNo, LogicalWords::YesNo);
    exchange.Radio(prefs.term, kWordsOneZero, LogicalWords::OneZero);
    exchange.Radio(prefs.eq_lim, kLimitPercent, Tolerance::Percent);
    exchange.Radio(prefs.eq_lim, kLimitAbsolute, Tolerance::Absolute);
    exchange.Radio(prefs.eq_is, kEqualCentroids, EqualRule::Centroids);
    exchange.Radio(prefs.eq_is, kEqualPoints, EqualRule::AllPoints);
    exchange.Radio(prefs.gt_is, kGreaterCentroids, OrderRule::Centroids);
    exchange.Radio(prefs.gt_is, kGreaterLimits, OrderRule::Limits);
    exchange.Radio(prefs.gt_is, kGreaterWholly, OrderRule::Wholly);
    exchange.Radio(prefs.lt_is, kLessCentroids, OrderRule::Centroids);
    exchange.Radio(prefs.lt_is, kLessLimits, OrderRule::Limits);
    exchange.Radio(prefs.lt_is, kLessWholly, OrderRule::Wholly);
    return exchange.Number(prefs.v_eq, kLimitValueEdit, "Invalid Value Equal Limit Specified") &&
           exchange.Number(prefs.m_eq, kLimitBeliefEdit, "Invalid Belife Equal Limit Specified");
}

bool ExchangeNumberSpread(const Exchange& exchange, const SpreadIds& ids, double& amount, SpreadType& type) {
    exchange.Radio(type, ids.percent, SpreadType::Percent);
    exchange.Radio(type, ids.absolute, SpreadType::Absolute);
    return exchange.Number(amount, ids.numberEdit, kBadValue);
}

bool ExchangeDateSpread(const Exchange& exchange, const SpreadIds& ids, double& amount, DateUnit& unit,
                        const char* notWhole) {
    exchange.Radio(unit, ids.minute, DateUnit::Minute);
    exchange.Radio(unit, ids.hour, DateUnit::Hour);
    exchange.Radio(unit, ids.day, DateUnit::Day);
    exchange.Radio(unit, ids.month, DateUnit::Month);
    exchange.Radio(unit, ids.year, DateUnit::Year);
    if (!exchange.Number(amount, ids.dateEdit, kBadValue)) return false;
    // The range is that of a signed 16-bit integer, -32768 to 32767. 1.5 fails the trunc test and
    // 40000 the upper bound, with the same warning. The field is tested, not the text, so a
    // fraction that was already stored is refused on OK even if untouched.
    const bool isWhole = amount == std::trunc(amount) && amount >= INT16_MIN && amount <= INT16_MAX;
    return exchange.Require(isWhole, ids.dateEdit, notWhole);
}

bool ExchangeFuzzify(const Exchange& exchange, QKPREF& prefs) {
    for (const ShapeChoice& choice : kShapeChoices) exchange.Radio(prefs.fz_shape, choice.Id(), choice.shape);
    // The chain stops at the first refused field, so one press of OK gives at most one warning.
    return ExchangeNumberSpread(exchange, kLowSpread, prefs.sn_lo, prefs.sn_type_lo) &&
           ExchangeNumberSpread(exchange, kHighSpread, prefs.sn_hi, prefs.sn_type_hi) &&
           ExchangeDateSpread(exchange, kLowSpread, prefs.dt_lo, prefs.dt_unit_lo,
                              "Date/Time Low Limit Must Be A Whole Number") &&
           ExchangeDateSpread(exchange, kHighSpread, prefs.dt_hi, prefs.dt_unit_hi,
                              "Date/Time High Limit Must Be A Whole Number");
}

template <bool (*exchangeFields)(const Exchange&, QKPREF&)>
bool ExchangeProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    QKPREF& gPrefs = DialogState<QKPREF>(hDlg);
    if (message == WM_INITDIALOG) return exchangeFields({hDlg, Exchange::Show}, gPrefs);
    if (message != WM_COMMAND) return false;
    // Cancel closes without reading. OK closes only when the whole list was accepted; otherwise
    // the dialog stays open, and the next OK reads the list again from the start.
    if (wParam == IDCANCEL || (wParam == IDOK && exchangeFields({hDlg, Exchange::Read}, gPrefs))) {
        EndDialog(hDlg, wParam);
    }
    return true;
}

constexpr DLGPROC PrefsLogicProc = ExchangeProc<ExchangeLogic>;
constexpr DLGPROC PrefsFuzzifyProc = ExchangeProc<ExchangeFuzzify>;

// A negative SecPerTick means updating on change instead of by time. The seconds box then holds
// 10, disabled, ready for a switch to periodic. A stored 0 is shown as 1, the least that
// AcceptClock takes.
void ShowClock(HWND hDlg, int SecPerTick) {
    constexpr int kSuggestedSeconds = 10;
    const bool periodic = SecPerTick >= 0;
    CheckDlgButton(hDlg, periodic ? kClockPeriodic : kClockOnChange, BST_CHECKED);
    SetDlgItemInt(hDlg, kClockSecondsEdit, periodic ? std::max(SecPerTick, 1) : kSuggestedSeconds);
    EnableDlgItem(hDlg, kClockSecondsEdit, periodic);
}

void AcceptClock(HWND hDlg, QKPREF& gPrefs) {
    constexpr int kMostSeconds = 3600;
    if (IsDlgButtonChecked(hDlg, kClockPeriodic)) {
        // An entry that yields no integer becomes 0 and fails the range check, as 3601 does.
        // SecPerTick is written only after the check, and a refusal returns before EndDialog, so
        // the dialog stays open.
        const int seconds = GetDlgItemInt(hDlg, kClockSecondsEdit).value_or(0);
        if (seconds < 1 || seconds > kMostSeconds) return RefuseField(hDlg, kClockSecondsEdit, kBadValue);
        gPrefs.SecPerTick = seconds;
    } else if (IsDlgButtonChecked(hDlg, kClockOnChange)) {
        gPrefs.SecPerTick = kRefreshOnChange;
    } else {
        return RefuseField(hDlg, kClockPeriodic, "Invalid Update Selection");
    }
    EndDialog(hDlg, IDOK);
}

bool PrefsFunctProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    QKPREF& gPrefs = DialogState<QKPREF>(hDlg);
    if (message == WM_INITDIALOG) ShowClock(hDlg, gPrefs.SecPerTick);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    switch (wParam) {
        case kClockPeriodic:
        case kClockOnChange: EnableDlgItem(hDlg, kClockSecondsEdit, wParam == kClockPeriodic); break;
        case IDOK: AcceptClock(hDlg, gPrefs); break;
        case IDCANCEL: EndDialog(hDlg, IDCANCEL); break;
    }
    return true;
}

int RunPrefsDialog(HWND hwnd, WPARAM command, QKPREF& gPrefs) {
    switch (command) {
        case kCmdPrefsLogic: return RunDialog(kLogicPrefsDialog, hwnd, PrefsLogicProc, gPrefs);
        case kCmdPrefsFuzzify: return RunDialog(kFuzzifyPrefsDialog, hwnd, PrefsFuzzifyProc, gPrefs);
        case kCmdPrefsFunctions: return RunDialog(kFunctionPrefsDialog, hwnd, PrefsFunctProc, gPrefs);
        // An unknown command counts as a cancel, so SetPrefs changes nothing.
        default: MessageBeep(); return IDCANCEL;
    }
}

}  // namespace

void SetPrefs(HWND hwnd, WPARAM wParam) {
    if (!GetSheet(hwnd)) return;
    QKPREF gPrefs = PrefsOf(GetSheet(hwnd));
    if (RunPrefsDialog(hwnd, wParam, gPrefs) != IDOK) return;

    // The undo step is taken before the preferences change. The sheet is then looked up afresh, so
    // no pointer is kept across the dialog or that call.
    SetUndo(hwnd, "Preferences", false, false);
    SHEET* sheet = GetSheet(hwnd);
    // A sheet without a preferences block gets one at the first accepted dialog, and later ones
    // overwrite it.
    if (!sheet->Prefs) sheet->Prefs = ChkNew<QKPREF>("SetPrefs \t SheetP->Prefs");
    if (sheet->Prefs) *sheet->Prefs = gPrefs;
    SheetChanged(hwnd);
    // The logical settings decide how values compare, so results already on the sheet may change.
    if (wParam == kCmdPrefsLogic) CalcAll(hwnd, true, false);
}
