/*
 * Splits and normalises native paths, and decides where settings and kept copies live. Two
 * overrides are shared by the whole file: while one is set, it replaces the program's directory or
 * both of the user's. Settings are looked for in the user's directory first and then beside the
 * program, and the choice of where to save follows the same order, so that a saved file is the one
 * read next time.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/file.h"
#include "platform/text.h"

namespace {

NativePath programOverride, userOverride;

// An empty path stays empty rather than becoming "/", because an empty override has to go on
// meaning that there is none.
NativePath AsDirectory(std::string_view path) {
    return NativePath(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

NativePath UserDirectory() {
    if (!userOverride.empty()) return userOverride;
    const std::string_view config = TextOf(std::getenv("XDG_CONFIG_HOME"));
    if (config.starts_with('/')) return AsDirectory(config) + "tarvenix/";
    return AsDirectory(TextOf(std::getenv("HOME"))) + ".config/tarvenix/";
}

NativePath UserDataDirectory() {
    if (!userOverride.empty()) return userOverride;
    const std::string_view data = TextOf(std::getenv("XDG_DATA_HOME"));
    if (data.starts_with('/')) return AsDirectory(data) + "tarvenix/";
    return AsDirectory(TextOf(std::getenv("HOME"))) + ".local/share/tarvenix/";
}

bool IsWritable(const NativePath& path) {
    return access(path.c_str(), W_OK) == 0 && !IsWriteProtected(path);
}

}  // namespace

NativePath AbsolutePath(std::string_view path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? NativePath(path) : absolute.lexically_normal().native();
}

NativePath CanonicalPath(std::string_view path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(AbsolutePath(path), error);
    return error ? AbsolutePath(path) : canonical.native();
}

NativePath DirectoryOf(std::string_view path) {
    // Without a "/", rfind gives npos and adding 1 wraps to 0: the directory is then empty, and
    // FileNameOf returns the whole path.
    return NativePath(path.substr(0, path.rfind('/') + 1));
}

NativePath FileNameOf(std::string_view path) {
    return NativePath(path.substr(path.rfind('/') + 1));
}

bool SetCurrentDirectory(const NativePath& directory) {
    return chdir(directory.c_str()) == 0;
}

NativePath GetModuleDirectory() {
    // The /proc entry is a symbolic link, so it must be resolved to reach the directory of the
    // real program file.
    return programOverride.empty() ? DirectoryOf(CanonicalPath("/proc/self/exe")) : programOverride;
}

NativePath SettingsPathToRead(std::string_view name) {
    const NativePath own = UserDirectory().append(name);
    return FileExists(own) ? own : GetModuleDirectory().append(name);
}

NativePath SettingsPathToWrite(std::string_view name) {
    const NativePath own = UserDirectory().append(name), beside = GetModuleDirectory().append(name);
    // This comes first because SettingsPathToRead prefers the user's copy: a file saved beside the
    // program would be hidden by it.
    if (FileExists(own)) return own;
    if (IsWritable(GetModuleDirectory()) && (!FileExists(beside) || IsWritable(beside))) return beside;
    std::error_code ignored;  // the save that follows will fail, and say so
    std::filesystem::create_directories(UserDirectory(), ignored);
    return own;
}

NativePath UnusedKeptCopyPath(std::string_view fileName) {
    std::error_code ignored;  // the copy that follows will fail, and the save with it
    std::filesystem::create_directories(UserDataDirectory(), ignored);
    const std::string_view name = fileName.empty() ? "document" : fileName;
    // With no dot, npos is cut down to the length, so the number goes at the end. A taken "a.txt"
    // becomes "a-1.txt", then "a-2.txt"; "notes" becomes "notes-1".
    const size_t dot = std::min(name.rfind('.'), name.size());
    NativePath path = UserDataDirectory().append(name);
    for (int number = 1; FileExists(path); ++number)
        path = UserDataDirectory() + NativePath(name.substr(0, dot)) + "-" + std::to_string(number) +
               NativePath(name.substr(dot));
    return path;
}

void OverrideDirectories(std::string_view program, std::string_view user) {
    programOverride = AsDirectory(program);
    userOverride = AsDirectory(user);
}
