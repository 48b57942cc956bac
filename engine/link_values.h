// The values that external references have received, as links hold them and documents save them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/cell.h"

// Text and Number come from plain text; FormulaNumber, FormulaFuzzy and FormulaText from cell records.
struct XDATA {
    CellType dType = CellType::FormulaText;
    double val = 0;
    std::optional<std::string> hTx;
    std::vector<MShipPt> hFz;  // the points of a fuzzy number
    bool operator==(const XDATA&) const = default;
};

// As many as a saved link can have.
constexpr int kMaxItemValues = 3855;

struct ItemData {
    int rows = 0, cols = 0;
    std::vector<XDATA> values;  // row by row
    bool operator==(const ItemData&) const = default;
};

// One link of a document's saved link table.
struct tagXLSAVE {
    std::string pService, pTopic, pItem;
    ItemData data;
    bool operator==(const tagXLSAVE&) const = default;
};
