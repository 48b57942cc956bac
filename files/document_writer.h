// The bytes of a document, in the present version. docs/file-formats.md has the layout.
#pragma once

#include <optional>

#include "engine/progress.h"
#include "platform/bytes.h"

// The window's sheet with its settings and the values of its links. None when an object on the sheet cannot
// be written, or the sheet is too large for the format.
std::optional<Bytes> EncodeDocument(HWND hwnd, Progress& progress);
