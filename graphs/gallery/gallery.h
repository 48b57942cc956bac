// The gallery of graph templates, which the whole program shares.
#pragma once

#include "platform/types.h"

// Set by every change; cleared by a successful load or save.
extern bool GalleryChanged;

// Registers the thumbnails' window class and empties the gallery.
bool InitGalCtrl(HINSTANCE hInstance);

// Offers to save a changed gallery, and frees it.
void KillGalCtrl(HINSTANCE hInstance);

// Read and write the gallery file. Both report a failure.
bool LoadGallery();
bool SaveGallery();
