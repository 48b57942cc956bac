/*
 * Makes graphs by selecting cells and sending commands, scripts the dialogs that those commands
 * open, and decodes the metafile that a graph draws into plain lists a test can compare. DrawingOf
 * has the graph encoded as a block, unwraps it and hands the bits to ReadDrawing. That feeds the
 * records one by one to a DrawingReader, which keeps the object table, pen, font and position from
 * one record to the next, because a drawing record depends on what was selected before it.
 */
#include "tests/graphs/graph_test.h"

#include <map>
#include <variant>

#include "graphs/host.h"
#include "platform/gdi.h"
#include "platform/log_font.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "platform/text.h"

void GraphTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    Enter("A1", "=FzGallery(10,20,1)");
    Enter("A2", "50");
    Enter("A3", "=FzGallery(20,40,1)");
    Settle();
}

// The slot comes from the drawing order because a freed slot is used again: with only slot 1 in
// use, the next graph makes the order 1, 0 and this returns 0.
int Plot(std::string_view range) {
    Select(range);
    Command(kCmdNewGraph);
    const std::vector<int> order = DrawingOrder();
    if (order.empty()) throw std::runtime_error("no graph was made");
    return order.back();
}

GRAPHIC& Object(int gIndx) {
    GRAPHIC* graphic = GetGraphic(ActiveSheet(), gIndx);
    if (!graphic) throw std::runtime_error("the slot is free");
    return *graphic;
}

FZGRAPH& Graph(int gIndx) {
    return *Object(gIndx).pGraph;
}

std::vector<std::string> Legends(int gIndx) {
    std::vector<std::string> legends;
    for (const FZGLINE* line : GraphLines(Graph(gIndx))) legends.emplace_back(TextOf(line->hName));
    return legends;
}

// Runs from the topmost object to the lowest, so a new object, which goes beneath the others, is
// last.
std::vector<int> DrawingOrder() {
    std::vector<int> order;
    for (const tagGRFDRW& entry : ArraySpan(ActiveSheet()->GrfDrH, ActiveSheet()->nGrfDr))
        order.push_back(entry.draw);
    return order;
}

bool Follows(std::string_view address, int gIndx) {
    const CELL* cell = CellAt(address);
    return cell && HasPosition(cell->DpOnMeH, GraphicPosition(gIndx));
}

void OnObject(int command, std::function<void(HWND)> script, int gIndx) {
    SelectGraphic(gIndx);
    // Queued before the command, because a modal dialog keeps the command from returning until it
    // closes.
    ExpectDialog(std::move(script));
    Command(command);
}

// The script for the inner dialog is queued from within the outer one, just before the button that
// opens it is pressed.
void BehindButton(int button, std::function<void(HWND)> script) {
    OnObject(kCmdEditObject, [&](HWND dialog) {
        ExpectDialog(script);
        ClickButton(dialog, button);
        ClickButton(dialog, IDOK);
    });
}

void ExpectRefused(HWND dialog, int field, std::string_view text, const std::string& message, int button) {
    SCOPED_TRACE(text);
    // Read before the field is overwritten, so that one dialog can go through several refusals in
    // turn.
    const std::string old = GetDlgItemText(dialog, field);
    FillField(dialog, field, text);
    ClickButton(dialog, button);
    EXPECT_THAT(TakeBoxTexts(), testing::ElementsAre(message));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, field));
    FillField(dialog, field, old);
}

Bytes RedPictureBlock() {
    const HDC dc = CreateMetaFile();
    const Owned red(CreateSolidBrush(RGB(255, 0, 0)));
    SelectObject(dc, red);
    Rectangle(dc, {0, 0, 120, 80});
    const HMETAFILE picture = CloseMetaFile(dc);
    const ScopeExit discard([picture] { DeleteMetaFile(picture); });
    // The bits are taken while the metafile still exists; `discard` deletes it on return.
    return EncodeMetaFilePict({MM_TEXT, 120, 80, GetMetaFileBits(picture)});
}

std::vector<std::string> Drawing::Texts() const {
    std::vector<std::string> all;
    for (const DrawnText& drawn : texts) all.push_back(drawn.text);
    return all;
}

std::vector<DrawnShape> Drawing::LinesIn(COLORREF pen) const {
    std::vector<DrawnShape> matching = lines;
    std::erase_if(matching, [pen](const DrawnShape& shape) { return shape.pen != pen; });
    return matching;
}

namespace {

// Records of other kinds match no case in Read and are passed over.
enum Record : WORD {
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x0142,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kTextOut = 0x0521,
};

class DrawingReader {
public:
    Drawing drawing;

