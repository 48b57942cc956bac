// The records that keep a picture's objects and state. Those that draw are in wmf_drawing.cpp.
#include "platform/qt/gdi/wmf_player.h"

#include <QDeadlineTimer>
#include <variant>

#include "platform/gdi.h"

namespace platform {
namespace {

// Checked between records, so a single slow record can still overrun it.
constexpr std::chrono::seconds kTimeLimit{2};
constexpr size_t kMostObjects = 4096;
constexpr size_t kMostSavedStates = 1024;

// A palette or a region, which only takes up its slot.
struct UnusedObject {};
using Object = std::variant<UnusedObject, std::shared_ptr<const Pen>, std::shared_ptr<const Brush>,
                            std::shared_ptr<const Font>>;

Object ReadPen(ByteReader& in) {
    constexpr WORD kStyleBits = 0x0F;
    const int style = in.U16() & kStyleBits;
    // ReadPoint takes its first word as y, so the words 3, 0 give a width of 3.
    const int width = ReadPoint(in).y;  // the first of two words, of which the other is unused
    return std::make_shared<const Pen>(Pen{style, width, in.U32()});
}

Object ReadBrush(ByteReader& in) {
    auto style = static_cast<BrushStyle>(in.U16());
    // Any other style becomes solid, even the pattern one, since this record carries no bitmap.
    if (style != BrushStyle::Null && style != BrushStyle::Hatched) style = BrushStyle::Solid;
    return std::make_shared<const Brush>(Brush{style, in.U32(), in.U16()});
}

Object ReadPatternBrush(ByteReader& in) {
    in.Skip(2 * sizeof(WORD));  // the style and the kind of colour table
    const QImage pattern = DecodeDib(in.Take(in.Remaining()));
    // A damaged bitmap still takes up a slot, or the numbers of later objects would shift.
    if (pattern.isNull()) return UnusedObject{};
    return std::make_shared<const Brush>(Brush{.style = BrushStyle::Pattern, .pattern = pattern});
}

// The record may end with the face name, short of a whole logical font.
Object ReadFont(ByteReader& in) {
    // A longer record is cut to the size of a logical font, and a shorter one is filled up to it,
    // so DecodeLogFont gets a whole one either way.
    const ByteView stored = in.Take(std::min(in.Remaining(), kLogFontSize));
    Bytes whole(stored.begin(), stored.end());
    whole.resize(kLogFontSize);
    ByteReader fields(whole);
    return std::make_shared<const Font>(DecodeLogFont(fields));
}

// Plays one picture on a context and puts the caller's state back when destroyed, however many
// saves the picture left open.
class Player : NonCopyable {
public:
    // The depth is taken before SaveDC, so the state saved here counts as the picture's and the
    // destructor restores it too. The tools are reset only after they have been saved. With 2
    // states from the caller, callerStates_ is 2 and the depth becomes 3.
    Player(HDC dc, Context& context) : dc_(dc), context_(context), callerStates_(context.saved.size()) {
        SaveDC(dc);
        context.tools = {};
    }

    ~Player() {
        while (context_.saved.size() > callerStates_) RestoreDC(dc_);
    }

    // Each group returns false for a function that is not its own, which passes the record on to
    // the next; what is left goes to PlayDrawing.
    void Play(WmfRecord record) {
        if (!PlayObject(record) && !PlayTool(record) && !PlayFrame(record))
            PlayDrawing(dc_, context_, record);
    }

private:
    bool PlayObject(WmfRecord record) {
        ByteReader& in = record.arguments;
        switch (record.function) {
            case META_CREATEPENINDIRECT: Add(ReadPen(in)); break;
            case META_CREATEBRUSHINDIRECT: Add(ReadBrush(in)); break;
            case META_DIBCREATEPATTERNBRUSH: Add(ReadPatternBrush(in)); break;
            case META_CREATEFONTINDIRECT: Add(ReadFont(in)); break;
            // These are not decoded, but later records count their slots.
            case META_CREATEPATTERNBRUSH:
            case META_CREATEPALETTE:
            case META_CREATEREGION: Add(UnusedObject{}); break;
            case META_SELECTOBJECT: Select(in.U16()); break;
            case META_DELETEOBJECT: Delete(in.U16()); break;
            default: return false;
        }
        return true;
    }

    bool PlayTool(WmfRecord record) {
        constexpr WORD kWinding = 2;
        ByteReader& in = record.arguments;
        Tools& tools = context_.tools;
        switch (record.function) {
            case META_SETTEXTCOLOR: tools.textColour = in.U32(); break;
            case META_SETBKCOLOR: tools.backColour = in.U32(); break;
            case META_SETBKMODE: tools.opaque = in.U16() == OPAQUE; break;
            // Only R2_NOT is told apart; any other mode draws normally.
            case META_SETROP2: tools.inverting = in.U16() == R2_NOT; break;
            case META_SETTEXTALIGN: tools.textAlign = in.U16(); break;
            case META_SETPOLYFILLMODE:
                tools.fillRule = in.U16() == kWinding ? Qt::WindingFill : Qt::OddEvenFill;
                break;
            default: return false;
        }
        return true;
    }

