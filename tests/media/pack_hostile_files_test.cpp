// Packing and unpacking files someone else left behind: names that climb out of the unpack
// folder, links planted where the numbered files go, FIFOs in place of files, and pictures that
// would make a pack larger than any reader takes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "app/media/bmp.h"
#include "app/media/pack.h"
#include "app/media/pack_bytes.h"
#include "app/media/pack_folder.h"
#include "app/media/wav.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Runs call on a thread of its own: a read that blocks on a FIFO fails the test instead of
// hanging the suite. The result is shared, so a call that never returns touches nothing freed.
PackResult WithinSeconds(int seconds, std::function<PackResult()> call) {
  auto promise = std::make_shared<std::promise<PackResult>>();
  std::future<PackResult> future = promise->get_future();
  // Detaching lets a timed-out call be abandoned without joining a thread that may never finish.
  // That thread keeps the promise and its own copy of call alive.
  std::thread([promise, call] { promise->set_value(call()); }).detach();
  // On timeout the helper returns a failed result whose error names the wait, so the caller's
  // checks fail with that message.
  if (future.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready)
    return PackResult{false, 0, "still waiting after " + std::to_string(seconds) + " s", 0, {}};
  return future.get();
}

// Error messages are checked by plain substring, so only the quoted fragment has to appear.
bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PackHostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(testing_support::UniqueTempPath("quarrion-pack-hostile"));
    // Anything left at the same path by an earlier run is cleared. Only "in" is created here; each
    // test makes its other folders itself.
    fs::remove_all(root_);
    fs::create_directories(root_ / "in");
  }
  void TearDown() override { fs::remove_all(root_); }

  // ofstream truncates by default, so Spit replaces any earlier contents of path.
  static void Spit(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A square picture of one colour per number.
  void Picture(int n, int side = 1) {
    // Every pixel holds n, so pictures with different numbers differ in content. There are
    // side*side pixels, for example 256 when side is 16.
    Bitmap b{side, side, std::vector<uint32_t>(std::size_t(side * side), uint32_t(n))};
    Spit(root_ / "in" / (ThreeDigitName(n) + ".bmp"), EncodeBmpFile(b));
  }
  void Sound(int n) {
    // Each sound is only two samples, n and -n, so sounds with different numbers differ in
    // content.
    Spit(root_ / "in" / (ThreeDigitName(n) + ".wav"), EncodeWav(Wave{22050, 1, 16, {int16_t(n), int16_t(-n)}}));
  }
  // An ASSERT in a void helper returns only from the helper, so the calling test carries on after
  // a failed mkfifo.
  void Fifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }
  std::string In() const { return (root_ / "in").string(); }
  std::string At(const std::string& name) const { return (root_ / name).string(); }
  // A pack of two pictures with the given file name, ready to unpack.
  std::string TwoPicturePack(const std::string& name) {
    Picture(0);
    Picture(1);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    const PackResult packed = PackFolder(In(), At(name));
    EXPECT_TRUE(packed.ok) << packed.error;
    return At(name);
  }

  fs::path root_;
};

TEST_F(PackHostileFiles, APackNameThatIsNoFolderNameUnpacksNowhere) {
  // Unpack exists beforehand, so the pack's name is the only reason an unpack can fail.
  fs::create_directories(root_ / "Unpack");
  // their base names are "..", "." and nothing: the parent of Unpack, Unpack itself, Unpack itself
  for (const std::string name : {"...dxg", "..dxg", ".dxg"}) {
    // Each iteration rewrites the same two pictures and packs them under the next hostile name.
    const PackResult result = UnpackPack(TwoPicturePack(name), At("Unpack"));
    EXPECT_FALSE(result.ok) << name;
    EXPECT_TRUE(Mentions(result.error, name)) << result.error;
  }
  // These checks follow the loop and cover all three names at once.
  EXPECT_FALSE(fs::exists(root_ / "000.bmp")) << "written beside Unpack";
  EXPECT_FALSE(fs::exists(root_ / "Unpack" / "000.bmp")) << "written into Unpack itself";
}

TEST_F(PackHostileFiles, LinksInTheUnpackFolderAreRefusedNotFollowed) {
  const std::string pack = TwoPicturePack("Mine.dxg");
  const fs::path folder = root_ / "Unpack" / "Mine";
  fs::create_directories(folder);
  Spit(root_ / "victim", {'k', 'e', 'e', 'p'});

  // Following this dangling link would create root_/created. Mine is the pack's base name, which
  // is why the links go in Unpack/Mine.
  fs::create_symlink(root_ / "created", folder / "000.bmp");  // dangling
  PackResult result = UnpackPack(pack, At("Unpack"));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "000.bmp")) << result.error;
  EXPECT_FALSE(fs::exists(root_ / "created")) << "a dangling link made its target";

  fs::remove(folder / "000.bmp");
  // Second round: a link to an existing file, which must be neither written through nor replaced
  // by a regular file.
  fs::create_symlink(root_ / "victim", folder / "001.bmp");
  result = UnpackPack(pack, At("Unpack"));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "001.bmp")) << result.error;
  EXPECT_EQ(Slurp(root_ / "victim"), "keep") << "the file a link points to was overwritten";
  EXPECT_TRUE(fs::is_symlink(folder / "001.bmp"));

  fs::remove(folder / "001.bmp");
  Fifo(folder / "001.bmp");
  // Opening a FIFO blocks until the other end is opened, so the call is bounded. The lambda
  // captures by value because the thread may outlive this scope.
  result = WithinSeconds(10, [pack, unpack = At("Unpack")] { return UnpackPack(pack, unpack); });
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "001.bmp")) << result.error;
  EXPECT_TRUE(fs::is_fifo(folder / "001.bmp")) << "a FIFO is not ours to replace";
}

