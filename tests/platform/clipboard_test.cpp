/*
 * Checks the clipboard calls against Qt's own view of the desktop clipboard, in both directions.
 * Copies are made in the name of a window whose procedure counts WM_DESTROYCLIPBOARD, and are read
 * back through Desktop(). Offers by another program are imitated with OfferFromOutside(), which
 * bypasses the tested calls and goes straight to QClipboard. Pictures are replayed on a small
 * canvas, so that they can be compared pixel by pixel.
 */
#include "platform/clipboard.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/window.h"
#include "tests/support/canvas.h"
#include "tests/support/layer_test.h"

namespace {

using testing::ElementsAre;
using namespace std::string_view_literals;

int losses;

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    losses += message == WM_DESTROYCLIPBOARD;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

Bytes Block(std::string_view text) {
    return {text.begin(), text.end()};
}

const QMimeData& Desktop() {
    return *QGuiApplication::clipboard()->mimeData();
}

void OfferFromOutside(const QString& type, const QByteArray& bytes) {
    // The clipboard takes ownership of the object in setMimeData(), so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

void PastePicture(const Canvas& canvas, SIZE size) {
    const Bytes block = GetClipboardData(CF_METAFILEPICT).value();
    // The mode comes before the extent, which has no effect in a mode of fixed scale. The metafile
    // brings its own window, and the viewport set here decides how many pixels that window fills.
    SetMapMode(canvas, MM_ANISOTROPIC);
    SetViewportExt(canvas, size.cx, size.cy);
    PlayMetaFile(canvas, SetMetaFileBits(DecodeMetaFilePict(block).value().bits));
}

class Clipboard : public LayerTest {
protected:
    Clipboard() {
        RegisterClass({.name = "Owner", .proc = OwnerProc});
        owner = CreateWindow({.className = "Owner"});
        losses = 0;
    }

    // The data reaches the desktop when `open` goes out of scope, so the copy is complete on
    // return.
    void Copy(UINT format, Bytes data) const {
        const OpenClipboard open(owner);
        EmptyClipboard();
        SetClipboardData(format, std::move(data));
    }

    HWND owner;
    const UINT cellFormat = RegisterClipboardFormat("Tarvo_Cell");
};

TEST_F(Clipboard, OffersEverythingAtOnceInOrderAndInTheDesktopsForms) {
    QGuiApplication::clipboard()->setText("earlier");
    {
        const OpenClipboard open(owner);
        EmptyClipboard();
        // The sv suffix keeps the zero bytes inside and at the end; a plain literal would be cut
        // at the first one.
        SetClipboardData(cellFormat, Block("\0\xFF\r\n\0"sv));
        // Byte 0x80 is the euro sign in Windows-1252. The text ends at its first zero, and the
        // desktop gets a bare line feed for CR LF.
        SetClipboardData(CF_TEXT, Block("5 \x80\r\n\0\0"sv));
        EXPECT_EQ(Desktop().text(), "earlier");
    }
    EXPECT_THAT(Desktop().formats(), ElementsAre("application/x-tarvenix-tarvo_cell", "text/plain"));
    EXPECT_EQ(Desktop().data("application/x-tarvenix-tarvo_cell").toStdString(), "\0\xFF\r\n\0"sv);
    EXPECT_EQ(Desktop().text().toStdString(), "5 €\n");
    EXPECT_THAT(EnumClipboardFormats(), ElementsAre(RegisterClipboardFormat("TARVO_CELL"), CF_TEXT));
}

TEST_F(Clipboard, ReadsWhatAnotherProgramOffersNow) {
    OfferFromOutside("text/plain", "é\tЖ\n1\r\n");
    // The Cyrillic letter has no place in the code page and becomes a question mark. A lone line
    // feed gains a carriage return, an existing CR LF is not doubled, and a zero is appended.
    EXPECT_EQ(GetClipboardData(CF_TEXT), Block("\xE9\t?\r\n1\r\n\0"sv));
    OfferFromOutside("application/x-tarvenix-tarvo_cell", QByteArray("a\0b", 3));
    EXPECT_EQ(GetClipboardData(cellFormat), Block("a\0b"sv));
    EXPECT_EQ(GetClipboardData(CF_TEXT), std::nullopt);
    EmptyClipboard();
    EXPECT_THAT(EnumClipboardFormats(), ElementsAre());
}

TEST_F(Clipboard, TellsItsOwnerOnceOfEachLossAndNeverOfItsOwnCopy) {
    Copy(CF_TEXT, Block("one"));
    // Gives a late notice of the program's own copy the chance to arrive and be counted by
    // mistake.
    QCoreApplication::processEvents();
    EXPECT_EQ(losses, 0);
    {
        const OpenClipboard open(owner);
        EmptyClipboard();
        EXPECT_EQ(losses, 1);
        SetClipboardData(cellFormat, Block("two"));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(losses, 1);
    OfferFromOutside("text/plain", "three");
    // The first offer already took the ownership away, so this one adds nothing to the count.
    OfferFromOutside("text/plain", "four");
    EXPECT_EQ(losses, 2);
    EXPECT_THAT(EnumClipboardFormats(), ElementsAre(CF_TEXT));
}

TEST_F(Clipboard, APictureTravelsAsAMetafileAndAsAnImage) {
    const HDC dc = CreateMetaFile();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrg(dc, -4, 0);
    SetWindowExt(dc, 8, 4);
    // Covers the upper left quarter of a window that runs from -4 to 4 across and from 0 to 4
    // down.
    FillRect(dc, {-4, 0, 0, 2}, GetStockObject(BLACK_BRUSH));
    Copy(CF_METAFILEPICT,
         EncodeMetaFilePict({MM_ANISOTROPIC, 2540, 1270, GetMetaFileBits(CloseMetaFile(dc))}));

    const QImage image = QImage::fromData(Desktop().data("image/png"));
    // The size is in hundredths of a millimetre: 2540 by 1270 is 1 by 0.5 inch, here 192 by 96
    // pixels. The black quarter therefore ends at x = 96, between the two pixels checked.
    ASSERT_EQ(image.size(), QSize(192, 96));
    EXPECT_EQ(image.pixelColor(90, 40), Qt::black);
    EXPECT_EQ(image.pixelColor(100, 40), Qt::white);

    OfferFromOutside("image/x-wmf", Desktop().data("image/x-wmf"));
    EXPECT_EQ(DecodeMetaFilePict(GetClipboardData(CF_METAFILEPICT).value())->xExt, 2540);
    const Canvas canvas(4, 2);
    PastePicture(canvas, {4, 2});
    EXPECT_THAT(canvas.Rows(), ElementsAre("##..", "...."));
}

TEST_F(Clipboard, AnotherProgramsImageIsAPictureOnWhite) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, Qt::black);
    image.setPixelColor(2, 1, Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    const Canvas canvas(3, 2);
    PastePicture(canvas, {3, 2});
    EXPECT_THAT(canvas.Rows(), ElementsAre("#..", "..o"));

    OfferFromOutside("image/png", "no image");
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), std::nullopt);
}

}  // namespace
