/*
 * Runs the file managers on real paths, with a FileManagerObserver in between that notes each path
 * passed to it. One test follows a file through writing, partial overwriting and reading; the
 * other uses the noted paths to see what FileManagerWrapper makes of a short name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/io/FileManagerObserver.hpp"
#include "framework/io/FileManagerWrapper.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/StandaloneFileManager.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::IO;

TEST(StandaloneFileManager, WritesInPlaceAndReadsBackThroughObservedHandles) {
  Engyn::Testing::TempFolder folder("file_manager");
  const std::string root = folder.Path().string();
  const std::string asset = root + "/sub/asset.bin";
  auto observer = std::make_shared<FileManagerObserver>(std::make_shared<StandaloneFileManager>());

  {
    // Each handle lives in its own block, so its destructor closes the file before the next one
    // opens it.
    auto handle = observer->Write(asset);  // makes the folder
    handle->Writer().Write("abcdef");
  }
  {
    auto handle = observer->Write(asset);
    // The file holds the prefix 6 and then abcdef. With 5 in its place the string ends at 'e', and
    // the 'f' is left as a single byte.
    handle->Writer().Write(uint8_t{5});  // overwrites the length prefix only
    handle->CloseStream();
  }
  {
    auto handle = observer->Read(asset);
    EXPECT_EQ(handle->Reader().ReadString(), "abcde");
    EXPECT_EQ(handle->Reader().ReadByte(), 'f');  // not truncated
    EXPECT_TRUE(handle->Reader().Finished());
  }
  // A path is noted once for each opening, so the same file appears twice.
  EXPECT_EQ(observer->WriteFiles(), (std::vector<std::string>{asset, asset}));
  EXPECT_EQ(observer->ReadFiles(), std::vector<std::string>{asset});
  observer->Clear();
  EXPECT_TRUE(observer->WriteFiles().empty());
}

TEST(FileManagerWrapper, JoinsOrFormatsThePath) {
  auto observer = std::make_shared<FileManagerObserver>(std::make_shared<StandaloneFileManager>());
  FileManagerWrapper joined(observer, "/nowhere/base");
  FileManagerWrapper formatted(observer, "/nowhere/{0}.bytes", true);
  // There is no such folder, so the read throws; the path is noted all the same, and that is what
  // the test compares.
  EXPECT_ANY_THROW(joined.Read("a"));
  EXPECT_ANY_THROW(formatted.Read("b"));
  EXPECT_EQ(observer->ReadFiles(), (std::vector<std::string>{"/nowhere/base/a", "/nowhere/b.bytes"}));
}

}  // namespace
