/*
 * Packs a numbered folder of pictures or sounds into a pack file, and unpacks a pack into a folder
 * of numbered files. Packing reads and decodes one file at a time and hands each item to an
 * ImagePackWriter or SoundPackWriter, so the size limit is checked item by item; the finished
 * bytes go to WriteFileSafely. Unpacking reads the whole pack first, then makes the target folder
 * under lstat checks and writes each non-empty item with links refused. Each outcome is a
 * PackResult: success, an item count, a message, and for write failures the error number and path.
 */
#include "app/media/pack_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "app/media/bmp.h"
#include "app/media/media_file.h"
#include "app/media/pack.h"
#include "app/media/png_file.h"
#include "app/media/pack_bytes.h"
#include "app/media/wav.h"
#include "core/safe_file.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// A failure has no count and no write error; the message carries the whole reason.
PackResult Failure(std::string message) { return PackResult{false, 0, std::move(message), 0, {}}; }

PackResult WriteFailure(const std::string& path, const FileWriteResult& written) {
  // A target that is not a regular file gets its own wording, since the writer leaves it
  // untouched; other write errors use the writer's reason.
  const bool notRegular = written.step == kNotRegularStep;
  PackResult result = Failure(path + ": " + (notRegular ? "not a regular file; left as it was" : written.Reason()));
  result.writeError = written.error;
  result.writePath = path;
  return result;
}

PackResult WriteFailure(const std::string& path, int error) { return WriteFailure(path, FileWriteResult{error, {}, {}}); }

PackResult WritePackBytes(const std::string& packPath, const std::vector<uint8_t>& bytes, int count) {
  const FileWriteResult written = WriteFileSafely(packPath, std::span<const uint8_t>(bytes));
  if (!written) return WriteFailure(packPath, written);
  return PackResult{true, count, {}, 0, {}};
}

PackResult TooLarge(const fs::path& file, const char* what, std::size_t size, std::size_t maxPackBytes) {
  return Failure(file.string() + ": the " + what + " would make a pack of " + SizeText(size) + ", more than the " +
                 SizeText(maxPackBytes) + " a pack may hold; no pack written");
}

// The error_code overloads make a failing check read as false instead of throwing.
bool IsFolder(const std::string& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// "..", "." or nothing would unpack beside the unpack folder or into it.
bool IsFolderName(const std::string& name) {
  // Also refuses any name holding a slash, such as "a/b".
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Makes the folder a pack unpacks into, or checks that it is one: never a link, which would send
// every file where it points.
PackResult MakeUnpackFolder(const fs::path& folder) {
  std::error_code ec;
  // Errors here are ignored: the lstat and mkdir below report any that matter.
  fs::create_directories(folder.parent_path(), ec);
  struct stat st {};
  // lstat does not follow links, so a link standing where the folder should be is seen as a link
  // below.
  if (::lstat(folder.c_str(), &st) != 0) {
    if (errno != ENOENT) return WriteFailure(folder.string(), errno);
    // EEXIST: another program made it meanwhile, and it is looked at like any other
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return WriteFailure(folder.string(), errno);
    // Looked at again after mkdir, so a folder another program made meanwhile passes the same link
    // and folder checks.
    if (::lstat(folder.c_str(), &st) != 0) return WriteFailure(folder.string(), errno);
  }
  if (S_ISLNK(st.st_mode)) return Failure(folder.string() + " is a link, not a folder; nothing unpacked");
  if (!S_ISDIR(st.st_mode)) return Failure(folder.string() + " is not a folder; nothing unpacked");
  return PackResult{true, 0, {}, 0, {}};
}

}  // namespace

std::string ThreeDigitName(int number) {
  // 7 gives "007", 42 gives "042", and 123 or 1000 print as they are.
  if (number < 10) return "00" + std::to_string(number);
  if (number < 100) return "0" + std::to_string(number);
  return std::to_string(number);
}

PackKind PackKindOf(const std::string& fileName) {
  // The last four characters must match exactly, so "MUSIC.DXG" is not taken as a pack.
  if (fileName.size() < 4) return PackKind::None;
  const std::string ext = fileName.substr(fileName.size() - 4);
  if (ext == ".dxg") return PackKind::Images;
  if (ext == ".dxw") return PackKind::Sounds;
  return PackKind::None;
}

std::string PackBaseName(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  // Strips the four-character extension: "title.dxg" gives "title", and ".dxg" gives an empty
  // name.
  return name.size() <= 4 ? std::string() : name.substr(0, name.size() - 4);
}

PackResult PackPictures(const std::string& folder, const std::string& packPath, std::size_t maxPackBytes) {
  if (!IsFolder(folder)) return Failure("no such folder: " + folder);
  ImagePackWriter pack(ImageListData{}.colorTable, maxPackBytes);
  int count = 0;
  // Missing numbers are skipped and the items stay dense: a folder with 000 and 002 makes a
  // two-item pack, and 002 unpacks as 001.
  for (int i = 0; i < kMaxPackedPictures; ++i) {
    // a PNG, as painting programs export, is taken before a BMP of the same number
    const fs::path png = fs::path(folder) / (ThreeDigitName(i) + ".png");
    const fs::path bmp = fs::path(folder) / (ThreeDigitName(i) + ".bmp");
    const bool isPng = Exists(png);
    const fs::path file = isPng ? png : bmp;
    if (!isPng && !Exists(bmp)) continue;
    std::vector<uint8_t> bytes;
    std::string error;
    // The file read limit is the pack limit, so no single file larger than a whole pack is read
    // in.
    if (!ReadMediaFile(file.string(), maxPackBytes, bytes, error)) return Failure(error + "; no pack written");
    // one picture decoded at a time: a folder of large pictures needs no more memory than one
    ImageItem item;
    // either way the pack holds the picture as a bitmap, the one picture kind packs know
    const bool decoded = isPng ? DecodePngFile(bytes, item.bitmap, &error) : DecodeBmpFile(bytes, item.bitmap, &error);
    if (!decoded) return Failure(file.string() + ": " + error);
    // Each packed picture is marked transparent, with kMagenta as its transparent colour.
    item.systemMemory = true;
    item.transparent = true;
    item.transparentColor = kMagenta;
    if (!pack.Add(item)) return TooLarge(file, "pictures", pack.RefusedSize(), maxPackBytes);
    ++count;
  }
  // Catches a pack that is too large even with no item added, such as when no picture exists and
  // the header and colour table alone pass a small limit.
  if (pack.FinishedSize() > maxPackBytes) return TooLarge(folder, "pictures", pack.FinishedSize(), maxPackBytes);
  return WritePackBytes(packPath, pack.Finish(), count);
}

PackResult PackSounds(const std::string& folder, const std::string& packPath, std::size_t maxPackBytes) {
  if (!IsFolder(folder)) return Failure("no such folder: " + folder);
  SoundPackWriter pack(maxPackBytes);
  // Unlike pictures, every number from 000 up to kPackedSounds - 1 must be present.
  for (int i = 0; i < kPackedSounds; ++i) {
    const fs::path file = fs::path(folder) / (ThreeDigitName(i) + ".wav");
    if (!Exists(file)) return Failure("missing " + file.string() + "; no pack written");
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadMediaFile(file.string(), maxPackBytes, bytes, error)) return Failure(error + "; no pack written");
    SoundItem item;
    if (!DecodeWav(bytes, item.wave, &error)) return Failure(file.string() + ": " + error);
    if (!pack.Add(item)) return TooLarge(file, "sounds", pack.RefusedSize(), maxPackBytes);
  }
  if (pack.FinishedSize() > maxPackBytes) return TooLarge(folder, "sounds", pack.FinishedSize(), maxPackBytes);
  return WritePackBytes(packPath, pack.Finish(), kPackedSounds);
}

