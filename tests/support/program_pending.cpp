// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "tests/support/program.h"
// These definitions are weak, so an ordinary one of the same name takes their place when both are
// linked. The false returned here fails the ASSERT_TRUE in ProgramTest's SetUp, and the body of
// the test does not run.
[[gnu::weak]] bool StartTestProgram(const NativePath& commandLine ) { return {}; }
[[gnu::weak]] void StopTestProgram() {  }
[[gnu::weak]] NativePath ProgramPath(std::string_view name) { return {}; }
[[gnu::weak]] SHEET* ActiveSheet() { return {}; }
// A reference needs an object, so one static window serves every call and keeps whatever a caller
// changes in it.
[[gnu::weak]] SheetWindow& ActiveDocument() { static SheetWindow none{}; return none; }
[[gnu::weak]] void Pump() {  }
[[gnu::weak]] void Settle() {  }
[[gnu::weak]] void Select(std::string_view range) {  }
[[gnu::weak]] void SelectGraphic(int gIndx) {  }
[[gnu::weak]] void Enter(std::string_view address, std::string_view text) {  }
[[gnu::weak]] void Command(int id) {  }
[[gnu::weak]] bool IsCommandEnabled(int id) { return {}; }
[[gnu::weak]] std::string CommandTitle(int id) { return {}; }
[[gnu::weak]] COORD At(std::string_view address) { return {}; }
[[gnu::weak]] CELL* CellAt(std::string_view address) { return {}; }
[[gnu::weak]] std::string Shown(std::string_view address) { return {}; }
[[gnu::weak]] std::string Entered(std::string_view address) { return {}; }
[[gnu::weak]] POINT CellCentre(std::string_view address) { return {}; }
