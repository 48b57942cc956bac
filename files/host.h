// What the document files need of the links, beyond ui/host.h.
#pragma once

#include "engine/codec/field_codec.h"
#include "engine/link_values.h"
#include "ui/host.h"

// The links that feed the window and have values, and those in its `ExtLSave` that were never used.
std::vector<tagXLSAVE> MakeXLinkSave(HWND hwnd);

// Writes the table and returns where it begins; 0 for an empty one.
BlockOffset SaveXLinkSave(ByteWriter& out, std::span<const tagXLSAVE> XLS);

// Empty when there is no table or it is damaged, which is no reason to refuse the document. The reader puts
// the result into the window's `ExtLSave` before it evaluates anything; the first full pass drops it.
std::vector<tagXLSAVE> LoadXLinkSave(ByteReader in, BlockOffset where, int nLinks);

// Lists the locked ranges of a sheet that is not evaluated after loading, from the marks of its cells.
// Otherwise members could outlive their anchor, and each would then fill a range of its own.
void ListStoredRanges(SHEET* sheet);

// Hands the advise loops on the objects of a sheet that is being replaced to the objects in the same slots of
// its successor, and posts them. A loop whose slot is empty there is dropped.
void MoveGrfSLinks(SHEET* from, SHEET* to);
