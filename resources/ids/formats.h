// The names and control ids of the dialogs in resources/formats.cpp.
#pragma once

// Names the dialogs that format cells and numbers their controls, so that the templates and the
// code behind the dialogs agree on them. A control reports to its own dialog, so an id has to be
// unique only within that dialog: 103 to 105 here are also command ids.
constexpr const char* kSizeDialog = "WD_HT";
constexpr int kSizeEdit = 103;
constexpr int kSizeLabel = 104;
constexpr int kSizeStandard = 105;

constexpr const char* kAlignDialog = "FMT_ALIGN";
// The ids run on from 801 to 809: first the horizontal choices, then the vertical ones, then
// clipping and wrapping.
constexpr int kAlignGeneral = 801;
constexpr int kAlignLeft = 802;
constexpr int kAlignCenter = 803;
constexpr int kAlignRight = 804;
constexpr int kAlignTop = 805;
constexpr int kAlignMiddle = 806;
constexpr int kAlignBottom = 807;
constexpr int kAlignClip = 808;
constexpr int kAlignWrap = 809;

// Leads from the number dialog to the date dialog, and back.
constexpr int kOtherFormatButton = 4;

constexpr const char* kNumberDialog = "FMT_NUMBER";
// The numbers continue after those of the alignment dialog, up to 822.
constexpr int kNumberGeneral = 810;
constexpr int kNumberInteger = 811;
constexpr int kNumberFixed = 812;
constexpr int kNumberScientific = 813;
constexpr int kNumberIdentifyFuzzy = 814;
constexpr int kNumberCurrency = 815;
constexpr int kNumberThousands = 816;
constexpr int kNumberParentheses = 817;
constexpr int kNumberPercent = 818;
constexpr int kNumberDigitsEdit = 819;
constexpr int kNumberDecimalsEdit = 820;
constexpr int kNumberDigitsLabel = 821;
constexpr int kNumberDecimalsLabel = 822;

constexpr const char* kDateTimeDialog = "FMT_DATETIME";
// The ids follow each other up to kDateSample, but not in groups: date parts stand on both sides
// of the time parts.
constexpr int kDateSlashes = 1062;
constexpr int kDateDashes = 1063;
constexpr int kDateWords = 1064;
constexpr int kDateShow = 1065;
constexpr int kTimeShow = 1066;
constexpr int kTimeHours = 1067;
constexpr int kTimeMinutes = 1068;
constexpr int kTimeSeconds = 1069;
constexpr int kTimeClock24 = 1070;
constexpr int kTimeShortMarker = 1071;
constexpr int kTimeDateFirst = 1072;
constexpr int kDateYear = 1073;
constexpr int kDateWeekday = 1074;
constexpr int kDateDay = 1075;
constexpr int kDateMonth = 1076;
constexpr int kDateShortYear = 1077;
constexpr int kDateShortMonth = 1078;
constexpr int kDateShortDay = 1079;
constexpr int kDateShortWeekday = 1080;
constexpr int kDateSample = 1081;
// Stands apart from the run that ends at 1081, so a loop over that run misses it.
constexpr int kDateIdentifyFuzzy = 1110;

constexpr const char* kBorderDialog = "FMT_BORDER";
// The outline comes first, then the four sides, counter-clockwise from the top.
constexpr int kBorderOutline = 872;
constexpr int kBorderTop = 873;
constexpr int kBorderLeft = 874;
constexpr int kBorderBottom = 875;
constexpr int kBorderRight = 876;
