// The font ("P") and format ("F") records of a SYLK file.
#pragma once

#include <vector>

#include "files/import/import_target.h"
#include "files/import/sylk_fields.h"

// The caption of the importer's own messages.
constexpr std::string_view kSylkErrorCaption = "SYLK Error";

struct P_FONT {
    int fndx;  // in the sheet's font list
    Flags<FontAttr> fattr;
};

// What earlier records have set up for later ones.
struct SylkStyles {
    std::vector<P_FONT> PFont;
    QKATTR defaultFormat{.align = Align::General | Align::VCenter,
                         .numfmt = NumFmt::General | NumFmt::IdentifyFuzzy,
                         .numsig = 6,
                         .numdec = 2};
    int charWidth = 0;  // known once there has been a default format
};

// False, after a message, when there are too many fonts or one cannot be made.
bool ReadFontRecord(ImportTarget& target, SylkStyles& styles, const SylkRecord& record);

// X and Y fields move `position`, as those of a cell record do.
void ReadFormatRecord(ImportTarget& target, SylkStyles& styles, const SylkRecord& record, COORD& position);