TEST_F(PackHostileFiles, AnUnpackFolderThatIsALinkIsRefused) {
  const std::string pack = TwoPicturePack("Mine.dxg");
  fs::create_directories(root_ / "Unpack");
  fs::create_directories(root_ / "elsewhere");
  // Unpack/Mine is itself a link, and writing through it would fill elsewhere.
  fs::create_directory_symlink(root_ / "elsewhere", root_ / "Unpack" / "Mine");
  const PackResult result = UnpackPack(pack, At("Unpack"));
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "link")) << result.error;
  EXPECT_TRUE(fs::is_empty(root_ / "elsewhere"));
}

TEST_F(PackHostileFiles, PicturesThatWouldPassTheLimitWriteNoPack) {
  // Three 16×16 pictures. The unlimited pack's size, whole, serves as the byte limit in the calls
  // below.
  for (int i = 0; i < 3; ++i) Picture(i, 16);
  ASSERT_TRUE(PackPictures(In(), At("whole.dxg")).ok);
  const std::size_t whole = std::size_t(fs::file_size(At("whole.dxg")));

  // The third argument is a byte limit. A pack exactly at the limit must pass and match the
  // unlimited pack byte for byte.
  PackResult result = PackPictures(In(), At("exact.dxg"), whole);
  ASSERT_TRUE(result.ok) << "a pack of exactly the limit is allowed: " << result.error;
  EXPECT_TRUE(Slurp(At("exact.dxg")) == Slurp(At("whole.dxg")));

  // After the refusal this old file must still hold its three bytes, so the limit has to be
  // checked before anything is written.
  Spit(At("old.dxg"), {1, 2, 3});
  result = PackPictures(In(), At("old.dxg"), whole - 1);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "no pack written")) << result.error;
  // With a limit of whole - 1, the last picture is the one that crosses it.
  EXPECT_TRUE(Mentions(result.error, "002.bmp")) << "the picture that passes the limit: " << result.error;
  EXPECT_EQ(Slurp(At("old.dxg")), std::string("\1\2\3"));
}

TEST_F(PackHostileFiles, SoundsThatWouldPassTheLimitWriteNoPack) {
  // kPackedSounds sounds, numbered from 0 to kPackedSounds - 1.
  for (int i = 0; i < kPackedSounds; ++i) Sound(i);
  ASSERT_TRUE(PackSounds(In(), At("whole.dxw")).ok);
  const std::size_t whole = std::size_t(fs::file_size(At("whole.dxw")));
  EXPECT_TRUE(PackSounds(In(), At("exact.dxw"), whole).ok);
  const PackResult result = PackSounds(In(), At("over.dxw"), whole - 1);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "no pack written")) << result.error;
  // A refused sound pack leaves no file at all at the output path.
  EXPECT_FALSE(fs::exists(At("over.dxw")));
}

TEST_F(PackHostileFiles, PackedPicturesGiveTheBytesOfTheWholeListWriter) {
  // Four pictures with sides 3 to 6, so every entry has a different size.
  for (int i = 0; i < 4; ++i) Picture(i, 3 + i);
  ASSERT_TRUE(PackPictures(In(), At("mine.dxg")).ok);
  ImageListData list;
  ASSERT_TRUE(ReadPack(At("mine.dxg"), list));
  // Reading the pack back and rebuilding it with BuildImagePack must reproduce the file exactly,
  // so the folder packer and the list writer agree on every byte.
  const std::vector<uint8_t> again = BuildImagePack(list);
  EXPECT_TRUE(Slurp(At("mine.dxg")) == std::string(again.begin(), again.end()));
}

TEST_F(PackHostileFiles, FifosInPlaceOfFilesFailAtOnceAndSaySo) {
  // The FIFO sits where the 000 picture would go, beside a real 001 picture, so it must be refused
  // by its type rather than opened.
  Fifo(root_ / "in" / "000.png");
  Picture(1);
  PackResult result = WithinSeconds(10, [in = In(), out = At("out.dxg")] { return PackFolder(in, out); });
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "000.png")) << result.error;
  EXPECT_TRUE(Mentions(result.error, "not a regular file")) << result.error;

  // The 000.png FIFO from the first round is still in the folder while the sounds are packed.
  Fifo(root_ / "in" / "000.wav");
  for (int i = 1; i < kPackedSounds; ++i) Sound(i);
  result = WithinSeconds(10, [in = In(), out = At("out.dxw")] { return PackFolder(in, out); });
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "000.wav")) << result.error;
  EXPECT_TRUE(Mentions(result.error, "not a regular file")) << result.error;

  // Here the pack itself is a FIFO, and both UnpackPack and ReadPack must check its type before
  // reading.
  Fifo(root_ / "Fifo.dxg");
  result = WithinSeconds(10, [pack = At("Fifo.dxg"), unpack = At("Unpack")] { return UnpackPack(pack, unpack); });
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "not a regular file")) << result.error;
  // ReadPack reports through a bool and an optional error string, so the lambda packs both into a
  // PackResult for WithinSeconds.
  result = WithinSeconds(10, [pack = At("Fifo.dxg")] {
    SoundListData sounds;
    PackResult read;
    read.ok = ReadPack(pack, sounds, &read.error);
    return read;
  });
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(Mentions(result.error, "not a regular file")) << result.error;
}

}  // namespace
}  // namespace quarrion
