// The layout of a Windows metafile: a header, then records of 16-bit words. A record holds its own size,
// a function number and that call's arguments, as a rule the last one first.
#pragma once

#include <QImage>
#include <optional>

#include "platform/bytes.h"

namespace platform {

enum WmfFunction : WORD {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_PATBLT = 0x061D,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};

constexpr int kLatestSavedState = -1;  // the argument of META_RESTOREDC

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr WORD DIB_RGB_COLORS = 0;

// Each of the two that have two bits is also the mask of its direction.
constexpr WORD TA_UPDATECP = 0x01;
constexpr WORD TA_RIGHT = 0x02;
constexpr WORD TA_CENTER = 0x06;
constexpr WORD TA_BOTTOM = 0x08;
constexpr WORD TA_BASELINE = 0x18;

struct WmfRecord {
    WmfFunction function;
    ByteReader arguments;
};

// Hands out the records of bytes that it neither owns nor trusts.
class WmfReader {
public:
    explicit WmfReader(ByteView bits);

    bool HasHeader() const { return hasHeader_; }
    size_t ObjectCount() const { return objectCount_; }

    // Nothing at the end, which is also where a record is cut short or lies about its size.
    std::optional<WmfRecord> Next();

private:
    ByteReader in_;
    bool hasHeader_;
    size_t objectCount_;
};

class WmfWriter {
public:
    WmfWriter();

    // A value that does not fit a word is held at the nearest that does.
    static void PutWords(ByteWriter& out, std::initializer_list<int> words);

    void Write(WmfFunction function, ByteView arguments);
    void Write(WmfFunction function, std::initializer_list<int> words);

    // `objectCount` is the size of the object table that playing needs.
    Bytes Finish(size_t objectCount);

private:
    ByteWriter out_;
    size_t longestRecord_ = 0;
};

// A pair of arguments: y comes before x.
POINT ReadPoint(ByteReader& in);

// Bitmaps inside records. Decoding gives a null image for anything damaged.
Bytes EncodeDib(const QImage& image);
QImage DecodeDib(ByteView dib);

}  // namespace platform
