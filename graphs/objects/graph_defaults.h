// The look of a new fuzzy graph.
#pragma once

#include <array>

#include "engine/graphic.h"

constexpr COLORREF CBlack = RGB(0, 0, 0);
constexpr COLORREF CAxis = CBlack;
constexpr COLORREF CLegend = CBlack;
constexpr COLORREF CTitle = RGB(0, 0, 128);
constexpr COLORREF CBkgnd = RGB(255, 255, 255);
constexpr COLORREF CFloor = RGB(192, 192, 192);

constexpr int DfXRange = 150;
constexpr int DfYRange = 60;
constexpr int DfThick = 12;
constexpr int DfSep = 3;

// Red, green, blue, yellow, magenta, cyan, dark red, dark green.
constexpr std::array<COLORREF, kMaxGraphLines> DfLineCols{
    RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255), RGB(255, 255, 0),
    RGB(255, 0, 255), RGB(0, 255, 255), RGB(128, 0, 0), RGB(0, 128, 0)};
constexpr auto DfFillCols = DfLineCols;
constexpr auto DfShdwCols = DfLineCols;

// A flat graph without lines or texts, with labelled ticks in the general number format. It owns nothing.
FZGRAPH DefaultFzGraph();

// Gives all eight slots the styles of a new graph, with the graph's own `zThick` and `zSep`.
void SetDefaultLineStyles(FZGRAPH& graph);
