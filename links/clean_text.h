// Tidying a text that another program has sent.
#pragma once

#include <string_view>

// Without the control characters at its end. A text that has nothing else stays as it is.
constexpr std::string_view CleanText(std::string_view text) {
    size_t length = text.size();
    while (length > 0 && static_cast<unsigned char>(text[length - 1]) < ' ') --length;
    return length > 0 ? text.substr(0, length) : text;
}
