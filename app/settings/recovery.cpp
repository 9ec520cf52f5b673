/*
 * Keeps an editor's unsaved cave set and the name of its source file in a recovery folder, finds
 * them again at the next start, and removes them. KeepUnsavedChanges writes two files: the set's
 * bytes, then its path. FindKeptChanges offers changes only when the path file reads back and the
 * set file parses, so if either is missing or unreadable, nothing is offered. DropKeptChanges
 * deletes both once the player has answered.
 */
#include "app/settings/recovery.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

#include "core/cave_set_file.h"
#include "core/regular_file.h"
#include "core/safe_file.h"

namespace quarrion {
namespace {

constexpr char kSetFile[] = "/Unsaved.qcv";
constexpr char kPathFile[] = "/Unsaved.path";
constexpr std::size_t kLongestPath = 4096;  // PATH_MAX

}  // namespace

bool KeepUnsavedChanges(const std::string& folder, const CaveSetState& set, const CaveSet& caves) {
  std::error_code error;
  // Errors are ignored here, because a folder that cannot be made shows up as a failed write
  // below, and that failure is reported.
  std::filesystem::create_directories(folder, error);
  const std::string setCopy = folder + kSetFile;
  // a set opened from the recovery folder itself is never written over by its own copy
  if (set.fileIdentity.Known() && IdentityOf(setCopy) == set.fileIdentity) {
    std::fprintf(stderr, "Quarrion: the unsaved changes were not kept: %s is the set itself.\n", setCopy.c_str());
    return false;
  }
  // a link planted in the folder is refused, never followed: the copies go nowhere else
  const std::string_view path = set.caveSetFileName;
  // The path is written only after the set succeeds, so written carries the first failure into the
  // report.
  FileWriteResult written = WriteFileSafely(setCopy, std::span<const uint8_t>(caves.bytes), LinkHandling::Refuse);
  if (written)
    written = WriteFileSafely(folder + kPathFile,
                              std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(path.data()), path.size()),
                              LinkHandling::Refuse);
  if (!written) {
    std::fprintf(stderr, "Quarrion: the unsaved changes could not be kept in %s: %s\n", folder.c_str(),
                 written.Reason().c_str());
    return false;
  }
  std::fprintf(stderr, "Quarrion: the unsaved changes were kept in %s and are offered at the next start.\n",
               setCopy.c_str());
  return true;
}

KeptChanges FindKeptChanges(const std::string& folder) {
  KeptChanges kept;
  // The path file is read first, and the set file is parsed only when the path file could be read.
  const FileReadResult path = ReadRegularFile(folder + kPathFile, kLongestPath);
  if (!path) return kept;
  auto caves = std::make_unique<CaveSet>();
  if (!ReadCaveSetFile(folder + kSetFile, *caves)) return kept;
  kept.caves = std::move(caves);
  kept.setPath.assign(path.bytes.begin(), path.bytes.end());
  return kept;
}

void DropKeptChanges(const std::string& folder) {
  std::error_code error;
  // Both removals ignore errors, so a file that is already gone is no failure.
  std::filesystem::remove(folder + kPathFile, error);
  std::filesystem::remove(folder + kSetFile, error);
}

}  // namespace quarrion
