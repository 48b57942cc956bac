// The fuzzy number: a piecewise-linear membership function over the real line.
//
// An operation leaves its operands alone and puts its result into a place, `pC`, which holds null or a
// number (an operand will do). It replaces and releases that number only when it succeeds.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "platform/scope_exit.h"

struct MShipPt {
    double MShip;  // the grade, 0 to 1; normalising can raise it further
    double Value;
    bool operator==(const MShipPt&) const = default;
};

// The values never decrease; where several points share one, the highest grade counts. The first and last
// grade are usually 0. A number has exactly one holder. One that came from outside may break every rule but
// that `MV` has `nPts` points.
struct FuzNum {
    double Chk;
    double LimLow;   // the first point's value
    double LimHigh;  // the last point's value
    int nPts;
    double InfPos;
    double InfNeg;
    MShipPt* MV;  // owned
};

constexpr double kFuzNumStamp = 1.02;

// As many as fit one block.
constexpr int kMaxPoints = 4095;

// Widths, areas and differences of grade below this count as nothing.
constexpr double kFuzEpsilon = 1e-10;

enum class FuzStatus {
    Ok = 0,
    Empty = 1,     // the part asked for is empty; a number without grades was delivered
    Invalid = -1,  // an operand is null or has no points
    BadArgument = -2,
    NoMemory = -5,  // also for a result that needs too many points or pieces
    DivideByZero = -6,
    LogOfZero = -8,
    Domain = -10,  // also for a result that is not finite
    NoResult = -11,
};

constexpr bool Failed(FuzStatus status) {
    return status < FuzStatus::Ok;
}

constexpr bool IsValidFuzNum(const FuzNum* A) {
    return A && A->nPts > 0 && A->MV;
}

// Empty unless the number is valid.
constexpr std::span<const MShipPt> PointsOf(const FuzNum* A) {
    return IsValidFuzNum(A) ? std::span<const MShipPt>(A->MV, A->nPts) : std::span<const MShipPt>();
}

// Takes the limits from the end points of a valid number.
void UpdateLimits(FuzNum* A);

// `num` zero-filled elements from the memory manager. A negative count is refused as oversize.
void* QLcalloc(long long num, int size, const char* strg);
std::nullptr_t QLfree(void* p, const char* strg);

// A number without points, or null.
FuzNum* NewFuzNum();

// Accepts null. Returns null, for the caller to store.
FuzNum* KillFuzNum(FuzNum* A);

// Holds a temporary number, or none.
class ScopedFuzNum : NonCopyable {
public:
    explicit ScopedFuzNum(FuzNum* number = nullptr) : number_(number) {}
    ScopedFuzNum(ScopedFuzNum&& other) noexcept : number_(other.Release()) {}
    ScopedFuzNum& operator=(ScopedFuzNum&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~ScopedFuzNum() { KillFuzNum(number_); }

    FuzNum* Get() const { return number_; }
    FuzNum* operator->() const { return number_; }
    explicit operator bool() const { return number_ != nullptr; }

    // For an operation to put its result into.
    FuzNum** Place() { return &number_; }

    FuzNum* Release() { return std::exchange(number_, nullptr); }

    // Gives the number to `place`, whose old number is released.
    void MoveTo(FuzNum** place) { KillFuzNum(std::exchange(*place, Release())); }

private:
    FuzNum* number_;
};

// An exact copy.
FuzStatus FuzMov(const FuzNum* A, FuzNum** pC);

// The constructors fill the number in *pA, making one when there is none. When memory is short that number
// is left without points.

// The crisp form: (val, 0), (val, 1), (val, 0).
FuzStatus Fuz1Pt(double val, FuzNum** pA);

// A symmetric triangle.
FuzStatus Fuz3Pt(double low, double high, FuzNum** pA);

// Takes the points as they are. There must be some, and they may not be the number's own.
FuzStatus SetFuzPoints(std::span<const MShipPt> points, FuzNum** pA);

struct ValueGrade {
    double value, grade;
    bool operator==(const ValueGrade&) const = default;
};

// BadArgument, with the number untouched, for no points, values out of order or a grade outside 0 to 1.
FuzStatus PtsToFuz(std::span<const ValueGrade> Pt, FuzNum** pA);

// Copies the points to the front of `Pt`. BadArgument when there are none, or more than it holds.
FuzStatus FuzToPts(const FuzNum* A, std::span<ValueGrade> Pt);
