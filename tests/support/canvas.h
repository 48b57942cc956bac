// A white sheet of pixels with a device context on it, for testing drawing without a window. The layer must
// have been started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scope_exit.h"
#include "platform/types.h"

namespace platform {
class Surface;
}

class Canvas : NonCopyable {
public:
    Canvas(int width, int height, double displayRatio = 1);
    ~Canvas();

    operator HDC() const { return dc_; }

    COLORREF Pixel(int x, int y) const;

    // Row by row, at the display's resolution.
    std::vector<COLORREF> DevicePixels() const;

    // A string for each row: "." for white, "#" for black and "o" for any other colour.
    std::vector<std::string> Rows() const;

    // The bounds of all that is not white; zeros when there is nothing.
    RECT Inked() const;

private:
    std::shared_ptr<platform::Surface> surface_;
    HDC dc_;
};
