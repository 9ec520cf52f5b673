/*
 * Decides where bundled data and the player's files go. DataFolder picks the program folder or
 * ../share/quarrion, whichever holds data/standard. KeepsFilesBesideProgram holds only when the
 * data folder is the program folder itself and it is writable. The Levels, Unpack, Recovery and
 * Packs folders each follow that choice, falling back on a folder under UserDataFolder.
 * PlayableCaveSetPath copies the bundled default set to the player's Levels folder when it cannot
 * be used in place. StoredPackPath and ResolvedPackPath convert pack paths to paths relative to
 * the data folder and back.
 */
#include "app/settings/user_data.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quarrion {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

// The data folder is recognised by its standard packs.
bool HoldsPacks(const std::string& folder) { return IsFolder(fs::path(folder) / "data" / "standard"); }

std::string UserFolder(const char* name) {
  const std::string user = UserDataFolder();
  if (user.empty()) return {};
  // Creation errors are ignored: the folder name is returned even when it could not be made, and
  // later writes into it fail.
  const std::string folder = user + name + '/';
  std::error_code error;
  fs::create_directories(folder, error);
  return folder;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  const bool same = fs::equivalent(a, b, error);
  // Any error, such as either path being missing, counts as not the same file.
  return !error && same;
}

// Copied under a temporary name and renamed, so a copy cut short never stands as the player's set.
bool CopyWhole(const std::string& from, const std::string& to) {
  const std::string part = to + ".part";
  std::error_code error;
  // overwrite_existing lets a .part file left by an earlier cut-short copy be replaced.
  fs::copy_file(from, part, fs::copy_options::overwrite_existing, error);
  // the bundled file may be read-only; the player's copy must not be
  if (!error) fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  if (!error) fs::rename(part, to, error);
  if (!error) return true;
  // The partial copy is removed; its own error is ignored, since false is returned anyway.
  fs::remove(part, error);
  return false;
}

}  // namespace

std::string WithTrailingSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string DataFolder(const std::string& programFolder) {
  const std::string folder = WithTrailingSeparator(programFolder);
  // An empty program folder stays empty.
  if (folder.empty() || HoldsPacks(folder)) return folder;
  // For example, "/usr/bin/" gives "/usr/share/quarrion/".
  const std::string shared = WithTrailingSeparator((fs::path(folder) / ".." / "share" / "quarrion").lexically_normal().string());
  return HoldsPacks(shared) ? shared : folder;
}

bool KeepsFilesBesideProgram(const std::string& programFolder) {
  const std::string folder = WithTrailingSeparator(programFolder);
  // access checks the permission bits for the real user; the DataFolder test is what excludes an
  // installed program.
  return !folder.empty() && DataFolder(folder) == folder && access(folder.c_str(), W_OK) == 0;
}

std::string XdgBaseFolder(const char* value, const char* home, const char* underHome) {
  // as the XDG base directory rules say: only an absolute path counts
  if (value != nullptr && value[0] == '/') return WithTrailingSeparator(value);
  if (home != nullptr && home[0] == '/') return WithTrailingSeparator(home) + underHome + '/';
  return {};
}

std::string UserDataFolder() {
  const std::string base = XdgBaseFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ".local/share");
  // An empty base stays empty, so callers can tell that there is no location.
  return base.empty() ? base : base + "Quarrion/";
}

std::string UserConfigFolder() {
  const std::string base = XdgBaseFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config");
  return base.empty() ? base : base + "Quarrion/";
}

bool CanWriteFile(const std::string& path) {
  std::error_code error;
  // For a missing file, writability is judged by its parent folder, and a bare file name uses the
  // current folder.
  if (fs::exists(path, error)) return access(path.c_str(), W_OK) == 0;
  const fs::path parent = fs::path(path).parent_path();
  return access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
}

