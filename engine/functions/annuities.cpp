// The worksheet functions of equal payments at equal intervals. Money paid out is negative.
#include <functional>

#include "engine/functions/arguments.h"
#include "engine/functions/corners.h"
#include "engine/functions/handlers.h"
#include "engine/functions/newton.h"

namespace {

constexpr double kFewestPeriods = 1;

// An iteration that ends this near to 0 may have found only the root that its equation always has.
constexpr double kSuspectRate = 1e-4;
constexpr double kHighestRate = 10;
constexpr double kLowestRate = -0.5;
// Halving an interval 10 wide 64 times leaves about 5e-19, finer than a double can resolve for
// ordinary rates.
constexpr int kBisections = 64;
constexpr double kRounding = 1e-12;

// In each formula `due` is 1 when payments fall at the beginning of a period, else 0.

double FutureValue(double due, double rate, double nper, double pmt, double pv) {
    // The general formula divides by the rate, so a rate near 0 uses its limit, a plain sum.
    // Otherwise, with rate 0.1, two payments of -100 and no present value, growth is 1.21 and the
    // result 210, or 231 when payments are due at the beginning.
    if (std::abs(rate) < kRateEpsilon) return -(pv + pmt * nper);
    const double growth = std::pow(1 + rate, nper);
    return -(pv * growth + pmt * (1 + rate * due) * (growth - 1) / rate);
}

double PresentValue(double due, double rate, double nper, double pmt, double fv) {
    if (std::abs(rate) < kRateEpsilon) return -(pmt * nper + fv);
    const double growth = std::pow(1 + rate, nper);
    return -(fv / growth + pmt * (1 + rate * due) * (growth - 1) / (rate * growth));
}

// Unlike its neighbours this has no branch for a rate of 0, where it would divide by zero. Callers
// must rule that rate out first, as FcnPMT does through its pole and FcnOPBAL does directly.
double Payment(double due, double rate, double nper, double pv, double fv) {
    const double growth = std::pow(1 + rate, nper);
    return -(pv * growth + fv) / ((1 + rate * due) * (growth - 1) / rate);
}

double PeriodCount(double due, double rate, double pmt, double pv, double fv) {
    // At a rate of 0 the equation is linear in the term. With no payment either, the term has no
    // effect and cannot be solved for.
    if (std::abs(rate) < kRateEpsilon) return std::abs(pmt) < kRateEpsilon ? NAN : -(pv + fv) / pmt;
    const double perpetuity = pmt * (1 + rate * due) / rate;
    // The annuity equation is solved for the growth factor, whose logarithm then gives the term.
    // With rate 0.1, payment -100, present value 0 and future value 210, the perpetuity is -1000,
    // growth is -1210 / -1000 = 1.21, and the term is 2.
    const double growth = (perpetuity - fv) / (pv + perpetuity);
    // Neither logarithm exists for a value of 0 or less. The NAN reaches the user as a math error
    // through GiveCorners.
    if (growth < kRateEpsilon || 1 + rate < kRateEpsilon) return NAN;
    return std::log(growth) / std::log(1 + rate);
}

// The fixed terms of one rate problem. Newton's method works on the equation multiplied by the
// rate, which is smooth at 0 but gains a false root there; the sign test and bisection work on the
// equation itself and settle whether a rate near 0 is real.
struct Annuity {
    double due, nper, pmt, pv, fv;

    // For the annuity equation multiplied by the rate.
    double NewtonStep(double rate) const {
        const double growth = std::pow(1 + rate, nper);
        const double slope = nper * std::pow(1 + rate, nper - 1);
        const double timing = 1 + rate * due;
        const double value = pv * rate * growth + pmt * timing * (growth - 1) + fv * rate;
        // The divisor is the derivative of `value` by the product rule, one group each for present
        // value, payments and future value.
        return value / (pv * (growth + rate * slope) + pmt * (due * (growth - 1) + timing * slope) + fv);
    }

    // The sign of the equation itself, valued at whichever end of the term keeps the power small.
    bool IsInCredit(double rate) const {
        // Bisection starts at exactly 0, where the payment term below would divide by zero.
        if (rate == 0) return pv + nper * pmt + fv > 0;
        const double logGrowth = nper * std::log1p(rate);
        const double payments = pmt * (1 + rate * due) / rate;
        // When growth exceeds 1 the equation is divided by it. Growth is positive, so the sign is
        // unchanged, while the exponential shrinks towards 0 instead of overflowing.
        if (logGrowth > 0) return pv - payments * std::expm1(-logGrowth) + fv * std::exp(-logGrowth) > 0;
        return pv * std::exp(logGrowth) + payments * std::expm1(logGrowth) + fv > 0;
    }

    // Needs opposite signs at the two ends, else returns NAN. `near` keeps its original sign and
    // `far` the other one, so the root stays between them; `far` may be the smaller number, as in
    // the search from 0 down to -0.5.
    double Bisect(double near, double far) const {
        const bool nearInCredit = IsInCredit(near);
        if (nearInCredit == IsInCredit(far)) return NAN;
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (near + far) / 2;
            (IsInCredit(middle) == nearInCredit ? near : far) = middle;
        }
        return far;
    }

    double TrueRate() const {
        const double size = std::abs(pv) + std::abs(nper * pmt) + std::abs(fv);
        // Payments that merely add up to the principal bear no interest, so 0 is the true rate:
        // 1000 received and ten payments of -100 sum to 0. The tolerance scales with the amounts.
        // Otherwise a positive rate is sought before a negative one.
        if (std::abs(pv + nper * pmt + fv) <= kRounding * size) return 0;
        const double positive = Bisect(0, kHighestRate);
        return std::isnan(positive) ? Bisect(0, kLowestRate) : positive;
    }
};

