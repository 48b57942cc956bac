// The gallery of graph templates, which the whole program shares.
#pragma once

// Set by every change; cleared by a successful load or save.
extern bool GalleryChanged;

// Registers the thumbnails' window class and empties the gallery.
bool InitGalCtrl();

// Offers to save a changed gallery, and frees it.
void KillGalCtrl();

// Read and write the gallery file. Both report a failure.
bool LoadGallery();
bool SaveGallery();
