// The pack layout in memory: the file readers and writers of pack.h, and the fuzz target, use
// these. Reading refuses anything the layout does not allow and says why in error.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/media/media_types.h"
#include "app/media/property_stream.h"

namespace quarrion {

constexpr std::string_view kImageResourceName = "DelphiXPictureCollection";
constexpr std::string_view kSoundResourceName = "DelphiXWaveCollection";
constexpr std::string_view kImageListClass = "TPictureCollectionComponent";
constexpr std::string_view kSoundListClass = "TWaveCollectionComponent";

// Larger than any pack a game needs: the readers refuse a bigger file before reading it, and the
// writers refuse to make one.
constexpr std::size_t kMaxPackBytes = std::size_t(512) << 20;

// Empty the list, then fill it from the pack image; on failure the list may be partly filled.
bool ParseImagePack(std::span<const uint8_t> bytes, ImageListData& list, std::string* error = nullptr);
bool ParseSoundPack(std::span<const uint8_t> bytes, SoundListData& list, std::string* error = nullptr);

std::vector<uint8_t> BuildImagePack(const ImageListData& list);
std::vector<uint8_t> BuildSoundPack(const SoundListData& list);

// A pack written one item at a time, so that its writer holds one decoded picture or sound rather
// than the whole list. Add refuses an item, adding nothing, when the finished pack would be larger
// than maxBytes; the bytes are the same as the whole-list writers give.
class PackWriter {
 public:
  std::size_t FinishedSize() const { return w_.Size() + kEndBytes; }
  // After a refused Add: the size the finished pack would have had.
  std::size_t RefusedSize() const { return refusedSize_; }
  std::vector<uint8_t> Finish();

 protected:
  PackWriter(std::string_view resource, std::string_view cls, std::size_t maxBytes);
  bool AddEncoded(std::span<const uint8_t> item);
  PropertyWriter w_;

 private:
  static constexpr std::size_t kEndBytes = 3;  // the ends of the collection, the properties and the children
  std::size_t maxBytes_;
  std::size_t refusedSize_ = 0;
};

class ImagePackWriter : public PackWriter {
 public:
  ImagePackWriter(const std::array<uint32_t, 256>& colorTable,
                  std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  bool Add(const ImageItem& item);
};

class SoundPackWriter : public PackWriter {
 public:
  explicit SoundPackWriter(std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  bool Add(const SoundItem& item);
};

// TColor names for the colours that have one (0xRRGGBB); empty when the colour has none.
std::string_view ColorName(uint32_t rgb);
// The colour of a name such as "clFuchsia"; false for names this reader does not know.
bool ColorOfName(std::string_view name, uint32_t& rgb);

}  // namespace quarrion
