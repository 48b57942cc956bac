/*
 * Measures text, breaks it into lines and places them. DrawText leads the way: BreakLines cuts the
 * text, LeftEdge and TopEdge align the pieces, ClipFor decides whether a line needs clipping, and
 * PutText records or paints it. Widths and heights come from the selected font's face and are
 * compared with the caller's rectangle in logical units. The lines are views into the caller's
 * text, which must outlive them.
 */
#include "platform/draw_text.h"

#include "platform/qt/gdi/paint.h"
#include "platform/rect.h"

namespace {

using namespace platform;

int TextWidth(const Typeface& face, std::string_view text) {
    return ToCoordinate(face.Width(text));
}

// How much of a paragraph goes on its first line: the words that fit, and at least one.
size_t FirstLineLength(const Typeface& face, std::string_view paragraph, int room) {
    size_t length = 0;
    double width = 0;
    while (length < paragraph.size()) {
        // With nothing but spaces left, `word` is npos and `end` becomes the paragraph's size, so
        // the spaces are measured as a last piece.
        const size_t word = paragraph.find_first_not_of(' ', length);
        const size_t end = std::min(paragraph.find(' ', word), paragraph.size());
        width += face.Width(paragraph.substr(length, end - length));
        // Each word is measured with the spaces before it. With characters 1 wide and room for 5,
        // "ab cd ef" grows from 2 to 5 and then to 8, so the result is 5, "ab cd". The test on
        // `length` lets the first word through however wide it is; otherwise WrapParagraph would
        // make no progress.
        if (length > 0 && ToCoordinate(width) > room) break;
        length = end;
    }
    return length;
}

void WrapParagraph(const Typeface& face, std::string_view paragraph, int room,
                   std::vector<std::string_view>& lines) {
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
        const size_t length = FirstLineLength(face, paragraph, room);
        lines.push_back(paragraph.substr(0, length));
        // Drops the spaces at the break, so the next line starts with a word. Spaces left over at
        // the end make no line of their own.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

std::vector<std::string_view> BreakLines(const Typeface& face, std::string_view text, int room, UINT format) {
    // Line breaks stay in the text here and are not acted on.
    if (format & DT_SINGLELINE) return {text};
    std::vector<std::string_view> lines;
    do {
        const std::string_view paragraph = text.substr(0, text.find_first_of("\r\n"));
        if (format & DT_WORDBREAK)
            WrapParagraph(face, paragraph, room, lines);
        else
            lines.push_back(paragraph);
        text.remove_prefix(paragraph.size());
        // "\r\n" counts as one break, while "a\n\nb" gives three lines with an empty one between.
        // A break at the very end adds no line.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    } while (!text.empty());
    return lines;
}

int LeftEdge(const RECT& rect, int width, UINT format) {
    // Centring wins over DT_RIGHT. A line wider than the rectangle sticks out on both sides: width
    // 14 in 10 starts 2 to the left.
    if (format & DT_CENTER) return rect.left + (RectWidth(rect) - width) / 2;
    return format & DT_RIGHT ? rect.right - width : rect.left;
}

int TopEdge(const RECT& rect, int height, UINT format) {
    // Vertical alignment applies to single lines; several lines start at the top.
    if (!(format & DT_SINGLELINE)) return rect.top;
    if (format & DT_VCENTER) return rect.top + (RectHeight(rect) - height) / 2;
    return format & DT_BOTTOM ? rect.bottom - height : rect.top;
}

void PutText(Context& context, const TextLine& line) {
    if (context.recorder)
        context.recorder->WriteText(line.origin, line.text);
    else
        PaintText(context, line);
}

// Changing the painter's clip region is slow, so a line that fits is left alone.
std::optional<QRect> ClipFor(const Context& context, const RECT& line, const RECT& rect, UINT format) {
    if (format & DT_NOCLIP || IntersectRect(line, rect) == line) return std::nullopt;
    // An empty QRect hides the whole line, while nullopt leaves the painter's clip as it is.
    return IsRectEmpty(rect) ? QRect() : context.mapping.ToDevice(rect);
}

}  // namespace

TEXTMETRIC GetTextMetrics(HDC dc) {
    const auto context = Contexts().Find(dc);
    return context ? context->tools.font->Face().metrics : TEXTMETRIC{};
}

SIZE GetTextExtent(HDC dc, std::string_view text) {
    const auto context = Contexts().Find(dc);
    if (!context) return {};
    const Typeface& face = context->tools.font->Face();
    // The height is the font's, whatever the text, so an empty string is 0 wide but still a line
    // high.
    return {TextWidth(face, text), face.metrics.tmHeight};
}

void TextOut(HDC dc, int x, int y, std::string_view text) {
    if (const auto context = Contexts().Find(dc)) PutText(*context, {{x, y}, text});
}

void ExtTextOut(HDC dc, int x, int y, const RECT& opaque, std::string_view text) {
    const auto context = Contexts().Find(dc);
    if (!context) return;
    // The background has to come first, or it would cover the text.
    FillArea(*context, context->mapping.ToDevice(opaque), {BrushStyle::Solid, context->tools.backColour});
    PutText(*context, {{x, y}, text});
}

int DrawText(HDC dc, std::string_view text, RECT& rect, UINT format) {
    const auto context = Contexts().Find(dc);
    if (!context) return 0;
    const Typeface& face = context->tools.font->Face();
    const int lineHeight = face.metrics.tmHeight;
    // Measuring ignores vertical alignment, so the rectangle keeps its top and changes in size
    // alone.
    const int top = format & DT_CALCRECT ? rect.top : TopEdge(rect, lineHeight, format);
    int widest = 0, y = top;
    // The room for a line is the rectangle's width on entry; DT_CALCRECT overwrites the rectangle
    // after the loop.
    for (const std::string_view line : BreakLines(face, text, RectWidth(rect), format)) {
        const int width = TextWidth(face, line), x = LeftEdge(rect, width, format);
        if (!(format & DT_CALCRECT))
            PutText(*context,
                    {{x, y}, line, {}, ClipFor(*context, {x, y, x + width, y + lineHeight}, rect, format)});
        widest = std::max(widest, width);
        y += lineHeight;
    }
    if (format & DT_CALCRECT) rect = {rect.left, rect.top, rect.left + widest, y};
    return y - top;
}
