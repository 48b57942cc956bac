// The names and control ids of the dialogs in resources/frame.cpp.
#pragma once

constexpr char kAboutDialog[] = "ABOUT";
constexpr int kIdAboutVersion = 101;

constexpr char kProgressDialog[] = "STATUS_DISPLAY";

constexpr char kMenuBar[] = "STD_MENU";
constexpr char kAccelerators[] = "QK_ACCEL";
constexpr char kProgramIcon[] = "IDTARVENIX";
constexpr char kSheetIcon[] = "IDQKSHEET";

// The popups of the menu bar, by position.
enum class MenuBarPopup { File, Edit, Fuzzy, Formula, Objects, Format, Options, Window, Help };

// The frame's panes and their controls.
constexpr int kIdEntryPanel = 1;
constexpr int kIdStatusBar = 2;
constexpr int kIdEditPane = 3;
constexpr int kIdAddressBox = 4;
constexpr int kIdCellEdit = 205;
constexpr int kIdDisplayPane = 206;
constexpr int kIdStatusText = 300;
constexpr int kIdMenuHelpLine = 301;
constexpr int kIdCalcMonitor = 302;
constexpr int kIdMdiClient = 3244;
