// A sheet's list of font faces. A face has one font for each of the four styles.
#pragma once

#include <optional>

#include "engine/sheet.h"

// A face index is a signed byte.
constexpr int kMaxFaces = 127;

// No dialog makes a font taller than this; a taller one read from a file is garbled.
constexpr int kTallestFont = 1000;

// The font at normal weight: upright, and neither underlined nor struck out.
LOGFONT PlainFace(LOGFONT font);

// The four fonts of a face, which the caller owns. None, after a message, when one cannot be made.
std::optional<FONTLST> MakeFace(const LOGFONT& base);

// The face of the four shared default fonts.
FONTLST DefaultFace();

// Delete the fonts of a face, or of every face of a sheet, but for the shared default fonts.
void KillFace(FONTLST& face);
void KillSheetFonts(SHEET* sheet);

// The index of the face with this base, which is appended when the list lacks it. None, after a message,
// when that fails; the list is then as it was.
std::optional<int> FindOrAddFace(SHEET* sheet, const LOGFONT& base);

// The face's font for a style. A style with unknown bits is plain.
HFONT StyledFont(const FONTLST& face, Flags<FontAttr> fattr);
