/*
 * Converts image and sound lists to and from the pack byte layout: a resource holding one object
 * stream whose properties are a colour table (images only) and a "List" collection of items, each
 * item a run of named properties ended by a zero. Parsing walks that stream with PropertyReader,
 * keeping the first failure message and stopping there. Building writes the same shapes with
 * PropertyWriter through PackWriter, whose subclasses encode one item at a time and check the size
 * before appending. Pictures go through the BMP and DIB decoders, sounds through the WAV codec,
 * and transparent colours are written by name when a name exists.
 */
#include "app/media/pack_bytes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "app/media/bmp.h"
#include "app/media/wav.h"

namespace quarrion {
namespace {

// 256 colour entries of four bytes each, read lowest byte first in ParseImagePack.
constexpr std::size_t kColorTableBytes = 1024;

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// The named TColor values; TColor itself stores blue in the high byte, these are 0xRRGGBB.
constexpr std::array<NamedColor, 20> kNamedColors{{
    {"clBlack", 0x000000},     {"clMaroon", 0x800000},   {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},      {"clPurple", 0x800080},   {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0xFF0000},      {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},      {"clFuchsia", 0xFF00FF},  {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0}, {"clMedGray", 0xA0A0A4},
}};

// Exchanges the lowest and third bytes and drops the top one: 0x0000FF becomes 0xFF0000. Applied
// twice it gives back the low three bytes, so reading and writing use the same call.
uint32_t SwapRedBlue(uint32_t c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// Writes the same four fields, in the same order, that BeginRead checks.
void BeginStream(PropertyWriter& w, std::string_view resource, std::string_view cls) {
  w.BeginResource(resource);
  w.Signature();
  w.ShortString(cls);
  w.ShortString("");  // the object has no name
}

// Together with the collection end written in Finish, these are the ends PackWriter::kEndBytes
// counts, so a change here must change that constant too.
void EndStream(PropertyWriter& w) {
  w.EndOfList();  // end of the properties
  w.EndOfList();  // no child objects
  w.EndResource();
}

// The object name is read but not checked; kind only words the message for a wrong class.
bool BeginRead(PropertyReader& r, std::string_view cls, const char* kind) {
  std::string className, objectName;
  if (!r.ReadResourceHeader() || !r.ReadSignature() || !r.ReadShortString(className) ||
      !r.ReadShortString(objectName))
    return false;
  if (className != cls)
    return r.Fail("the pack holds a \"" + className + "\", not " + kind + " (\"" + std::string(cls) + "\")");
  return true;
}

// True at the 0 that ends a list; fails when the bytes end first.
bool AtListEnd(PropertyReader& r, const char* what) {
  if (r.EndOfList()) return true;
  // The end-of-data message is recorded only when no earlier failure exists, so the first reason
  // survives.
  if (!r.Failed() && r.AtEnd()) r.Fail(std::string("the file ends inside ") + what);
  return false;
}

bool EndRead(PropertyReader& r) {
  if (r.Failed()) return false;
  // Called after the property list's end: the next value must be the zero ending the empty child
  // list.
  if (r.AtEnd()) return r.Fail("the file ends before the list of child objects");
  if (!r.EndOfList()) return r.Fail("child objects are not allowed in a pack");
  return true;  // anything after the stream's end is not part of it
}

// Reads the collection value of "List", calling readItem for the properties of each entry.
template <typename Item, typename ReadItemProperty>
bool ReadCollection(PropertyReader& r, std::vector<Item>& items, ReadItemProperty readProperty) {
  // Expects a collection tag, then items each opened by a list tag and made of name and value
  // pairs up to a zero, and a final zero closing the collection.
  ValueTag tag{};
  if (!r.ReadTag(tag)) return false;
  if (tag != ValueTag::Collection) return r.Fail("\"List\" needs a collection");
  items.clear();  // a second "List" replaces the first, as a property set twice would
  while (!AtListEnd(r, "the list of items")) {
    // AtListEnd also returns false when it has just failed on running out of bytes, which this
    // check tells apart.
    if (r.Failed()) return false;
    if (!r.ReadTag(tag)) return false;
    if (tag != ValueTag::List) return r.Fail("item " + std::to_string(items.size()) + " does not begin with a list tag");
    Item item;
    std::string property;
    while (!AtListEnd(r, "an item")) {
      if (r.Failed() || !r.ReadShortString(property)) return false;
      // A rejected property drops the half-read item; the items read before it stay in the vector.
      if (!readProperty(property, item)) return false;
    }
    if (r.Failed()) return false;
    items.push_back(std::move(item));
  }
  return !r.Failed();
}

// The data begins with one length byte and a kind name; an empty name means no picture and leaves
// the bitmap empty.
bool DecodePicture(std::span<const uint8_t> data, Bitmap& bitmap, std::string& error) {
  ByteReader in(data);
  uint8_t length = 0;
  std::span<const uint8_t> kindChars;
  if (!in.U8(length) || !in.Take(length, kindChars)) {
    error = "picture: the kind name is cut short";
    return false;
  }
  const std::string kind(kindChars.begin(), kindChars.end());
  bitmap = Bitmap{};
  bool ok = true;
  if (kind.empty()) {
    // no picture
  } else if (kind == "TBitmap") {
    uint32_t size = 0;
    std::span<const uint8_t> file;
    if (!in.U32(size) || !in.Take(size, file)) {
      error = "picture: the bitmap length runs past the data";
      return false;
    }
    ok = size == 0 || DecodeBmpFile(file, bitmap, &error);  // a zero length is an empty bitmap
  } else if (kind == "TDIB") {
    // no length prefix: the block ends where its header says
    std::span<const uint8_t> rest;
    // The DIB decoder gets everything left and reports how many bytes it used; the reader is moved
    // back over the unused tail so the check below sees it. With 500 bytes left and 480 used it
    // seeks back 20, and the picture is refused with "20 bytes follow the picture".
    in.Take(in.Remaining(), rest);
    std::size_t used = 0;
    ok = DecodeDib(rest, bitmap, used, &error);
    if (ok) in.Seek(in.Offset() - (rest.size() - used));
  } else {
    error = "picture: unsupported kind \"" + kind + "\" (TBitmap or TDIB only)";
    return false;
  }
  if (ok && !in.AtEnd()) {
    error = "picture: " + std::to_string(in.Remaining()) + " bytes follow the picture";
    ok = false;
  }
  return ok;
}

// Always writes the TBitmap kind with its seven-character name and a length-prefixed BMP file, so
// a picture read from a TDIB block is written back as TBitmap.
std::vector<uint8_t> PictureData(const Bitmap& bitmap) {
  const std::vector<uint8_t> file = EncodeBmpFile(bitmap);
  ByteWriter out;
  out.U8(7);
  out.Text("TBitmap");
  out.U32(uint32_t(file.size()));
  out.Bytes(file);
  return out.Release();
}

// A property given twice keeps the last value; index only appears in messages.
bool ReadImageProperty(PropertyReader& r, const std::string& p, ImageItem& item, std::size_t index) {
  if (p == "Name") return r.ReadString(p, item.name);
  if (p == "PatternHeight") return r.ReadInteger(p, item.patternHeight);
  if (p == "PatternWidth") return r.ReadInteger(p, item.patternWidth);
  if (p == "SkipHeight") return r.ReadInteger(p, item.skipHeight);
  if (p == "SkipWidth") return r.ReadInteger(p, item.skipWidth);
  if (p == "SystemMemory") return r.ReadBoolean(p, item.systemMemory);
  if (p == "Transparent") return r.ReadBoolean(p, item.transparent);
  if (p == "Picture.Data") {
    std::span<const uint8_t> data;
    std::string error;
    if (!r.ReadBinary(p, data)) return false;
    if (!DecodePicture(data, item.bitmap, error)) return r.Fail("item " + std::to_string(index) + ": " + error);
    return true;
  }
  if (p == "TransparentColor") {
    ValueTag tag{};
    if (!r.PeekTag(tag)) return false;
    // A colour given by name must be one of the names in kNamedColors.
    if (tag == ValueTag::Ident) {
      std::string name;
      if (!r.ReadIdent(p, name)) return false;
      if (!ColorOfName(name, item.transparentColor)) return r.Fail("unknown colour name \"" + name + "\"");
      return true;
    }
    int32_t color = 0;
    if (!r.ReadInteger(p, color)) return false;
    // the high byte marks system and palette colours; the low three bytes are the colour
    item.transparentColor = SwapRedBlue(uint32_t(color) & 0xFFFFFF);
    return true;
  }
  return r.Fail("\"" + p + "\" is not a property of an image item");
}

bool ReadSoundProperty(PropertyReader& r, const std::string& p, SoundItem& item, std::size_t index) {
  if (p == "Name") return r.ReadString(p, item.name);
  if (p == "Looped") return r.ReadBoolean(p, item.looped);
  if (p == "MaxPlayingCount") return r.ReadInteger(p, item.maxPlayingCount);
  if (p == "Wave.WAVE") {
    std::span<const uint8_t> data;
    std::string error;
    if (!r.ReadBinary(p, data)) return false;
    item.wave = Wave{};
    // Empty wave data leaves the wave empty, which is what SoundPackWriter::Add writes for an
    // empty wave.
    if (!data.empty() && !DecodeWav(data, item.wave, &error))
      return r.Fail("item " + std::to_string(index) + ": " + error);
    return true;
  }
  return r.Fail("\"" + p + "\" is not a property of a sound item");
}

}  // namespace

// A linear search of the twenty entries; a colour with no name gives an empty view, which
// ImagePackWriter::Add takes as a sign to write an integer.
std::string_view ColorName(uint32_t rgb) {
  for (const NamedColor& c : kNamedColors)
    if (c.rgb == rgb) return c.name;
  return {};
}

bool ColorOfName(std::string_view name, uint32_t& rgb) {
  for (const NamedColor& c : kNamedColors)
    if (c.name == name) {
      rgb = c.rgb;
      return true;
    }
  return false;
}

// Every path out of the loop reaches EndRead, which turns a recorded failure into false and its
// message into error.
bool ParseImagePack(std::span<const uint8_t> bytes, ImageListData& list, std::string* error) {
  list = ImageListData{};
  PropertyReader r(bytes);
  bool ok = BeginRead(r, kImageListClass, "an image list");
  std::string property;
  while (ok && !AtListEnd(r, "the list properties")) {
    if (r.Failed() || !r.ReadShortString(property)) break;
    if (property == "List.ColorTable") {
      std::span<const uint8_t> table;
      if (!r.ReadBinary(property, table)) break;
      if (table.size() != kColorTableBytes) {
        r.Fail("the colour table holds " + std::to_string(table.size()) + " bytes, not 1024");
        break;
      }
      // Four bytes per entry, lowest first: bytes 11 22 33 00 give 0x00332211.
      for (std::size_t i = 0; i < list.colorTable.size(); ++i)
        list.colorTable[i] = uint32_t(table[4 * i]) | uint32_t(table[4 * i + 1]) << 8 |
                             uint32_t(table[4 * i + 2]) << 16 | uint32_t(table[4 * i + 3]) << 24;
    } else if (property == "List") {
      auto read = [&](const std::string& p, ImageItem& item) {
        // The index passed is the number of items read so far, which is the index of the item
        // being read.
        return ReadImageProperty(r, p, item, list.items.size());
      };
      if (!ReadCollection(r, list.items, read)) break;
    } else {
      // No break here: the next pass of the loop stops because the reader has failed.
      r.Fail("\"" + property + "\" is not a property of an image list");
    }
  }
  // ok is overwritten: EndRead returns false whenever the reader has recorded a failure, so a
  // failure in BeginRead or the loop still ends as false.
  ok = EndRead(r);
  if (!ok && error != nullptr) *error = r.Error();
  return ok;
}

bool ParseSoundPack(std::span<const uint8_t> bytes, SoundListData& list, std::string* error) {
  list = SoundListData{};
  PropertyReader r(bytes);
  bool ok = BeginRead(r, kSoundListClass, "a sound list");
  std::string property;
  while (ok && !AtListEnd(r, "the list properties")) {
    if (r.Failed() || !r.ReadShortString(property)) break;
    if (property == "List") {
      auto read = [&](const std::string& p, SoundItem& item) {
        return ReadSoundProperty(r, p, item, list.items.size());
      };
      if (!ReadCollection(r, list.items, read)) break;
    } else {
      r.Fail("\"" + property + "\" is not a property of a sound list");
    }
  }
  ok = EndRead(r);
  if (!ok && error != nullptr) *error = r.Error();
  return ok;
}

// Writes the stream header; the subclass constructors then add their list properties and open the
// "List" collection that Add fills.
PackWriter::PackWriter(std::string_view resource, std::string_view cls, std::size_t maxBytes) : maxBytes_(maxBytes) {
  BeginStream(w_, resource, cls);
}

bool PackWriter::AddEncoded(std::span<const uint8_t> item) {
  // item.size() is compared first so that maxBytes_ - item.size() cannot wrap below zero;
  // refusedSize_ keeps the would-be size for RefusedSize.
  if (item.size() > maxBytes_ || FinishedSize() > maxBytes_ - item.size()) {
    refusedSize_ = FinishedSize() + item.size();
    return false;
  }
  // grown by hand, room for the ends included. A large pack under a limit takes the room for the
  // whole limit at once: copied into doubled room it would need twice its size while it moves.
  const std::size_t size = FinishedSize() + item.size();
  // Example: capacity 40 MiB and a new size of 41 MiB give room 80 MiB; under a 512 MiB limit that
  // is above 64 MiB, so 512 MiB is reserved at once. Below 64 MiB, or with no limit, the room
  // doubles but never past maxBytes_.
  if (size > w_.Capacity()) {
    constexpr std::size_t kDoubleUpTo = std::size_t(64) << 20;
    const std::size_t room = std::max(size, 2 * w_.Capacity());
    w_.Reserve(room > kDoubleUpTo && maxBytes_ != std::numeric_limits<std::size_t>::max() ? maxBytes_
                                                                                          : std::min(room, maxBytes_));
  }
  w_.Raw(item);
  return true;
}

// Closes the "List" collection before EndStream closes the properties and children, the ends
// FinishedSize has counted all along.
std::vector<uint8_t> PackWriter::Finish() {
  w_.EndOfList();  // end of the collection
  EndStream(w_);
  return w_.Release();
}

// The colour table is written as 256 four-byte entries, the 1024 bytes ParseImagePack requires,
// and "List" is opened last so that every Add lands inside it.
ImagePackWriter::ImagePackWriter(const std::array<uint32_t, 256>& colorTable, std::size_t maxBytes)
    : PackWriter(kImageResourceName, kImageListClass, maxBytes) {
  ByteWriter table;
  for (const uint32_t entry : colorTable) table.U32(entry);
  w_.Binary("List.ColorTable", table.Bytes());
  w_.BeginCollection("List");
}

// An empty name, an empty bitmap and zero skips are left out; the reader starts each item from a
// default ImageItem, so they come back as those defaults.
bool ImagePackWriter::Add(const ImageItem& item) {
  PropertyWriter w;
  w.Tag(ValueTag::List);
  if (!item.name.empty()) w.String("Name", item.name);
  w.Integer("PatternHeight", item.patternHeight);
  w.Integer("PatternWidth", item.patternWidth);
  if (!item.bitmap.Empty()) w.Binary("Picture.Data", PictureData(item.bitmap));
  if (item.skipHeight != 0) w.Integer("SkipHeight", item.skipHeight);
  if (item.skipWidth != 0) w.Integer("SkipWidth", item.skipWidth);
  w.Boolean("SystemMemory", item.systemMemory);
  w.Boolean("Transparent", item.transparent);
  // Only the low three bytes are written; a named colour goes out as its name, any other as an
  // integer with red and blue swapped back, the reverse of ReadImageProperty.
  const std::string_view name = ColorName(item.transparentColor & 0xFFFFFF);
  if (!name.empty())
    w.Ident("TransparentColor", name);
  else
    w.Integer("TransparentColor", int32_t(SwapRedBlue(item.transparentColor & 0xFFFFFF)));
  w.EndOfList();
  return AddEncoded(w.Release());
}

SoundPackWriter::SoundPackWriter(std::size_t maxBytes) : PackWriter(kSoundResourceName, kSoundListClass, maxBytes) {
  w_.BeginCollection("List");
}

bool SoundPackWriter::Add(const SoundItem& item) {
  PropertyWriter w;
  w.Tag(ValueTag::List);
  if (!item.name.empty()) w.String("Name", item.name);
  w.Boolean("Looped", item.looped);
  w.Integer("MaxPlayingCount", item.maxPlayingCount);
  const std::vector<uint8_t> wave = item.wave.Empty() ? std::vector<uint8_t>{} : EncodeWav(item.wave);
  w.Binary("Wave.WAVE", wave);
  w.EndOfList();
  return AddEncoded(w.Release());
}

std::vector<uint8_t> BuildImagePack(const ImageListData& list) {
  ImagePackWriter pack(list.colorTable);
  // With the default limit, Add's result is not checked here; WritePack in pack.cpp checks the
  // finished size against kMaxPackBytes before writing.
  for (const ImageItem& item : list.items) pack.Add(item);
  return pack.Finish();
}

std::vector<uint8_t> BuildSoundPack(const SoundListData& list) {
  SoundPackWriter pack;
  for (const SoundItem& item : list.items) pack.Add(item);
  return pack.Finish();
}

}  // namespace quarrion
