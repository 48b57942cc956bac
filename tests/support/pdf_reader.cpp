/*
 * Inspects PDF files by running pdftotext and pdftoppm and taking what they write to standard
 * output. Words come from the text; colours, lines and paper size are measured on a page rendered
 * to a QImage, anew for each call. A tool that yields no output leads to an empty list or to
 * zeros, not to an error.
 */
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

constexpr int kScreenDotsPerInch = 96;

// The same number for first and last page renders just that one, and with no output name pdftoppm
// writes the picture to standard output.
QImage RenderPage(const NativePath& path, int page, const QStringList& options) {
    const QString number = QString::number(page);
    return QImage::fromData(OutputOf(
        "pdftoppm", options + QStringList{"-f", number, "-l", number, platform::PathToQString(path)}));
}

// Without smoothing, edges keep their exact colour, which PdfColourBounds needs as it compares for
// equality.
QImage RenderPage(const NativePath& path, int page) {
    return RenderPage(path, page, {"-r", QString::number(kScreenDotsPerInch), "-aaVector", "no"});
}

bool IsDark(QRgb pixel) {
    constexpr int kHalfGrey = 128;
    return qGray(pixel) < kHalfGrey;
}

}  // namespace

std::vector<std::vector<std::string>> PdfWords(const NativePath& path) {
    QByteArrayList texts = OutputOf("pdftotext", {"-layout", platform::PathToQString(path), "-"}).split('\f');
    // Each page ends in a form feed, so "a\fb\f" splits into three parts, the last one empty.
    // Empty output still splits into one part, so there is always one to remove.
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

std::vector<PdfLine> PdfLines(const NativePath& path, int page, int dotsPerInch, Scan scan, int at) {
    const QImage image = RenderPage(path, page, {"-r", QString::number(dotsPerInch)});
    const bool down = scan == Scan::Down;
    // `at` is scaled from 96 to the inch: 48 at 300 dots per inch is pixel 150.
    const int across = at * dotsPerInch / kScreenDotsPerInch, length = down ? image.height() : image.width();
    std::vector<PdfLine> lines;
    int run = 0;
    // One step past the end counts as light, which closes a line that touches the edge. With
    // length 10 and pixels 8 and 9 dark, step 10 adds {8, 2}.
    for (int along = 0; along <= length; ++along) {
        const bool dark =
            along < length && IsDark(down ? image.pixel(across, along) : image.pixel(along, across));
        if (dark) ++run;
        // Braces evaluate from left to right, so the start is worked out before exchange resets
        // the run.
        if (!dark && run > 0) lines.push_back({along - run, std::exchange(run, 0)});
    }
    return lines;
}

std::vector<int> PdfLineWidths(const NativePath& path, int page, int dotsPerInch, Scan scan, int at) {
    std::vector<int> widths;
    for (const PdfLine& line : PdfLines(path, page, dotsPerInch, scan, at)) widths.push_back(line.width);
    return widths;
}

SIZE PdfPageSize(const NativePath& path) {
    const QSize size = RenderPage(path, 1).size();
    return {size.width(), size.height()};
}
