// One direction of a sheet, so that rows and columns share their geometry.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/host.h"

enum class Direction { Across, Down };

class Axis {
public:
    Axis(const SHEET* sheet, Direction direction) : sheet_(sheet), down_(direction == Direction::Down) {}

    int Of(COORD cell) const { return down_ ? cell.row : cell.col; }
    int Of(POINT point) const { return down_ ? point.y : point.x; }

    int Limit() const { return down_ ? kMaxRows : kMaxCols; }
    int Size(int index) const { return down_ ? GetRowHt(sheet_, index) : GetColWd(sheet_, index); }
    int First() const { return Of(sheet_->TopLeft); }

    // How many fitted at the last paint, a part of one included; at least 1.
    int Shown() const { return std::max(down_ ? sheet_->DRows : sheet_->DCols, 1); }

    // The pixel at which the first one shown begins, just past the other direction's labels.
    int Origin() const { return (down_ ? sheet_->ColLblHt : sheet_->RowLblWd) + 1; }

    // The pixel at which a row or column begins.
    int Start(int index) const;

    // The row or column that holds a pixel, with the grid line after it. One past the last counts.
    std::optional<int> IndexAt(int pixel) const;

private:
    const SHEET* sheet_;
    bool down_;
};

inline Axis RowsOf(const SHEET* sheet) {
    return {sheet, Direction::Down};
}

inline Axis ColumnsOf(const SHEET* sheet) {
    return {sheet, Direction::Across};
}
