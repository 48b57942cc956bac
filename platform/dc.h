// The state of a device context: tools, colours, mapping and clipping. A context draws on a window
// (GetDC, BeginPaint), on the printer (CreateDC) or into a metafile (CreateMetaFile).
//
// A fresh one has the black pen, the white brush, the system font, black text on an opaque white
// background, and one logical unit to the pixel. On a dead handle every call does nothing and
// answers with zeros.
#pragma once

#include "platform/types.h"

// Each gives back the object that it replaces, or null when nothing was selected.
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);

// RestoreDC brings back everything in this file as the matching SaveDC found it.
void SaveDC(HDC dc);
void RestoreDC(HDC dc);

// Whether the background colour fills in behind text and between dashes and hatch lines.
enum BackgroundMode { TRANSPARENT = 1, OPAQUE = 2 };
// R2_NOT makes lines invert what lies under them, so that drawing one twice removes it.
enum DrawMode { R2_NOT = 6, R2_COPYPEN = 13 };

void SetTextColor(HDC dc, COLORREF colour);
void SetBkColor(HDC dc, COLORREF colour);
void SetBkMode(HDC dc, BackgroundMode mode);
void SetROP2(HDC dc, DrawMode mode);
// The device pixel at which hatches and patterns start; at first the device's corner.
void SetBrushOrg(HDC dc, int x, int y);

// device = (logical - window origin) * viewport extent / window extent + viewport origin
constexpr int MM_TEXT = 1;         // both extents are 1
constexpr int MM_ISOTROPIC = 7;    // the larger of the two scales shrinks to the smaller
constexpr int MM_ANISOTROPIC = 8;  // text stretches too

// Changing to one of the two scaled modes keeps the extents.
void SetMapMode(HDC dc, int mode);
void SetWindowOrg(HDC dc, int x, int y);
void SetViewportOrg(HDC dc, int x, int y);
// An extent of 0 is ignored, and so is any under MM_TEXT.
void SetWindowExt(HDC dc, int width, int height);
void SetViewportExt(HDC dc, int width, int height);

// The device pixels that a logical rectangle covers.
RECT LPtoDP(HDC dc, const RECT& rect);

// Rectangles are in logical units. The clip region is kept in device pixels, so that it stays
// where it is when the mapping changes.
void IntersectClipRect(HDC dc, const RECT& rect);
void ExcludeClipRect(HDC dc, const RECT& rect);
RECT GetClipBox(HDC dc);
bool RectVisible(HDC dc, const RECT& rect);

enum DeviceCapability {
    HORZSIZE,  // of the screen, or the printable part of the page, in millimetres
    VERTSIZE,
    HORZRES,  // the same in pixels
    VERTRES,
    LOGPIXELSX,  // pixels per inch
    LOGPIXELSY,
};

constexpr int kScreenPixelsPerInch = 96;

int GetDeviceCaps(HDC dc, DeviceCapability which);