std::string PlayableCaveSetPath(const std::string& path, const std::string& programFolder) {
  const std::string bundled = DataFolder(programFolder) + "Levels/" + kDefaultCaveSetName;
  // Any other path, including one that does not exist, is returned unchanged.
  if (path.empty() || !SameFile(path, bundled)) return path;
  // A writable bundled set in a self-contained folder is played in place.
  if (KeepsFilesBesideProgram(programFolder) && CanWriteFile(bundled)) return path;
  const std::string levels = UserFolder("Levels");
  if (levels.empty()) return path;
  const std::string copy = levels + kDefaultCaveSetName;
  std::error_code error;
  // an existing copy holds the player's progress: it is never replaced
  if (fs::exists(copy, error)) return copy;
  // If the copy fails, the bundled path is returned.
  return CopyWhole(bundled, copy) ? copy : path;
}

std::string DefaultCaveSetPath(const std::string& programFolder) {
  return PlayableCaveSetPath(DataFolder(programFolder) + "Levels/" + kDefaultCaveSetName, programFolder);
}

std::string LevelsFolder(const std::string& programFolder) {
  if (KeepsFilesBesideProgram(programFolder)) return DataFolder(programFolder) + "Levels";
  const std::string levels = UserFolder("Levels");
  // The trailing '/' that UserFolder adds is stripped.
  return levels.empty() ? DataFolder(programFolder) + "Levels" : levels.substr(0, levels.size() - 1);
}

std::string UnpackFolder(const std::string& programFolder) {
  const std::string besides = WithTrailingSeparator(programFolder) + "Unpack";
  if (KeepsFilesBesideProgram(programFolder)) return besides;
  const std::string user = UserDataFolder();
  return user.empty() ? besides : user + "Unpack";
}

std::string RecoveryFolder(const std::string& programFolder) {
  const std::string besides = WithTrailingSeparator(programFolder) + "Recovery";
  if (KeepsFilesBesideProgram(programFolder)) return besides;
  const std::string user = UserDataFolder();
  return user.empty() ? besides : user + "Recovery";
}

std::string NewPacksFolder(const std::string& programFolder) {
  const std::string besides = DataFolder(programFolder) + "data";
  if (KeepsFilesBesideProgram(programFolder)) return besides;
  const std::string packs = UserFolder("Packs");
  return packs.empty() ? besides : packs.substr(0, packs.size() - 1);
}

std::string StoredPackPath(const std::string& path, const std::string& programFolder) {
  // Relative paths are kept as they are.
  if (path.empty() || path.front() != '/') return path;
  const std::string data = DataFolder(programFolder);
  std::error_code error;
  // weakly_canonical resolves links and ".." where the path exists; on error, lexical
  // normalisation is used instead.
  std::string full = fs::weakly_canonical(path, error).string();
  if (error) full = fs::path(path).lexically_normal().string();
  // full must start with the data folder and be longer than it. For example, with data
  // "/usr/share/quarrion/", "/usr/share/quarrion/data/standard/x" is stored as "data/standard/x".
  if (data.empty() || full.size() <= data.size() || full.compare(0, data.size(), data) != 0) return path;
  // only a pack that is there: reading takes a relative path only when it finds the file
  return fs::is_regular_file(full, error) ? full.substr(data.size()) : path;
}

std::string ResolvedPackPath(const std::string& stored, const std::string& programFolder) {
  if (stored.empty()) return stored;
  const std::string data = DataFolder(programFolder);
  std::error_code error;
  // a relative path that names nothing in the data folder is left as it was written
  if (stored.front() != '/') return fs::exists(data + stored, error) ? data + stored : stored;
  if (fs::exists(stored, error)) return stored;
  // rfind takes the last "/data/". For example, "/opt/q/data/standard/x" with data
  // "/usr/share/quarrion/" tries "/usr/share/quarrion/data/standard/x".
  const auto at = stored.rfind("/data/");
  if (at == std::string::npos) return stored;
  const std::string moved = data + stored.substr(at + 1);
  return fs::is_regular_file(moved, error) ? moved : stored;
}

}  // namespace quarrion
