// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/formula/compare.h"
[[gnu::weak]] bool CrispEqual(double x, double y, const SHEET* sheet) { return {}; }
[[gnu::weak]] bool FuzzyEqual(const FuzNum* Fz1, const FuzNum* Fz2, const SHEET* sheet) { return {}; }
[[gnu::weak]] bool FuzzyGreater(const FuzNum* Fz1, double x, const FuzNum* Fz2, double y, const SHEET* sheet, bool EqualOK) { return {}; }
[[gnu::weak]] bool FuzzyLess(const FuzNum* Fz1, double x, const FuzNum* Fz2, double y, const SHEET* sheet, bool EqualOK) { return {}; }

#include "engine/formula/evaluator.h"
[[gnu::weak]] FormulaOutcome DoFormula(HWND hwnd, SHEET* sheet, CELL* cell, int row, int col, const FormulaOptions& options ) { return {}; }
[[gnu::weak]] bool SetFormulaText(CELL* cell, std::string_view text) { return {}; }

#include "engine/formula/fix_formulas.h"
[[gnu::weak]] void FixFormulas(HWND hwnd, SHEET* sheet, const RegionShift& shift, bool MoveShift ) {  }

#include "engine/formula/operand.h"
[[gnu::weak]] void FreeOperand(OPND& operand) {  }
[[gnu::weak]] void TransferOperand(OPND& to, OPND& from) {  }
[[gnu::weak]] bool CopyOperand(OPND& to, const OPND& from) { return {}; }
[[gnu::weak]] void SetNumber(OPND& operand, double value) {  }
[[gnu::weak]] void SetLogical(OPND& operand, bool value) {  }
[[gnu::weak]] void SetError(OPND& operand) {  }
[[gnu::weak]] void MarkFuzzy(OPND& operand) {  }
[[gnu::weak]] bool IsFiniteOperand(const OPND& operand) { return {}; }
[[gnu::weak]] void CellToOpnd(const SHEET* sheet, int row, int col, OPND& result) {  }
[[gnu::weak]] RECT UsedCellsOf(const SHEET* sheet, const OPND& range) { return {}; }

#include "engine/formula/tokens.h"
[[gnu::weak]] void SkipSpace(std::string_view& text) {  }
[[gnu::weak]] std::optional<CellAddress> IsCellAddr(std::string_view& text) { return {}; }
[[gnu::weak]] std::optional<RangeAddress> IsCellRange(std::string_view& text) { return {}; }
[[gnu::weak]] const tagQKNAME* IsName(const SHEET* sheet, std::string_view& text) { return {}; }
[[gnu::weak]] std::optional<double> IsNumber(std::string_view& text) { return {}; }
[[gnu::weak]] std::optional<bool> IsLogical(std::string_view& text) { return {}; }
[[gnu::weak]] std::optional<std::string> IsString(std::string_view& text) { return {}; }
[[gnu::weak]] bool IsRefErr(std::string_view& text) { return {}; }
[[gnu::weak]] std::optional<ExtRefText> IsExtRef(std::string_view& text) { return {}; }
[[gnu::weak]] std::string WriteExtRef(const ExtRefText& reference) { return {}; }

#include "engine/functions/function_table.h"
[[gnu::weak]] std::span<const WorksheetFunction> FuncList() { return {}; }
[[gnu::weak]] const WorksheetFunction* IsFunction(std::string_view& text) { return {}; }

#include "engine/functions/logical.h"
[[gnu::weak]] bool IsBoolArg(const OPND& arg) { return {}; }
[[gnu::weak]] EvalResult FcnIf(FunctionCall& call) { return {}; }
[[gnu::weak]] EvalResult FcnNot(FunctionCall& call) { return {}; }
[[gnu::weak]] EvalResult FcnAnd(FunctionCall& call) { return {}; }
[[gnu::weak]] EvalResult FcnOr(FunctionCall& call) { return {}; }
[[gnu::weak]] EvalResult FcnINDEX(FunctionCall& call) { return {}; }

#include "engine/functions/paste_function.h"
[[gnu::weak]] int PasteFunction(HWND hwnd) { return {}; }

#include "engine/text/number_text.h"
[[gnu::weak]] std::string NumberToText(double value, const NMATTR& format) { return {}; }
[[gnu::weak]] std::string FormatValue(double value, const NMATTR& format) { return {}; }
[[gnu::weak]] std::optional<TypedNumber> prsNumb(std::string_view text) { return {}; }
[[gnu::weak]] std::optional<double> CheckNumber(std::string_view text) { return {}; }

#include "engine/text/serial_date.h"
[[gnu::weak]] std::optional<BD_TIME> SerialToBDTime(double sTime) { return {}; }
[[gnu::weak]] SerialTime BDToSerialTime(BD_TIME bTime) { return {}; }
[[gnu::weak]] BD_TIME NormalizeTime(BD_TIME bTime) { return {}; }
[[gnu::weak]] double YrToSer(double Yr) { return {}; }
[[gnu::weak]] double MoToSer(int Yr, double Mo) { return {}; }
[[gnu::weak]] int NormYear(int year) { return {}; }

#include "engine/text/date_text.h"
[[gnu::weak]] std::string NumberToDateTime(double value, Flags<DateFmt> datfmt, Flags<TimeFmt> timfmt) { return {}; }
[[gnu::weak]] std::string NumberToDate(const BD_TIME& bTime, Flags<DateFmt> datfmt) { return {}; }
[[gnu::weak]] std::string NumberToTime(const BD_TIME& bTime, Flags<TimeFmt> timfmt) { return {}; }
[[gnu::weak]] std::optional<TypedTime> prstime(std::string_view text) { return {}; }
