// The records of the objects on a sheet. SaveFzGraph and LoadFzGraph, which the gallery uses too, are
// declared in graphs/host.h.
#pragma once

#include "files/file_records.h"
#include "graphs/host.h"

constexpr size_t kGraphicRecordSize = 98;
constexpr size_t kGraphRecordSize = 403;
constexpr size_t kLineRecordSize = 40;

// False for an object that has no graph or picture to write.
bool SaveGraphic(ByteWriter& out, const GRAPHIC& theGraph);

// Each reads the record at the reader's position; no cell knows of a graph until BindGraph. Null for a
// damaged record, and when memory is short.
GRAPHIC* LoadGraphic(ByteReader& in);

// For documents of versions 6 to 8, whose graphs have an older layout.
GRAPHIC* LoadV8Graphic(ByteReader& in, int version);

// For documents up to version 5, where a graph belongs to the cell that it plots. The sheet's row heights and
// column widths give the object its size.
GRAPHIC* LoadCellGraph(ByteReader& in, const SHEET* sheet, COORD cell);
