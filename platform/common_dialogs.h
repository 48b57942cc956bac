// The desktop's dialogs for choosing a file, a directory, a font and a colour. Each returns nothing when
// it is cancelled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

struct FileFilter {
    std::string description;
    std::string patterns;  // such as "*.FZS;*.SLK", matched without regard to case
};

struct OPENFILENAME {
    HWND owner{};
    std::string title;  // empty for the usual one
    std::vector<FileFilter> filters;
    NativePath file;               // the name shown at first; one with "*" in it is a pattern
    std::string defaultExtension;  // without the dot; added to a name that has none
    bool readOnlyBox = true;
};

struct ChosenFile {
    NativePath path;  // absolute
    bool readOnly = false;
};

// Both start in the current directory and leave the chosen file's directory current. The file to open
// exists; the user has agreed to replace a file to save.
std::optional<ChosenFile> GetOpenFileName(const OPENFILENAME& request);
std::optional<ChosenFile> GetSaveFileName(const OPENFILENAME& request);

std::optional<NativePath> ChooseDirectory(HWND owner, std::string_view title, const NativePath& initial);

// An empty face name presets no face. The result has a negative height in pixels, weight 400 or 700 for
// regular and bold, and the same bytes for the same choice.
std::optional<LOGFONT> ChooseFont(HWND owner, const LOGFONT& initial, bool scalableOnly = false);

std::optional<COLORREF> ChooseColor(HWND owner, std::string_view title, COLORREF initial);
