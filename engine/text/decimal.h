// Reading a plain decimal number, whatever the user's separators are.
#pragma once

#include <optional>
#include <string_view>

// Takes off the text an optional sign, digits with at most one "." and, where one of `exponentLetters` is
// followed by digits, an exponent. A magnitude that a double cannot hold gives infinity or zero.
std::optional<double> TakeDecimal(std::string_view& text, std::string_view exponentLetters);
