// Runs the real program in process, on the offscreen platform, and works it as a user would. Nothing here
// needs GoogleTest, so benchmarks and fuzz targets use it too. Cells are named by their A1 addresses.
#pragma once

#include <string>
#include <string_view>

#include "engine/host.h"
#include "engine/sheet_window.h"
#include "resources/ids/commands.h"

// Starts the program in a new temporary directory that holds a copy of the built gallery, makes that the
// current directory, and waits for the first sheet: a new one, or `commandLine`.
bool StartTestProgram(const NativePath& commandLine = {});

// Closes every document without a question, shuts the program down and removes the directory.
void StopTestProgram();

// A file in that directory.
NativePath ProgramPath(std::string_view name);

// The active worksheet window's sheet and state.
SHEET* ActiveSheet();
SheetWindow& ActiveDocument();

// Dispatches every message that is waiting. The clock does not move.
void Pump();

// Moves the clock on until no sheet has anything left to recalculate.
void Settle();

// Selects "B2", "A1:C3" (from its first corner), whole columns "B:D" or whole rows "2:5".
void Select(std::string_view range);
void SelectGraphic(int gIndx);

// Selects the cell, puts the text into the edit control and commits it; an empty text clears the cell.
// Dependent cells follow with Settle.
void Enter(std::string_view address, std::string_view text);

// Sends a menu command to the frame, whether or not its item is greyed, and dispatches what that posts.
void Command(int id);

// Whether the menu offers the command now, and under which title.
bool IsCommandEnabled(int id);
std::string CommandTitle(int id);

COORD At(std::string_view address);

// Null for an empty cell.
CELL* CellAt(std::string_view address);

// What the cell shows, and its text as it was entered; empty for an empty cell.
std::string Shown(std::string_view address);
std::string Entered(std::string_view address);

// The middle of the cell, in the active window's client area.
POINT CellCentre(std::string_view address);
