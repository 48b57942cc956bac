// The basic types of the platform layer: words, handles, points, rectangles, colours and logical fonts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using WPARAM = unsigned;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A file name in the system's own bytes. Every other string in the program is code page 1252.
using NativePath = std::string;

// Handles are small indexes into checked tables: records and messages keep 16 bits of them. The null
// handle is written {} and tests false. A dead handle makes a call fail quietly.
enum HWND : WORD {};
enum HMENU : WORD {};
enum HACCEL : WORD {};
enum HCURSOR : WORD {};
enum HICON : WORD {};
enum HDC : WORD {};
enum HPEN : WORD {};
enum HBRUSH : WORD {};
enum HFONT : WORD {};
enum HBITMAP : WORD {};
enum HMETAFILE : WORD {};
enum HFILE : WORD {};
enum HSZ : WORD {};

constexpr WORD LOWORD(LPARAM value) {
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(LPARAM value) {
    return static_cast<WORD>(value >> 16);
}

// For words that can be negative, such as mouse coordinates under capture.
constexpr int SignedLow(LPARAM value) {
    return static_cast<std::int16_t>(LOWORD(value));
}

constexpr int SignedHigh(LPARAM value) {
    return static_cast<std::int16_t>(HIWORD(value));
}

constexpr LPARAM MAKELONG(int low, int high) {
    return static_cast<LPARAM>(static_cast<WORD>(low) | DWORD{static_cast<WORD>(high)} << 16);
}

template <typename T>
LPARAM PointerParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

template <typename T>
T* ParamPointer(LPARAM lParam) {
    return reinterpret_cast<T*>(lParam);
}

// a * b / c, rounded to the nearest and held within the range of int; -1 when c is 0.
constexpr int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = (c < 0 ? -std::int64_t{c} : c) / 2;
    const std::int64_t result = (product < 0 ? product - half : product + half) / c;
    return result > INT32_MAX ? INT32_MAX : result < INT32_MIN ? INT32_MIN : static_cast<int>(result);
}

struct POINT {
    int x, y;
    bool operator==(const POINT&) const = default;
};

struct SIZE {
    int cx, cy;
    bool operator==(const SIZE&) const = default;
};

// In pixels, right and bottom lie outside the rectangle.
struct RECT {
    int left, top, right, bottom;
    bool operator==(const RECT&) const = default;
};

// 0x00BBGGRR
using COLORREF = DWORD;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<BYTE>(red) | static_cast<BYTE>(green) << 8 | static_cast<BYTE>(blue) << 16;
}

constexpr int GetRValue(COLORREF colour) {
    return colour & 0xFF;
}

constexpr int GetGValue(COLORREF colour) {
    return colour >> 8 & 0xFF;
}

constexpr int GetBValue(COLORREF colour) {
    return colour >> 16 & 0xFF;
}

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    std::int16_t lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
    BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
    BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];  // zero-filled after the name, so that equal fonts compare equal
    bool operator==(const LOGFONT&) const = default;
};
