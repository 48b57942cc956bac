// A share mode is an advisory lock: a handle that writes, or denies writing, holds the file's.
#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/handle_table.h"
#include "platform/paths.h"
#include "platform/scope_exit.h"

namespace {

// The process's umask takes bits away from this: with 022 a new file gets 0644.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr off_t kLargestFile = INT32_MAX;  // as far as the offsets inside our files reach
constexpr std::string_view kTemporarySuffix = ".tarvenix-save";

std::function<bool(FileStep)> faultHook;

// An empty hook is never called, so every step then goes ahead.
bool Fails(FileStep step) {
    return faultHook && faultHook(step);
}

// The table holds bare descriptor numbers and closes none of them. An entry taken out has to be
// closed by whoever removes it, as CloseFile does.
auto& Files() {
    return platform::HandleTable<HFILE, const int>::Instance();
}

// For a dead handle -1, which every system call refuses.
int Descriptor(HFILE file) {
    const auto descriptor = Files().Find(file);
    return descriptor ? *descriptor : -1;
}

OpenedFile Refused(FileError error) {
    return {.nErrCode = error};
}

FileError ErrorOf(int error) {
    return error == EACCES || error == EPERM || error == EROFS ? FileError::AccessDenied : FileError::Other;
}

OpenedFile Open(const NativePath& path, int flags, bool locked) {
    if (Fails(FileStep::Open)) return Refused(FileError::Other);
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
    if (descriptor < 0) return Refused(ErrorOf(errno));
    // Closes the descriptor on each refusal below, and with it drops a lock just taken. Only once
    // the table holds the number is this dismissed.
    ScopeExit giveUp([=] { close(descriptor); });

    struct stat status;
    // Asks about the open descriptor rather than the path, so the answer holds for this very file
    // even if the name has since moved to another.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return Refused(FileError::Other);
    // The mode bits are looked at as well because the superuser's open succeeds without them.
    if ((flags & O_ACCMODE) != O_RDONLY && IsWriteProtected(path)) return Refused(FileError::AccessDenied);
    // On a file system without locks, the file is used without one.
    if (locked && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Refused(FileError::InUse);
    const HFILE file = Files().Add(std::make_shared<int>(descriptor));
    if (!file) return Refused(FileError::Other);
    giveUp.Dismiss();
    return {file};
}

// Repeats a pread or pwrite until all `size` bytes have gone.
bool TransferAll(size_t size, auto transfer) {
    // A call may move fewer bytes than asked. With 10 to go and 4 moved, the next call gets offset
    // 4 and count 6. A size of 0 succeeds without a call, so the callers never index an empty
    // buffer.
    for (size_t done = 0; done < size;) {
        const ssize_t count = transfer(done, size - done);
        // An interrupted call is repeated. A count of 0 means no progress, as when a file has
        // shrunk since it was measured, and ends the loop as a failure.
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// So that a new name survives a power cut. Not every file system can, and the rename stands anyway.
void SyncDirectoryOf(const NativePath& path) {
    const int directory = open(DirectoryOf(AbsolutePath(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    if (!Fails(FileStep::Sync)) fsync(directory);
    close(directory);
}

// Tries the file by opening it for writing, which covers permissions, write protection and another
// handle's lock at once. The trial handle is closed straight away, so its lock does not last into
// the save.
bool MayBeReplaced(const NativePath& path) {
    if (!FileExists(path)) return true;
    const HFILE file = OpenFile(path, OF_READWRITE).handle;
    return file && CloseFile(file);
}

// A temporary file that nobody holds was left by a crash, and goes; one that is held is another save's.
FileError ClearLeftover(const NativePath& temporary) {
    // A symbolic link under this name is not followed: the open fails, and the unlink below
    // removes the link, not its target.
    const int descriptor = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 && errno == ENOENT) return FileError::None;
    const ScopeExit closing([=] {
        if (descriptor >= 0) close(descriptor);
    });
    // The lock is kept until the function returns, so the name is unlinked while the leftover is
    // still held.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return FileError::InUse;
    if (Fails(FileStep::Delete)) return FileError::Other;
    // A name that has vanished in the meantime is as good as deleted.
    return unlink(temporary.c_str()) == 0 || errno == ENOENT ? FileError::None : ErrorOf(errno);
}

}  // namespace

OpenedFile OpenFile(const NativePath& path, UINT style) {
    const bool creates = style & OF_CREATE, writes = creates || style & OF_READWRITE;
    const int flags = (writes ? O_RDWR : O_RDONLY) | (creates ? O_CREAT : 0);
    // Plain readers ask for no lock, so they can open a file that a writer holds.
    const OpenedFile opened = Open(path, flags, writes || style & OF_SHARE_DENY_WRITE);
    // The file is emptied only here, after the lock is granted. O_TRUNC in the flags would wipe a
    // file that another handle holds before the refusal came.
    if (!opened.handle || !creates || ftruncate(Descriptor(opened.handle), 0) == 0) return opened;
    CloseFile(opened.handle);
    return Refused(FileError::Other);
}

bool CloseFile(HFILE file) {
    // The entry goes first, so the handle is dead whatever close answers. A failure asked for by
    // the hook still closes the descriptor.
    const auto descriptor = Files().Remove(file);
    if (!descriptor) return false;
    const bool failed = Fails(FileStep::Close);
    return close(*descriptor) == 0 && !failed;
}

std::optional<Bytes> ReadWholeFile(HFILE file) {
    const int descriptor = Descriptor(file);
    struct stat status;
    if (Fails(FileStep::Read) || fstat(descriptor, &status) != 0 || status.st_size > kLargestFile)
        return std::nullopt;
    Bytes bytes;
    try {
        bytes.resize(status.st_size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // Reading at explicit offsets leaves the file position alone, so the same handle can be read
    // again from the start.
    const auto read = [&](size_t at, size_t count) { return pread(descriptor, &bytes[at], count, at); };
    if (!TransferAll(bytes.size(), read)) return std::nullopt;
    return bytes;
}

std::optional<Bytes> ReadWholeFile(const NativePath& path) {
    const HFILE file = OpenFile(path, OF_READ | OF_SHARE_DENY_NONE).handle;
    if (!file) return std::nullopt;
    const ScopeExit closing([=] { CloseFile(file); });
    return ReadWholeFile(file);
}

// Overwrites from the start, then cuts off what is left of a longer old content: 6 bytes written
// over 10 leave 6. When the hook fails the write, 9 bytes become 4 and the answer is false.
bool WriteWholeFile(HFILE file, ByteView bytes) {
    const int descriptor = Descriptor(file);
    const bool cutShort = Fails(FileStep::Write);
    if (cutShort) bytes = bytes.first(bytes.size() / 2);
    const auto write = [&](size_t at, size_t count) { return pwrite(descriptor, &bytes[at], count, at); };
    if (!TransferAll(bytes.size(), write) || ftruncate(descriptor, bytes.size()) != 0 || cutShort)
        return false;
    return !Fails(FileStep::Sync) && fsync(descriptor) == 0;
}

// A name near the longest that the folder takes is cut short, so that its temporary file fits as well.
NativePath TemporaryNameFor(const NativePath& path) {
    // The dot and the 14 characters of the suffix leave 240 of a NAME_MAX of 255, so a name of 250
    // characters loses its last 10.
    const NativePath name = FileNameOf(path).substr(0, NAME_MAX - 1 - kTemporarySuffix.size());
    return DirectoryOf(path) + "." + name + NativePath(kTemporarySuffix);
}

OpenedFile CreateTemporaryFor(const NativePath& path) {
    const NativePath temporary = TemporaryNameFor(path);
    if (const FileError error = ClearLeftover(temporary); error != FileError::None) return Refused(error);
    if (Fails(FileStep::Create)) return Refused(FileError::AccessDenied);
    // O_EXCL refuses if another save has made the file since the leftover was cleared.
    return Open(temporary, O_RDWR | O_CREAT | O_EXCL, true);
}

bool CommitTemporaryFor(const NativePath& path, HFILE file, ByteView bytes) {
    const NativePath temporary = TemporaryNameFor(path);
    // Done before the name changes, so the new content never appears under `path` with other
    // permissions. A new file has none to copy.
    if (const auto permissions = GetFilePermissions(path)) SetFilePermissions(temporary, *permissions);
    const bool written = WriteWholeFile(file, bytes);
    // Closing comes first in the condition so that it happens even after a failed write. The
    // rename needs both to have succeeded; otherwise `path` keeps its old content.
    if (CloseFile(file) && written && RenameFile(temporary, path)) return true;
    DeleteFile(temporary);
    return false;
}

bool ReplaceFile(const NativePath& path, ByteView bytes) {
    // Renaming onto a symbolic link would replace the link itself, so the save works on the file
    // it leads to.
    const NativePath target = CanonicalPath(path);
    if (!MayBeReplaced(target)) return false;
    const HFILE file = CreateTemporaryFor(target).handle;
    return file && CommitTemporaryFor(target, file, bytes);
}

// The folder above is synced too, since the file's own folder may be new.
bool CreateDurableFile(const NativePath& path, ByteView bytes) {
    if (Fails(FileStep::Create)) return false;
    const HFILE file = Open(path, O_RDWR | O_CREAT | O_EXCL, false).handle;
    if (!file) return false;
    const bool written = WriteWholeFile(file, bytes);
    // The file is closed before the result of the write is looked at, so neither outcome leaves
    // the handle open.
    if (!CloseFile(file) || !written) {
        DeleteFile(path);
        return false;
    }
    SyncDirectoryOf(path);
    // Without its closing slash the folder counts as a name in its own parent: "/a/b/c" gives
    // "/a/b", and "/a/" is synced.
    SyncDirectoryOf(DirectoryOf(path).substr(0, DirectoryOf(path).size() - 1));
    return true;
}

bool RenameFile(const NativePath& from, const NativePath& to) {
    if (Fails(FileStep::Rename) || std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncDirectoryOf(to);
    return true;
}

bool DeleteFile(const NativePath& path) {
    return !Fails(FileStep::Delete) && unlink(path.c_str()) == 0;
}

bool FileExists(const NativePath& path) {
    return GetFilePermissions(path).has_value();
}

std::optional<unsigned> GetFilePermissions(const NativePath& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    // Drops the file type that st_mode also carries: 0100644 becomes 0644.
    return status.st_mode & ALLPERMS;
}

bool SetFilePermissions(const NativePath& path, unsigned permissions) {
    return chmod(path.c_str(), permissions) == 0;
}

bool WriteProtectFile(const NativePath& path) {
    const auto permissions = GetFilePermissions(path);
    // Clears the three write bits and keeps the rest: 0644 becomes 0444.
    return permissions && SetFilePermissions(path, *permissions & ~kWriteBits);
}

// One write bit left to anybody is enough for false. A missing file also gives false.
bool IsWriteProtected(const NativePath& path) {
    const auto permissions = GetFilePermissions(path);
    return permissions && (*permissions & kWriteBits) == 0;
}

void SetFileFaultHook(std::function<bool(FileStep)> hook) {
    faultHook = std::move(hook);
}

DirectoryResult MakeDirectory(const NativePath& path) {
    if (mkdir(path.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0) return DirectoryResult::Created;
    // Exists says only that the name is taken, which may be by something other than a folder.
    if (errno == EEXIST) return DirectoryResult::Exists;
    return errno == ENOENT || errno == ENOTDIR ? DirectoryResult::PathNotFound : DirectoryResult::Failed;
}
