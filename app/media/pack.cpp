#include "app/media/pack.h"

#include <span>
#include <vector>

#include "app/media/media_file.h"
#include "app/media/pack_bytes.h"
#include "core/safe_file.h"

namespace quarrion {
namespace {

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
  list.Data() = ok ? std::move(data) : ImageListData{};
  return ok;
}

bool LoadSoundList(const std::string& path, SoundList& list, std::string* error) {
  SoundListData data;
  const bool ok = ReadPack(path, data, error);
  list.Assign(ok ? std::move(data) : SoundListData{});
  return ok;
}

bool LoadImageListOrDefault(std::string& path, const std::string& defaultPath, ImageList& list) {
  if (LoadImageList(path, list)) return true;
  path = defaultPath;
  return LoadImageList(path, list);
}

bool LoadSoundListOrDefault(std::string& path, const std::string& defaultPath, SoundList& list) {
  if (LoadSoundList(path, list)) return true;
  path = defaultPath;
  return LoadSoundList(path, list);
}

}  // namespace quarrion
