// The Number command, for cells and for the labels of a fuzzy graph.
#include "engine/cell_text.h"
#include "engine/changes.h"
#include "engine/fuzzy_display.h"
#include "engine/host.h"
#include "engine/sheet_window.h"
#include "platform/paint.h"
#include "ui/format/format_change.h"
#include "ui/format/format_commands.h"
#include "ui/format/number_dialogs.h"

namespace {

// A format record and a graph name the group's fields alike.
template <typename Record>
void SetNumberGroup(Record& record, const NMATTR& format) {
    record.numfmt = format.numfmt;
    record.numsig = format.numsig;
    record.numdec = format.numdec;
    record.timfmt = format.timfmt;
    record.datfmt = format.datfmt;
}

// This takes the place of FormatField because five fields are inherited as one group. An empty
// numfmt alone marks the group as inherited, so Inherit clears just that and leaves the counts and
// the date and time fields behind, where they have no effect on Inherits.
struct NumberGroupField {
    static NMATTR Get(const QKATTR& attr) { return NumberGroup(attr); }
    static void Set(QKATTR& attr, const NMATTR& format) { SetNumberGroup(attr, format); }
    static bool Inherits(const QKATTR& attr) { return attr.numfmt.Empty(); }
    static void Inherit(QKATTR& attr) { attr.numfmt = {}; }
    static constexpr auto Resolve = GetCellNumFmt;
};

std::optional<NMATTR> ChooseLabelFormat(HWND owner, const FZGRAPH& graph) {
    // The initializer follows the order of NMATTR, with time before date, whereas NumberChoice
    // holds date before time. The values are copied here, so the graph is not read again once the
    // dialogs run.
    const NMATTR format{graph.numfmt, graph.numsig, graph.numdec, graph.timfmt, graph.datfmt};
    NumberChoice choice = NumberChoice::Of(format);
    return RunNumberDialogs(owner, choice) ? std::optional(choice.Apply(format)) : std::nullopt;
}

void SetFzGNumberFmt(HWND hwnd) {
    const int gIndx = GetSeleGraphic(GetSheet(hwnd)).value_or(-1);
    // The graph is looked up anew at each use, because the dialogs run in between and a pointer
    // taken before them might no longer hold.
    const auto selectedGraph = [&] {
        GRAPHIC* graphic = GetGraphic(GetSheet(hwnd), gIndx);
        return graphic && graphic->type == GraphicType::FuzzyGraph ? graphic : nullptr;
    };
    if (!selectedGraph()) return;
    const std::optional<NMATTR> format = ChooseLabelFormat(hwnd, *selectedGraph()->pGraph);
    GRAPHIC* graphic = selectedGraph();
    // Both tests come before SetUndo, so a cancelled dialog or a vanished graph records no step.
    if (!format || !graphic) return;
    SetUndo(hwnd, "Number", false, false);
    SetNumberGroup(*graphic->pGraph, *format);
    GraphicChanged(hwnd, GetSheet(hwnd), gIndx, graphic, true);
    UpdateWindow(hwnd);
}

NumberChoice SurveyNumberFormats(const SHEET* sheet, const SeleLimits& limits) {
    // The first cell only supplies the starting values. The walk meets it again, which changes
    // nothing.
    NumberChoice choice = NumberChoice::Of(GetCellNumFmt(sheet, limits.row1, limits.col1));
    ForEachPosition(limits, [&](int row, int col) { choice.Survey(GetCellNumFmt(sheet, row, col)); });
    return choice;
}

}  // namespace

void SetNumberFmt(HWND hwnd) {
    const std::optional<SeleLimits> limits = GetSeleLimits(GetSheet(hwnd));
    // Without selected cells the command goes to the selected graph instead.
    if (!limits) return SetFzGNumberFmt(hwnd);
    NumberChoice choice = SurveyNumberFormats(GetSheet(hwnd), *limits);
    if (!RunNumberDialogs(hwnd, choice)) return;
    const std::optional<FormatTarget> target = BeginFormatChange(hwnd, "Number");
    if (!target) return;

    SHEET* sheet = target->sheet;
    ChangeFormat<NumberGroupField>(*target, {}, [&](const NMATTR& format) { return choice.Apply(format); });
    // A cell's text depends on its number format, so the texts are made again after the new format
    // is in place and before the window is repainted.
    ForEachCell(sheet, target->limits.Cells(),
                [&](CELL* cell, int row, int col) { ValtoText(sheet, cell, row, col); });
    RefreshFuzzyDisplay(hwnd, sheet, sheet->Hot.row, sheet->Hot.col);
    EndFormatChange(*target, Relayout::Pages);
}

bool EditGraphNumberFmt(HWND owner, FZGRAPH* graph) {
    // Only the given graph is changed here. Undo and repainting are left to the caller.
    const std::optional<NMATTR> format = ChooseLabelFormat(owner, *graph);
    if (format) SetNumberGroup(*graph, *format);
    return format.has_value();
}
