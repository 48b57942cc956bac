// Between the program's types and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// Code page 1252, one character for each byte; line ends are left as they are.
QString ToQString(std::string_view text);
// What has no code becomes "?".
std::string FromQString(const QString& text);

// The same for text of several lines: CR LF in the program, LF in Qt.
QString LinesToQString(std::string_view text);
std::string LinesFromQString(const QString& text);

QString PathToQString(std::string_view path);
NativePath PathFromQString(const QString& path);

inline QRect ToQRect(const RECT& rect) {
    return {QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)};
}

inline RECT FromQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);

// The installed font that stands for the logical one, sized in pixels.
QFont ToQFont(const LOGFONT& font);
// A dead or null handle gives the system font.
QFont ToQFont(HFONT font);

}  // namespace platform
