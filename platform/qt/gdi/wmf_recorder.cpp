#include "platform/qt/gdi/wmf_recorder.h"

namespace platform {

void WmfRecorder::WritePoints(WmfFunction function, std::span<const POINT> points) {
    points = points.first(std::min<size_t>(points.size(), INT16_MAX));
    ByteWriter arguments;
    arguments.U16(points.size());
    for (const POINT point : points) WmfWriter::PutWords(arguments, {point.x, point.y});
    out_.Write(function, arguments.Data());
}

void WmfRecorder::WriteText(POINT origin, std::string_view text) {
    if (text.empty()) return;
    text = text.substr(0, INT16_MAX);
    ByteWriter arguments;
    arguments.U16(text.size());
    arguments.Put(AsBytes(text));
    arguments.Zeros(text.size() % sizeof(WORD));
    WmfWriter::PutWords(arguments, {origin.y, origin.x});
    out_.Write(META_TEXTOUT, arguments.Data());
}

std::optional<int> WmfRecorder::FindSlot(const void* object) const {
    for (int slot = 0; slot < std::ssize(slots_); ++slot)
        if (slots_[slot].get() == object) return slot;
    return std::nullopt;
}

// A player puts a new object into the lowest free slot. An object that only this table still holds has been
// deleted and is selected nowhere, not even in a saved state, so any player can safely let go of it.
int WmfRecorder::TakeSlot(std::shared_ptr<const void> object) {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        if (slots_[slot].use_count() != 1) continue;
        Write(META_DELETEOBJECT, {slot});
        slots_[slot] = std::move(object);
        return slot;
    }
    slots_.push_back(std::move(object));
    return std::ssize(slots_) - 1;
}

void WmfRecorder::WriteObject(const Pen& pen) {
    Write(META_CREATEPENINDIRECT, {pen.style, pen.width, 0, SignedLow(pen.colour), SignedHigh(pen.colour)});
}

void WmfRecorder::WriteObject(const Brush& brush) {
    const int style = static_cast<int>(brush.style);
    if (brush.style != BrushStyle::Pattern)
        return Write(META_CREATEBRUSHINDIRECT,
                     {style, SignedLow(brush.colour), SignedHigh(brush.colour), brush.hatch});

    ByteWriter arguments;
    WmfWriter::PutWords(arguments, {style, DIB_RGB_COLORS});
    arguments.Put(EncodeDib(brush.pattern));
    out_.Write(META_DIBCREATEPATTERNBRUSH, arguments.Data());
}

void WmfRecorder::WriteObject(const Font& font) {
    ByteWriter arguments;
    EncodeLogFont(arguments, font.Logical());
    out_.Write(META_CREATEFONTINDIRECT, arguments.Data());
}

}  // namespace platform
