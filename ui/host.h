// What the user interface needs of the folders that come after it, beyond engine/host.h. Each of them
// defines its own section.
#pragma once

#include "engine/host.h"
#include "platform/bytes.h"

// ---- graphs/views

// Opens the editor on a cell; true when the cell was changed.
bool GetFzNum(HWND hwnd, SHEET* sheet, int row, int col);

// ---- graphs: the objects on a sheet

// The topmost object under a point of the window.
std::optional<int> InGraphic(HWND hwnd, const SHEET* sheet, POINT point);

// The cells that an object covers.
std::optional<RECT> GetGraphCells(HWND hwnd, const SHEET* sheet, int gIndx);

// Draws the selection marks of an object.
void ActiveGraph(HWND hwnd, HDC hDC, const SHEET* sheet, int gIndx);

// Play an object's picture into Dr, over a background and border that are already drawn.
void DrawFzGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet);
void PrintFzGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet);
void DrawMetaGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet);
void PrintMetaGraph(HDC hDC, const RECT& Dr, GRAPHIC* graphic, SHEET* sheet);

// A deep copy without the advise loops, or null.
GRAPHIC* CopyGraphic(const GRAPHIC* graphic);

// Enter graph gIndx among the dependents of the cells that it plots, which are created where missing, or take
// it out again. Nothing for a picture or a free slot. Whoever exchanges objects unbinds the outgoing ones
// first, and binds the incoming ones afterwards.
void BindGraph(SHEET* sheet, int gIndx);
void UnbindGraph(SHEET* sheet, int gIndx);

// BindGraph for every slot.
void BindAllGraphs(SHEET* sheet);

// A fuzzy graph as a CF_METAFILEPICT block; empty for any other object.
Bytes GraphToMFBlock(HDC hDC, SHEET* sheet, int gIndx);

// Adds a picture from a CF_METAFILEPICT block.
bool MakeMFileGraphic(SHEET* sheet, ByteView metaPict);

// Plots the cells of a sheet block that was copied from this sheet.
bool PasteIntoFzGrf(HWND hwnd, SHEET* sheet, int gIndx, ByteView block);

// Makes a graph of the selected cells, or edits graph gIndx.
void SetFuzzyGraph(HWND hwnd, bool NewGraph, int gIndx);
void SetGraphic(HWND hwnd, int gIndx);

// Lets the user pick a template for graph gIndx and applies it. With `edit`, the gallery may be changed too.
void ChooseFzGTempl(HWND hwnd, int gIndx, bool edit);

// ---- files

// Reads a document into the window's sheet. A failure is reported unless Quiet.
bool LoadFile(HWND hwnd, const NativePath& pName, bool ReadOnly, bool Quiet);

// Writes the sheet to the window's path, and reports a failure.
bool SaveFile(HWND hwnd);

// Asks for a new file name and gives it to the window as its path and title.
bool ChangeFile(HWND hwnd);
bool RevertOk(HWND hwnd, std::string_view pFile);

// ---- links

// Writes the external reference that "Link" clipboard data names into the selected cells.
bool PasteLink(SHEET* sheet, ByteView linkData);

// The "Link" block of the selection; empty for an untitled document.
Bytes GetLinkString(HWND hwnd, const SHEET* sheet);
