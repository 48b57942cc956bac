// Everything that drawing needs, and the guards that undo it.
#pragma once

#include "platform/dc.h"
#include "platform/draw.h"
#include "platform/draw_text.h"
#include "platform/gdi_objects.h"
#include "platform/rect.h"
#include "platform/scope_exit.h"
#include "platform/system_colors.h"

// Restores the whole state of a context at the end of the scope.
class SavedDC : NonCopyable {
public:
    explicit SavedDC(HDC dc) : dc_(dc) { SaveDC(dc); }
    ~SavedDC() { RestoreDC(dc_); }

private:
    HDC dc_;
};

// Selects a pen, brush or font until the end of the scope:  const Selected pen(dc, ThinPn);
template <typename Handle>
class Selected : NonCopyable {
public:
    Selected(HDC dc, Handle object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    Handle previous_;
};

// Deletes a new object at the end of the scope:  const Owned brush(CreateSolidBrush(colour));
template <typename Handle>
class Owned : NonCopyable {
public:
    explicit Owned(Handle object) : object_(object) {}
    ~Owned() { DeleteObject(object_); }

    operator Handle() const { return object_; }

private:
    Handle object_;
};

template <typename Handle>
Selected(HDC, const Owned<Handle>&) -> Selected<Handle>;