PackResult PackFolder(const std::string& folder, const std::string& packPath) {
  switch (PackKindOf(packPath)) {
    // Called without a limit argument, so the limit declared as their default applies.
    case PackKind::Images: return PackPictures(folder, packPath);
    case PackKind::Sounds: return PackSounds(folder, packPath);
    case PackKind::None: break;
  }
  return Failure("the pack name must end in .dxg or .dxw: " + packPath);
}

PackResult UnpackPack(const std::string& packPath, const std::string& unpackRoot) {
  // The kind comes from the file name only; the contents are checked by ReadPack.
  const PackKind kind = PackKindOf(fs::path(packPath).filename().string());
  if (kind == PackKind::None) return Failure("not a pack name (.dxg or .dxw): " + packPath);
  const std::string folderName = PackBaseName(packPath);
  if (!IsFolderName(folderName))
    return Failure(packPath + ": a pack named \"" + fs::path(packPath).filename().string() +
                   "\" has no folder name to unpack into; nothing unpacked");
  ImageListData images;
  SoundListData sounds;
  PackResult result;
  // read first: a pack that cannot be read leaves no empty folders behind
  if (kind == PackKind::Images ? !ReadPack(packPath, images, &result.error) : !ReadPack(packPath, sounds, &result.error))
    return result;
  const fs::path folder = fs::path(unpackRoot) / folderName;
  // The folder is made only after the pack has been read successfully.
  if (PackResult made = MakeUnpackFolder(folder); !made.ok) return made;
  const std::size_t count = kind == PackKind::Images ? images.items.size() : sounds.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<uint8_t> bytes;
    // Files are named by item index; an empty item is skipped but keeps its number, so the written
    // numbers can have gaps, and count counts only the files written.
    std::string name = ThreeDigitName(int(i));
    if (kind == PackKind::Images) {
      if (images.items[i].bitmap.Empty()) continue;
      // Pictures always come out as BMP, whatever file kind they were packed from.
      bytes = EncodeBmpFile(images.items[i].bitmap);
      name += ".bmp";
    } else {
      if (sounds.items[i].wave.Empty()) continue;
      bytes = EncodeWav(sounds.items[i].wave);
      name += ".wav";
    }
    // links are refused, not followed: anyone may have planted one in the folder
    const FileWriteResult written =
        WriteFileSafely((folder / name).string(), std::span<const uint8_t>(bytes), LinkHandling::Refuse);
    // The first failed write stops the unpack; files already written stay in the folder.
    if (!written) return WriteFailure((folder / name).string(), written);
    ++result.count;
  }
  result.ok = true;
  return result;
}

}  // namespace quarrion