    // The viewport is the caller's, so the records that would move it are not played.
    bool PlayFrame(WmfRecord record) {
        ByteReader& in = record.arguments;
        switch (record.function) {
            case META_SETMAPMODE: SetScaledMode(in.U16()); break;
            case META_SETWINDOWORG: context_.mapping.windowOrg = ReadPoint(in); break;
            case META_SETWINDOWEXT: SetExtent(ReadPoint(in)); break;
            case META_INTERSECTCLIPRECT: IntersectClipRect(dc_, ReadRect(in)); break;
            case META_EXCLUDECLIPRECT: ExcludeClipRect(dc_, ReadRect(in)); break;
            case META_SAVEDC: Save(); break;
            case META_RESTOREDC: Restore(in.I16()); break;
            default: return false;
        }
        return true;
    }

    // Fills the lowest free slot, as the recorder's TakeSlot expects: after 0, 1 and 2 are created
    // and 1 is deleted, the next object becomes 1. Once the table is full, new objects are
    // dropped.
    void Add(Object object) {
        const auto free = std::ranges::find_if(objects_, [](const auto& slot) { return !slot; });
        if (free != objects_.end())
            *free = std::move(object);
        else if (objects_.size() < kMostObjects)
            objects_.emplace_back(std::move(object));
    }

    void Select(size_t slot) {
        // A number beyond the table or an emptied slot leaves the selection as it was.
        if (slot >= objects_.size() || !objects_[slot]) return;
        SelectInto(context_.tools.pen, *objects_[slot]);
        SelectInto(context_.tools.brush, *objects_[slot]);
        SelectInto(context_.tools.font, *objects_[slot]);
    }

    template <typename Handle, typename Kind>
    static void SelectInto(Selection<Handle, Kind>& selection, const Object& object) {
        // The object holds one kind, so at most one of the three calls in Select changes anything,
        // and an UnusedObject changes nothing. The handle is left empty because the object comes
        // from the picture's own table.
        if (const auto* match = std::get_if<std::shared_ptr<const Kind>>(&object)) selection = {{}, *match};
    }

    void Delete(size_t slot) {
        // The slot is emptied but not erased, as erasing would renumber the objects behind it.
        if (slot < objects_.size()) objects_[slot].reset();
    }

    void SetScaledMode(int mode) {
        // Only these two modes scale the window to the viewport; the others have a fixed scale of
        // their own and are ignored.
        if (mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) SetMapMode(dc_, mode);
    }

    void SetExtent(POINT extent) { SetWindowExt(dc_, extent.x, extent.y); }

    // Leaves out the state saved by the constructor, which no record may restore. With 2 states
    // from the caller and a depth of 5, the picture has 5 - 2 - 1 = 2.
    int OwnStates() const { return static_cast<int>(context_.saved.size() - callerStates_) - 1; }

    void Save() {
        // The limit counts the caller's states as well. Beyond it the record is ignored.
        if (context_.saved.size() < kMostSavedStates) SaveDC(dc_);
    }

    // A negative level counts back from the latest state, a positive one from the picture's first.
    void Restore(int level) {
        // With 3 own states, level -1 keeps 2 and level 1 keeps none. Level 0 and -4 both give -1,
        // and level 5 gives 4, so none of those restores anything.
        const int kept = level < 0 ? OwnStates() + level : level - 1;
        while (kept >= 0 && OwnStates() > kept) RestoreDC(dc_);
    }

    HDC dc_;
    Context& context_;
    size_t callerStates_;
    // Indexed by the numbers that records use; an empty entry is a free slot.
    std::vector<std::optional<Object>> objects_;
};

}  // namespace

RECT ReadRect(ByteReader& in) {
    // The declarators are evaluated in order, so the words 40, 30, 20, 10 give left 10, top 20,
    // right 30 and bottom 40.
    const POINT end = ReadPoint(in), start = ReadPoint(in);
    return {start.x, start.y, end.x, end.y};
}

bool PlayWmf(HDC dc, ByteView bits) {
    const auto context = Contexts().Find(dc);
    WmfReader reader(bits);
    if (!context || !context->device || !reader.HasHeader()) return false;

    // Declared after the context it refers to, so it is destroyed first and can still restore the
    // state.
    Player player(dc, *context);
    const QDeadlineTimer deadline(kTimeLimit);
    while (const auto record = reader.Next()) {
        if (deadline.hasExpired()) break;
        player.Play(*record);
    }
    // Also the result for a picture that broke off early or ran out of time: what was drawn stays.
    return true;
}

}  // namespace platform
