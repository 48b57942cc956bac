// The names and control ids of the dialogs in resources/files.cpp.
#pragma once

constexpr char kRevertDialog[] = "REVERT";
constexpr int kIdRevertPath = 827;

constexpr char kUpdateLinksDialog[] = "EXTUPDATE";
