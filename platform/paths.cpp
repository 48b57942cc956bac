#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/file.h"
#include "platform/text.h"

namespace {

NativePath programOverride, userOverride;

NativePath AsDirectory(std::string_view path) {
    return NativePath(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

NativePath UserDirectory() {
    if (!userOverride.empty()) return userOverride;
    const std::string_view config = TextOf(std::getenv("XDG_CONFIG_HOME"));
    if (config.starts_with('/')) return AsDirectory(config) + "tarvenix/";
    return AsDirectory(TextOf(std::getenv("HOME"))) + ".config/tarvenix/";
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
    return NativePath(path.substr(0, path.rfind('/') + 1));
}

NativePath FileNameOf(std::string_view path) {
    return NativePath(path.substr(path.rfind('/') + 1));
}

bool SetCurrentDirectory(const NativePath& directory) {
    return chdir(directory.c_str()) == 0;
}

NativePath GetModuleDirectory() {
    return programOverride.empty() ? DirectoryOf(CanonicalPath("/proc/self/exe")) : programOverride;
}

NativePath SettingsPathToRead(std::string_view name) {
    const NativePath own = UserDirectory().append(name);
    return FileExists(own) ? own : GetModuleDirectory().append(name);
}

NativePath SettingsPathToWrite(std::string_view name) {
    const NativePath own = UserDirectory().append(name), beside = GetModuleDirectory().append(name);
    if (FileExists(own)) return own;
    if (IsWritable(GetModuleDirectory()) && (!FileExists(beside) || IsWritable(beside))) return beside;
    std::error_code ignored;  // the save that follows will fail, and say so
    std::filesystem::create_directories(UserDirectory(), ignored);
    return own;
}

void OverrideDirectories(std::string_view program, std::string_view user) {
    programOverride = AsDirectory(program);
    userOverride = AsDirectory(user);
}
