/*
 * Tests the pack format, which joins a folder's files into one run of bytes, and the cache that
 * unpacks such packs into a folder for each name and version. The pack tests work on bytes in
 * memory, damaging a good pack one place at a time. The cache tests store packs below a temporary
 * folder and look both at what the cache answers and at what is on disk. An empty path from Cached
 * means that the version is not there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engyn/assets/BundleCache.hpp"
#include "platform/engyn/assets/BundlePack.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Engyn::BundleCache;
using Engyn::BundlePack;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Opened as binary so that no line ending is translated; a file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> TwoFilePack() {
  // The length 2 is given because the text starts with a zero byte and would otherwise come out
  // empty. It also checks that file contents may hold zeros.
  return BundlePack::Write({{"cats.png", Bytes("png")}, {"cats.bytes", Bytes(std::string("\0\1", 2))}});
}

TEST(BundlePackTest, WhatWasWrittenReadsBack) {
  std::vector<BundlePack::File> files;
  std::string error;
  ASSERT_TRUE(BundlePack::Read(TwoFilePack(), files, error)) << error;
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, "cats.png");
  EXPECT_EQ(files[1].bytes, Bytes(std::string("\0\1", 2)));
  // A pack without files is valid, and reading it must clear the two entries left from the read
  // above.
  ASSERT_TRUE(BundlePack::Read(BundlePack::Write({}), files, error));
  EXPECT_TRUE(files.empty());
}

// Every damaged pack is refused whole.
TEST(BundlePackTest, DamagedPacksAreRefused) {
  const std::vector<uint8_t> good = TwoFilePack();
  // Works on a fresh copy each time, so every such case has exactly one changed byte.
  auto withByte = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Offset 18: 8 bytes of magic, 4 of format, 4 of file count and 2 more before the name.
  // "cats.png" takes 8 bytes, so its contents' length starts at 26, and firstName + 8 + 3 is the
  // top byte of that length.
  const size_t firstName = 8 + 4 + 4 + 2;
  const Case cases[] = {
      {"empty", {}},
      {"other magic", withByte(0, 'X')},
      {"other format", withByte(8, 2)},
      {"count larger than the files", withByte(12, 3)},
      {"huge count", withByte(15, 0x7f)},
      {"cut short", cut},
      {"bytes after", longer},
      {"separator in a name", withByte(firstName, '/')},
      {"a byte length past the end", withByte(firstName + 8 + 3, 0x10)},
      {"parent name", BundlePack::Write({{"..", Bytes("x")}})},
      {"empty name", BundlePack::Write({{"", Bytes("x")}})},
      {"a name twice", BundlePack::Write({{"a", Bytes("x")}, {"a", Bytes("y")}})},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so an error or a file list left by the one before cannot decide the
    // result.
    std::vector<BundlePack::File> files;
    std::string error;
    EXPECT_FALSE(BundlePack::Read(c.bytes, files, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(files.empty()) << c.what;
  }
}

// Two dots in a row are refused anywhere in the name, not only as "..", while a single leading dot
// is fine. Separators, colons, spaces and bytes outside ASCII are refused too.
TEST(BundlePackTest, SafeSegments) {
  for (const char* good : {"cats_png", "a.b-c", ".x", "V2"})
    EXPECT_TRUE(BundlePack::IsSafeSegment(good)) << good;
  for (const char* bad : {"", ".", "..", "..x", "a..b", "a/b", "a\\b", "c:", "a b", "\xc3\xa9"})
    EXPECT_FALSE(BundlePack::IsSafeSegment(bad)) << bad;
}

TEST(BundlePackTest, FilesOfAFolderInNameOrder) {
  Engyn::Testing::TempFolder folder{"pack"};
  // Written in reverse, so the sorted result does not simply follow the order of creation.
  std::ofstream(folder / "b.txt") << "bee";
  std::ofstream(folder / "a.bytes") << "ay";
  fs::create_directories(folder / "sub");
  std::vector<BundlePack::File> files = BundlePack::FilesOf(folder.Path());
  ASSERT_EQ(files.size(), 2u) << "folders are not packed";
  EXPECT_EQ(files[0].name, "a.bytes");
  EXPECT_EQ(files[1].bytes, Bytes("bee"));
}

// The folder is declared before the cache because the cache's root is built from it, and members
// are initialised in order of declaration.
class BundleCacheTest : public ::testing::Test {
 protected:
  Engyn::Testing::TempFolder persistent{"cache"};
  BundleCache cache{persistent / "bundles"};
};

TEST_F(BundleCacheTest, StoredVersionsUnpackInTheShippedLayout) {
  ASSERT_TRUE(cache.Ready());
  EXPECT_TRUE(cache.Cached("cats", 4).empty());
  std::string error;
  ASSERT_TRUE(cache.Store("cats", 4, TwoFilePack(), error)) << error;
  const fs::path folder = cache.Cached("cats", 4);
  // The layout is root, then name, then version number.
  EXPECT_EQ(folder, persistent / "bundles" / "cats" / "4");
  EXPECT_EQ(ReadFile(folder / "cats.png"), "png");
  // Another version is not offered in place of the one asked for.
  EXPECT_TRUE(cache.Cached("cats", 3).empty());
  // Unpacks leave nothing else beside the version.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(persistent / "bundles" / "cats")) ++entries;
  EXPECT_EQ(entries, 1u);
}

// The bytes are those of a web error page, as a failed download might deliver.
TEST_F(BundleCacheTest, ABadPackKeepsNothing) {
  std::string error;
  EXPECT_FALSE(cache.Store("cats", 4, Bytes("<html>404</html>"), error));
  EXPECT_EQ(error, "not a bundle pack");
  EXPECT_TRUE(cache.Cached("cats", 4).empty());
  std::error_code ec;
  // Either an empty folder or none at all is accepted. The error code keeps is_empty from throwing
  // when the folder does not exist.
  EXPECT_TRUE(fs::is_empty(persistent / "bundles" / "cats", ec) ||
              !fs::exists(persistent / "bundles" / "cats"));
}

TEST_F(BundleCacheTest, NamesAndVersionsThatCannotNameAFolder) {
  std::string error;
  // These would climb out of the root, add a level or name the root itself.
  for (const char* name : {"..", "a/b", ""}) {
    EXPECT_FALSE(cache.Store(name, 1, TwoFilePack(), error)) << name;
    EXPECT_TRUE(cache.Cached(name, 1).empty()) << name;
  }
  // Versions start at 1, so 0 and negative numbers are refused even with a good name and pack.
  EXPECT_FALSE(cache.Store("cats", 0, TwoFilePack(), error));
  EXPECT_FALSE(cache.Store("cats", -3, TwoFilePack(), error));
  EXPECT_FALSE(fs::exists(persistent / "a"));
}

// Clearing is a separate step: storing version 4 does not replace 3, and the caller names the
// version to keep.
TEST_F(BundleCacheTest, OtherVersionsGoOnceANewerOneIsIn) {
  std::string error;
  ASSERT_TRUE(cache.Store("cats", 3, TwoFilePack(), error));
  ASSERT_TRUE(cache.Store("cats", 4, TwoFilePack(), error));
  ASSERT_TRUE(cache.Store("dogs", 3, TwoFilePack(), error));
  cache.RemoveOtherVersions("cats", 4);
  EXPECT_TRUE(cache.Cached("cats", 3).empty());
  EXPECT_FALSE(cache.Cached("cats", 4).empty());
  EXPECT_FALSE(cache.Cached("dogs", 3).empty()) << "another bundle's versions stay";
  cache.Remove("cats", 4);
  EXPECT_TRUE(cache.Cached("cats", 4).empty());
}

// An empty root turns the cache off: it reports not ready and refuses to store, even when the
// name, version and pack are all good.
TEST(BundleCacheReadyTest, NoRootNoCache) {
  BundleCache cache{fs::path()};
  EXPECT_FALSE(cache.Ready());
  std::string error;
  EXPECT_FALSE(cache.Store("cats", 1, TwoFilePack(), error));
}

}  // namespace