double InterestRate(double due, double nper, double pmt, double pv, double fv, double guess) {
    const Annuity annuity{due, nper, pmt, pv, fv};
    const NewtonEnd end = IterateRate(guess, [&](double rate) { return annuity.NewtonStep(rate); });
    // This comes before the convergence test, so an iteration that stalled near 0 also gets the
    // bisection.
    if (std::abs(end.rate) < kSuspectRate) return annuity.TrueRate();
    return end.converged ? end.rate : NAN;
}

// The balance has the sign opposite to the loan. For 1000 at 0.1 repaid by two payments of
// -576.19, the balance after one is -523.81, the first interest is 0.1 * -1000 = -100, and the
// principal part is the remaining -476.19.
double LoanValue(int part, double due, double rate, double per, double pmt, double pv) {
    const auto balanceAfter = [&](double periods) {
        // With payments due at the beginning, the first one reduces the loan at once, so it joins
        // the principal and growth covers one period fewer.
        const double growth = std::pow(1 + rate, periods - due);
        return -((pv + pmt * due) * growth + pmt * (growth - 1) / rate);
    };
    if (part == kLoanBalance) return balanceAfter(per);

    // A first payment at the very start finds no interest accrued.
    const double interest = due && per == 1 ? 0 : rate * balanceAfter(per - 1);
    return part == kLoanInterest ? interest : pmt - interest;
}

// Three numbers, an optional fourth and the optional timing: the arguments of fv, pv, pmt and nper.
bool TakesAnnuity(const FunctionCall& call) {
    return TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsNumberArg},
                        {OrOmitted<IsNumberArg>, OrOmitted<IsFlagArg>});
}

Corners OverAnnuity(const FunctionCall& call, double (*formula)(double, double, double, double, double)) {
    // The timing flag is bound first as 0 or 1 and never varies; the other four numbers are the
    // ones combined over their corners.
    return OverCorners(std::bind_front(formula, IsFlagSet(call, 4)), CornersOf(call, 0), CornersOf(call, 1),
                       CornersOf(call, 2), CornersOf(call, 3));
}

// `pole` is a rate at which the formula divides by zero.
EvalResult GiveOverTerm(FunctionCall& call, double (*formula)(double, double, double, double, double),
                        std::optional<double> pole) {
    if (!TakesAnnuity(call)) return EvalResult::Refused;
    // The kinds must be checked before this, since corners and limits are read as numbers. For a
    // fuzzy rate it is enough that the pole lies anywhere within its limits.
    if (pole && Reaches(CornersOf(call, 0), *pole)) return EvalResult::MathError;
    // Testing the lower limit keeps the whole of a fuzzy term at one period or more.
    if (LowLimit(call.args[1]) < kFewestPeriods) return EvalResult::Refused;
    return GiveCorners(call, OverAnnuity(call, formula));
}

}  // namespace

EvalResult FcnFV(FunctionCall& call) {
    return GiveOverTerm(call, FutureValue, std::nullopt);
}

EvalResult FcnPV(FunctionCall& call) {
    // At a rate of -1 growth is 0, and the formula divides by it.
    return GiveOverTerm(call, PresentValue, -1);
}

EvalResult FcnPMT(FunctionCall& call) {
    return GiveOverTerm(call, Payment, 0);
}

EvalResult FcnNPER(FunctionCall& call) {
    if (!TakesAnnuity(call)) return EvalResult::Refused;
    // The second argument here is the payment, not a term, so GiveOverTerm with its minimum of one
    // period does not fit.
    if (Reaches(CornersOf(call, 1), 0)) return EvalResult::MathError;
    return GiveCorners(call, OverAnnuity(call, PeriodCount), EvalResult::MathError);
}

EvalResult FcnRATE(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsNumberArg},
                      {OrOmitted<IsNumberArg>, OrOmitted<IsFlagArg>, OrOmitted<IsNumberArg>})) {
        return EvalResult::Refused;
    }
    const Corners rate =
        OverCorners(std::bind_front(InterestRate, IsFlagSet(call, 4)), CornersOf(call, 0), CornersOf(call, 1),
                    CornersOf(call, 2), CornersOf(call, 3), CornersOf(call, 5, kDefaultGuess));
    // A single combination without a rate makes the peak NaN, so the whole call fails instead of
    // giving a partial triangle.
    return GiveCorners(call, rate, EvalResult::MathError);
}

// The term and the future value act only through the payment.
EvalResult FcnOPBAL(FunctionCall& call) {
    if (!TakesAtLeast(call, {IsNumberArg, IsNumberArg, IsNumberArg, IsNumberArg},
                      {OrOmitted<IsNumberArg>, OrOmitted<IsFlagArg>})) {
        return EvalResult::Refused;
    }
    const Corners rate = CornersOf(call, 0), per = CornersOf(call, 1), nper = CornersOf(call, 2);
    const Corners pv = CornersOf(call, 3), fv = CornersOf(call, 4);
    const bool due = IsFlagSet(call, 5);
    if (Reaches(rate, 0)) return EvalResult::MathError;

    // The payment is reduced to corners of its own and then enters the loan formula as an
    // independent number. A fuzzy rate is thus varied separately in both steps, and the extremes
    // can pair a payment from one rate with interest at another.
    const Corners pmt = OverCorners(std::bind_front(Payment, due), rate, nper, pv, fv);
    // A failed payment must be caught here: the interest of a first payment due at the beginning
    // is 0 whatever the payment, and would hide it.
    if (!std::isfinite(pmt.peak)) return EvalResult::MathError;
    return GiveCorners(call, OverCorners(std::bind_front(LoanValue, call.variant, due), rate, per, pmt, pv));
}
