/*
 * Runs one reader of the program on arbitrary bytes and checks what it leaves behind. A target
 * joins a name, a function that feeds the input and one that makes seeds. The feeding functions
 * bring the bytes in by file, clipboard or DDE, or decode them directly, and most then paint,
 * recalculate, save and reopen the sheet. All share the active document and peerData, which
 * ResetDocument restores after each input. StartFuzzedProgram has to succeed before anything is
 * fed.
 */
#include "tests/fuzz/targets.h"

#include <cstdio>
#include <cstdlib>
#include <ranges>

#include "engine/cell_text.h"
#include "engine/entry.h"
#include "engine/names.h"
#include "engine/progress.h"
#include "engine/recalc.h"
#include "engine/store.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/import/import.h"
#include "fuzzy/gmem_hooks.h"
#include "graphs/gallery/gallery_file.h"
#include "graphs/gallery/graph_template.h"
#include "platform/clipboard.h"
#include "platform/dde.h"
#include "platform/file.h"
#include "platform/paint.h"
#include "platform/printer.h"
#include "platform/qt/user/queue.h"
#include "platform/window.h"
#include "tests/fuzz/declining_user.h"
#include "tests/fuzz/samples.h"
#include "tests/support/program.h"
#include "ui/frame/app_objects.h"
#include "ui/host.h"
#include "ui/prefs/general_prefs.h"

namespace {

// Painting takes most of the time, so the frame is only as large as the samples need.
constexpr RECT kFrameRect{0, 0, 480, 360};

// Aborts, because libFuzzer reports that as a crash and keeps the input. Input that a reader
// merely refuses must not end up here.
void Require(bool condition, const char* fault) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
}

// What the service "Peer" answers to every request, in either format.
Bytes peerData;

DdeAnswer AnswerAsPeer(const DdeTransaction& transaction) {
    // The first byte decides which format the data passes for. The usual "1\t2.5" counts as text
    // and answers only CF_TEXT, while data that is empty or starts with a control character
    // answers only other formats.
    const bool isText = !peerData.empty() && peerData.front() >= ' ';
    if (transaction.type == XTYP_CONNECT) return Bytes();
    return (transaction.format == CF_TEXT) == isText ? DdeAnswer(peerData) : std::nullopt;
}

// Much faster than closing the window and making another.
void ResetDocument() {
    SheetWindow& window = ActiveDocument();
    SetNoUndo(hwndActive);
    // Has to happen while the sheet still exists, since the links are found through it.
    KillSheetLinks(hwndActive, window.sheet);
    KillSheet(window.sheet);
    CloseFile(window.file);
    // Besides the new sheet this puts all other fields back to their defaults, such as the path
    // and the flags that FeedPoke changes.
    window = {.sheet = NewSheet()};
    window.sheet->Owner = hwndActive;
    HCelltoEC(hwndActive, window.sheet);
    peerData = TextSamples().front();
}

// A new file each time, so that nothing waits for the disk.
NativePath WriteInput(const char* name, ByteView input) {
    const NativePath path = ProgramPath(name);
    DeleteFile(path);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // An empty view may hold a null pointer, which fwrite must not be given. The file is still
    // created, with no content.
    if (!input.empty()) std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    return path;
}

// Whatever the program has taken in, it must be able to save and to open again.
void CheckDocumentSurvivesSaving() {
    Progress progress("Check");
    const std::optional<Bytes> saved = EncodeDocument(hwndActive, progress);
    Document reopened;
    // A document that cannot be encoded passes. Only one that was saved and then cannot be read is
    // a fault.
    Require(!saved || DecodeDocument(*saved, {}, progress, reopened) == ReadResult::Success,
            "The program cannot open the document that it has saved.");
    // The second sheet belongs to this check. Left alive, its blocks would make the count in Feed
    // fail.
    KillSheet(reopened.sheet);
}

