// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "graphs/gallery/gallery.h"
bool GalleryChanged;
[[gnu::weak]] bool InitGalCtrl(HINSTANCE) { return true; }
[[gnu::weak]] bool Init3DCtrl(HINSTANCE) { return true; }
[[gnu::weak]] bool LoadGallery() { return true; }

#include "graphs/objects/fuzzy_graph.h"
[[gnu::weak]] std::string CellLegend(const SHEET* sheet, COORD cell) { return {}; }
[[gnu::weak]] bool AddGraphLine(FZGRAPH& graph, COORD cell, std::string_view legend) { return {}; }
[[gnu::weak]] void SetGraphText(char*& field, int& length, std::string_view text) {  }
[[gnu::weak]] FZGLINE* CopyFzGraphLine(const FZGLINE* oldLine, bool Template, const SHEET* sheet) { return {}; }
[[gnu::weak]] FZGRAPH* CopyFzGraph(const FZGRAPH* oldGraph, bool Template , const SHEET* sheet ) { return {}; }
[[gnu::weak]] FZGLINE* KillFzGraphLine(FZGLINE* line) { return {}; }
[[gnu::weak]] FZGRAPH* KillFzGraph(FZGRAPH* graph) { return {}; }

#include "graphs/objects/graph_defaults.h"
[[gnu::weak]] FZGRAPH DefaultFzGraph() { return {}; }
[[gnu::weak]] void SetDefaultLineStyles(FZGRAPH& graph) {  }

#include "graphs/objects/graphic_list.h"
[[gnu::weak]] int AppendGraph(SHEET* sheet, GRAPHIC* graphic) { return {}; }
[[gnu::weak]] void ReplaceGraph(SHEET* sheet, int gIndx, GRAPHIC* graphic) {  }
[[gnu::weak]] void MoveGraphToEnd(SHEET* sheet, int gIndx, bool toTop) {  }
[[gnu::weak]] std::optional<int> SelectedGraph(const SHEET* sheet) { return {}; }

#include "graphs/dialogs/object_commands.h"
[[gnu::weak]] bool OrientFzGrf(HWND hwnd) { return {}; }
[[gnu::weak]] bool AspectFzGrf(HWND hwnd) { return {}; }
[[gnu::weak]] bool ScaleGraphic(HWND hwnd) { return {}; }
[[gnu::weak]] bool OrderGraphic(HWND hwnd, bool toTop) { return {}; }

#include "graphs/gallery/gallery.h"
[[gnu::weak]] void KillGalCtrl(HINSTANCE hInstance) {  }
[[gnu::weak]] bool SaveGallery() { return {}; }
[[gnu::weak]] void BindGraph(SHEET*, int) {}
[[gnu::weak]] void UnbindGraph(SHEET*, int) {}
[[gnu::weak]] void BindAllGraphs(SHEET*) {}
[[gnu::weak]] void DropGraphPictures(GRAPHIC*) {}
