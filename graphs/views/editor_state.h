// What the parts of the fuzzy-number editor share.
#pragma once

#include <optional>
#include <vector>

#include "graphs/views/chart.h"

// The editor window's data. Positions are client pixels.
struct Editor {
    FuzNum* gFzAdj1;  // the number being edited, which stays the caller's
    NMATTR nAttr;
    bool Alterable;

    HWND hFzAdj{};
    bool OkDef = false;  // Enter accepts, rather than cancels

    // Both are as of the last paint. A chart that could not be scaled has no positions.
    Chart chart{};
    std::vector<POINT> xPtLst;

    std::optional<int> selNdx;
    bool fzTracking = false;    // the selected point is being dragged
    POINT grip{};               // where the drag began
    std::optional<POINT> band;  // where the rubber band is drawn to

    int LastIndex() const { return gFzAdj1->nPts - 1; }
    bool IsEndPoint(int index) const { return index == 0 || index == LastIndex(); }
};

// ---- editor_view.cpp

// The value of a pixel column, and the grade of a pixel row.
double GetVal(const Editor& editor, int x);
double GetMS(const Editor& editor, int y);

// What a point becomes when it is dropped at a position.
MShipPt DraggedPoint(const Editor& editor, POINT at);

void DrawFzAdj(HDC hDC, Editor& editor);

// Paints at once, which also brings the positions up to date.
void Repaint(const Editor& editor);

// Takes the rubber band to a new place, and the readout with it.
void MoveBand(Editor& editor, POINT to);

// ---- editor_points.cpp

// Changes the selected point. Its value is held between those of its neighbours.
void MovePoint(Editor& editor, MShipPt point);

// Puts a point after point `index` and selects it. False when memory is short.
bool InsertPoint(Editor& editor, int index, MShipPt point);

// These work on the selected point, and tell the user why they cannot.
void DeletePoint(Editor& editor);
void EditPoint(Editor& editor);

// ---- editor_mouse.cpp

void OnEditorButtonDown(Editor& editor, POINT at, bool shift);
void OnEditorDoubleClick(Editor& editor, POINT at);
void OnEditorDrag(Editor& editor, POINT at);

// Moves the point to the rubber band, or with `drop` false leaves it where it was.
void EndDrag(Editor& editor, bool drop);
