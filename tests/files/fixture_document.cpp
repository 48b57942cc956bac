/*
 * Builds a whole document in a byte vector, block by block, laid out as the requested version has
 * it. The header goes first, with rubbish in pointers and counts that some versions lack. The
 * later steps append their blocks and patch the offsets into what is already there, so a field
 * keeps its rubbish where the version has no such block.
 */
#include "tests/files/fixture_document.h"

namespace {

// Taken as an offset it lies far beyond the end of the document, so a reader that follows it by
// mistake cannot find a block there.
constexpr std::int32_t kRubbish = 0x7ABC1234;

void AddOldCellGraph(Fixture& f, int pointer) {
    const int graph = f.Block("graph", 38, pointer);
    f.Words(graph, {0x02, 2, 3});
    f.Put(graph + 6, 5.0);
    f.Put(graph + 14, 15.0);
    f.Words(graph + 26, {4});
    f.Text("title", "Cost", graph + 22, false);
}

void AddCells(Fixture& f, int version) {
    // One offset for each of the 3 * 2 cells, row by row, so B2 is entry 1 * 2 + 1 = 3. Entries
    // left at zero are empty cells.
    const int table = f.Block("table", 3 * 2 * 4, 5);
    const int a1 = f.Block("A1", 81, table);
    f.bytes[a1] = 4;
    f.Put(a1 + 21, 10.0);
    f.Put(a1 + 49, kRubbish);
    // The words 0x1234 and 0x7ABC, low one first, make up kRubbish again.
    f.Words(a1 + 57, {3, 0x1234, 0x7ABC, 3, 0x1234, 0x7ABC});
    const int number = f.Block("number", 46 + 3 * 16, a1 + 29);
    f.Put(number + 8, 9.0);
    f.Put(number + 16, 11.0);
    f.Words(number + 24, {3});
    // Writes pairs of membership and value: (0, 9), (1, 10) and (0, 11).
    for (int point = 0; point < 3; ++point) {
        f.Put(number + 46 + point * 16, point == 1 ? 1.0 : 0.0);
        f.Put(number + 54 + point * 16, 9.0 + point);
    }
    version <= 5 ? AddOldCellGraph(f, a1 + 53) : f.Put(a1 + 53, kRubbish);

    const int b2 = f.Block("B2", 81, table + 3 * 4);
    f.bytes[b2] = 2;
    f.Words(b2 + 19, {5});
    f.Put(b2 + 21, 20.0);
    f.Words(b2 + 37, {5});
    f.Text("formula", "=A1*2", b2 + 15, false);
    f.Text("display", "stale", b2 + 33, false);
}

void AddGraph(Fixture& f, int version, int pointer) {
    // From version 9 on the graph's block grows from 154 to 403 bytes and holds the pen's width,
    // which was in the line's record before.
    const bool old = version <= 8;
    const int graph = f.Block("graph", old ? 154 : 403, pointer);
    f.Words(graph, {0x007C});
    f.Put(graph + 2, 5.0);
    f.Put(graph + 10, 15.0);
    f.Words(graph + 22, {-4});
    f.Put<std::int32_t>(graph + (old ? 112 : 52), 0x0000FF);  // the background
    f.Put<std::int32_t>(graph + (old ? 56 : 60), 0x00FF00);   // the floor
    f.Words(graph + (old ? 98 : 72), {0, 31, 32, 33});
    f.Words(graph + (old ? 120 : 88), {200, 80, 7, 2});
    f.Words(graph + (old ? 92 : 96), {1});
    f.Text("title", "Cost", graph + 18, true);

    const int lines = f.Block("lines", 4, graph + (old ? 94 : 98));
    const int line = f.Block("line", old ? 80 : 40, lines);
    f.Words(line + 8, {2});
    f.Words(old ? line + 24 : graph + 214, {5});    // the pen's width
    f.Words(old ? line + 50 : graph + 262, {0x3});  // outlined and filled
    f.Words(old ? line + 54 : graph + 294, {9});    // the gap
    f.Text("legend", "A1", line + 4, true);
}

// Slot 0 is free, slot 1 holds the graph and slot 2 a picture.
void AddGraphics(Fixture& f, int version) {
    f.Words(134, {3});
    const int table = f.Block("graphics", 3 * 4, 136);
    const int object = f.Block("object", 98, table + 4);
    f.Words(object, {1, 0x04, 1, 2, 3, 4, 120, 60});
    AddGraph(f, version, object + 16);

    const int picture = f.Block("picture", 98, table + 8);
    f.Words(picture, {2});
    // The length as two words, low one first: 1 * 65536 + 4 = 0x10004, the size of the metafile
    // below. A reader that takes the low word alone gets 4 bytes.
    f.Words(picture + 20, {4, 1});
    f.Block("metafile", 0x10004, picture + 16);
    if (version < 8) return;

    f.Words(154, {2});
    const int order = f.Block("order", version <= 15 ? 4 : 20, 150);
    version <= 15 ? f.Words(order, {2, 1}) : f.Words(order, {2, 0, 0, 0, 0, 1, 2, 1, 6, 3});
}

void AddNamesAndPrefs(Fixture& f, int version) {
    f.Words(166, {1});
    const int name = f.Block("name", 15, 162);
    f.Words(name + 4, {6});
    f.bytes[name + 6] = 1;
    version <= 15 ? f.Words(name + 7, {1, 1, 99, 99}) : f.Words(name + 7, {1, 1, 1, 1});
    f.Text("name text", "total", name, true);

    const int prefs = f.Block("prefs", version <= 11 ? 60 : 118, 144);
    f.bytes[prefs] = 1;
    f.Put(prefs + 52, 2.5);
    // The shorter block of 60 bytes ends here, so older versions must skip this write.
    if (version >= 12) f.Words(prefs + 60, {7, 121});
    if (version >= 11) f.Words(f.Block("display prefs", 18, 174), {5});
}

void AddFont(Fixture& f, const std::string& name, int height, int pointer) {
    const int font = f.Block(name, 50, pointer);
    f.Words(font, {height, 0, 0, 0, 400});
    std::memcpy(&f.bytes[font + 18], name.data(), name.size());
}

void AddSettings(Fixture& f, int version) {
    if (version <= 10) f.bytes[9 + 10] = 0x40;
    if (version >= 11 && version <= 16) f.Words(168, {0x104F});
    if (version < 17) return;
    f.Words(f.Block("status", 4, 182), {0x1F4F, 0x0005});

    const int setup = f.Block("setup", 18, 178);
    f.Words(setup + 4, {3, 0, 0, 1, 0, 0, 0});
    f.Text("device", "PDF", setup, false);
    // Block patches the offset at setup + 6 after Words has put zeros there; the other way round
    // the zeros would wipe it out.
    f.Words(f.Block("row breaks", 4, setup + 6), {0, 2});
    if (version < 19) return;

    const int style = f.Block("currency", 14, 186);
    std::memcpy(&f.bytes[style], "$\0\0\0\0\0\0\0.\0,\0\0\1", 14);
}

}  // namespace

