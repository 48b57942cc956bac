// Writes the calls made on a recording context as metafile records.
#pragma once

#include "platform/qt/gdi/objects.h"
#include "platform/qt/gdi/wmf_format.h"

namespace platform {

class WmfRecorder {
public:
    void Write(WmfFunction function, std::initializer_list<int> words) { out_.Write(function, words); }
    void WritePoints(WmfFunction function, std::span<const POINT> points);
    void WriteText(POINT origin, std::string_view text);

    // An object is written out when it is first selected.
    template <typename Object>
    void Select(const std::shared_ptr<const Object>& object) {
        std::optional<int> slot = FindSlot(object.get());
        if (!slot) {
            slot = TakeSlot(object);
            WriteObject(*object);
        }
        Write(META_SELECTOBJECT, {*slot});
    }

    Bytes Finish() { return out_.Finish(slots_.size()); }

private:
    std::optional<int> FindSlot(const void* object) const;
    int TakeSlot(std::shared_ptr<const void> object);
    void WriteObject(const Pen& pen);
    void WriteObject(const Brush& brush);
    void WriteObject(const Font& font);

    WmfWriter out_;
    std::vector<std::shared_ptr<const void>> slots_;  // the player's object table, as it will be
};

}  // namespace platform
