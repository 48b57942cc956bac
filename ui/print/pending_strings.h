/*
 * Numbers the strings that printing shows, such as its repagination questions.
 */
#pragma once
constexpr int kStrPrintJob = 14, kStrCannotPrint = 15, kStrMustPage = 20, kStrPrinterChanged = 21,
              kStrSheetChangedSincePaged = 22, kStrNoFonts = 4102;
