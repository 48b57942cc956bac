// The preferences that belong to one sheet and are saved with it.
#pragma once

#include "platform/types.h"
#include "resources/ids/shapes.h"

enum class LogicalWords : BYTE { TrueFalse = 0, YesNo = 1, OneZero = 2 };
enum class Tolerance : BYTE { Percent = 0, Absolute = 1 };
enum class EqualRule : BYTE { Centroids = 0, AllPoints = 1 };

// When one number is greater (or less) than another: by its centroid, by its upper (lower) limit, or only
// when it lies wholly above (below) the other.
enum class OrderRule : BYTE { Centroids = 0, Limits = 1, Wholly = 2 };

enum class SpreadType : BYTE { Percent = 1, Absolute = 2 };
enum class DateUnit : BYTE { Second = 1, Minute = 2, Hour = 4, Day = 8, Month = 16, Year = 32 };

// As `SecPerTick`: clock functions are refreshed whenever the sheet changes.
constexpr int kRefreshOnChange = -1;

struct QKPREF {
    LogicalWords term;
    BYTE calc;    // carried, never interpreted
    int other_s;  // likewise
    double v_eq;  // the tolerance of "equals" on values
    double m_eq;  // and on grades
    Tolerance eq_lim;
    EqualRule eq_is;
    OrderRule gt_is, lt_is;
    SpreadType sn_type_lo, sn_type_hi;
    DateUnit dt_unit_lo, dt_unit_hi;
    double sn_lo, sn_hi;  // the default spreads of a number
    double dt_lo, dt_hi;  // and of a date
    int SecPerTick;
    FuzzyShape fz_shape;
    bool operator==(const QKPREF&) const = default;
};

// Made, copied and saved with the sheet; nothing interprets it.
struct tagDPREF {
    int status;
    int ht1, ht2, hb1, hb2, hl1, hl2, hr1, hr2;
};

constexpr tagDPREF kNewDisplayPrefs{.status = 3};
