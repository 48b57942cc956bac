// What sheets, cells and graphic objects keep for the live links.
#pragma once

#include <string>

#include "platform/types.h"

// One advise loop served on a cell or a graphic object.
struct SRVLNK {
    int nlnk;  // identical requests
    HSZ hTopic;
    HSZ hItem;
    UINT fmt;
};

// A block of cells that one external reference fills. (r1, c1) is the anchor, which holds the formula.
struct tagXRANGE {
    int r1, c1, r2, c2;
    bool operator==(const tagXRANGE&) const = default;
};

// A cell's advise list, held aside while the cells move.
struct tagSLKHOLD {
    int row, col;
    int nSLk;
    SRVLNK* SLkH;  // owned
};

// A request to point the external references in a block of cells elsewhere.
struct tagFIXLINK {
    std::string oldS, oldT, oldI;
    std::string newS, newT, newI;
    int r1, c1, r2, c2;
};