    void Read(WORD record, ByteReader in) {
        switch (record) {
            case kCreatePen: return AddObject(in.At(6).U32());
            case kCreateFont: return AddObject(DecodeLogFont(in));
            case kCreateBrush:
            // Brushes are not reported, but they must take up an index, or the objects created
            // after them would get the wrong ones.
            case kCreatePatternBrush: return AddObject(std::monostate{});
            case kDeleteObject: objects_.erase(in.U16()); return;
            case kSelectObject: return Select(objects_.at(in.U16()));
            case kSetWindowOrg: return SetFrameCorner(YThenX(in));
            case kSetWindowExt: return SetFrameSize(YThenX(in));
            case kMoveTo: position_ = YThenX(in); return;
            case kLineTo: return AddLine({position_, YThenX(in)});
            case kPolyline: return AddLine(Points(in));
            case kPolygon: return drawing.polygons.push_back({Points(in), pen_});
            case kTextOut: return AddText(in);
        }
    }

private:
    // Parameters are stored last first, so y has to be read before x.
    static POINT YThenX(ByteReader& in) {
        const int y = in.I16();
        return {in.I16(), y};
    }

    static std::vector<POINT> Points(ByteReader& in) {
        std::vector<POINT> points(in.U16());
        // Point arrays hold x before y, and a braced list is evaluated left to right, which keeps
        // the two reads in order.
        for (POINT& point : points) point = {in.I16(), in.I16()};
        return points;
    }

    using Object = std::variant<std::monostate, COLORREF, LOGFONT>;

    // A new object takes the lowest free index, as when a metafile is played: after 0, 1 and 2 are
    // created and 1 is deleted, the next one becomes 1.
    void AddObject(Object object) {
        int index = 0;
        while (objects_.contains(index)) ++index;
        objects_[index] = object;
    }

    void Select(const Object& object) {
        if (const COLORREF* pen = std::get_if<COLORREF>(&object)) pen_ = *pen;
        if (const LOGFONT* font = std::get_if<LOGFONT>(&object)) font_ = *font;
    }

    // Keeps the size, as SetFrameSize keeps the corner, so the two records may come in either
    // order. A frame of {0, 0, 100, 50} moved to 10, 20 becomes {10, 20, 110, 70}.
    void SetFrameCorner(POINT corner) {
        RECT& frame = drawing.frame;
        frame = {corner.x, corner.y, corner.x + RectWidth(frame), corner.y + RectHeight(frame)};
    }

    void SetFrameSize(POINT size) {
        RECT& frame = drawing.frame;
        frame = {frame.left, frame.top, frame.left + size.x, frame.top + size.y};
    }

    // Extends the last shape if the pen is the same and the new points start where it ended; the
    // shared point is not repeated. Lines from 0,0 to 10,0 and on to 10,5 make one shape of three
    // points. `points` must not be empty.
    void AddLine(const std::vector<POINT>& points) {
        auto& lines = drawing.lines;
        if (lines.empty() || lines.back().pen != pen_ || lines.back().points.back() != points.front())
            lines.push_back({{points.front()}, pen_});
        lines.back().points.insert(lines.back().points.end(), points.begin() + 1, points.end());
        position_ = points.back();
    }

    void AddText(ByteReader& in) {
        const int length = in.U16();
        const std::string text(AsText(in.Take(length)));
        // Text is padded to a whole word: 5 characters are followed by one spare byte before the
        // position.
        in.Skip(length % 2);
        drawing.texts.push_back({text, YThenX(in), font_});
    }

    std::map<int, Object> objects_;
    COLORREF pen_ = 0;
    LOGFONT font_{};
    POINT position_{};
};

}  // namespace

Drawing ReadDrawing(ByteView metafile) {
    constexpr int kHeaderSize = 18, kRecordHead = 6;
    DrawingReader reader;
    for (ByteReader in = ByteReader(metafile).At(kHeaderSize); in.Remaining() > 0;) {
        // The size counts 16-bit words and includes the record's own head: 5 words are 10 bytes,
        // of which 4 are parameters.
        const size_t size = in.U32() * 2;
        const WORD record = in.U16();
        reader.Read(record, ByteReader(in.Take(size - kRecordHead)));
    }
    return reader.drawing;
}

Drawing DrawingOf(int gIndx) {
    const Bytes block = GraphToMFBlock(WindowDC(hwndActive), ActiveSheet(), gIndx);
    return ReadDrawing(DecodeMetaFilePict(block).value().bits);
}
