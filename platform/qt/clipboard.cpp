// While the clipboard is ours, its blocks are served from here without asking the desktop.
#include "platform/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "platform/message_queue.h"
#include "platform/qt/convert.h"
#include "platform/qt/gdi/picture_exchange.h"
#include "platform/text.h"

namespace {

using namespace platform;

constexpr UINT kFirstRegistered = 0xC000, kLastRegistered = 0xFFFF;
constexpr char kTextType[] = "text/plain", kWmfType[] = "image/x-wmf", kPngType[] = "image/png";

struct Entry {
    UINT format;
    Bytes data;
};

// What the program has put on the clipboard, and what it knows of other programs' contents. The
// entries are filled between EmptyClipboard and the last close, and then serve reads for as long
// as the offer lives.
struct State {
    std::vector<std::string> names;  // of the registered formats
    int openings = 0;
    HWND opener{}, owner{};
    bool unpublished = false;  // emptied since it was opened
    std::vector<Entry> entries;
    QPointer<QMimeData> offer;  // what the desktop has of them; Qt deletes it when the clipboard is taken
    // The types other programs offer, as last asked; without a value, the desktop must be asked
    // again.
    std::optional<QStringList> foreignTypes;
} state;

// True from the emptying until another program takes the clipboard: Qt then deletes the offer,
// which turns the QPointer null.
bool IsOurs() {
    return state.unpublished || state.offer;
}

// Lower case throughout, since format names are matched without regard to case: "My Format" and
// "MY FORMAT" both give "application/x-tarvenix-my%20format". The second toLower is for the hex
// digits of the escapes.
QString MimeType(std::string_view name) {
    const QByteArray escaped = QUrl::toPercentEncoding(ToQString(name).toLower());
    return "application/x-tarvenix-" + QString::fromLatin1(escaped).toLower();
}

QByteArray ToQBytes(ByteView bytes) {
    return QByteArrayView(bytes.data(), bytes.size()).toByteArray();
}

Bytes FromQBytes(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The owner may call back, so the state is consistent before it is told.
void DropEntries() {
    // Qt deletes the old offer only later, when new contents replace it. Were it still connected,
    // its destroyed signal would run this function again and wipe the new entries.
    if (state.offer) state.offer->disconnect();
    state.offer = nullptr;
    state.entries.clear();
    state.foreignTypes.reset();
    if (const HWND owner = std::exchange(state.owner, {})) SendMessage(owner, WM_DESTROYCLIPBOARD);
}

// Offers a picture twice, as a metafile and as a rendered PNG for programs that read only images.
// A block that cannot be decoded adds nothing.
void OfferPicture(QMimeData& offer, ByteView block) {
    const auto picture = DecodeMetaFilePict(block);
    if (!picture) return;
    offer.setData(kWmfType, ToQBytes(ToPlaceableWmf(*picture)));
    QBuffer png;
    RenderPicture(*picture).save(&png, "png");
    offer.setData(kPngType, png.data());
}

void Offer(QMimeData& offer, const Entry& entry) {
    // Text ends at its first NUL; without one, find gives npos and substr keeps it all.
    const std::string_view text = AsText(entry.data);
    if (entry.format == CF_TEXT)
        offer.setText(LinesToQString(text.substr(0, text.find('\0'))));
    else if (entry.format == CF_METAFILEPICT)
        OfferPicture(offer, entry.data);
    else
        offer.setData(MimeType(GetClipboardFormatName(entry.format)), ToQBytes(entry.data));
}

// Hands the entries to the desktop when the last opening ends. With no entries it clears the
// desktop's clipboard and makes no offer, so IsOurs turns false.
void Publish() {
    state.unpublished = false;
    if (state.entries.empty()) return QGuiApplication::clipboard()->clear();
    state.offer = new QMimeData;
    for (const Entry& entry : state.entries) Offer(*state.offer, entry);
    QObject::connect(state.offer, &QObject::destroyed, [] {
        // While the application shuts down, the owner's window is no longer sent a message.
        if (!QCoreApplication::closingDown()) DropEntries();
    });
    QGuiApplication::clipboard()->setMimeData(state.offer);
}

// Asking the desktop is a round trip to another program, and the menus ask at every accelerator key.
const QStringList& ForeignTypes() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Being static, the connection is made once, on the first call; from then on each change of
    // the clipboard discards the cached list.
    [[maybe_unused]] static const auto watch =
        QObject::connect(clipboard, &QClipboard::dataChanged, [] { state.foreignTypes.reset(); });
    if (!state.foreignTypes) {
        const QMimeData* data = clipboard->mimeData();
        state.foreignTypes = data ? data->formats() : QStringList();
    }
    return *state.foreignTypes;
}

// 0 for a type that the program has no use for.
UINT FormatOf(const QString& type) {
    if (type == kTextType) return CF_TEXT;
    if (type == kWmfType || type == kPngType || type == "application/x-qt-image") return CF_METAFILEPICT;
    // The index is the one RegisterClipboardFormat counted from, so the third name gives 0xC002.
    // Since the cache holds type names and not codes, a format registered after the list was
    // fetched is still recognised.
    for (size_t index = 0; index < state.names.size(); ++index)
        if (type == MimeType(state.names[index])) return kFirstRegistered + index;
    return 0;
}

std::optional<Bytes> FetchPicture(const QMimeData& data) {
    // The metafile is preferred; an image is used only when no block can be made from it, PNG data
    // before Qt's own image.
    if (auto block = BlockFromWmf(FromQBytes(data.data(kWmfType)))) return block;
    return BlockFromImage(data.hasFormat(kPngType) ? QImage::fromData(data.data(kPngType))
                                                   : data.imageData().value<QImage>());
}

std::optional<Bytes> Fetch(UINT format) {
    const QMimeData* data =
        IsClipboardFormatAvailable(format) ? QGuiApplication::clipboard()->mimeData() : nullptr;
    if (!data) return std::nullopt;
    if (format == CF_METAFILEPICT) return FetchPicture(*data);
    if (format != CF_TEXT) return FromQBytes(data->data(MimeType(GetClipboardFormatName(format))));
    ByteWriter text;
    text.Text(LinesFromQString(data->text()));
    return text.Release();
}

}  // namespace

