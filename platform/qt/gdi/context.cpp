/*
 * Finds a context by its handle and reads or changes the state that drawing depends on: the
 * selected tools, the mapping from logical units to pixels, and the clip region. Most setters go
 * through Change, which writes the call into the picture being recorded, if there is one, and then
 * alters the context. SaveDC and RestoreDC put that state on a stack and take it back. The clip
 * region is kept in device pixels, so a caller's rectangle goes through the mapping before it
 * meets the region. A handle that is not in the table changes nothing, or gives an empty answer.
 */
#include "platform/qt/gdi/context.h"

#include "platform/qt/convert.h"

namespace platform {

// Tests the bounding box of `within`, not its exact shape. With an empty region it returns null
// before it reaches `device`, which is null in a recording context.
QPainter* Context::Paint(const QRect& bounds, const QRegion& within) {
    const QRect visible = bounds.isEmpty() ? QRect() : bounds & within.boundingRect();
    return visible.isEmpty() ? nullptr : device->Paint(within, visible);
}

// Takes over the device. `clip` is in device pixels; tools and mapping start at their defaults,
// one unit to a pixel.
HDC AddContext(std::unique_ptr<Device> device, const QRegion& clip) {
    auto context = std::make_shared<Context>();
    context->device = std::move(device);
    context->clip = clip;
    return Contexts().Add(std::move(context));
}

}  // namespace platform

namespace {

using namespace platform;

template <typename Handle, typename Object>
Handle Select(HDC dc, Selection<Handle, Object> Tools::*slot, Handle handle) {
    const auto context = Contexts().Find(dc);
    // The shared pointer goes into the selection, so a selected object lives on after its own
    // handle has been deleted.
    auto object = HandleTable<Handle, const Object>::Instance().Find(handle);
    if (!context || !object) return {};
    if (context->recorder) context->recorder->Select(object);
    // Hands back the handle selected before, so that a caller can select it again; a null handle
    // means that nothing changed.
    return std::exchange(context->tools.*slot, {handle, std::move(object)}).handle;
}

// Records a change of state, if the context records, and makes it.
void Change(HDC dc, WmfFunction function, std::initializer_list<int> words, auto change) {
    const auto context = Contexts().Find(dc);
    if (!context) return;
    // The words of a record run from the last argument to the first, as WMF stores them, which is
    // why callers pass y before x.
    context->Record(function, words);
    change(*context);
}

void SetExtent(HDC dc, WmfFunction function, SIZE Mapping::*extent, SIZE size) {
    // Scale divides by the window extent and ToLogical by the scale, so a zero in either extent
    // must not get into the mapping.
    if (size.cx == 0 || size.cy == 0) return;
    Change(dc, function, {size.cy, size.cx}, [&](Context& context) {
        // In MM_TEXT both extents stay 1 by 1. The call is still recorded, but a caller has to set
        // another mode before an extent takes effect.
        if (context.mapping.mode != MM_TEXT) context.mapping.*extent = size;
    });
}

// Qt's regions are slow with, or wrong about, rectangles far larger than themselves.
QRect WithinClipBox(const Context& context, const RECT& rect) {
    const QRect area = context.mapping.ToDevice(rect);
    // No pixel outside the bounding box belongs to the clip, so cutting the rectangle down changes
    // no result of &=, -= or intersects.
    return area.isEmpty() ? QRect() : area & context.clip.boundingRect();
}

int ToMillimetres(int pixels, int pixelsPerInch) {
    constexpr double kMillimetresPerInch = 25.4;
    // 1920 pixels at 96 to the inch give 1920 * 25.4 / 96 = 508. The result is at least 1, even
    // for an extent of nothing.
    return std::max(1, qRound(pixels * kMillimetresPerInch / pixelsPerInch));
}

}  // namespace

HPEN SelectObject(HDC dc, HPEN pen) {
    return Select(dc, &Tools::pen, pen);
}

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
    return Select(dc, &Tools::brush, brush);
}

HFONT SelectObject(HDC dc, HFONT font) {
    return Select(dc, &Tools::font, font);
}

void SaveDC(HDC dc) {
    // Copies just the ContextState part of the context; the device, the recorder and the stack
    // itself are not saved.
    Change(dc, META_SAVEDC, {}, [](Context& context) { context.saved.push_back(context); });
}

void RestoreDC(HDC dc) {
    const auto context = Contexts().Find(dc);
    // Tested before recording, which Change could not do, so a restore without a matching save
    // does not reach the picture.
    if (!context || context->saved.empty()) return;
    context->Record(META_RESTOREDC, {kLatestSavedState});
    // The cast keeps the assignment to the ContextState part, leaving device, recorder and stack
    // in place. The pen's position and dash phase come back too, as they are among the tools.
    static_cast<ContextState&>(*context) = std::move(context->saved.back());
    context->saved.pop_back();
}