Fixture MakeFixture(int version) {
    Fixture f;
    f.Block("header", 204);
    f.bytes[0] = version;
    f.Words(1, {3, 2});
    f.Words(9, {0x1080, 0x0401, 0x0206, 0x1000});
    f.Words(47, {1, 2});
    f.Words(59, {1, 1, 1, 1, 1, 1});
    f.bytes[71] = 2;
    f.Words(108, {100, 0x0206});
    f.Words(128, {4, 0x1234, 0x7ABC, 9});
    f.Words(140, {21, 71});
    // Has to come before the Add calls, which put real values over the rubbish where the version
    // has the block.
    for (const int pointer : {72, 136, 144, 150, 162, 174, 178, 182, 186}) f.Put(pointer, kRubbish);
    for (const int count : {154, 160, 166, 172}) f.Words(count, {9});
    if (version <= 14) f.Put(156, kRubbish);

    f.Words(f.Block("heights", 3 * 2, 23), {-20, 30, -20});
    f.Words(f.Block("widths", 2 * 2, 27), {-70, 100});
    f.Block("row formats", 3 * 14, 31);
    f.Block("column formats", 2 * 14, 35);
    AddCells(f, version);
    if (version >= 6) AddGraphics(f, version);
    if (version >= 10) AddNamesAndPrefs(f, version);
    if (version >= 18) AddFont(f, "First", -13, 72);
    // From version 18 on the second font gets no pointer and is found 50 bytes behind the first,
    // so nothing may be appended between these two calls.
    AddFont(f, "Second", -20, version >= 14 && version < 18 ? 72 : 0);
    AddSettings(f, version);
    return f;
}
