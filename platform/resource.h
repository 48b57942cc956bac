// The form of the program's resources, and their look-up. The tables themselves are in resources/.
#pragma once

#include <string_view>
#include <vector>

#include "platform/types.h"

// The id of a control that nobody asks for.
constexpr int kNoId = -1;

enum class ControlKind {
    Label,  // static text; "&" marks the key that goes to the next control
    GroupBox,
    PushButton,
    DefPushButton,
    CheckBox,  // the program sets its state
    AutoCheckBox,
    ThreeState,  // the program sets its state
    AutoThreeState,
    RadioButton,  // the program sets its state
    AutoRadioButton,
    Edit,
    ListBox,
    ComboBox,  // its rectangle is that of the closed box
    ScrollBar,
    Icon,    // `text` names the icon
    Frame,   // a plain outline, also the placeholder of a swatch
    Custom,  // `text` names a registered window class
};

// `rect` is x, y, width and height in dialog units.
struct DialogRect {
    int x, y, cx, cy;
};

// Controls are visible and enabled, and a tab stop where their kind takes the focus. `style` adds to that:
// WS_GROUP, SS_CENTER, LBS_SORT and so on.
struct ControlTemplate {
    ControlKind kind;
    int id;
    const char* text;
    DialogRect rect;
    DWORD style = 0;
    bool hidden = false;
};

struct DialogTemplate {
    const char* name;
    const char* caption;
    int cx, cy;                             // the client area, in dialog units
    std::vector<ControlTemplate> controls;  // in tab order
};

// A command has an id, a popup has items, and a separator has no text.
struct MenuItemTemplate {
    const char* text = nullptr;
    int id = 0;
    std::vector<MenuItemTemplate> items = {};
};

struct MenuTemplate {
    const char* name;
    std::vector<MenuItemTemplate> items;
};

struct Accelerator {
    int key;  // a VK_ code, or a capital letter
    int command;
    bool control = false;
    bool shift = false;
    bool alt = false;
};

struct AcceleratorTable {
    const char* name;
    std::vector<Accelerator> keys;
};

struct StringResource {
    int id;
    const char* text;
};

// A monochrome picture, a string a row from the top: '#' is black (a 0 bit), '.' is white.
struct BitmapResource {
    const char* name;
    std::vector<const char*> rows;
};

// One stroke of an icon: a line through the points or, with a fill, a closed shape.
constexpr COLORREF kNoColour = 0xFFFFFFFF;
struct IconShape {
    struct Point {
        double x, y;
    };
    std::vector<Point> points;
    COLORREF line = kNoColour;
    COLORREF fill = kNoColour;
    double lineWidth = 1;
};

// Icons are drawings on a square of kIconSize, so that they are sharp on any screen.
constexpr int kIconSize = 32;
struct IconResource {
    const char* name;
    std::vector<IconShape> shapes;
};

// A help context and its Markdown file in the help folder. Context 0 is the contents.
struct HelpTopic {
    int context;
    const char* file;
};

struct ResourceSet {
    std::vector<StringResource> strings;
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuTemplate> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<BitmapResource> bitmaps;
    std::vector<IconResource> icons;
    std::vector<HelpTopic> helpTopics;
};

// Makes the tables known to the layer. They are never removed, so what a look-up returns stays valid.
void AddResources(ResourceSet resources);

// Names compare without regard to case. Null when there is no such resource.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const MenuTemplate* FindMenuTemplate(std::string_view name);
const AcceleratorTable* FindAcceleratorTable(std::string_view name);
const BitmapResource* FindBitmapResource(std::string_view name);
const IconResource* FindIconResource(std::string_view name);
const HelpTopic* FindHelpTopic(int context);

// Empty when there is no such string.
std::string LoadString(int id);
