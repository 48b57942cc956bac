// The fixture of the tests of graphs and pictures, and a reader of the pictures that they record.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "graphs/objects/fuzzy_graph.h"
#include "platform/bytes.h"
#include "platform/dialog.h"
#include "resources/ids/graphs.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"
#include "tests/support/user_input.h"

// A1 holds the triangle 10, 15, 20, A2 the number 50 and A3 the triangle 20, 30, 40.
class GraphTest : public ProgramTest {
protected:
    void SetUp() override;
};

// Makes a graph of the cells, and returns its slot.
int Plot(std::string_view range);

// A whole-sheet undo or an edit replaces these records, so they are looked up afresh each time.
GRAPHIC& Object(int gIndx = 0);
FZGRAPH& Graph(int gIndx = 0);

std::vector<std::string> Legends(int gIndx = 0);
std::vector<int> DrawingOrder();

// Whether the cell lists the graph among its dependents.
bool Follows(std::string_view address, int gIndx = 0);

// Runs a command on the object, and `script` on the dialog that it opens.
void OnObject(int command, std::function<void(HWND dialog)> script, int gIndx = 0);

// Opens the graph dialog, runs `script` on the dialog behind one of its buttons, and confirms the graph
// dialog.
void BehindButton(int button, std::function<void(HWND dialog)> script);

inline bool IsEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id));
}

// Fills a field, presses a button, expects the refusal with the focus on the field, and puts the old text
// back.
void ExpectRefused(HWND dialog, int field, std::string_view text, const std::string& message,
                   int button = IDOK);

// A CF_METAFILEPICT block of a red area, 120 by 80 pixels, that sets no mapping of its own.
Bytes RedPictureBlock();

struct DrawnText {
    std::string text;
    POINT at;
    LOGFONT font;  // as it was selected when the text was drawn
};

struct DrawnShape {
    std::vector<POINT> points;
    COLORREF pen;
};

// What a metafile draws, in order. Lines that follow on from one another are one shape.
struct Drawing {
    RECT frame;  // the window that the picture sets
    std::vector<DrawnText> texts;
    std::vector<DrawnShape> lines, polygons;

    std::vector<std::string> Texts() const;
    std::vector<DrawnShape> LinesIn(COLORREF pen) const;
};

Drawing ReadDrawing(ByteView metafile);

// Of the graph as it is now.
Drawing DrawingOf(int gIndx = 0);
