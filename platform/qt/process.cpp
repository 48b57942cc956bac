/*
 * Finds a program to run and starts it. The search begins either with a bare program name or with
 * a document's file name, whose type leads through the desktop's association lists to handler
 * entries and their Exec lines. Both ways end in Locate, so a path comes back only for an
 * executable that was found.
 */
#include "platform/process.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include "platform/qt/convert.h"

namespace {

using namespace platform;

std::optional<NativePath> Locate(const QString& program) {
    const QString path = QStandardPaths::findExecutable(program);
    return path.isEmpty() ? std::nullopt : std::optional(PathFromQString(path));
}

// From one of the desktop's files of "[group]" and "key=value" lines.
QString ReadEntry(const QString& path, const QString& group, const QString& key) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Every header line settles the group afresh, so a key of the same name in another group
        // is passed over: a desktop entry may have one Exec line for each of its actions. The
        // value is all that follows the first "=", and may contain more of them.
        if (line.startsWith('['))
            inGroup = line == '[' + group + ']';
        else if (inGroup && line.section('=', 0, 0).trimmed() == key)
            return line.section('=', 1).trimmed();
    }
    return {};
}

// The desktop entries of the programs that open a type: the user's choice first.
QStringList Handlers(const QString& mimeType) {
    const struct {
        QStandardPaths::StandardLocation location;
        const char* file;
        const char* group;
    } lists[] = {{QStandardPaths::GenericConfigLocation, "mimeapps.list", "Default Applications"},
                 {QStandardPaths::ApplicationsLocation, "mimeapps.list", "Default Applications"},
                 {QStandardPaths::ApplicationsLocation, "mimeinfo.cache", "MIME Cache"}};
    QStringList handlers;
    for (const auto& list : lists)
        for (const QString& path : QStandardPaths::locateAll(list.location, list.file))
            handlers += ReadEntry(path, list.group, mimeType).split(';', Qt::SkipEmptyParts);
    return handlers;
}

// A command with operands of its own, such as "env X=1 viewer %f" or "python3 viewer.py %f", is passed over:
// its first word alone would run the document.
std::optional<NativePath> ProgramOf(const QString& handler) {
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, handler);
    const QStringList command = QProcess::splitCommand(ReadEntry(entry, "Desktop Entry", "Exec"));
    const auto isOptionOrField = [](const QString& word) {
        return word.startsWith('-') || word.startsWith('%');
    };
    // The test for an empty list must come first, since begin() + 1 needs a first word. A handler
    // whose entry is not found also ends here, as ReadEntry gives nothing for an empty path.
    if (command.isEmpty() || !std::all_of(command.begin() + 1, command.end(), isOptionOrField))
        return std::nullopt;
    return Locate(command.front());
}

bool IsBareName(std::string_view name) {
    constexpr char kDelete = 0x7F;
    const auto isPlain = [](char c) {
        // The cast keeps the bytes of UTF-8 letters, negative where char is signed, from counting
        // as control characters.
        return static_cast<BYTE>(c) > ' ' && c != kDelete && c != '/' && c != '\\';
    };
    return !name.empty() && name.front() != '-' && std::ranges::all_of(name, isPlain);
}

}  // namespace

std::optional<NativePath> FindProgram(std::string_view name) {
    return IsBareName(name) ? Locate(PathToQString(name)) : std::nullopt;
}

std::optional<NativePath> FindExecutable(std::string_view fileName) {
    // Goes by the extension alone, so the file is not read and need not exist. An unknown
    // extension gives the default type, for which no handler is sought.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(PathToQString(fileName), QMimeDatabase::MatchExtension);
    if (type.isDefault()) return std::nullopt;
    for (const QString& handler : Handlers(type.name()))
        if (const auto program = ProgramOf(handler)) return program;
    return std::nullopt;
}

bool WinExec(const NativePath& program, std::span<const std::string> arguments) {
    QStringList words;
    for (const std::string& argument : arguments) words.append(PathToQString(argument));
    // Each argument stays one word, blanks and quotes included, because no shell takes part.
    return QProcess::startDetached(PathToQString(program), words);
}
