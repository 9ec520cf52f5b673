#include "app/media/media_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarrion {
namespace {

bool Fail(std::string& error, const std::string& message) {
  error = message;
  return false;
}

// Closes the file on every return path.
struct FileHandle {
  int fd;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool ReadMediaFile(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  // non-blocking: opening a FIFO nobody writes to would otherwise wait for ever
  const FileHandle file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0)
    return Fail(error, errno == ENOENT ? "no such file: " + path : "cannot open " + path + ": " + std::strerror(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return Fail(error, "cannot read " + path + ": " + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Fail(error, path + " is not a regular file");
  const auto size = std::size_t(st.st_size);
  if (st.st_size < 0 || size > maxBytes)
    return Fail(error, path + " holds " + SizeText(size) + ", more than the " + SizeText(maxBytes) + " allowed");
  bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(file.fd, bytes.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(error, "cannot read " + path + ": " + std::strerror(errno));
    if (n == 0) return Fail(error, path + " became shorter while it was read");
    done += std::size_t(n);
  }
  return true;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t(1) << 20;
  if (bytes < kMiB) return std::to_string(bytes) + " bytes";
  return std::to_string((bytes + kMiB - 1) / kMiB) + " MiB";
}

}  // namespace quarrion
