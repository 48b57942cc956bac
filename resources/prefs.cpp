// The preference dialogs.
#include "resources/ids/prefs.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"
#include "resources/shape_row.h"

namespace {

using enum ControlKind;

DialogTemplate LogicDialog() {
    return {
        kLogicPrefsDialog,
        "Logical Value Preferences",
        310,
        222,
        {
            {GroupBox, kNoId, "Logical Value Terms", {7, 4, 88, 54}, WS_GROUP},
            {AutoRadioButton, kWordsTrueFalse, R"("T" / "F")", {13, 18, 70, 10}},
            {AutoRadioButton, kWordsYesNo, R"("Y" / "N")", {13, 30, 70, 10}},
            {AutoRadioButton, kWordsOneZero, R"("1" / "0")", {13, 42, 70, 10}},
            {GroupBox, kNoId, "Equals Limits", {101, 4, 150, 54}, WS_GROUP},
            {Label, kNoId, "Value:", {107, 22, 27, 9}},
            {Edit, kLimitValueEdit, "", {135, 20, 46, 13}},
            {Label, kNoId, "Belief:", {107, 39, 27, 9}},
            {Edit, kLimitBeliefEdit, "", {135, 37, 46, 13}},
            {AutoRadioButton, kLimitPercent, "Percentage", {188, 22, 59, 10}, WS_GROUP},
            {AutoRadioButton, kLimitAbsolute, "Absolute", {188, 38, 59, 10}},
            {GroupBox, kNoId, "A equals B means:", {7, 62, 296, 42}, WS_GROUP},
            {AutoRadioButton,
             kEqualCentroids,
             R"(Centroid of A equals centroid of B to within "Equals Limits")",
             {13, 76, 286, 10}},
            {AutoRadioButton,
             kEqualPoints,
             R"(All points of A equal corresponding points of B to within "Equals Limits")",
             {13, 88, 286, 10}},
            {GroupBox, kNoId, "A greater than B means:", {7, 108, 296, 52}, WS_GROUP},
            {AutoRadioButton,
             kGreaterCentroids,
             "Centroid of A greater than centroid of B",
             {13, 121, 286, 10}},
            {AutoRadioButton,
             kGreaterLimits,
             "Upper limit of A is greater than upper limit of B",
             {13, 133, 286, 10}},
            {AutoRadioButton,
             kGreaterWholly,
             "Lower limit of A is greater than upper limit of B",
             {13, 145, 286, 10}},
            {GroupBox, kNoId, "A less than B means:", {7, 164, 296, 52}, WS_GROUP},
            {AutoRadioButton, kLessCentroids, "Centroid of A less than centroid of B", {13, 177, 286, 10}},
            {AutoRadioButton,
             kLessLimits,
             "Lower limit of A is less than lower limit of B",
             {13, 189, 286, 10}},
            {AutoRadioButton,
             kLessWholly,
             "Upper limit of A is less than lower limit of B",
             {13, 201, 286, 10}},
            {DefPushButton, IDOK, "Ok", {258, 8, 45, 14}, WS_GROUP},
            {PushButton, IDCANCEL, "Cancel", {258, 26, 45, 14}},
        }};
}

using Controls = std::vector<ControlTemplate>;

Controls NumberSpread(const char* label, const SpreadIds& ids, int y) {
    return {
        {Label, kNoId, label, {13, y + 2, 90, 9}, WS_GROUP},
        {Edit, ids.numberEdit, "", {105, y, 42, 13}},
        {AutoRadioButton, ids.percent, "Percent", {154, y + 2, 52, 10}, WS_GROUP},
        {AutoRadioButton, ids.absolute, "Absolute", {214, y + 2, 52, 10}},
    };
}

Controls DateSpread(const char* label, const SpreadIds& ids, int y) {
    return {
        {Label, kNoId, label, {13, y + 2, 90, 9}, WS_GROUP},
        {Edit, ids.dateEdit, "", {105, y, 42, 13}},
        {AutoRadioButton, ids.minute, "min", {154, y + 2, 30, 10}, WS_GROUP},
        {AutoRadioButton, ids.hour, "hr", {186, y + 2, 26, 10}},
        {AutoRadioButton, ids.day, "day", {214, y + 2, 30, 10}},
        {AutoRadioButton, ids.month, "mo", {246, y + 2, 28, 10}},
        {AutoRadioButton, ids.year, "yr", {276, y + 2, 24, 10}},
    };
}

DialogTemplate FuzzifyDialog() {
    constexpr const char* kLow = "Subtract for Low Limit";
    constexpr const char* kHigh = "Add for High Limit";
    const Controls parts[] = {
        {{GroupBox, kNoId, R"("standard" numbers)", {7, 56, 296, 50}, WS_GROUP}},
        NumberSpread(kLow, kLowSpread, 70),
        NumberSpread(kHigh, kHighSpread, 87),
        {{GroupBox, kNoId, "dates / times", {7, 110, 296, 50}, WS_GROUP}},
        DateSpread(kLow, kLowSpread, 124),
        DateSpread(kHigh, kHighSpread, 141),
        {{DefPushButton, IDOK, "Ok", {106, 167, 45, 14}, WS_GROUP},
         {PushButton, IDCANCEL, "Cancel", {159, 167, 45, 14}}},
    };
    DialogTemplate dialog{kFuzzifyPrefsDialog, "Fuzzification Preferences", 310, 188};
    for (const Controls& part : parts)
        dialog.controls.insert(dialog.controls.end(), part.begin(), part.end());
    return WithShapeRow(dialog, kShapeChoices);
}

DialogTemplate FunctionDialog() {
    return {kFunctionPrefsDialog,
            "Function Preferences",
            210,
            60,
            {
                {GroupBox, kNoId, R"(Update "clock" functions)", {7, 4, 144, 49}, WS_GROUP},
                {AutoRadioButton, kClockPeriodic, "once each", {13, 20, 56, 10}},
                {AutoRadioButton, kClockOnChange, "when sheet changes", {13, 36, 110, 10}},
                {Edit, kClockSecondsEdit, "", {71, 18, 32, 13}, WS_GROUP},
                {Label, kNoId, "seconds", {107, 20, 38, 9}},
                {DefPushButton, IDOK, "OK", {158, 8, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {158, 26, 45, 14}},
            }};
}

DialogTemplate GeneralDialog() {
    return {kGeneralPrefsDialog,
            "General Preferences",
            211,
            168,
            {
                {GroupBox, kNoId, "Currency", {7, 4, 116, 66}},
                {Label, kNoId, "Symbol", {13, 19, 48, 9}},
                {Edit, kCurrencyEdit, "", {63, 17, 54, 13}},
                {Label, kNoId, "+ Alignment", {13, 36, 48, 9}},
                {ComboBox, kPositiveList, "", {63, 34, 54, 13}},
                {Label, kNoId, "- Alignment", {13, 53, 48, 9}},
                {ComboBox, kNegativeList, "", {63, 51, 54, 13}},
                {GroupBox, kNoId, "Separators", {128, 4, 76, 49}},
                {Label, kNoId, "Decimal", {134, 19, 44, 9}},
                {Edit, kDecimalEdit, "", {180, 17, 18, 13}},
                {Label, kNoId, "Thousands", {134, 36, 44, 9}},
                {Edit, kThousandsEdit, "", {180, 34, 18, 13}},
                {PushButton, kSystemDefaultsButton, "Windows Defaults", {128, 56, 76, 14}},
                {Label, kNoId, "Samples:", {13, 78, 38, 9}},
                {Label, kPositiveSample, "", {52, 78, 71, 9}, SS_RIGHT | SS_NOPREFIX},
                {Label, kNegativeSample, "", {52, 90, 71, 9}, SS_RIGHT | SS_NOPREFIX},
                {PushButton, kDefaultFontButton, "Default Font", {7, 114, 62, 14}},
                {Label, kNoId, "Fuzzy Value Flag Color", {78, 117, 96, 9}, SS_RIGHT},
                {Frame, kFlagColourFrame, "", {180, 113, 24, 16}},
                {DefPushButton, IDOK, "Ok", {56, 147, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {110, 147, 45, 14}},
            }};
}

DialogTemplate NewDirectoryDialog() {
    return {kNewDirectoryDialog,
            " Create New Directory",
            220,
            52,
            {
                {Label, kNoId, "Path:", {7, 10, 22, 9}},
                {Edit, kNewDirectoryEdit, "", {31, 8, 182, 13}},
                {PushButton, IDOK, "Create", {61, 31, 45, 14}},
                {DefPushButton, IDCANCEL, "Done", {114, 31, 45, 14}},
            }};
}

}  // namespace

ResourceSet PrefsResources() {
    return {
        .dialogs = {LogicDialog(), FuzzifyDialog(), FunctionDialog(), GeneralDialog(), NewDirectoryDialog()}};
}
