// Starting other programs. No shell is ever involved, and paths are native.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

// The path of the program of that name in PATH. Nothing unless the name is a bare one: no "/",
// "\", blank, control character or leading "-".
std::optional<NativePath> FindProgram(std::string_view name);

// The path of the program with which the desktop opens files named like this one. Only the name
// counts, and the answer is never the file itself.
std::optional<NativePath> FindExecutable(std::string_view fileName);

// Starts a program found by one of the above and leaves it to run on its own.
bool WinExec(const NativePath& program, std::span<const std::string> arguments);
