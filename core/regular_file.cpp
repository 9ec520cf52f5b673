/*
 * Every reader goes through Read. It opens the file without blocking, checks with fstat on the
 * same descriptor that it is a regular file, refuses it or cuts it by size before anything is
 * allocated, and then reads until the buffer is full. ReadRegularFile and ReadFilePrefix differ
 * only in what they do with an oversized file: the first refuses it and the second truncates it.
 * ReadTextFile adds the path to the reason on failure, and each failure carries an errno or one of
 * the two extra codes.
 */
#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarrion {
namespace {

FileReadResult Refused(int error, unsigned long long length = 0) {
  FileReadResult result;
  result.error = error;
  result.length = length;
  return result;
}

FileReadResult Read(const std::string& path, std::size_t maxBytes, bool prefixOnly) {
  if (path.empty()) return Refused(ENOENT);
  // non-blocking: opening a FIFO nobody writes to would otherwise wait for ever
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refused(errno);
  // The file is checked through the open descriptor rather than the path, so the file examined is
  // the file read.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return Refused(error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Refused(S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFileError);
  }
  FileReadResult result;
  // A negative st_size is taken as zero.
  result.length = st.st_size > 0 ? (unsigned long long)st.st_size : 0;
  result.identity = FileIdentity{st.st_dev, st.st_ino};
  if (result.length > maxBytes && !prefixOnly) {
    ::close(fd);
    return Refused(kFileTooLargeError, result.length);
  }
  // With maxBytes 100 and a 150-byte file, ReadFilePrefix sets cut and reads 100 bytes.
  // ReadRegularFile has already refused that file above, reporting a length of 150.
  result.cut = result.length > maxBytes;
  // the size was checked before anything is allocated; a file that grows meanwhile is read only
  // as far as it was long
  result.bytes.resize(std::size_t(result.cut ? maxBytes : result.length));
  std::size_t done = 0;
  int readError = 0;
  while (done < result.bytes.size() && readError == 0) {
    const ssize_t n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
    // An interrupted read is retried. Reaching end of file before the buffer is full counts as
    // EIO.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readError = errno;
    if (n == 0) readError = EIO;
    if (n > 0) done += std::size_t(n);
  }
  ::close(fd);
  // a file that shrank while it was read is not taken as what it claimed to be
  if (readError != 0) return Refused(readError, result.length);
  return result;
}

}  // namespace

std::string FileErrorText(int error) {
  switch (error) {
    case 0: return {};
    case kNotRegularFileError: return "Not a regular file";
    case kFileTooLargeError: return "Too large for its kind of file";
    default: return std::strerror(error);
  }
}

FileIdentity IdentityOf(const std::string& path, unsigned long long* size) {
  struct stat st {};
  // On any failure, including a path that names no regular file, the result is a default identity
  // that Known reports as unknown, and size is left untouched.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  if (size != nullptr) *size = (unsigned long long)st.st_size;
  return FileIdentity{st.st_dev, st.st_ino};
}

FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes) { return Read(path, maxBytes, false); }

FileReadResult ReadFilePrefix(const std::string& path, std::size_t maxBytes) { return Read(path, maxBytes, true); }

bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
  const FileReadResult file = ReadRegularFile(path, maxBytes);
  if (!file) {
    error = path + ": cannot be read: " + file.Reason();
    return false;
  }
  text.assign(file.bytes.begin(), file.bytes.end());
  return true;
}

}  // namespace quarrion
