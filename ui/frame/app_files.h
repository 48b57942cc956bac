// Where the program's own files are: the preferences and the gallery.
#pragma once

#include <string_view>

#include "platform/types.h"

// The program's directory, ended with "/".
extern NativePath AppDir;

// In AppDir or, when that cannot be written, in the user's own directory, which is then created.
NativePath AppFileToWrite(std::string_view name);

// The file that AppFileToWrite names, when it exists; otherwise the one in AppDir.
NativePath AppFileToRead(std::string_view name);
