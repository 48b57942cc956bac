// Logical fonts: the values of their fields, and their 50 bytes in files, blocks and metafiles.
#pragma once

#include <string_view>

#include "platform/bytes.h"

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE OUT_STROKE_PRECIS = 3;
constexpr BYTE CLIP_STROKE_PRECIS = 2;
constexpr BYTE DRAFT_QUALITY = 1;

// lfPitchAndFamily holds one of each.
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

// Every other field is zero. A face name that is too long is cut.
LOGFONT MakeLogFont(std::string_view face, int height, int weight = FW_NORMAL,
                    BYTE pitchAndFamily = VARIABLE_PITCH);

std::string_view FaceName(const LOGFONT& font);

constexpr size_t kLogFontSize = 50;

// The face name that is read is always terminated, and zero-filled.
LOGFONT DecodeLogFont(ByteReader& in);
void EncodeLogFont(ByteWriter& out, const LOGFONT& font);
