// The names and control ids of the dialogs in resources/prefs.cpp.
#pragma once

constexpr const char* kLogicPrefsDialog = "PREFS_LOGIC";
constexpr int kWordsTrueFalse = 880;
constexpr int kWordsYesNo = 881;
constexpr int kWordsOneZero = 882;
constexpr int kEqualCentroids = 883;
constexpr int kEqualPoints = 884;
constexpr int kLimitPercent = 885;
constexpr int kLimitAbsolute = 892;
constexpr int kLimitValueEdit = 886;
constexpr int kLimitBeliefEdit = 301;
constexpr int kGreaterCentroids = 887;
constexpr int kGreaterLimits = 888;
constexpr int kGreaterWholly = 889;
constexpr int kLessCentroids = 893;
constexpr int kLessLimits = 894;
constexpr int kLessWholly = 895;

// Its shapes are those of resources/ids/views.h.
constexpr const char* kFuzzifyPrefsDialog = "PREFS_FUZZIFY";

// The controls for the spread on one side of a value.
struct SpreadIds {
    int numberEdit, percent, absolute;
    int dateEdit, minute, hour, day, month, year;
};
constexpr SpreadIds kLowSpread{1083, 1085, 1086, 1089, 1092, 1095, 1097, 1098, 1096};
constexpr SpreadIds kHighSpread{1084, 1087, 1088, 1090, 1100, 1101, 1103, 1104, 1102};

constexpr const char* kFunctionPrefsDialog = "PREFS_FUNCT";
constexpr int kClockPeriodic = 1114;
constexpr int kClockOnChange = 1120;
constexpr int kClockSecondsEdit = 1121;

constexpr const char* kGeneralPrefsDialog = "PREFS_GEN";
constexpr int kFlagColourFrame = 535;
constexpr int kFlagColourSwatch = 536;
constexpr int kDefaultFontButton = 1142;
constexpr int kCurrencyEdit = 1143;
constexpr int kDecimalEdit = 1146;
constexpr int kThousandsEdit = 1147;
constexpr int kPositiveSample = 1149;
constexpr int kNegativeSample = 1150;
constexpr int kPositiveList = 1151;
constexpr int kNegativeList = 1152;
constexpr int kSystemDefaultsButton = 1153;

constexpr const char* kNewDirectoryDialog = "NEW_DIRECTORY";
constexpr int kNewDirectoryEdit = 1057;
