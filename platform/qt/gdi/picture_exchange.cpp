/*
 * Turns metafile pictures into file bytes and images, and back again. On the way out, the
 * picture's window is searched for in its records and written to a placeable header together with
 * a scale. On the way in, the header's bounds become window records in front of the copied ones,
 * and the scale becomes the block's extent. An image is wrapped in a single bitmap record, while
 * rendering plays the records into a temporary surface.
 */
#include "platform/qt/gdi/picture_exchange.h"

#include "platform/qt/gdi/wmf_player.h"
#include "platform/qt/surface.h"

namespace platform {
namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderSize = 22;
// Extents count hundredths of a millimetre, so an extent of 2540 comes out as kScreenPixelsPerInch
// pixels.
constexpr double kExtentPerInch = 2540;
constexpr double kExtentPerPixel = kExtentPerInch / kScreenPixelsPerInch;

// The window that the picture sets for itself, or else one of its size on the screen.
QRect FindWindow(const METAFILEPICT& picture) {
    QPoint origin;
    std::optional<QSize> size;
    // The loop runs through every record, so when a picture sets its window several times the last
    // origin and the last size win, each on its own.
    WmfReader reader(picture.bits);
    while (auto record = reader.Next()) {
        const POINT point = ReadPoint(record->arguments);
        if (record->function == META_SETWINDOWORG) origin = {point.x, point.y};
        if (record->function == META_SETWINDOWEXT) size = {point.x, point.y};
    }
    return {origin, size.value_or(QSize(picture.xExt, picture.yExt) / kExtentPerPixel)};
}

// A picture too large for the block's fields shrinks until it fits.
Bytes MakeBlock(QSizeF extent, ByteView bits) {
    // Both sides shrink by one factor, which keeps the proportions: 65534 by 1000 becomes 32767 by
    // 500. Without this the casts to 16 bits would change the value.
    const double longer = std::max(extent.width(), extent.height());
    if (longer > INT16_MAX) extent *= INT16_MAX / longer;
    return EncodeMetaFilePict({MM_ANISOTROPIC, static_cast<std::int16_t>(qRound(extent.width())),
                               static_cast<std::int16_t>(qRound(extent.height())), bits});
}

// Many a file sets no window of its own, and counts on its reader to make one of the header's bounds.
Bytes WithWindow(const QRect& window, ByteView bits) {
    // These two records must come first, so that a window set by the file itself is played later
    // and replaces them. Vertical values precede horizontal ones, as in the records FindWindow
    // reads.
    WmfWriter out;
    out.Write(META_SETWINDOWORG, {window.y(), window.x()});
    out.Write(META_SETWINDOWEXT, {window.height(), window.width()});
    WmfReader reader(bits);
    while (auto record = reader.Next())
        out.Write(record->function, record->arguments.Take(record->arguments.Size()));
    // The added records create no objects, so the original count still holds.
    return out.Finish(reader.ObjectCount());
}

QImage OnWhite(const QImage& image) {
    constexpr int kLongestSide = 4096;
    QSize size = image.size();
    if (std::max(size.width(), size.height()) > kLongestSide)
        size.scale(kLongestSide, kLongestSide, Qt::KeepAspectRatio);
    // Scaling can round a thin side down to nothing: 10000 by 1 becomes 4096 by 0, and is raised
    // to 4096 by 1 here.
    QImage opaque(size.expandedTo({1, 1}), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary and ends with this statement, before the image is returned.
    QPainter(&opaque).drawImage(opaque.rect(),
                                image.scaled(opaque.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return opaque;
}

}  // namespace

Bytes ToPlaceableWmf(const METAFILEPICT& picture) {
    const QRect window = FindWindow(picture);
    // A window 1000 units wide on an extent of 5080, which is two inches, gives 500 units to the
    // inch. A width can be negative, hence the absolute value.
    const int unitsPerInch = picture.xExt > 0
                                 ? qRound(std::abs(window.width()) * kExtentPerInch / picture.xExt)
                                 : kScreenPixelsPerInch;
    ByteWriter out;
    out.U32(kPlaceableKey);
    // The scale is at least 1 because BlockFromWmf turns away a header whose scale is zero.
    WmfWriter::PutWords(out, {0, window.x(), window.y(), window.x() + window.width(),
                              window.y() + window.height(), std::max(1, unitsPerInch), 0, 0});
    WORD checksum = 0;
    // The checksum is the exclusive or of all the words before it, so it can only be taken once
    // they are written.
    for (ByteReader in(out.Data()); in.Remaining() > 0;) checksum ^= in.U16();
    out.U16(checksum);
    out.Put(picture.bits);
    return out.Release();
}

std::optional<Bytes> BlockFromWmf(ByteView file) {
    // A bare metafile tells nothing of its size, so the block's extent stays 0 by 0.
    if (WmfReader(file).HasHeader()) return MakeBlock({0, 0}, file);

    ByteReader in(file);
    const DWORD key = in.U32();
    in.Skip(sizeof(WORD));
    // Braced initialisers are evaluated from left to right, so the four reads follow the header's
    // order.
    const RECT bounds{in.I16(), in.I16(), in.I16(), in.I16()};
    const int unitsPerInch = in.U16();
    in.Seek(kPlaceableHeaderSize);
    const ByteView bits = in.Take(in.Remaining());
    if (key != kPlaceableKey || unitsPerInch == 0 || !WmfReader(bits).HasHeader()) return std::nullopt;

    const QRect window(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    const QSizeF size(std::abs(window.width()), std::abs(window.height()));
    // The reverse of the sum in ToPlaceableWmf: 1000 units at 500 to the inch give an extent of
    // 5080.
    return MakeBlock(size * kExtentPerInch / unitsPerInch, WithWindow(window, bits));
}

QImage RenderPicture(const METAFILEPICT& picture) {
    constexpr int kRatio = 2;
    const QSize size = (QSize(picture.xExt, picture.yExt) / kExtentPerPixel).expandedTo({1, 1});
    const auto surface = std::make_shared<Surface>();
    surface->Resize(size, kRatio);

    // The context's device holds the surface weakly; the local pointer keeps it alive until the
    // image is taken.
    const HDC dc = OpenDC(surface);
    SetMapMode(dc, MM_ANISOTROPIC);
    // Equal extents map one unit to one pixel at first. A picture that sets its own window is then
    // stretched over this viewport.
    SetWindowExt(dc, size.width(), size.height());
    SetViewportExt(dc, size.width(), size.height());
    PlayWmf(dc, picture.bits);
    CloseDC(dc);
    return surface->Image();
}

std::optional<Bytes> BlockFromImage(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    const QImage opaque = OnWhite(image);
    const int width = opaque.width(), height = opaque.height();
    ByteWriter blit;
    blit.U32(SRCCOPY);
    // After the colour usage come the source's height, width, top and left, then the same four for
    // the target, which is the order ReadBlit expects.
    WmfWriter::PutWords(blit, {DIB_RGB_COLORS, height, width, 0, 0, height, width, 0, 0});
    blit.Put(EncodeDib(opaque));

    WmfWriter out;
    out.Write(META_SETMAPMODE, {MM_ANISOTROPIC});
    out.Write(META_SETWINDOWORG, {0, 0});
    out.Write(META_SETWINDOWEXT, {height, width});
    out.Write(META_STRETCHDIB, blit.Data());
    return MakeBlock(QSizeF(width, height) * kExtentPerPixel, out.Finish(0));
}

}  // namespace platform