void UseSheet() {
    InvalidateWindow(hwndActive, true);
    // Pump lets the invalidated window paint now, before the calculations and not at some later
    // time.
    Pump();
    CalcAll(hwndActive, true, false);
    CalcSome(hwndActive, ActiveSheet(), false);
    CheckDocumentSurvivesSaving();
}

void Put(std::string_view address, std::string_view text) {
    EnterCellText(hwndActive, ActiveSheet(), At(address).row, At(address).col, text);
}

void PasteAs(UINT format, ByteView input, int command) {
    {
        // The inner block closes the clipboard again before the command below reads from it.
        const OpenClipboard clipboard({});
        EmptyClipboard();
        SetClipboardData(format, {input.begin(), input.end()});
    }
    Select("B2");
    Command(command);
    UseSheet();
    // Undoes the paste only after the sheet has been painted, calculated and saved with it.
    Command(kCmdUndo);
}

// Each line is an entry of column A, and may refer to the others and to column B.
void FeedEntries(ByteView input) {
    Put("B1", "=FzGallery(1,3,1)");
    Put("B2", "=FzGallery(-1,2,3)");
    Put("B3", "text");
    AddName(ActiveSheet(), "Total", RefType::Cell, {1, 0, 1, 0});
    // Keeps what precedes the first NUL. Without one, find returns npos and the whole input is
    // used.
    const std::string text(AsText(input).substr(0, AsText(input).find('\0')));
    int row = 0;
    for (const auto line : std::views::split(text, '\n'))
        EnterCellText(hwndActive, ActiveSheet(), row++, 0, {line.begin(), line.end()});
    // Waits until all lines are in, since an entry may refer to a row further down.
    CalcAll(hwndActive, true, false);
    CheckDocumentSurvivesSaving();
}

void FeedDocument(ByteView input) {
    if (!LoadFile(hwndActive, WriteInput("input.fzs", input), true, true)) return;
    UseSheet();
    Command(kCmdRepaginate);
    Command(kCmdCopy);
    Select("1:1");
    Command(kCmdInsert);
    Command(kCmdUndo);
}

void FeedGallery(ByteView input) {
    std::optional<Gallery> gallery = DecodeGallery(input);
    if (!gallery) return;
    Put("A1", "=FzGallery(1,3,1)");
    Select("A1");
    Command(kCmdNewGraph);
    for (const GallerySlot& slot : gallery->GalGrp[0].slots) {
        GRAPHIC* graphic = GetGraphic(ActiveSheet(), 0);
        if (!ApplyFzGTempl(graphic->pGraph, slot.Templ)) continue;
        // The template was applied directly to the graph, so the window has to be told of the
        // change.
        SendMessage(hwndActive, WM_COMMAND, kCmdGraphicChanged, 0);
        UseSheet();
    }
    // The result is not needed: the point is that a decoded gallery can be encoded again. It has
    // to precede ClearGallery.
    EncodeGallery(*gallery);
    ClearGallery(*gallery);
}

void FeedPrefs(ByteView input) {
    WriteInput("TARVENIX.PRF", input);
    // The entries cover negative numbers, money, percentages and a fraction, which are then shown
    // under the loaded preferences.
    if (LoadPrefs(true)) FeedEntries(AsBytes("-1234.5\n$1,234.50\n-$5\n12%\n=A1/7"));
    // Preferences are not part of the document, so ResetDocument would leave them in force for the
    // next input.
    DefaultPrefs();
}

void FeedSylk(ByteView input) {
    if (LoadSYLK(hwndActive, WriteInput("input.slk", input), true)) UseSheet();
}

void FeedTextFile(ByteView input) {
    if (LoadTEXT(hwndActive, WriteInput("input.txt", input), true)) UseSheet();
}

void FeedTextBlock(ByteView input) {
    PasteAs(CF_TEXT, input, kCmdPaste);
}

void FeedSheetBlock(ByteView input) {
    PasteAs(CF_QKSheet, input, kCmdPaste);
}

void FeedLinkBlock(ByteView input) {
    PasteAs(CF_Link, input, kCmdPasteLink);
}

