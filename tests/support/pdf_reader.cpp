#include "tests/support/pdf_reader.h"

#include <QImage>
#include <QProcess>

#include "platform/qt/convert.h"
#include "platform/rect.h"

namespace {

QByteArray OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

QImage RenderPage(const NativePath& path, int page) {
    const QString number = QString::number(page);
    return QImage::fromData(OutputOf("pdftoppm", {"-r", "96", "-aaVector", "no", "-f", number, "-l", number,
                                                  platform::PathToQString(path)}));
}

}  // namespace

std::vector<std::vector<std::string>> PdfWords(const NativePath& path) {
    QByteArrayList texts = OutputOf("pdftotext", {"-layout", platform::PathToQString(path), "-"}).split('\f');
    texts.removeLast();
    std::vector<std::vector<std::string>> pages;
    for (const QByteArray& text : texts) {
        std::vector<std::string>& words = pages.emplace_back();
        for (const QByteArray& word : text.simplified().split(' '))
            if (!word.isEmpty()) words.push_back(word.toStdString());
    }
    return pages;
}

RECT PdfColourBounds(const NativePath& path, int page, COLORREF colour) {
    const QImage image = RenderPage(path, page);
    const QRgb wanted = platform::ToQColor(colour).rgb();
    RECT bounds{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted) bounds = UnionRect(bounds, {x, y, x + 1, y + 1});
    return bounds;
}

SIZE PdfPageSize(const NativePath& path) {
    const QSize size = RenderPage(path, 1).size();
    return {size.width(), size.height()};
}
