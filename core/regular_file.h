// Reading a file that came from outside the program: only a regular file (links followed), only
// up to a limit checked before a byte is read, and never blocking on a FIFO or a device. Every
// reader of a cave set, a pack, a picture, a sound, a tune or a configuration goes through here.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarrion {

// Errors beyond errno's: a path that names something other than a regular file (a folder, a FIFO,
// a device), and a file larger than its format allows.
inline constexpr int kNotRegularFileError = 0x10001;
inline constexpr int kFileTooLargeError = 0x10002;

// The system's or our own short text for an error number ("No such file or directory").
std::string FileErrorText(int error);

// Which file a path held: the same device and inode is the same file, whatever its name.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;

  bool Known() const { return device != 0 || inode != 0; }
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file a path names now (links followed); unknown when the path
// names no regular file.
FileIdentity IdentityOf(const std::string& path, unsigned long long* size = nullptr);

struct FileReadResult {
  std::vector<uint8_t> bytes;
  int error = 0;                  // 0, an errno, kNotRegularFileError or kFileTooLargeError
  unsigned long long length = 0;  // the file's whole length, also when it was refused as too large
  bool cut = false;               // only the first maxBytes were read (with ReadFilePrefix)
  FileIdentity identity;

  explicit operator bool() const { return error == 0; }
  std::string Reason() const { return FileErrorText(error); }
};

// The whole file, when it is a regular file of at most maxBytes.
FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes);
// At most the first maxBytes of a regular file of any length; cut tells whether more followed.
FileReadResult ReadFilePrefix(const std::string& path, std::size_t maxBytes);

// A text file of at most maxBytes for the command-line tools; false with "PATH: reason" in error.
bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

}  // namespace quarrion
