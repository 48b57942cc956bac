// Documents of any version, put together byte by byte from the tables of the format, without the program's
// own codecs.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/bytes.h"

struct Fixture {
    Bytes bytes;
    std::map<std::string, int> at;  // where the named blocks begin

    template <typename T>
    void Put(int position, T value) {
        std::memcpy(&bytes[position], &value, sizeof value);
    }

    void Words(int position, std::initializer_list<int> words) {
        for (const int word : words) Put<std::int16_t>(std::exchange(position, position + 2), word);
    }

    // Appends zeros, and makes the field at `pointer` point to them.
    int Block(const std::string& name, int size, int pointer = 0) {
        const int position = at[name] = static_cast<int>(bytes.size());
        bytes.resize(position + size);
        if (pointer != 0) Put<std::int32_t>(pointer, position);
        return position;
    }

    void Text(const std::string& name, std::string_view text, int pointer, bool terminated) {
        text.copy(reinterpret_cast<char*>(&bytes[Block(name, text.size() + terminated, pointer)]),
                  text.size());
    }
};

// Three rows of two columns. A1 is the fuzzy number 9, 10, 11 and is plotted; B2 is =A1*2, stored with the
// display text "stale". The sheet is calculated by hand, and before it is saved. Fields that the version
// lacks hold rubbish.
Fixture MakeFixture(int version);
