// The name and the control id of the dialog in resources/import.cpp.
#pragma once

constexpr const char* kConvertDialog = "CONVERT";
constexpr int kIdConvertText = 877;
