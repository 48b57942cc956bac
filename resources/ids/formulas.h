// The names and control ids of the dialogs in resources/formulas.cpp.
#pragma once

constexpr char kPasteFunctionDialog[] = "PASTE_FUNC";
constexpr int kIdFunctionTemplate = 830;
constexpr int kIdFunctionList = 831;
constexpr int kIdPasteArguments = 832;
constexpr int kIdShowArgumentTypes = 833;
