// The fuzzy number: a piecewise-linear membership function over the real line.
#pragma once

struct MShipPt {
    double MShip;  // the grade, 0 to 1
    double Value;
    bool operator==(const MShipPt&) const = default;
};

// The values never decrease, and the first and last grade are 0. A number has exactly one holder.
struct FuzNum {
    double Chk;
    double LimLow;   // the first point's value
    double LimHigh;  // the last point's value
    int nPts;
    double InfPos;
    double InfNeg;
    MShipPt* MV;  // owned
};
