// What the handle of a device context stands for.
#pragma once

#include <QPainter>
#include <QRegion>
#include <vector>

#include "platform/qt/gdi/mapping.h"
#include "platform/qt/gdi/objects.h"
#include "platform/qt/gdi/wmf_recorder.h"
#include "platform/scope_exit.h"

namespace platform {

// Where a context's drawing goes: a window's pixels or a printer's page.
class Device : NonCopyable {
public:
    virtual ~Device() = default;

    // The painter with which to change something inside `bounds`; null while there is nothing to draw on.
    // Its transform and composition mode are the plain ones, and must be left so.
    virtual QPainter* Paint(const QRegion& clip, const QRect& bounds) = 0;

    // Of the whole screen, or of the printable page.
    virtual QSize Extent() const = 0;
    virtual int PixelsPerInch() const = 0;

    // False for a device that takes lines and curves as they are, and cannot invert.
    virtual bool IsRaster() const = 0;
};

// The handle is null for an object that a metafile made.
template <typename Handle, typename Object>
struct Selection {
    Handle handle;
    std::shared_ptr<const Object> object;

    const Object* operator->() const { return object.get(); }
};

// What a fresh context starts with, and a picture may count on.
struct Tools {
    Selection<HPEN, Pen> pen{GetStockObject(BLACK_PEN), Pens().Find(pen.handle)};
    Selection<HBRUSH, Brush> brush{GetStockObject(WHITE_BRUSH), Brushes().Find(brush.handle)};
    Selection<HFONT, Font> font{GetStockObject(SYSTEM_FONT), Fonts().Find(font.handle)};
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backColour = RGB(255, 255, 255);
    bool opaque = true;
    bool inverting = false;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    WORD textAlign = 0;
    POINT position{0, 0};
    int dashPhase = 0;  // how far the pen has got through its pattern since it was put down
};

struct ContextState {
    Tools tools;
    Mapping mapping;
    QPoint brushOrigin;
    QRegion clip;
};

struct Context : ContextState {
    std::vector<ContextState> saved;
    std::unique_ptr<Device> device;         // null while recording
    std::unique_ptr<WmfRecorder> recorder;  // null otherwise

    // Null when nothing inside `bounds` can show. A recording context has an empty clip region, so every
    // call can record itself and then go on as if it were drawing.
    QPainter* Paint(const QRect& bounds) { return Paint(bounds, clip); }
    QPainter* Paint(const QRect& bounds, const QRegion& within);

    void Record(WmfFunction function, std::initializer_list<int> words = {}) {
        if (recorder) recorder->Write(function, words);
    }
};

inline auto& Contexts() {
    return HandleTable<HDC, Context>::Instance();
}

HDC AddContext(std::unique_ptr<Device> device, const QRegion& clip);

}  // namespace platform
