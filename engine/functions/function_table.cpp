/*
 * Finds which worksheet function a text begins with, and hands out the list of them all. A row
 * ties a name to its handler, to the two argument lists shown to the user and, where several
 * functions share a handler, to the variant that tells them apart. IsFunction tries the rows from
 * the top and takes the first name that fits, so their order decides between names that begin
 * alike; aliases are tried only after that and lead back to a row. The table is constant and needs
 * no setup, and pointers into it stay valid for the whole run.
 */
#include "engine/functions/function_table.h"

#include <algorithm>

#include "engine/functions/handlers.h"
#include "engine/functions/logical.h"
#include "fuzzy/fuztrig.h"
#include "platform/text.h"

namespace {

using enum FunctionTrait;

// Fills the variant's place in rows that go on to give traits, since the fields are filled by
// position. It equals the default of the rows that stop at the handler.
constexpr int kNoVariant = 0;

// A row's variant is a plain int, so the enumerator that tells FcnTrig what to compute has to be
// converted.
constexpr int Trig(TrigFcn function) {
    return static_cast<int>(function);
}

// Keep longer names first when adding rows. With log ahead of log10, the text "log10(5)" would
// match log and leave "10(5)" behind; datevalue and date, timevalue and time, and sinh and sin
// depend on the same order. The argument lists are only descriptions: the handlers check what they
// are given, and FcnSLN accepts a fourth argument that its row does not show. A row whose result
// changes without any change in its arguments needs TimeDep, as rand has.
constexpr WorksheetFunction kFunctions[] = {
    {"Crisp", "fuzzy", "fuzzy_number", FcnCrisp},
    {"FzPercent", "crisp,crisp", "peak_value,percent_spread", FcnFzPercent},
    {"FzTriangle", "crisp,crisp,crisp", "low_limit,peak_value,high_limit", FcnFzTriangle},
    {"exp", "number", "number", FcnExp},
    {"inv", "number", "number", FcnInv},
    {"pow", "number1,number2", "number,power", FcnPow},
    {"ln", "number", "number", FcnLn},
    {"FzPoints", "crisp,belief,crisp,belief,...", "value1,belief1,value2,belief2,...", FcnFzPoints},
    {"FzGallery", "crisp,crisp,index", "low_limit,high_limit,shape_index", FcnFzGallery},
    {"FzPeak", "fuzzy,belief,logical", "fuzzy_number,belief,scale", FcnFzPeak},
    {"FzConvert", "fuzzy,count", "fuzzy_number,point_count", FcnFzConvert},
    {"FzPtValue", "fuzzy,index", "fuzzy_number,point_index", FcnFzPtData, kPointValue},
    {"FzPtBelief", "fuzzy,index", "fuzzy_number,point_index", FcnFzPtData, kPointBelief},
    {"FzAlpha", "fuzzy,crisp", "fuzzy_number,value", FcnFzAlpha},
    {"FzLimit_L", "fuzzy", "fuzzy_number", FcnFzLimit, kLowLimit},
    {"FzLimit_H", "fuzzy", "fuzzy_number", FcnFzLimit, kHighLimit},
    {"Min_C", "number,number,...", "number1,number2,...", FcnMin, kByCrispValue},
    {"Max_C", "number,number,...", "number1,number2,...", FcnMax, kByCrispValue},
    {"Min_L", "number,number,...", "number1,number2,...", FcnMin, kByLimit},
    {"Max_L", "number,number,...", "number1,number2,...", FcnMax, kByLimit},
    {"sum", "number,number,...", "number1,number2,...", FcnSum, kTotal},
    {"avg", "number,number,...", "number1,number2,...", FcnSum, kAverage},
    {"if", "logical,expression,expression", "logical_test,value_if_true,value_if_false", FcnIf},
    {"and", "logical,logical,...", "logical1,logical2,...", FcnAnd},
    {"or", "logical,logical,...", "logical1,logical2,...", FcnOr},
    {"not", "logical", "logical", FcnNot},
    {"FzUnion", "number,number,...", "number1,number2,...", FcnFzUnion},
    {"FzIntsct", "number,number,...", "number1,number2,...", FcnFzIntsct},
    {"abs", "number", "number", FcnAbs},
    {"FzToCrisp", "fuzzy,crisp,crisp", "fuzzy_number,crisp_number,warp_fraction", FcnFzToCrisp},
    {"FzSetCent", "fuzzy,crisp", "fuzzy_number,centroid", FcnFzSetCent},
    {"FzSetWidth", "fuzzy,crisp", "fuzzy_number,width", FcnFzSetWidth},
    {"FzSetMaxB", "fuzzy,belief", "fuzzy_number,max_belief", FcnFzSetMaxB},
    {"FzPos", "fuzzy,logical", "fuzzy_number,clip_nonzero", FcnFzPos},
    {"FzNeg", "fuzzy,logical", "fuzzy_number,clip_nonzero", FcnFzNeg},
    {"FzArea", "fuzzy", "fuzzy_number", FcnFzArea},
    {"FzNormalize", "fuzzy", "fuzzy_number", FcnFzNormalize},
    {"FzBWidth", "fuzzy,belief", "fuzzy_number,belief", FcnFzBWidth},
    {"FzWidth", "fuzzy", "fuzzy_number", FcnFzWidth},
    {"FzMaxB", "fuzzy", "fuzzy_number", FcnFzMaxB},
    {"FzNumPts", "fuzzy", "fuzzy_number", FcnFzNumPts},
    {"log10", "number", "number", FcnLog, kBaseTen},
    {"log", "number,crisp", "number,base", FcnLog, kAnyBase},
    {"pi", "", "", FcnPi},
    {"radians", "number", "number", FcnTrig, Trig(TrigFcn::Rad)},
    {"degrees", "number", "number", FcnTrig, Trig(TrigFcn::Deg)},
    {"sinh", "number", "number", FcnTrig, Trig(TrigFcn::SinH)},
    {"cosh", "number", "number", FcnTrig, Trig(TrigFcn::CosH)},
    {"tanh", "number", "number", FcnTrig, Trig(TrigFcn::TanH)},
    {"asinh", "number", "number", FcnTrig, Trig(TrigFcn::ASinH)},
    {"acosh", "number", "number", FcnTrig, Trig(TrigFcn::ACosH)},
    {"atanh", "number", "number", FcnTrig, Trig(TrigFcn::ATanH)},
    {"sin", "number", "number", FcnTrig, Trig(TrigFcn::Sin)},
    {"cos", "number", "number", FcnTrig, Trig(TrigFcn::Cos)},
    {"tan", "number", "number", FcnTrig, Trig(TrigFcn::Tan)},
    {"asin", "number", "number", FcnTrig, Trig(TrigFcn::ASin)},
    {"acos", "number", "number", FcnTrig, Trig(TrigFcn::ACos)},
    {"atan", "number", "number", FcnTrig, Trig(TrigFcn::ATan)},
    {"sqrt", "number", "number", FcnTrig, Trig(TrigFcn::Sqrt)},
    {"FzClip", "fuzzy,belief", "fuzzy_number,belief", FcnFzClip},
    {"npv", "number,number...", "rate,value1,value2...", FcnNPV},
    {"irr", "range,number", "values,guess", FcnIRR},
    {"fv", "number,number,number,number,logical", "rate,nper,pmt,pv,type", FcnFV},
    {"pv", "number,number,number,number,logical", "rate,nper,pmt,fv,type", FcnPV},
    {"pmt", "number,number,number,number,logical", "rate,nper,pv,fv,type", FcnPMT},
    {"nper", "number,number,number,number,logical", "rate,pmt,pv,fv,type", FcnNPER},
    {"rate", "number,number,number,number,logical,number", "nper,pmt,pv,fv,type,guess", FcnRATE},
    {"ppmt", "number,number,number,number,number,logical", "rate,per,nper,pv,fv,type", FcnOPBAL,
     kLoanPrincipal},
    {"ipmt", "number,number,number,number,number,logical", "rate,per,nper,pv,fv,type", FcnOPBAL,
     kLoanInterest},
    {"OPBal", "number,number,number,number,number,logical", "rate,per,nper,pv,fv,type", FcnOPBAL,
     kLoanBalance},
    {"db", "number,number,index,index,index", "number,number,index,index,index", FcnDB},
    {"ddb", "number,number,index,index,number", "cost,salvage,life,period,factor", FcnDDB},
    {"vdb", "number,number,index,index,index,number,logical",
     "cost,salvage,life,start_per,end_per,factor,no_switch", FcnVDB},
    {"sln", "number,number,index", "cost,salvage,life", FcnSLN},
    {"syd", "number,number,index,index", "cost,salvage,life,period", FcnSYD},
    {"effect", "number,index", "nominal_rate,n_per_y", FcnEFFECT},
    {"nominal", "number,index", "effect_rate,n_per_y", FcnNOMINAL},
    {"mirr", "range,number,number", "values,finance_rate,reinvest_rate", FcnMIRR},
    {"datevalue", "string", "date_string", FcnDTValue, kDateOfText, DateFcn},
    {"date", "number,number,number", "year,month,day", FcnDate, kNoVariant, DateFcn},
    {"now", "", "", FcnNow, kNow, DateFcn | TimeFcn | TimeDep},
    {"timevalue", "string", "time_string", FcnDTValue, kTimeOfText, TimeFcn},
    {"time", "number,number,number", "hour,minute,second", FcnTime, kNoVariant, TimeFcn},
    {"today", "", "", FcnNow, kToday, DateFcn | TimeDep},
    {"year", "number", "serial_time", FcnBDTime, kYearField},
    {"month", "number", "serial_time", FcnBDTime, kMonthField},
    {"day", "number", "serial_time", FcnBDTime, kDayField},
    {"hour", "number", "serial_time", FcnBDTime, kHourField},
    {"minute", "number", "serial_time", FcnBDTime, kMinuteField},
    {"second", "number", "serial_time", FcnBDTime, kSecondField},
    {"weekday", "number", "serial_time", FcnBDTime, kWeekdayField},
    {"rand", "", "", FcnRand, kNoVariant, TimeDep},
    {"FzToTriangle", "fuzzy", "fuzzy_number", FcnFzToTriangle},
    {"EffPeak", "fuzzy", "fuzzy_number", FcnEffPeak},
    {"index", "range,crisp,crisp", "table,row,column", FcnINDEX},
};

// A second spelling for a function that already has a row. It is kept apart from the table, so
// FuncList still gives each function once.
struct Alias {
    std::string_view name, standsFor;
};

// The target must be spelled exactly as in the table, since the search for it minds upper and
// lower case, unlike the match against the user's text.
constexpr Alias AliasList[] = {{"average", "avg"}};

// Takes the name off the front of the text if it is there, in any case: "SUM(A1)" tried with "sum"
// leaves "(A1)". The empty test must come first, because the next one reads the first character,
// and the name must not be empty for the same reason. Comparing first letters spares the longer
// comparison for rows that cannot fit. On a mismatch the text is untouched, so the caller can go
// on to the next name.
bool TakeName(std::string_view& text, std::string_view name) {
    if (text.empty() || ToLower(text[0]) != ToLower(name[0]) || !StartsWithNoCase(text, name)) return false;
    text.remove_prefix(name.size());
    return true;
}

}  // namespace

// The span refers to the table itself, so its rows are the same objects that IsFunction points to.
std::span<const WorksheetFunction> FuncList() {
    return kFunctions;
}

// Matching stops at the end of the name, so "summary" is taken for sum and leaves "mary". Whether
// the remainder makes a function call is for the caller to judge.
const WorksheetFunction* IsFunction(std::string_view& text) {
    // The loop must go by reference: the address returned is that of the row, where a copy's would
    // dangle.
    for (const WorksheetFunction& function : kFunctions) {
        if (TakeName(text, function.name)) return &function;
    }
    // An alias is reached only when no row fits. "average" gets here because "avg" differs from it
    // at the third letter; a row whose name began an alias would hide that alias.
    for (const Alias& alias : AliasList) {
        // The search yields a pointer to the row. For a target without a row it would yield one
        // past the end, not null, so each alias needs a row to stand for.
        if (TakeName(text, alias.name))
            return std::ranges::find(kFunctions, alias.standsFor, &WorksheetFunction::name);
    }
    return nullptr;
}