void SetTextColor(HDC dc, COLORREF colour) {
    // A colour is wider than the 16-bit words of a record, so it goes in as two halves, the low
    // one first.
    Change(dc, META_SETTEXTCOLOR, {SignedLow(colour), SignedHigh(colour)},
           [=](Context& context) { context.tools.textColour = colour; });
}

void SetBkColor(HDC dc, COLORREF colour) {
    Change(dc, META_SETBKCOLOR, {SignedLow(colour), SignedHigh(colour)},
           [=](Context& context) { context.tools.backColour = colour; });
}

void SetBkMode(HDC dc, BackgroundMode mode) {
    Change(dc, META_SETBKMODE, {mode}, [=](Context& context) { context.tools.opaque = mode == OPAQUE; });
}

void SetROP2(HDC dc, DrawMode mode) {
    // Drawing knows two modes: R2_NOT inverts, and any other value paints plainly. The record
    // keeps the mode as given.
    Change(dc, META_SETROP2, {mode}, [=](Context& context) { context.tools.inverting = mode == R2_NOT; });
}

void SetBrushOrg(HDC dc, int x, int y) {
    // In device pixels: ToQBrush uses it without the mapping.
    if (const auto context = Contexts().Find(dc)) context->brushOrigin = {x, y};
}

void SetMapMode(HDC dc, int mode) {
    Change(dc, META_SETMAPMODE, {mode}, [=](Context& context) {
        context.mapping.mode = mode;
        // Brings the scale back to one pixel for each unit. The origins stay, and other modes keep
        // the extents they find.
        if (mode == MM_TEXT) context.mapping.windowExt = context.mapping.viewportExt = {1, 1};
    });
}

void SetWindowOrg(HDC dc, int x, int y) {
    Change(dc, META_SETWINDOWORG, {y, x}, [=](Context& context) { context.mapping.windowOrg = {x, y}; });
}

void SetViewportOrg(HDC dc, int x, int y) {
    Change(dc, META_SETVIEWPORTORG, {y, x}, [=](Context& context) { context.mapping.viewportOrg = {x, y}; });
}

void SetWindowExt(HDC dc, int width, int height) {
    SetExtent(dc, META_SETWINDOWEXT, &Mapping::windowExt, {width, height});
}

void SetViewportExt(HDC dc, int width, int height) {
    SetExtent(dc, META_SETVIEWPORTEXT, &Mapping::viewportExt, {width, height});
}

RECT LPtoDP(HDC dc, const RECT& rect) {
    const auto context = Contexts().Find(dc);
    return context ? FromQRect(context->mapping.ToDevice(rect)) : RECT{};
}

void IntersectClipRect(HDC dc, const RECT& rect) {
    // The region holds pixels, so a later change of mapping does not move it. An empty rectangle
    // leaves an empty clip.
    Change(dc, META_INTERSECTCLIPRECT, {rect.bottom, rect.right, rect.top, rect.left},
           [&](Context& context) { context.clip &= WithinClipBox(context, rect); });
}

void ExcludeClipRect(HDC dc, const RECT& rect) {
    // An empty rectangle takes nothing away.
    Change(dc, META_EXCLUDECLIPRECT, {rect.bottom, rect.right, rect.top, rect.left},
           [&](Context& context) { context.clip -= WithinClipBox(context, rect); });
}

RECT GetClipBox(HDC dc) {
    const auto context = Contexts().Find(dc);
    // Without this test an empty region would come back moved by the origins instead of as the
    // zero rectangle.
    if (!context || context->clip.isEmpty()) return {};
    return context->mapping.ToLogical(context->clip.boundingRect());
}

bool RectVisible(HDC dc, const RECT& rect) {
    const auto context = Contexts().Find(dc);
    // Tests the region itself, so a rectangle that lies wholly in a hole of the clip is not
    // visible.
    return context && context->clip.intersects(WithinClipBox(*context, rect));
}

int GetDeviceCaps(HDC dc, DeviceCapability which) {
    const auto context = Contexts().Find(dc);
    // A recording context has no device, and answers 0 to every question.
    if (!context || !context->device) return 0;
    const Device& device = *context->device;
    switch (which) {
        case HORZSIZE: return ToMillimetres(device.Extent().width(), device.PixelsPerInch());
        case VERTSIZE: return ToMillimetres(device.Extent().height(), device.PixelsPerInch());
        case HORZRES: return device.Extent().width();
        case VERTRES: return device.Extent().height();
        case LOGPIXELSX:
        case LOGPIXELSY: return device.PixelsPerInch();
    }
    return 0;
}
