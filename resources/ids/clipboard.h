// The names and control ids of the dialogs in resources/clipboard.cpp.
#pragma once

constexpr char kPasteSpecialDialog[] = "PASTE_SPECIAL";
constexpr int kIdPasteAll = 868;
constexpr int kIdPasteValues = 869;
constexpr int kIdPasteFormats = 870;
constexpr int kIdIgnoreBlanks = 1112;
