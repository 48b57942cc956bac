// The ids of the string table.
#pragma once

// Documents and the gallery
constexpr int kStrCantOpen = 1;
constexpr int kStrCantRead = 2;
constexpr int kStrCantCreate = 3;
constexpr int kStrCantWrite = 4;
constexpr int kStrExtension = 6;
constexpr int kStrFilePattern = 7;
constexpr int kStrSaveChanges = 8;
constexpr int kStrSaveGallery = 11;
constexpr int kStrUntitled = 12;
constexpr int kStrAppName = 13;
constexpr int kStrCantReopen = 17;
constexpr int kStrTooOld = 18;
constexpr int kStrAccessViolation = 19;
constexpr int kStrFileFilters = 4098;

// Printing
constexpr int kStrPrintJob = 14;
constexpr int kStrCannotPrint = 15;
constexpr int kStrMustPage = 20;
constexpr int kStrPrinterChanged = 21;
constexpr int kStrSheetChangedSincePaged = 22;

// Fuzzy numbers
constexpr int kStrEndPointDelete = 500;
constexpr int kStrThreePoints = 501;
constexpr int kStrBadShape = 502;
constexpr int kStrBadLimits = 503;

// Links
constexpr int kStrStartApplication = 4096;
constexpr int kStrCantExecute = 4103;
constexpr int kStrDdeFailure = 4104;

// Sheets
constexpr int kStrGridLimit = 4100;
constexpr int kStrNoFontsAtStart = 4101;
constexpr int kStrNoFonts = 4102;
constexpr int kStrCopyShapes = 4105;
constexpr int kStrCutShapes = 4106;
