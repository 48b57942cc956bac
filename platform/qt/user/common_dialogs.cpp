// These are Qt's own dialogs, never the desktop's: those have no room for a read-only box, and would not run
// in the program's message loop.
#include "platform/common_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>

#include "platform/dc.h"
#include "platform/file.h"
#include "platform/log_font.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/qt_dialog.h"
#include "platform/text.h"

namespace {

using namespace platform;

constexpr int kPointsPerInch = 72;

// Qt finds the patterns in the last pair of parentheses.
QString NameFilter(const FileFilter& filter) {
    const QString patterns = ToQString(filter.patterns).replace("*.*", "*").replace(';', ' ');
    return ToQString(filter.description).section('(', 0, 0).trimmed() + " (" + patterns + ')';
}

void Prepare(QFileDialog& dialog, const OPENFILENAME& request, const char* usualTitle) {
    dialog.setWindowTitle(request.title.empty() ? usualTitle : ToQString(request.title));
    dialog.setDirectory(QDir::current());
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters.append(NameFilter(filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (request.file.find('*') == NativePath::npos) dialog.selectFile(PathToQString(request.file));
}

bool MayReplace(const QFileDialog& dialog, HWND owner, const NativePath& path) {
    const std::string question = FromUtf8(path) + " already exists.\r\nDo you want to replace it?";
    return !FileExists(path) || MessageBox(owner, question, FromQString(dialog.windowTitle()),
                                           MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

std::optional<ChosenFile> ChooseFile(const OPENFILENAME& request, bool toSave) {
    QFileDialog dialog;
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(toSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(toSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    Prepare(dialog, request, toSave ? "Save As" : "Open");
    auto* readOnly = new QCheckBox("&Read Only", &dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(readOnly, grid->rowCount(), 1);
    readOnly->setVisible(request.readOnlyBox);

    while (RunQtDialog(dialog, request.owner) == QDialog::Accepted) {
        const NativePath path = PathFromQString(dialog.selectedFiles().value(0));
        if (toSave && !MayReplace(dialog, request.owner, path)) continue;
        SetCurrentDirectory(DirectoryOf(path));
        return ChosenFile{path, readOnly->isChecked()};
    }
    return std::nullopt;
}

// The dialog lists installed families and sizes in points.
QFont FontToShow(const LOGFONT& logical) {
    QFont font = ToQFont(logical);
    font.setFamilies({QFontInfo(font).family()});
    font.setPointSize(std::max(1, MulDiv(font.pixelSize(), kPointsPerInch, kScreenPixelsPerInch)));
    return font;
}

LOGFONT ChosenFont(const QFont& font) {
    const int em =
        std::clamp<int>(MulDiv(font.pointSize(), kScreenPixelsPerInch, kPointsPerInch), 1, INT16_MAX);
    LOGFONT logical = MakeLogFont(FromQString(font.family()), -em, font.bold() ? FW_BOLD : FW_NORMAL);
    logical.lfItalic = font.italic();
    logical.lfUnderline = font.underline();
    logical.lfStrikeOut = font.strikeOut();
    return logical;
}

}  // namespace

std::optional<ChosenFile> GetOpenFileName(const OPENFILENAME& request) {
    return ChooseFile(request, false);
}

std::optional<ChosenFile> GetSaveFileName(const OPENFILENAME& request) {
    return ChooseFile(request, true);
}

std::optional<NativePath> ChooseDirectory(HWND owner, std::string_view title, const NativePath& initial) {
    QFileDialog dialog;
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setWindowTitle(ToQString(title));
    dialog.setDirectory(PathToQString(initial));
    if (RunQtDialog(dialog, owner) != QDialog::Accepted) return std::nullopt;
    return PathFromQString(dialog.selectedFiles().value(0));
}

std::optional<LOGFONT> ChooseFont(HWND owner, const LOGFONT& initial, bool scalableOnly) {
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts, scalableOnly);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(FontToShow(initial));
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
