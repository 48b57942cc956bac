// The bytes of a gallery file, which docs/gallery-format.md describes.
#pragma once

#include <optional>

#include "graphs/gallery/gallery_groups.h"
#include "platform/bytes.h"

constexpr const char* GryName = "TARVO.GRY";

Bytes EncodeGallery(const Gallery& gallery);

// The bytes may come from anywhere. None when they are unsound; otherwise the caller ends with ClearGallery.
std::optional<Gallery> DecodeGallery(ByteView bytes);
