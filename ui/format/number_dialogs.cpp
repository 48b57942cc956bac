// "Number Format" and "Date/Time Format".
#include "ui/format/number_dialogs.h"

#include "engine/host.h"
#include "engine/text/date_text.h"
#include "platform/text.h"
#include "resources/ids/formats.h"
#include "ui/format/bit_buttons.h"

namespace {

constexpr BitButton<NumFmt> kNumberStyles[] = {{kNumberGeneral, NumFmt::General},
                                               {kNumberInteger, NumFmt::Integer},
                                               {kNumberFixed, NumFmt::Fixed},
                                               {kNumberScientific, NumFmt::Scientific}};
constexpr BitButton<NumFmt> kNumberBoxes[] = {{kNumberIdentifyFuzzy, NumFmt::IdentifyFuzzy},
                                              {kNumberPercent, NumFmt::Percent},
                                              {kNumberCurrency, NumFmt::Currency},
                                              {kNumberThousands, NumFmt::Thousands},
                                              {kNumberParentheses, NumFmt::Parentheses}};

constexpr BitButton<DateFmt> kDateStyles[] = {
    {kDateSlashes, DateFmt::Slashes}, {kDateDashes, DateFmt::Dashes}, {kDateWords, DateFmt::Words}};
// OnDateButton recognizes these boxes by the range from kDateShow to kDateShortWeekday, so all of
// their ids must lie within it.
constexpr BitButton<DateFmt> kDateBoxes[] = {{kDateShow, DateFmt::Show},
                                             {kDateYear, DateFmt::Year},
                                             {kDateMonth, DateFmt::Month},
                                             {kDateDay, DateFmt::Day},
                                             {kDateWeekday, DateFmt::Weekday},
                                             {kDateShortMonth, DateFmt::ShortMonth},
                                             {kDateShortDay, DateFmt::ShortDay},
                                             {kDateShortYear, DateFmt::ShortYear},
                                             {kDateShortWeekday, DateFmt::ShortWeekday}};
constexpr BitButton<TimeFmt> kTimeBoxes[] = {
    {kTimeShow, TimeFmt::Show},          {kTimeHours, TimeFmt::Hours},
    {kTimeMinutes, TimeFmt::Minutes},    {kTimeSeconds, TimeFmt::Seconds},
    {kTimeClock24, TimeFmt::Clock24},    {kTimeShortMarker, TimeFmt::ShortMarker},
    {kTimeDateFirst, TimeFmt::DateFirst}};
// The same bit has a box in both dialogs, each with its own id, and both are kept in `numfmt`.
constexpr BitButton<NumFmt> kDateNumberBoxes[] = {{kDateIdentifyFuzzy, NumFmt::IdentifyFuzzy}};

constexpr int kMostDigits = 9;

// Gives the bit to every format, or takes it from all.
void ForceBit(TriMasks<NumFmt>& masks, NumFmt bit, bool on) {
    // Writing both masks settles a bit on which the cells differed, so no format keeps its own.
    masks.set.Set(bit, on);
    masks.clear.Set(bit, !on);
}

// General uses the digit count, Fixed and Scientific the decimals, and Integer neither. When the
// cells differ in style no button is selected, and both counts are disabled.
void EnableCounts(HWND hDlg) {
    const bool digits = IsDlgButtonChecked(hDlg, kNumberGeneral);
    const bool decimals =
        IsDlgButtonChecked(hDlg, kNumberFixed) || IsDlgButtonChecked(hDlg, kNumberScientific);
    for (const int id : {kNumberDigitsEdit, kNumberDigitsLabel}) EnableDlgItem(hDlg, id, digits);
    for (const int id : {kNumberDecimalsEdit, kNumberDecimalsLabel}) EnableDlgItem(hDlg, id, decimals);
}

void ShowNumberFormat(HWND hDlg, const NumberChoice& choice) {
    // These two captions are filled in each time the dialog opens, so they show the current
    // symbols: with "$" the first reads Display '$'.
    SetDlgItemText(hDlg, kNumberCurrency, Sprintf("Display '%s'", CurrSym.c_str()));
    SetDlgItemText(hDlg, kNumberThousands, Sprintf("'%s' Separators", ThouSep.c_str()));
    ShowRadios(hDlg, kNumberStyles, choice.numfmt);
    ShowBoxes(hDlg, kNumberBoxes, choice.numfmt);
    // A mixed count is negative, so its field stays empty, and ReadCount turns the empty field
    // back into a mixed count.
    if (choice.newsig > 0) SetDlgItemInt(hDlg, kNumberDigitsEdit, choice.newsig);
    if (choice.newdec > 0) SetDlgItemInt(hDlg, kNumberDecimalsEdit, choice.newdec);
    // The enabled state follows the selected style, so the radio buttons have to be shown first.
    EnableCounts(hDlg);
}

// Anything but an unsigned number leaves the count as it is. None, after the warning, for one out of range.
std::optional<std::int8_t> ReadCount(HWND hDlg, int id, int least, const char* warning) {
    // An empty field gives kMixedCount and is accepted. A count of 12 is refused, being above 9. A
    // 0 is refused for the digits, where `least` is 1, but accepted for the decimals.
    const int count = GetDlgItemInt(hDlg, id).value_or(kMixedCount);
    if (count < 0) return kMixedCount;
    if (count >= least && count <= kMostDigits) return static_cast<std::int8_t>(count);
    RefuseField(hDlg, id, warning);
    return std::nullopt;
}

void AcceptNumberFormat(HWND hDlg, NumberChoice& choice) {
    // Both counts are checked before anything is stored, so a refused field leaves the choice
    // untouched and the dialog open.
    const auto digits = ReadCount(hDlg, kNumberDigitsEdit, 1, "Invalid significant digits count specified");
    if (!digits) return;
    const auto decimals = ReadCount(hDlg, kNumberDecimalsEdit, 0, "Invalid decimal places count specified");
    if (!decimals) return;
    choice.newsig = *digits;
    choice.newdec = *decimals;
    // The masks start empty so that a style group without a selected button leaves each cell its
    // own style, while the boxes replace whatever was known before.
    choice.numfmt = {};
    ReadRadios(hDlg, kNumberStyles, choice.numfmt);
    ReadBoxes(hDlg, kNumberBoxes, choice.numfmt);
    // An accepted number format stops the cells from being dates. Their date and time fields are
    // not cleared by this.
    ForceBit(choice.numfmt, NumFmt::DateTime, false);
    EndDialog(hDlg, IDOK);
}

bool SNumFmtProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    NumberChoice& choice = DialogState<NumberChoice>(hDlg);
    if (message == WM_INITDIALOG) ShowNumberFormat(hDlg, choice);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    switch (wParam) {
        case IDOK: AcceptNumberFormat(hDlg, choice); break;
        case IDCANCEL:
        // Switching to the other dialog reads no fields, so what was entered here is dropped.
        case kOtherFormatButton: EndDialog(hDlg, wParam); break;
        // Any other notification ends up here, including those of the edit fields. That does no
        // harm, as EnableCounts only looks at the buttons.
        default: EnableCounts(hDlg); break;
    }
    return true;
}

