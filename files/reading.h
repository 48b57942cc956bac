// The state of the document reader, shared by the files that read its blocks.
#pragma once

#include "engine/codec/sheet_codec.h"
#include "files/document_reader.h"

// The version in which each thing first appears.
enum FileVersion {
    kOldestReadable = 3,
    kSinceFontInheritance = 4,
    kSinceStandardSizes = 5,
    kSinceGraphicTable = 6,
    kSinceDrawingOrder = 8,
    kSinceLineStyleSlots = 9,
    kSinceNamesAndPrefs = 10,
    kSinceDisplayPrefs = 11,
    kSinceLongPrefs = 12,
    kSinceDefaultShape = 13,
    kSinceFontOffset = 14,
    kSinceLinkTable = 15,
    kSinceFarCorners = 16,
    kSinceStatusBlock = 17,
    kSinceFirstFont = 18,
    kSinceNumberStyle = 19,
};

struct Reading {
    // It follows the blocks in the order in which they are read, because in old versions the fonts have no
    // offset and come after whichever was the last. Whatever is damaged fails it.
    ByteReader in;
    SHEET header;  // as stored; it owns nothing
    SheetBlocks blocks;
    int version;

    Progress& progress;
    Document& document;
    SHEET* sheet;  // only finished blocks are attached, so KillSheet can free it at any time

    // Many offsets can point to one block, by which a small file could ask for any amount of memory.
    size_t allowance;
};

// Fails the reader unless `sound`. Returns whether all is still well.
bool Require(Reading& reading, bool sound);

// Takes bytes that were copied from the file off the allowance; false when that is used up.
bool Charge(Reading& reading, size_t bytes);

// Goes to a block of `count` items, which must be there and lie within the file.
bool SeekBlock(Reading& reading, BlockOffset offset, int count, size_t itemSize);

// Each reads its blocks into the sheet. False for damage, which fails the reader, and for want of memory.
bool ReadGrid(Reading& reading);
bool ReadCells(Reading& reading);
bool ReadGraphics(Reading& reading);
bool ReadDrawingOrder(Reading& reading);
bool ReadFonts(Reading& reading);
