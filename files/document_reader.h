// Turning the bytes of a document, of any version from 3 on, into a sheet. It touches no window and no other
// sheet, and the bytes may be anything.
#pragma once

#include <optional>
#include <vector>

#include "engine/link_values.h"
#include "engine/progress.h"
#include "engine/sheet_window.h"
#include "platform/bytes.h"

enum class ReadResult {
    Success,
    Damaged,  // or of a version that is still to come
    TooOld,
    NoMemory,  // the user has been told
};

struct Document {
    // The caller's; null unless the document was read. Its graphs are bound, but no formula is registered.
    SHEET* sheet = nullptr;
    Flags<SheetFlag> settings;  // within kCalcSettings
    std::optional<Flags<Pagination>> pagination;
    std::vector<tagXLSAVE> links;
    bool hasLinkedCells = false;
    bool hasGarbledFont = false;  // it has been replaced
    bool needsReformat = true;    // the display texts were made under other preferences
};

// `owner` becomes the sheet's `Owner`, and may be null.
ReadResult DecodeDocument(ByteView bytes, HWND owner, Progress& progress, Document& document);