void ShowSample(HWND hDlg, const NumberChoice& choice) {
    constexpr double kSampleSerial = 34328.63;
    // The choice is applied to the default format, so a bit on which the cells differ shows in the
    // sample as the default has it.
    const NMATTR format = choice.Apply(NumberGroup(DfAttr));
    SetDlgItemText(hDlg, kDateSample, NumberToDateTime(kSampleSerial, format.datfmt, format.timfmt));
}

void ShowDateFormat(HWND hDlg, const NumberChoice& choice) {
    ShowRadios(hDlg, kDateStyles, choice.datfmt);
    ShowBoxes(hDlg, kDateBoxes, choice.datfmt);
    ShowBoxes(hDlg, kTimeBoxes, choice.timfmt);
    ShowBoxes(hDlg, kDateNumberBoxes, choice.numfmt);
    ShowSample(hDlg, choice);
}

void GetDtTmSettings(HWND hDlg, NumberChoice& choice) {
    // Both masks are built afresh from the buttons. `numfmt` is left alone, since its one box here
    // is read only on OK.
    choice.datfmt = {};
    choice.timfmt = {};
    ReadRadios(hDlg, kDateStyles, choice.datfmt);
    ReadBoxes(hDlg, kDateBoxes, choice.datfmt);
    ReadBoxes(hDlg, kTimeBoxes, choice.timfmt);
}

