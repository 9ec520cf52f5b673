/*
 * Reads and writes pack files and loads them into the live image and sound lists. A read goes
 * through ReadMediaFile with the kMaxPackBytes limit and then the byte parser of pack_bytes.h. A
 * write builds the whole pack in memory, checks its size and hands it to WriteFileSafely. The Load
 * functions put the result into the list only as a whole, and the OrDefault pair retries with a
 * default pack, updating the caller's path to the one in use.
 */
#include "app/media/pack.h"

#include <cstdio>
#include <span>
#include <vector>

#include "app/media/media_file.h"
#include "app/media/pack_bytes.h"
#include "core/safe_file.h"

namespace quarrion {
namespace {

// Returns false so callers can write "ok || Fail(...)"; a null error pointer just drops the
// message.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
  std::string reason;
  return ReadMediaFile(path, kMaxPackBytes, bytes, reason) || Fail(error, reason);
}

bool WritePackFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  // a pack the readers would refuse is not worth writing
  if (bytes.size() > kMaxPackBytes)
    return Fail(error, path + ": the list would make a pack of " + SizeText(bytes.size()) + ", more than the " +
                           SizeText(kMaxPackBytes) + " a pack may hold; no pack written");
  const FileWriteResult result = WriteFileSafely(path, std::span<const uint8_t>(bytes));
  return result ? true : Fail(error, path + ": " + result.Reason());
}

template <typename List, typename Parse>
bool ReadPackWith(const std::string& path, List& list, std::string* error, Parse parse) {
  // Reset first, so a read failure returns an empty list; a parse failure may leave it partly
  // filled.
  list = List{};
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  std::string reason;
  if (parse(bytes, list, &reason)) return true;
  return Fail(error, path + ": " + reason);
}

}  // namespace

bool ReadPack(const std::string& path, ImageListData& list, std::string* error) {
  return ReadPackWith(path, list, error, ParseImagePack);
}

bool ReadPack(const std::string& path, SoundListData& list, std::string* error) {
  return ReadPackWith(path, list, error, ParseSoundPack);
}

bool WritePack(const std::string& path, const ImageListData& list, std::string* error) {
  return WritePackFile(path, BuildImagePack(list), error);
}

bool WritePack(const std::string& path, const SoundListData& list, std::string* error) {
  return WritePackFile(path, BuildSoundPack(list), error);
}

// A failed load leaves the list empty: a half-read pack is never drawn from.
bool LoadImageList(const std::string& path, ImageList& list, std::string* error) {
  ImageListData data;
  const bool ok = ReadPack(path, data, error);
  // Assigning through Data() also drops the surface-ready copies, so no converted item outlives
  // the pictures it came from.
  list.Data() = ok ? std::move(data) : ImageListData{};
  return ok;
}

bool LoadSoundList(const std::string& path, SoundList& list, std::string* error) {
  SoundListData data;
  const bool ok = ReadPack(path, data, error);
  list.Assign(ok ? std::move(data) : SoundListData{});
  return ok;
}

namespace {

// A pack that cannot be used is named on standard error with the reason, and the default taken.
template <typename List, typename Load>
bool LoadOrDefault(std::string& path, const std::string& defaultPath, List& list, Load load) {
  std::string error;
  if (load(path, list, &error)) return true;
  // Only a chosen pack that differs from the default is reported, so a failing default is not
  // named twice.
  if (path != defaultPath)
    std::fprintf(stderr, "Quarrion: the pack \"%s\" cannot be used (%s); the default pack is used instead.\n",
                 path.c_str(), error.c_str());
  // The caller's path is overwritten, so afterwards it names the default pack even when that fails
  // too.
  path = defaultPath;
  // With a null error, a failure of the default itself prints nothing and only shows as false.
  return load(path, list, nullptr);
}

}  // namespace

bool LoadImageListOrDefault(std::string& path, const std::string& defaultPath, ImageList& list) {
  return LoadOrDefault(path, defaultPath, list, [](const std::string& p, ImageList& l, std::string* e) {
    return LoadImageList(p, l, e);
  });
}

bool LoadSoundListOrDefault(std::string& path, const std::string& defaultPath, SoundList& list) {
  return LoadOrDefault(path, defaultPath, list, [](const std::string& p, SoundList& l, std::string* e) {
    return LoadSoundList(p, l, e);
  });
}

}  // namespace quarrion