void FeedPicture(ByteView input) {
    PasteAs(CF_METAFILEPICT, input, kCmdPasteGraphic);
}

// The data comes as the answer to a request, and as an advise for a link of another shape.
void FeedItemData(ByteView input) {
    // Linked while peerData still holds the usual text. The input replaces it afterwards, so the
    // advise below can bring data of a different shape, while A9 asks for the new data from the
    // start.
    Put("A1", "='Peer'|'T'!'Followed'");
    peerData.assign(input.begin(), input.end());
    Put("A9", "='Peer'|'T'!'Requested'*2");
    DdePostAdvise("T", "Followed");
    UseSheet();
}

// An item, a NUL, and the data to poke into it.
void FeedPoke(ByteView input) {
    constexpr int kTimeout = 1000;
    // The path is also the topic of the conversation, so the document must have it before
    // DdeConnect is called.
    ActiveDocument().path = WriteInput("served.fzs", {});
    ActiveDocument().flags.Clear(SheetFlag::Untitled);
    SetWindowText(hwndActive, ActiveDocument().path);
    // Depends on A1, so that a poke into that cell gives CalcSome something to do.
    Put("C3", "=A1*A1");

    ByteReader reader(input);
    // From "R2C2", a NUL and "=A1+1" this takes R2C2 as the item and leaves "=A1+1" as the data.
    const std::string_view item = reader.Text();
    const ByteView data = reader.Take(reader.Remaining());
    const HCONV conversation = DdeConnect(kOwnService, ActiveDocument().path);
    for (const UINT format : {CF_TEXT, CF_QKCell, CF_METAFILEPICT}) {
        // Nine transactions in all, each with the same item and data whatever the format.
        for (const DdeType type : {XTYP_POKE, XTYP_REQUEST, XTYP_ADVSTART})
            DdeClientTransaction(conversation, item, format, type, kTimeout, data);
        CalcSome(hwndActive, ActiveSheet(), false);
    }
    DdeDisconnect(conversation);
    UseSheet();
}

// The name selects the target in FUZZ_TARGET and is also its folder in tests/fuzz/inputs. If only
// one of them is renamed, the replay test finds no kept inputs and says nothing.
constexpr FuzzTarget kTargets[] = {
    {"entries", FeedEntries, EntrySamples},
    {"document", FeedDocument, DocumentSamples},
    {"gallery", FeedGallery, GallerySamples},
    {"prefs", FeedPrefs, PrefsSamples},
    {"sylk", FeedSylk, SylkSamples},
    {"text_file", FeedTextFile, TextSamples},
    {"text_block", FeedTextBlock, TextSamples},
    {"sheet_block", FeedSheetBlock, SheetBlockSamples},
    {"link_block", FeedLinkBlock, LinkBlockSamples},
    {"picture", FeedPicture, PictureSamples},
    {"item_data", FeedItemData, ItemDataSamples},
    {"poke", FeedPoke, PokeSamples},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

bool StartFuzzedProgram() {
    OverrideDefaultPrinter("");
    if (!StartTestProgram()) return false;
    platform::SetIdleHook([] {
        DeclineModalWindow();
        return true;
    });
    MoveWindow(hwndFrame, kFrameRect);
    DdeRegisterService("Peer", {.callback = AnswerAsPeer});
    // Gives the first input the same starting state as every later one.
    ResetDocument();
    return true;
}

std::vector<Bytes> MakeSeeds(const FuzzTarget& target) {
    // Making seeds fills the active sheet. The reset runs after the result has been built, also
    // when a sample throws.
    const ScopeExit reset(ResetDocument);
    return target.seeds();
}

void Feed(const FuzzTarget& target, ByteView input) {
    // The comparison holds only if the document was freshly reset at this point too, so that both
    // counts include one new sheet. StartFuzzedProgram, MakeSeeds and Feed itself all end with a
    // reset.
    const long blocks = LiveBlockCount();
    target.feed(input);
    ResetDocument();
    Require(LiveBlockCount() == blocks, "A block of the memory manager was lost.");
}
