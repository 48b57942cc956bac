// The small pictures of the gallery dialog, one for each slot of the group that it shows.
#pragma once

#include "graphs/gallery/gallery_groups.h"

constexpr const char* kThumbnailClass = "GalCtrl";

// What the dialog shows, and its thumbnails follow.
struct GalleryView {
    bool GalleryEdit;  // empty slots can be selected too
    int dGroup;        // counted from 0; it need not be in use
    TemplateId selection;
};

// A thumbnail sends its dialog WM_COMMAND with one of these in the high word of lParam, if it can be
// selected.
constexpr int kThumbnailClicked = 200;
constexpr int kThumbnailDoubleClicked = 201;

// The view must outlive the window. A click changes its selection.
HWND NewGalCtrl(HWND hDlg, int slot, GalleryView& view);

LRESULT GalCtrlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
