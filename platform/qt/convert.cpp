/*
 * Converts text, paths and colours between the program's types and Qt's. Text passes through UTF-8
 * in both directions, while paths use Qt's file name encoding instead of the program's code page.
 */
#include "platform/qt/convert.h"

#include <QFile>

#include "platform/text.h"

namespace platform {

QString ToQString(std::string_view text) {
    return QString::fromStdString(ToUtf8(text));
}

std::string FromQString(const QString& text) {
    return FromUtf8(text.toStdString());
}

QString LinesToQString(std::string_view text) {
    return ToQString(text).replace("\r\n", "\n");
}

std::string LinesFromQString(const QString& text) {
    // CR LF is reduced to LF first; otherwise a line end that already had its CR would come out as
    // CR CR LF.
    return FromQString(QString(text).replace("\r\n", "\n").replace('\n', "\r\n"));
}

QString PathToQString(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), std::ssize(path)));
}

NativePath PathFromQString(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QColor ToQColor(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF FromQColor(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform
