// The names and control ids of the dialogs in resources/sheet.cpp.
#pragma once

constexpr char kCalcPrefsDialog[] = "PREFS_CALC";
constexpr int kIdAutomaticCalc = 823;
constexpr int kIdManualCalc = 824;
constexpr int kIdCalcBeforeSave = 825;
constexpr int kIdUpdateExtRefs = 826;
constexpr int kIdCircularCheck = 279;
constexpr int kIdReportTimeouts = 280;

constexpr char kTimeoutDialog[] = "ACTIMEOUT";
constexpr int kIdIgnoreTimeouts = 5;

constexpr char kInsertDialog[] = "INSERT";
constexpr char kDeleteDialog[] = "DELETE";
constexpr int kIdShiftAcross = 828;
constexpr int kIdShiftVertically = 829;

constexpr char kDefineNamesDialog[] = "DEF_NAMES";
constexpr char kPasteNameDialog[] = "PASTE_NAMES";
constexpr int kIdNameList = 1001;
constexpr int kIdNameText = 1111;
constexpr int kIdRefersTo = 1112;
constexpr int kIdAddName = 3;
constexpr int kIdDeleteName = 1052;
