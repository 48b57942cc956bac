// The handlers of the numeric worksheet functions, by family, and the variants that the table passes them.
#pragma once

#include "engine/functions/function_call.h"

// ---- Making fuzzy numbers

EvalResult FcnFzPercent(FunctionCall& call);
EvalResult FcnFzTriangle(FunctionCall& call);
EvalResult FcnFzPoints(FunctionCall& call);
EvalResult FcnFzGallery(FunctionCall& call);
EvalResult FcnFzToTriangle(FunctionCall& call);

// ---- Reading them

enum PointPart { kPointBelief, kPointValue };
// Such an enumerator reaches its handler as the call's variant. A row that names none passes 0,
// which here means the low limit.
enum LimitSide { kLowLimit, kHighLimit };

EvalResult FcnCrisp(FunctionCall& call);
EvalResult FcnEffPeak(FunctionCall& call);
EvalResult FcnFzAlpha(FunctionCall& call);
EvalResult FcnFzPtData(FunctionCall& call);  // PointPart
EvalResult FcnFzLimit(FunctionCall& call);   // LimitSide
EvalResult FcnFzArea(FunctionCall& call);
EvalResult FcnFzBWidth(FunctionCall& call);
EvalResult FcnFzWidth(FunctionCall& call);
EvalResult FcnFzMaxB(FunctionCall& call);
EvalResult FcnFzNumPts(FunctionCall& call);

// ---- Reshaping them

EvalResult FcnFzPeak(FunctionCall& call);
EvalResult FcnFzConvert(FunctionCall& call);
EvalResult FcnFzToCrisp(FunctionCall& call);
EvalResult FcnFzSetCent(FunctionCall& call);
EvalResult FcnFzSetWidth(FunctionCall& call);
EvalResult FcnFzSetMaxB(FunctionCall& call);
EvalResult FcnFzClip(FunctionCall& call);
EvalResult FcnFzPos(FunctionCall& call);
EvalResult FcnFzNeg(FunctionCall& call);
EvalResult FcnFzNormalize(FunctionCall& call);

// ---- Aggregates

enum SumKind { kTotal, kAverage };
// The table's _C names rank by crisp value and its _L names by limit.
enum RankKey { kByCrispValue, kByLimit };

EvalResult FcnSum(FunctionCall& call);  // SumKind
EvalResult FcnMin(FunctionCall& call);  // RankKey
EvalResult FcnMax(FunctionCall& call);  // RankKey
EvalResult FcnFzUnion(FunctionCall& call);
EvalResult FcnFzIntsct(FunctionCall& call);

// ---- Elementary and trigonometric functions

enum LogBase { kAnyBase, kBaseTen };

EvalResult FcnExp(FunctionCall& call);
EvalResult FcnInv(FunctionCall& call);
EvalResult FcnPow(FunctionCall& call);
EvalResult FcnLn(FunctionCall& call);
EvalResult FcnLog(FunctionCall& call);  // LogBase
EvalResult FcnAbs(FunctionCall& call);
EvalResult FcnPi(FunctionCall& call);
// Also serves sqrt, radians and degrees, so it relies on the row for its TrigFcn.
EvalResult FcnTrig(FunctionCall& call);  // TrigFcn
EvalResult FcnRand(FunctionCall& call);

// ---- Dates and times

enum TextPart { kTimeOfText, kDateOfText };
enum ClockReading { kToday, kNow };
// One row of the table for each field, all handled by FcnBDTime.
enum TimeField { kYearField, kMonthField, kDayField, kHourField, kMinuteField, kSecondField, kWeekdayField };

EvalResult FcnDTValue(FunctionCall& call);  // TextPart
EvalResult FcnDate(FunctionCall& call);
EvalResult FcnTime(FunctionCall& call);
EvalResult FcnNow(FunctionCall& call);     // ClockReading
EvalResult FcnBDTime(FunctionCall& call);  // TimeField

// ---- The time value of money

enum LoanPart { kLoanBalance = 1, kLoanInterest, kLoanPrincipal };

EvalResult FcnFV(FunctionCall& call);
EvalResult FcnPV(FunctionCall& call);
EvalResult FcnPMT(FunctionCall& call);
EvalResult FcnNPER(FunctionCall& call);
EvalResult FcnRATE(FunctionCall& call);
// LoanPart starts at 1, so a row that forgot its variant would pass 0, which names no part.
EvalResult FcnOPBAL(FunctionCall& call);  // LoanPart
EvalResult FcnNPV(FunctionCall& call);
EvalResult FcnIRR(FunctionCall& call);
EvalResult FcnMIRR(FunctionCall& call);

// ---- Depreciation and interest conversion

EvalResult FcnDB(FunctionCall& call);
// Works as a span of one period that never switches to a straight line: period 3 runs from moment
// 2 to moment 3. The factor is 2 when absent.
EvalResult FcnDDB(FunctionCall& call);
// Start and end may be fractions: 0.5 to 2 takes half of the first period and all of the second.
// It may switch to a straight line unless the last flag is set.
EvalResult FcnVDB(FunctionCall& call);
// The optional fourth argument is a period; one beyond the life gives 0.
EvalResult FcnSLN(FunctionCall& call);
// With a life of 5 the digits add up to 15, so period 2 takes 4/15 of cost less salvage. A period
// beyond the life gives 0.
EvalResult FcnSYD(FunctionCall& call);
EvalResult FcnEFFECT(FunctionCall& call);
EvalResult FcnNOMINAL(FunctionCall& call);
