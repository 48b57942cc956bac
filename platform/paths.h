// Native paths: the file system's own bytes, of any length and script. Directories end with "/".
// FromUtf8 (text.h) makes a path fit for a title or a message, and ToUtf8 is the way back.
#pragma once

#include <string_view>

#include "platform/types.h"

// Made absolute from the current directory, without "." and "..". The file need not exist.
NativePath AbsolutePath(std::string_view path);
// The same with symbolic links resolved, so that one file has one name.
NativePath CanonicalPath(std::string_view path);

// The two halves of a path: up to and including its last "/", and the rest.
NativePath DirectoryOf(std::string_view path);
NativePath FileNameOf(std::string_view path);

bool SetCurrentDirectory(const NativePath& directory);

// Where the program's file is.
NativePath GetModuleDirectory();

// One of the files that the program keeps for itself: the user's own copy when there is one, else
// the one beside the program.
NativePath SettingsPathToRead(std::string_view name);
// Where to save it: beside the program, unless that cannot be written or the user already has a
// copy. The user's directory is made when it is needed.
NativePath SettingsPathToWrite(std::string_view name);

// A name not yet taken under tarvenix/ in the user's data directory, made when it is needed, for a copy
// of the file `fileName`. The copy keeps the name when it can, so that it opens as that file did.
NativePath UnusedKeptCopyPath(std::string_view fileName);

// For tests: stands in for the program's and the user's directory, which then holds the kept copies too.
// Empty means the real one.
void OverrideDirectories(std::string_view program, std::string_view user);
