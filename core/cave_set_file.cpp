/*
 * Loads and saves the cave set file and guards the game's own writes to it. A read goes into a
 * scratch buffer capped just above the set's size and is copied into the set only when its length
 * is accepted. The silent in-game write first compares the path's device, inode, type and length
 * with what was loaded. After a successful write it records the new file's identity, so the next
 * comparison matches.
 */
#include "core/cave_set_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <span>

namespace quarrion {

// Rounds down to whole 128-byte units. For example, 96127 gives 750 units or 96000 bytes and is
// accepted, while 96128 gives 751 units and is refused.
bool IsAcceptedCaveSetLength(unsigned long long length) { return length / 128 * 128 == kCaveSetBytes; }

CaveSetReadResult ReadCaveSetFile(const std::string& path, CaveSet& caves) {
  // Every accepted length fits in this cap, so a longer file comes back as too large and is
  // reported as the wrong length instead.
  constexpr std::size_t kLongestAccepted = kCaveSetBytes + 127;
  // read into a scratch buffer first: a refused file leaves the set as it was
  const FileReadResult file = ReadRegularFile(path, kLongestAccepted);
  CaveSetReadResult result{file.error, file.length, file.identity};
  if (file.error == kFileTooLargeError || (file && !IsAcceptedCaveSetLength(file.bytes.size())))
    result.error = kNotCaveSetLengthError;
  if (!result) return result;
  std::copy_n(file.bytes.begin(), caves.bytes.size(), caves.bytes.begin());
  return result;
}

FileWriteResult WriteCaveSetFile(const std::string& path, const CaveSet& caves) {
  return WriteFileSafely(path, std::span<const uint8_t>(caves.bytes.data(), caves.bytes.size()));
}

bool CaveSetFileWasReplaced(const CaveSetState& set, const std::string& path) {
  if (!set.fileIdentity.Known()) return false;
  struct stat st {};
  // Only a missing file counts as unchanged; any other stat failure counts as replaced, so the
  // silent write is skipped.
  if (::stat(path.c_str(), &st) != 0) return errno != ENOENT;
  // A non-regular file or one of the wrong length counts as replaced even when its inode is
  // unchanged.
  if (!S_ISREG(st.st_mode) || !IsAcceptedCaveSetLength((unsigned long long)st.st_size)) return true;
  return !(FileIdentity{st.st_dev, st.st_ino} == set.fileIdentity);
}

void WriteCaveSetSilently(CaveSetState& set, const CaveSet& caves) {
  const std::string& path = set.caveSetFileName;
  if (path.empty()) return;
  if (CaveSetFileWasReplaced(set, path)) {
    std::fprintf(stderr, "Quarrion: \"%s\" is no longer the cave set file that was loaded; it is left as it is "
                 "and the saved position, hi-score and demos of this run are not written to it.\n", path.c_str());
    return;
  }
  const FileWriteResult written = WriteCaveSetFile(path, caves);
  // The safe writer's rename leaves a new inode at the path. Without recording it, the next
  // CaveSetFileWasReplaced would see a different file and refuse every later silent write.
  if (written) set.fileIdentity = written.written;  // the rename made a new file: follow it
}

std::string CaveSetNameOf(const std::string& path) {
  const std::string base = std::filesystem::path(path).filename().string();
  // For example, "dir/Caves.qcv" gives "Caves", and a filename of four characters or fewer gives
  // an empty name.
  return base.size() <= 4 ? std::string() : base.substr(0, base.size() - 4);
}

std::string CaveSetCaption(const std::string& setName) {
  return setName.empty() ? std::string("Quarrion") : "Quarrion - " + setName + ".qcv";
}

}  // namespace quarrion
