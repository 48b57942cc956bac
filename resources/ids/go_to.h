// The name and control ids of the dialog in resources/go_to.cpp.
#pragma once

constexpr const char* kGoToDialog = "GOTO";
constexpr int kGoToList = 1001;
constexpr int kGoToEdit = 1002;
