// What the graphs need of the folders that come after them, beyond ui/host.h.
#pragma once

#include "ui/host.h"

// ---- files

// Every document, and the gallery, ends with this text and its NUL.
constexpr std::string_view kFileTrailer = "Tarvo";

// The record of a fuzzy graph, which documents and the gallery share. The writer writes nothing for null.
void SaveFzGraph(ByteWriter& out, const FZGRAPH* theFzGrf);

// Reads the record at the reader's position, and leaves the reader after its last part. No cell knows of the
// graph until BindGraph. Null for a damaged record, and when memory is short.
FZGRAPH* LoadFzGraph(ByteReader& in);