UINT RegisterClipboardFormat(std::string_view name) {
    const auto known =
        std::ranges::find_if(state.names, [=](const auto& other) { return EqualsNoCase(name, other); });
    // For a new name, `known` is the end, so the code is the next free one: with three names
    // registered, 0xC003. It is computed before emplace_back, which can invalidate the iterator.
    const UINT format = kFirstRegistered + (known - state.names.begin());
    if (name.empty() || format > kLastRegistered) return 0;
    if (known == state.names.end()) state.names.emplace_back(name);
    return format;
}

std::string GetClipboardFormatName(UINT format) {
    const bool registered = format >= kFirstRegistered && format - kFirstRegistered < state.names.size();
    return registered ? state.names[format - kFirstRegistered] : "";
}

std::vector<UINT> EnumClipboardFormats() {
    std::vector<UINT> formats;
    const auto add = [&](UINT format) {
        // Several desktop types can stand for one format, as WMF and PNG both do for a picture,
        // but it is listed once.
        if (format != 0 && std::ranges::count(formats, format) == 0) formats.push_back(format);
    };
    if (IsOurs())
        for (const Entry& entry : state.entries) add(entry.format);
    else
        for (const QString& type : ForeignTypes()) add(FormatOf(type));
    return formats;
}

bool IsClipboardFormatAvailable(UINT format) {
    return std::ranges::count(EnumClipboardFormats(), format) != 0;
}

std::optional<Bytes> GetClipboardData(UINT format) {
    if (!IsOurs()) return Fetch(format);
    const auto entry = std::ranges::find(state.entries, format, &Entry::format);
    return entry == state.entries.end() ? std::nullopt : std::optional(entry->data);
}

// Openings nest: each remembers the window of the one outside it and puts it back at the end. Only
// the outermost close publishes, so the desktop gets all the formats together.
OpenClipboard::OpenClipboard(HWND window) : outerWindow_(std::exchange(state.opener, window)) {
    ++state.openings;
}

OpenClipboard::~OpenClipboard() {
    state.opener = outerWindow_;
    if (--state.openings == 0 && state.unpublished) Publish();
}

void EmptyClipboard() {
    // Counts as an opening of its own, so that a call outside any other still publishes the
    // emptied clipboard on return.
    const OpenClipboard open(state.opener);
    // Set before the old owner is told, so that if it reads the clipboard in its handler it finds
    // ours, already empty.
    state.unpublished = true;
    DropEntries();
    // Must follow DropEntries, which would otherwise notify the new owner and forget it.
    state.owner = state.opener;
}

void SetClipboardData(UINT format, Bytes data) {
    // Data is accepted only between EmptyClipboard and the close that publishes; at other times
    // the call does nothing.
    if (!state.unpublished) return;
    // A second block of the same format replaces the first and moves to the end of the order in
    // which formats are listed.
    std::erase_if(state.entries, [=](const Entry& entry) { return entry.format == format; });
    state.entries.push_back({format, std::move(data)});
}
