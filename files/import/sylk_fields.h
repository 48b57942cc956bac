// Taking a SYLK file apart. A function that is given the text by reference takes what it reads off the front.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/coord.h"

// The next line that is not empty. None when what is left has no line end.
std::optional<std::string_view> GetSYLKRecord(std::string_view& text);

// A field is a letter and its value.
struct SylkField {
    char letter;
    std::string_view value;
};

struct SylkRecord {
    std::string_view type;
    std::vector<SylkField> fields;
};

// Every ";" ends a field, also within quotes.
SylkRecord SplitRecord(std::string_view record);

// A decimal number after optional blanks and a sign. A huge one is held at a size that no sheet has, and that
// is still safe to multiply.
std::optional<int> TakeInteger(std::string_view& text);

// The number that a value begins with, or 0.
int IntegerOf(std::string_view value);

// Takes the character off when the text begins with it.
bool TakeChar(std::string_view& text, char wanted);

// The row or column that a field names; the file counts them from 1.
int IndexOf(const SylkField& field);

// Applies an X or a Y field; false for any other.
bool MovePosition(const SylkField& field, COORD& position);
