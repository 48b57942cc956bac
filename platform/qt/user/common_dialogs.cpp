// The dialogs for fonts and colours. They are Qt's own: the desktop's would not run in the program's loop.
#include "platform/common_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

#include "platform/dc.h"
#include "platform/log_font.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/qt_dialog.h"

namespace {

using namespace platform;

constexpr int kPointsPerInch = 72;

// The dialog lists installed families and sizes in points.
QFont FontToShow(const LOGFONT& logical) {
    QFont font = ToQFont(logical);
    // Replaces the requested family with the one Qt really uses for it, so that the dialog can
    // find it in its list.
    font.setFamilies({QFontInfo(font).family()});
    // At 96 pixels to the inch, 16 pixels would become 12 points. Qt does not accept a size of 0
    // or less.
    font.setPointSize(std::max(1, MulDiv(font.pixelSize(), kPointsPerInch, kScreenPixelsPerInch)));
    return font;
}

LOGFONT ChosenFont(const QFont& font) {
    // A font sized in pixels has a point size of -1, which the clamp turns into 1. The height is
    // passed on as negative, which in a LOGFONT means the em and not the whole cell.
    const int em =
        std::clamp<int>(MulDiv(font.pointSize(), kScreenPixelsPerInch, kPointsPerInch), 1, INT16_MAX);
    // Only two weights come back: a light font returns as normal.
    LOGFONT logical = MakeLogFont(FromQString(font.family()), -em, font.bold() ? FW_BOLD : FW_NORMAL);
    logical.lfItalic = font.italic();
    logical.lfUnderline = font.underline();
    logical.lfStrikeOut = font.strikeOut();
    return logical;
}

}  // namespace

std::optional<LOGFONT> ChooseFont(HWND owner, const LOGFONT& initial, bool scalableOnly) {
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts, scalableOnly);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(FontToShow(initial));
    // On cancelling, the caller gets no value and can keep the font it had.
    if (RunQtDialog(dialog, owner) != QDialog::Accepted) return std::nullopt;
    return ChosenFont(dialog.selectedFont());
}

std::optional<COLORREF> ChooseColor(HWND owner, std::string_view title, COLORREF initial) {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(ToQString(title));
    dialog.setCurrentColor(ToQColor(initial));
    if (RunQtDialog(dialog, owner) != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}
