// Files with share modes. They are read and written whole.
#pragma once

#include <functional>
#include <optional>

#include "platform/bytes.h"
#include "platform/types.h"

constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_READWRITE = 0x0002;
// While the handle is open, no other that writes can be had, in this or another instance.
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
// Makes the file, or empties it once the share mode is granted.
constexpr UINT OF_CREATE = 0x1000;

enum class FileError {
    None,
    AccessDenied,  // by permissions or a read-only file system
    InUse,         // by another handle's share mode
    Other,
};

struct OpenedFile {
    HFILE handle{};  // null on failure
    FileError nErrCode = FileError::None;
};

// Only regular files open. The caller closes the handle.
OpenedFile OpenFile(const NativePath& path, UINT style);
// The handle is gone even when this fails, which means that written data may be lost.
bool CloseFile(HFILE file);

// All of the file from its start. Nothing after an error, or when it is too large to hold.
std::optional<Bytes> ReadWholeFile(HFILE file);
std::optional<Bytes> ReadWholeFile(const NativePath& path);

// Makes the bytes the file's whole content, and waits until they are on the disk.
bool WriteWholeFile(HFILE file, ByteView bytes);

// A new content of `path` is written under this name beside it, and then takes its place, so that the
// name holds the old or the new content whole at every moment. The name is hidden, and the same at every
// save of that file: one that a crash leaves behind is cleared away by the next.
NativePath TemporaryNameFor(const NativePath& path);

// Makes the temporary file of `path` afresh, in place of one that a crash left, and holds it against other
// writers. AccessDenied when the folder takes no new entry; InUse while another save is writing it.
OpenedFile CreateTemporaryFor(const NativePath& path);

// Makes the bytes the content of the temporary file that `file` holds, closes it, gives it the permissions
// of `path` and then its name, for good. Nothing is left of the temporary file when this fails.
bool CommitTemporaryFor(const NativePath& path, HFILE file, ByteView bytes);

// Makes the temporary file and commits it. Follows a symbolic link, keeps the permissions, and refuses a
// file that is write-protected or in use.
bool ReplaceFile(const NativePath& path, ByteView bytes);

// Makes a file that did not exist, with the bytes on the disk and its name in its folder when this returns.
bool CreateDurableFile(const NativePath& path, ByteView bytes);

// Replaces a file named `to`.
bool RenameFile(const NativePath& from, const NativePath& to);
bool DeleteFile(const NativePath& path);
bool FileExists(const NativePath& path);

// Makes one level only.
enum class DirectoryResult { Created, Exists, PathNotFound, Failed };
DirectoryResult MakeDirectory(const NativePath& path);

// The permission bits; nothing when there is no such file.
std::optional<unsigned> GetFilePermissions(const NativePath& path);
bool SetFilePermissions(const NativePath& path, unsigned permissions);
// Takes the write permission from everybody.
bool WriteProtectFile(const NativePath& path);
// Such a file is not opened for writing, even by the superuser.
bool IsWriteProtected(const NativePath& path);

// For tests. The hook is asked before each of these steps and makes it fail by answering true; a
// write that fails leaves half of its bytes behind, and a new entry that fails is refused as a folder
// without write permission refuses it. An empty hook ends this.
enum class FileStep { Open, Create, Read, Write, Sync, Close, Rename, Delete };
void SetFileFaultHook(std::function<bool(FileStep)> hook);
