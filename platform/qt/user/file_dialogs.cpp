// The dialogs for files and directories. They are Qt's own, since the desktop's have no read-only box.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>

#include "platform/common_dialogs.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/qt_dialog.h"

namespace {

using namespace platform;

// Qt finds the patterns in the last pair of brackets, so those of the description make way for them.
QString NameFilter(const FileFilter& filter) {
    const QString description = ToQString(filter.description).section('(', 0, 0).trimmed();
    QString patterns = ToQString(filter.patterns).replace(';', ' ');
    return description + " (" + patterns.replace("*.*", "*") + ")";
}

bool IsPattern(const NativePath& file) {
    return FileNameOf(file).find('*') != NativePath::npos;
}

QStringList NameFilters(const OPENFILENAME& request) {
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << NameFilter(filter);
    if (filters.empty() && IsPattern(request.file)) filters << PathToQString(FileNameOf(request.file));
    return filters;
}

// In the current directory if there is no such one.
void StartIn(QFileDialog& dialog, const NativePath& directory) {
    const QDir start(PathToQString(directory));
    dialog.setDirectory(start.exists() ? start.absolutePath() : QDir::currentPath());
}

// Qt's own column widths cut the sizes and dates short.
void FitColumns(QFileDialog& dialog) {
    constexpr int kNameColumn = 0;
    constexpr QSize kDialogSize(760, 440);
    const auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details) return;
    details->header()->setStretchLastSection(false);
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    dialog.resize(kDialogSize);
}

// Makes its own checks, since Qt's would open boxes that stop the program's queue.
class FileDialog : public QFileDialog {
public:
    FileDialog(const OPENFILENAME& request, AcceptMode mode) : owner_(request.owner) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(mode);
        setFileMode(AnyFile);
        setWindowTitle(request.title.empty() ? mode == AcceptOpen ? "Open" : "Save As"
                                             : ToQString(request.title));
        setDefaultSuffix(ToQString(request.defaultExtension));
        StartIn(*this, DirectoryOf(request.file));
        if (const QStringList filters = NameFilters(request); !filters.empty()) setNameFilters(filters);
        if (!request.file.empty() && !IsPattern(request.file)) selectFile(PathToQString(request.file));
        if (request.readOnlyBox) AddReadOnlyBox();
        FitColumns(*this);
    }

    std::optional<ChosenFile> Run() {
        if (RunQtDialog(*this, owner_) != Accepted) return std::nullopt;
        const NativePath path = AbsolutePath(PathFromQString(selectedFiles().value(0)));
        SetCurrentDirectory(DirectoryOf(path));
        return ChosenFile{path, readOnly_ && readOnly_->isChecked()};
    }

    void accept() override {
        const QFileInfo file(selectedFiles().value(0));
        if (file.isDir() || Approve(file)) return QFileDialog::accept();

        // Qt prefers the list's selection to a name that arrives before the dialog has the focus again.
        if (auto* list = findChild<QAbstractItemView*>("listView")) list->clearSelection();
    }

private:
    void AddReadOnlyBox() {
        readOnly_ = new QCheckBox("&Read only", this);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(readOnly_, grid->rowCount(), 1);
    }

    bool Approve(const QFileInfo& file) const {
        const auto ask = [&](const char* text, UINT buttons) {
            return MessageBox(owner_, FromQString(file.absoluteFilePath()) + "\r\n" + text,
                              FromQString(windowTitle()), MB_ICONEXCLAMATION | buttons) == IDYES;
        };
        if (!file.absoluteDir().exists()) return ask("This directory does not exist.", MB_OK);
        if (acceptMode() == AcceptOpen) return file.exists() || ask("This file cannot be found.", MB_OK);
        return !file.exists() || ask("This file already exists. Replace it?", MB_YESNO);
    }

    HWND owner_;
    QCheckBox* readOnly_ = nullptr;
};

}  // namespace

std::optional<ChosenFile> GetOpenFileName(const OPENFILENAME& request) {
    return FileDialog(request, QFileDialog::AcceptOpen).Run();
}

std::optional<ChosenFile> GetSaveFileName(const OPENFILENAME& request) {
    return FileDialog(request, QFileDialog::AcceptSave).Run();
}

std::optional<NativePath> ChooseDirectory(HWND owner, std::string_view title, const NativePath& initial) {
    QFileDialog dialog(nullptr, ToQString(title));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    StartIn(dialog, initial);
    FitColumns(dialog);
    if (RunQtDialog(dialog, owner) != QDialog::Accepted) return std::nullopt;
    return PathFromQString(dialog.selectedFiles().value(0));
}
