// The objects that float over a sheet: fuzzy graphs and pictures. An object is known by its slot in the
// sheet's `GrfLH`. Each record owns what it points to, and an object owns its metafiles.
#pragma once

#include "engine/attr.h"
#include "engine/coord.h"
#include "engine/link_records.h"
#include "fuzzy/fuznum.h"

constexpr int kMaxGraphLines = 8;

// One plotted value. While it is bound to a cell, that cell exists and lists the graph as a dependent.
struct FZGLINE {
    int row, col;  // the bound cell; negative for a stored value
    char* hName;   // the legend text
    int lName;
    int wName;      // the legend text's width, from the last layout
    FuzNum* FzVal;  // the stored value; null for a bound line
};

enum class GraphAttr : WORD {
    ThreeD = 0x0001,
    ManualLimits = 0x0004,
    ValueTicks = 0x0008,
    GradeTicks = 0x0010,
    ValueLabels = 0x0020,
    GradeLabels = 0x0040,
    Legend = 0x1000,
};
FLAG_ENUM(GraphAttr)

enum class LineAttr : WORD {
    Outline = 0x0001,
    Fill = 0x0002,
    Points = 0x0004,
    Ribbon = 0x0008,
    Hidden = 0x4000
};
FLAG_ENUM(LineAttr)

// A fuzzy graph, or a template of the gallery.
struct FZGRAPH {
    Flags<GraphAttr> attr;
    double MinX, MaxX;  // the manual limits

    // A length of 0 or less hides a text but keeps it.
    char* hTitle;
    int lTitle;
    char* xLabel;
    int lxLabel;
    char* yLabel;
    int lyLabel;

    COLORREF axisCol, titleCol, labelCol, legendCol, bkgndCol, wallCol, floorCol;
    std::int8_t titleFont, labelFont, legendFont, tickFont;  // as `font` of QKATTR
    Flags<FontAttr> titleFAttr, labelFAttr, legendFAttr, tickFAttr;

    int alpha, beta, gamma;  // the 3-D view, in degrees; the tilt `beta` is stored negated
    int persp;               // 0 to 100; negated for a right-angle projection
    int galGroup, galIndex;  // the template it was made from, counted from 1; -1 for none

    Flags<NumFmt> numfmt;  // the format of the value labels
    std::int8_t numsig, numdec;
    Flags<DateFmt> datfmt;  // both empty until a date axis is first drawn
    Flags<TimeFmt> timfmt;

    int xRange, yRange;  // the lengths of the axes, in graph units
    int zThick, zSep;    // the thickness and gap last set for all lines

    int nLines;
    FZGLINE** hLines;

    // Slot i belongs to whichever line is hLines[i].
    COLORREF lineCol[kMaxGraphLines], fillCol[kMaxGraphLines], shdwCol[kMaxGraphLines];
    int penStyle[kMaxGraphLines], penWidth[kMaxGraphLines];
    int brushStyle[kMaxGraphLines], sbrushStyle[kMaxGraphLines];
    Flags<LineAttr> lattr[kMaxGraphLines];
    int thick[kMaxGraphLines], sep[kMaxGraphLines];
};

enum class GraphicType : WORD { FuzzyGraph = 1, Picture = 2 };

enum class GraphicAttr : WORD { NotPrinted = 0x02, Border = 0x04, NewGraph = 0x08, DefaultSize = 0x10 };
FLAG_ENUM(GraphicAttr)

struct GRAPHIC {
    GraphicType type;
    Flags<GraphicAttr> attr;
    COORD cell;         // the anchor
    int xOff, yOff;     // pixels from the anchor's top left corner
    int width, height;  // pixels
    FZGRAPH* pGraph;    // null for a picture
    HMETAFILE hGraph;   // the picture, or a graph's cached screen picture
    HMETAFILE hGraphP;  // a graph's cached printer picture
    RECT rGraph;        // the natural extent
    int bWidth;         // the border's pen width
    int bInset;         // pixels between the border and the contents
    int nSLk;
    SRVLNK* SLkH;
};

// One entry of the drawing order, which lists the objects topmost first.
struct tagGRFDRW {
    int draw;            // the slot
    int r1, c1, r2, c2;  // the cells covered, as pagination last found them
};
