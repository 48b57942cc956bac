// The menu bar and its accelerators.
#include "platform/keys.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "resources/resources.h"

namespace {

MenuTemplate MenuBar() {
    return {kMenuBar,
            {
                {.text = "&File",
                 .items =
                     {
                         {"&New\tCtrl+N", kCmdNew},
                         {"&Open...\tCtrl+O", kCmdOpen},
                         {"&Close", kCmdClose},
                         {},
                         {"Links...", kCmdLinks},
                         {},
                         {"&Save\tCtrl+S", kCmdSave},
                         {"Save &As...", kCmdSaveAs},
                         {"Re&vert", kCmdRevert},
                         {},
                         {"Save Gallery", kCmdSaveGallery},
                         {},
                         {"Page Se&tup...", kCmdPageSetup},
                         {"&Print...", kCmdPrint},
                         {"P&rinter Setup...", kCmdPrinterSetup},
                         {},
                         {"E&xit", kCmdExit},
                     }},
                {.text = "&Edit",
                 .items =
                     {
                         {"&Undo\tCtrl+Z", kCmdUndo},
                         {},
                         {"Cu&t\tCtrl+X", kCmdCut},
                         {"&Copy\tCtrl+C", kCmdCopy},
                         {"&Paste\tCtrl+V", kCmdPaste},
                         {"Cl&ear\tDel", kCmdClear},
                         {"Paste &Special...", kCmdPasteSpecial},
                         {"Paste &Graphic Object", kCmdPasteGraphic},
                         {"Paste &Link", kCmdPasteLink},
                         {},
                         {"&Delete...\tCtrl+K", kCmdDelete},
                         {"&Insert...\tCtrl+I", kCmdInsert},
                         {},
                         {"Select &All", kCmdSelectAll},
                         {"Clear Clip&board", kCmdClearClipboard},
                     }},
                {.text = "Fu&zzy",
                 .items =
                     {
                         {"&Edit Fuzzy Number...\tCtrl+E", kCmdEditFuzzy},
                         {},
                         {"&Fuzzify...", kCmdFuzzify},
                         {"&Crisp", kCmdCrisp},
                     }},
                {.text = "Fo&rmula",
                 .items =
                     {
                         {"Paste &Function...", kCmdPasteFunction},
                         {"Paste Name...", kCmdPasteName},
                         {},
                         {"Define &Names...", kCmdDefineNames},
                         {},
                         {"&Go To...\tCtrl+G", kCmdGoTo},
                     }},
                {.text = "O&bjects",
                 .items =
                     {
                         {"&New Fuzzy Graph", kCmdNewGraph},
                         {},
                         {"&Edit Object...", kCmdEditObject},
                         {"&Delete Object", kCmdDeleteObject},
                         {"&Print Object", kCmdPrintObject},
                         {"&Resize Object...", kCmdResizeObject},
                         {},
                         {"Bring to &Front", kCmdBringToFront},
                         {"Send to &Back", kCmdSendToBack},
                         {},
                         {"&Gallery...", kCmdGallery},
                         {"&Orientation...", kCmdOrientation},
                         {"&Aspect Ratios...", kCmdAspectRatios},
                         {"Edit Galler&y...", kCmdEditGallery},
                     }},
                {.text = "Forma&t",
                 .items =
                     {
                         {"&Number...", kCmdNumber},
                         {"&Alignment...", kCmdAlignment},
                         {"&Font...", kCmdFont},
                         {"&Border...", kCmdBorder},
                         {},
                         {"&Column Width...", kCmdColumnWidth},
                         {"&Row Height...", kCmdRowHeight},
                     }},
                {.text = "&Options",
                 .items =
                     {
                         {"Set Print &Area", kCmdPrintArea},
                         {"Set &Vertical Page Break", kCmdVerticalBreak},
                         {"Set &Horizontal Page Break", kCmdHorizontalBreak},
                         {},
                         {"&Repaginate", kCmdRepaginate},
                         {},
                         {"Calculate &Now", kCmdCalculateNow},
                         {},
                         {.text = "&Preferences",
                          .items =
                              {
                                  {"&General...", kCmdPrefsGeneral},
                                  {"&Calculation...", kCmdPrefsCalculation},
                                  {"&Logical Values...", kCmdPrefsLogic},
                                  {"&Fuzzification...", kCmdPrefsFuzzify},
                                  {"F&unctions...", kCmdPrefsFunctions},
                                  {"&Pagination...", kCmdPrefsPagination},
                              }},
                     }},
                {.text = "&Window",
                 .items =
                     {
                         {"&Tile", kCmdTile},
                         {"&Cascade", kCmdCascade},
                         {"Arrange &Icons", kCmdArrangeIcons},
                         {},
                         {"Close &All", kCmdCloseAll},
                     }},
                {.text = "&Help",
                 .items =
                     {
                         {"&Contents", kCmdHelpContents},
                         {},
                         {"&Basic Skills", kCmdHelpBasics},
                         {"&Menus and Dialog Boxes", kCmdHelpMenus},
                         {"&Formulas and Functions", kCmdHelpFormulas},
                         {"Tarvenix's &Objects", kCmdHelpObjects},
                         {"&Linking External Data", kCmdHelpLinks},
                         {},
                         {"&About Tarvenix...", kCmdAbout},
                     }},
            }};
}

AcceleratorTable Accelerators() {
    return {kAccelerators,
            {
                {.key = 'C', .command = kCmdCopy, .control = true},
                {.key = 'E', .command = kCmdEditFuzzy, .control = true},
                {.key = 'G', .command = kCmdGoTo, .control = true},
                {.key = 'I', .command = kCmdInsert, .control = true},
                {.key = 'K', .command = kCmdDelete, .control = true},
                {.key = 'N', .command = kCmdNew, .control = true},
                {.key = 'O', .command = kCmdOpen, .control = true},
                {.key = 'S', .command = kCmdSave, .control = true},
                {.key = 'V', .command = kCmdPaste, .control = true},
                {.key = 'X', .command = kCmdCut, .control = true},
                {.key = 'Z', .command = kCmdUndo, .control = true},
                {.key = VK_BACK, .command = kCmdUndo, .alt = true},
                {.key = VK_DELETE, .command = kCmdClear},
                {.key = VK_DELETE, .command = kCmdCut, .shift = true},
                {.key = VK_INSERT, .command = kCmdCopy, .control = true},
                {.key = VK_INSERT, .command = kCmdPaste, .shift = true},
                {.key = VK_F5, .command = kCmdGoTo},
            }};
}

}  // namespace

ResourceSet MenuResources() {
    return {.menus = {MenuBar()}, .accelerators = {Accelerators()}};
}
