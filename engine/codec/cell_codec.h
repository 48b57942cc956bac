// The bytes of a cell: its record, followed by its entered text, fuzzy number and display text. The record
// points to those by their positions in the writer or reader, so a block whose offsets count from its own
// start needs a writer or reader of its own.
#pragma once

#include "engine/codec/field_codec.h"

constexpr size_t kCellRecordSize = 81;

// Lengths are signed words.
constexpr size_t kMaxCellText = 32767;

// Documents leave out the NUL after a text; clipboard and DDE blocks keep it.
enum class CellTexts { Bare, Terminated };

// The advise loops and the dependency lists are not written.
void EncodeCell(ByteWriter& out, const CELL& cell, CellTexts texts);

// A new cell, for KillCell; the reader is left after its last part. It has a fuzzy number exactly when its
// type is a fuzzy one. Null when the bytes are damaged, which also fails the reader, and when memory is
// short, which does not. `FzGH` receives the field by which the oldest documents give a cell a graph.
CELL* DecodeCell(ByteReader& in, BlockOffset* FzGH = nullptr, CellTexts texts = CellTexts::Bare);
