/*
 * Turns the shared regular-file reader's outcome into the file's bytes plus a message naming the
 * file, and formats byte counts for such messages.
 */
#include "app/media/media_file.h"

#include <cerrno>

#include "core/regular_file.h"

namespace quarrion {

bool ReadMediaFile(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error) {
  FileReadResult file = ReadRegularFile(path, maxBytes);
  // The bytes are moved out before the result is checked, so the caller's vector is replaced
  // whether or not the read succeeds.
  bytes = std::move(file.bytes);
  if (file) return true;
  if (file.error == ENOENT) error = "no such file: " + path;
  else if (file.error == kNotRegularFileError || file.error == EISDIR) error = path + " is not a regular file";
  else if (file.error == kFileTooLargeError)
    error = path + " holds " + SizeText(std::size_t(file.length)) + ", more than the " + SizeText(maxBytes) + " allowed";
  else error = "cannot read " + path + ": " + file.Reason();
  return false;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t(1) << 20;
  if (bytes < kMiB) return std::to_string(bytes) + " bytes";
  // Rounds up: 1048577 bytes gives "2 MiB", so a size just over a limit never prints as equal to
  // it.
  return std::to_string((bytes + kMiB - 1) / kMiB) + " MiB";
}

}  // namespace quarrion