// The boxes of the date and the time can open mixed, but a click only ticks or clears them.
void OnDateButton(HWND hDlg, NumberChoice& choice, int id) {
    if (id >= kDateShow && id <= kDateShortWeekday) {
        // A mixed or cleared box becomes ticked, and a ticked one cleared, so a click never brings
        // the mixed state back.
        CheckDlgButton(hDlg, id, IsDlgButtonChecked(hDlg, id) != BST_CHECKED);
    } else if (id >= kDateSlashes && id <= kDateWords) {
        // The weekday boxes can be used only with the style in words.
        for (const int box : {kDateWeekday, kDateShortWeekday}) EnableDlgItem(hDlg, box, id == kDateWords);
    }
    // The settings go into the choice at every click, not just on OK, because the sample is drawn
    // from it. Cancel needs no restoring here, as the callers discard the choice when
    // RunNumberDialogs answers false.
    GetDtTmSettings(hDlg, choice);
    ShowSample(hDlg, choice);
}

void AcceptDateFormat(HWND hDlg, NumberChoice& choice) {
    GetDtTmSettings(hDlg, choice);
    // At least one of the two Show boxes must be ticked, or the cells would have nothing to
    // display. The refusal keeps the dialog open.
    if (!choice.datfmt.set.Any(DateFmt::Show) && !choice.timfmt.set.Any(TimeFmt::Show)) {
        return RefuseField(hDlg, kDateShow, "No time/date would be displayed");
    }
    ReadBoxes(hDlg, kDateNumberBoxes, choice.numfmt);
    // This has to make the bit certain even where only some of the cells were dates, so that all
    // of them become dates.
    ForceBit(choice.numfmt, NumFmt::DateTime, true);
    EndDialog(hDlg, IDOK);
}

bool SDtTmFmtProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    NumberChoice& choice = DialogState<NumberChoice>(hDlg);
    if (message == WM_INITDIALOG) ShowDateFormat(hDlg, choice);
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    switch (wParam) {
        case IDOK: AcceptDateFormat(hDlg, choice); break;
        case IDCANCEL:
        case kOtherFormatButton: EndDialog(hDlg, wParam); break;
        default: OnDateButton(hDlg, choice, wParam); break;
    }
    return true;
}

}  // namespace

NumberChoice NumberChoice::Of(const NMATTR& format) {
    // Each pair is the bits that are set and the bits that are clear. From a single format every
    // bit is known: with Fixed and Percent, those two are in the first mask and all others in the
    // second.
    return {{format.numfmt, ~format.numfmt},
            {format.datfmt, ~format.datfmt},
            {format.timfmt, ~format.timfmt},
            format.numsig,
            format.numdec};
}

void NumberChoice::Survey(const NMATTR& format) {
    numfmt.Survey(format.numfmt);
    datfmt.Survey(format.datfmt);
    timfmt.Survey(format.timfmt);
    // A count once mixed stays mixed, since no valid count equals the negative kMixedCount. Digits
    // of 5, 5, 7 and 5 give 5, 5, mixed and mixed.
    if (newsig != format.numsig) newsig = kMixedCount;
    if (newdec != format.numdec) newdec = kMixedCount;
}

NMATTR NumberChoice::Apply(NMATTR format) const {
    // Zero is a real number of decimals but not of significant digits, hence the two different
    // tests. With mixed digits and 0 decimals, a format of 5 digits and 2 decimals becomes 5 and
    // 0.
    return {numfmt.Apply(format.numfmt), newsig > 0 ? newsig : format.numsig,
            newdec >= 0 ? newdec : format.numdec, timfmt.Apply(format.timfmt), datfmt.Apply(format.datfmt)};
}

bool RunNumberDialogs(HWND owner, NumberChoice& choice) {
    // The date dialog opens first only if all the cells are dates, and a mixed selection starts
    // with the numbers. The other-format button swaps the dialogs as often as it is pressed, with
    // one choice carried between them, until OK or Cancel ends the loop.
    for (bool dates = choice.numfmt.set.Any(NumFmt::DateTime);; dates = !dates) {
        const int button = dates ? RunDialog(kDateTimeDialog, owner, SDtTmFmtProc, choice)
                                 : RunDialog(kNumberDialog, owner, SNumFmtProc, choice);
        if (button != kOtherFormatButton) return button == IDOK;
    }
}
