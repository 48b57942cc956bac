// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "fuzzy/fuzstats.h"
// Defines functions of the fuzzy headers with bodies that compute nothing and return a
// value-initialised result: 0.0 for a double, false for a bool, an empty optional, or a
// value-initialised FuzStatus. Each is weak, so an ordinary definition of the same function
// elsewhere in the program takes its place at link time, with no duplicate-symbol error. No body
// reads its arguments or writes through a pointer, so a caller's output variable holds the same
// after the call as before it. The functions share no state and can be called in any order.
[[gnu::weak]] double Crisp(const FuzNum* A) { return {}; }
[[gnu::weak]] double MembVal(const FuzNum* A, double Val) { return {}; }
[[gnu::weak]] double HighestGrade(const FuzNum* A) { return {}; }
// Rslt is not written, whatever the status says, so a caller that reads it afterwards sees what it
// put there itself.
[[gnu::weak]] FuzStatus Centroid(const FuzNum* A, double* Rslt) { return {}; }
[[gnu::weak]] FuzStatus GetAlpha(const FuzNum* A, double Val, double* Alpha) { return {}; }
[[gnu::weak]] FuzStatus AlphaValues(const FuzNum* A, double Alpha, AlphaList* Values) { return {}; }
[[gnu::weak]] FuzStatus FuzAlphaWidth(const FuzNum* A, double Alpha, double* Rslt) { return {}; }
// The bounds play no part here: empty optionals and given numbers lead to the same status, and
// Rslt keeps its old content.
[[gnu::weak]] FuzStatus FuzArea(const FuzNum* A, std::optional<double> Val1, std::optional<double> Val2, double* Rslt) { return {}; }
// No FuzNum is made and *pC is not set, so a pointer that the caller left uninitialised stays that
// way. This holds for the other bodies that take pC too.
[[gnu::weak]] FuzStatus FuzNormalize(const FuzNum* A, FuzNum** pC) { return {}; }

#include "fuzzy/fuzmath.h"
[[gnu::weak]] FuzStatus FuzAdd(const FuzNum* A, const FuzNum* B, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzSub(const FuzNum* A, const FuzNum* B, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzMul(const FuzNum* A, const FuzNum* B, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzPow(const FuzNum* A, const FuzNum* B, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzInv(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzNeg(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzExp(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzLog(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzCnv(const FuzNum* A, int Pts, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzPeak(const FuzNum* A, double alpha, FuzNum** pC, bool stretch) { return {}; }

#include "fuzzy/fuzset.h"
[[gnu::weak]] FuzStatus FuzUnion(const FuzNum* A, const FuzNum* B, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzIntersect(const FuzNum* A, const FuzNum* B, FuzNum** pC) { return {}; }
// Two outputs go unwritten here, value and mship, so neither may be read unless the caller set it
// first.
[[gnu::weak]] FuzStatus CrossOver(const FuzNum* A, int a, const FuzNum* B, int b, double* value, double* mship) { return {}; }

#include "fuzzy/fuzshape.h"
[[gnu::weak]] FuzStatus FuzSetCenter(const FuzNum* A, double center, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzSetWidth(const FuzNum* A, double width, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzSetScale(const FuzNum* A, double scale, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzClip(const FuzNum* A, double Alpha, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzToCrisp(const FuzNum* A, double target, double percent, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzClipPos(const FuzNum* A, FuzNum** pC, bool Safe) { return {}; }
[[gnu::weak]] FuzStatus FuzClipNeg(const FuzNum* A, FuzNum** pC, bool Safe) { return {}; }
[[gnu::weak]] FuzStatus FuzAbs(const FuzNum* A, FuzNum** pC, bool Safe) { return {}; }

#include "fuzzy/fuztrig.h"
// Value initialisation makes this 0.0, so a finite number multiplied by it gives 0.
[[gnu::weak]] double Pi() { return {}; }
[[gnu::weak]] double Deg(double rad) { return {}; }
[[gnu::weak]] double Rad(double deg) { return {}; }
[[gnu::weak]] FuzStatus FuzTrig(const FuzNum* A, FuzNum** pC, TrigFcn tFcn) { return {}; }
[[gnu::weak]] FuzStatus FuzTan(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzASin(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzACos(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzATan(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzSinH(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzCosH(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzTanH(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzASinH(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzACosH(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzATanH(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzSqrt(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzDeg(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzRad(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzSin(const FuzNum* A, FuzNum** pC) { return {}; }
[[gnu::weak]] FuzStatus FuzCos(const FuzNum* A, FuzNum** pC) { return {}; }
// The braces give an optional without a value, not one that holds 0.0: has_value() is false, and
// value() would throw.
[[gnu::weak]] std::optional<double> SinFold(double x1, double x2) { return {}; }
[[gnu::weak]] std::optional<double> CosFold(double x1, double x2) { return {}; }
// The result is false for whatever R points to, and the points of R stay as they were although the
// pointer is not const.
[[gnu::weak]] bool CheckPointOrder(FuzNum* R) { return {}; }
