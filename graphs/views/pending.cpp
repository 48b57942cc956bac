// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "graphs/views/chart_transform.h"
// Gives the chart, window, editor, command and tick functions empty bodies, so that a program
// calling them links. Each is weak: an ordinary definition elsewhere in the link, such as those of
// ScaleTick, TickSize and ValueAxisTicks in ticks.cpp, replaces it without a duplicate symbol
// error. That works only while the parameter types match exactly, since a different list makes a
// separate overload.
[[gnu::weak]] void ScaleChart(ChartTransform& chart, int axisX, double XMin, double XMax) {  }
[[gnu::weak]] int ToCoordinate(double position) { return {}; }
[[gnu::weak]] int ChartX(const ChartTransform& chart, double value) { return {}; }
[[gnu::weak]] int ChartY(const ChartTransform& chart, double grade) { return {}; }
[[gnu::weak]] POINT ChartPoint(const ChartTransform& chart, const MShipPt& point) { return {}; }
[[gnu::weak]] int BaseLine(const ChartTransform& chart) { return {}; }
// The empty outline has no first or last point for a caller to use.
[[gnu::weak]] std::vector<POINT> MShipOutline(const ChartTransform& chart, const FuzNum* A) { return {}; }
[[gnu::weak]] void PointOut(HDC hDC, int XCoord, int YCoord, int size) {  }
[[gnu::weak]] void TraceMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A, bool ShowPts) {  }
[[gnu::weak]] void LineMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A, bool ShowPts) {  }
[[gnu::weak]] void FillMShip(HDC hDC, const ChartTransform& chart, const FuzNum* A) {  }

#include "graphs/views/display_pane.h"
[[gnu::weak]] void DrawQkFzDsp(HWND hWnd, HDC hDC) {  }
// Answers 0 to every message and hands none on to default processing.
[[gnu::weak]] LRESULT QKFzDspProc(HWND hWnd, UINT iMessage, WPARAM wParam, LPARAM lParam) { return {}; }

#include "graphs/views/editor.h"
[[gnu::weak]] LRESULT FzAdjWndProc(HWND hWnd, UINT wMessage, WPARAM wParam, LPARAM lParam) { return {}; }
[[gnu::weak]] bool RunFzAdjust(FuzNum* number, const NMATTR& format, bool Alterable) { return {}; }

#include "graphs/views/fuzzify.h"
[[gnu::weak]] void MakeFuzzy() {  }
[[gnu::weak]] void MakeCrisp() {  }
// False tells the caller that the cell stayed as it was, which holds here.
[[gnu::weak]] bool MakeDefFuzzy(HWND hwnd, SHEET* sheet, int row, int col) { return {}; }

#include "graphs/views/ticks.h"
[[gnu::weak]] double ScaleTick(double range, double base, double sm, double md, double lg) { return {}; }
[[gnu::weak]] NumericTicks TickSize(double Min, double Max) { return {}; }
// `stepL` is 0 here, but the empty `tickList` keeps CalendarAxis from reaching the remainder in
// IsLabelled, which would divide by zero.
[[gnu::weak]] CalendarTicks DTTickSize(double Min, double Max, int maxTicks) { return {}; }
[[gnu::weak]] AxisTicks ValueAxisTicks(double Min, double Max, bool dates) { return {}; }
[[gnu::weak]] std::string ValueText(double value, const NMATTR& format) { return {}; }
