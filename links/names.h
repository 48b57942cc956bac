// Names that the server and the client both use.
#pragma once

#include <string_view>

// An object's number follows it.
constexpr std::string_view kGraphicItemPrefix = "graphic_";

// Whether a name can stand between the single quotes of an external reference.
constexpr bool CanBeQuoted(std::string_view name) {
    return !name.empty() && name.find('\'') == std::string_view::npos;
}
