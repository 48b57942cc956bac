// Do-nothing stand-ins for calls that are not built yet.
#include "graphs/gallery/gallery.h"
bool GalleryChanged;
[[gnu::weak]] bool InitGalCtrl() { return true; }
[[gnu::weak]] void KillGalCtrl() {}
[[gnu::weak]] bool LoadGallery() { return true; }
[[gnu::weak]] bool SaveGallery() { return true; }
