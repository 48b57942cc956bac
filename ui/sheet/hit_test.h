// What lies under a point of a worksheet window.
#pragma once

#include <optional>

#include "platform/input.h"
#include "ui/sheet/axis.h"

// The box where the two label strips meet.
bool InSeleAll(const SHEET* sheet, POINT point);

std::optional<int> InColLbl(const SHEET* sheet, POINT point);
std::optional<int> InRowLbl(const SHEET* sheet, POINT point);

// The column (row) whose far edge is near the point, within the labels.
std::optional<int> InColLblEdge(const SHEET* sheet, POINT point);
std::optional<int> InRowLblEdge(const SHEET* sheet, POINT point);

std::optional<COORD> InCell(HWND hwnd, const SHEET* sheet, POINT point);

// The sides of a rectangle that follow the mouse: all four for a move.
struct Grab {
    bool left, top, right, bottom;
    HCURSOR cursor = IDC_ARROW;

    bool IsMove() const { return left && top && right && bottom; }
};

// By the handle of an object that is under the point.
Grab GrabAt(const RECT& object, POINT point);
