// Trigonometric and hyperbolic functions, the square root and the conversion of angles.
#pragma once

#include <optional>

#include "fuzzy/fuznum.h"

double Pi();
double Deg(double rad);
double Rad(double deg);

// Unlike the C library's, they give 0 outside their domains.
namespace fuzzy {
double asinh(double x);
double acosh(double x);
double atanh(double x);
}  // namespace fuzzy

enum class TrigFcn {
    Sin = 1,
    Cos = 2,
    Tan = 3,
    ASin = 4,
    ACos = 5,
    ATan = 6,
    SinH = 7,
    CosH = 8,
    TanH = 9,
    ASinH = 10,
    ACosH = 11,
    ATanH = 12,
    Sqrt = 13,
    Deg = 14,
    Rad = 15,
};

double TrigValue(TrigFcn tFcn, double x);
bool IsInTrigDomain(TrigFcn tFcn, double low, double high);

// Applies any of the functions. Domain when the support leaves the function's domain. But for the sine and
// the cosine, NoResult when the function is not monotone over the support.
FuzStatus FuzTrig(const FuzNum* A, FuzNum** pC, TrigFcn tFcn);

FuzStatus FuzTan(const FuzNum* A, FuzNum** pC);
FuzStatus FuzASin(const FuzNum* A, FuzNum** pC);
FuzStatus FuzACos(const FuzNum* A, FuzNum** pC);
FuzStatus FuzATan(const FuzNum* A, FuzNum** pC);
FuzStatus FuzSinH(const FuzNum* A, FuzNum** pC);
FuzStatus FuzCosH(const FuzNum* A, FuzNum** pC);
FuzStatus FuzTanH(const FuzNum* A, FuzNum** pC);
FuzStatus FuzASinH(const FuzNum* A, FuzNum** pC);
FuzStatus FuzACosH(const FuzNum* A, FuzNum** pC);
FuzStatus FuzATanH(const FuzNum* A, FuzNum** pC);
FuzStatus FuzSqrt(const FuzNum* A, FuzNum** pC);
FuzStatus FuzDeg(const FuzNum* A, FuzNum** pC);
FuzStatus FuzRad(const FuzNum* A, FuzNum** pC);

// The union of the images of the stretches between extrema. NoMemory for more than nine stretches.
FuzStatus FuzSin(const FuzNum* A, FuzNum** pC);
FuzStatus FuzCos(const FuzNum* A, FuzNum** pC);

// The first extremum above x1, when it is not above x2. None, too, where doubles lie too far apart to tell.
std::optional<double> SinFold(double x1, double x2);
std::optional<double> CosFold(double x1, double x2);

// Reverses points that descend. False when they neither ascend nor descend.
bool CheckPointOrder(FuzNum* R);
