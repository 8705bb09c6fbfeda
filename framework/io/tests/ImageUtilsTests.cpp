/*
 * Saves a texture as PNG through the real file system, inside a scratch folder under the test temp
 * directory. The same texture is saved, read back through FileUtils and decoded, then sent to an
 * impossible path, and last an empty reference is saved in its place. An empty result means
 * success, while a filled one carries the error message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/io/FileUtils.hpp"
#include "framework/io/ImageUtils.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace {

using Lanternfold::IO::FileUtils;
using Lanternfold::IO::ImageUtils;
namespace fs = std::filesystem;

TEST(ImageUtils, SavesAPngThatReadsBackAndReportsFailures) {
  fs::path root = fs::path(testing::TempDir()) / "image_utils";
  fs::remove_all(root);
  fs::create_directories(root);
  Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::Create(3, 2, "photo");
  // The far corner of a 3 by 2 image, with four different channel values, would expose swapped
  // axes or channels.
  texture->SetPixel32(2, 1, Engyn::Color32(10, 20, 30, 40));

  const std::string file = (root / "photo.png").string();
  EXPECT_FALSE(ImageUtils::SaveTextureToFile(texture, file).has_value());
  std::vector<uint8_t> bytes = FileUtils::ReadAllBytes(file);
  std::string error;
  Engyn::Ref<Engyn::Texture2D> back = Engyn::Texture2D::FromPng(bytes, "back", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->GetPixel32(2, 1), Engyn::Color32(10, 20, 30, 40));

  // A folder that cannot exist: a file stands where it would be.
  std::ofstream(root / "blocker") << "x";
  auto failed = ImageUtils::SaveTextureToFile(texture, (root / "blocker" / "photo.png").string());
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->Msg.starts_with("Could not write the file. ")) << failed->Msg;
  // Some reason has to follow the fixed prefix.
  EXPECT_GT(failed->Msg.size(), std::string("Could not write the file. ").size());

  auto none = ImageUtils::SaveTextureToFile({}, file);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->Msg.starts_with("Could not write the file. "));
  fs::remove_all(root);
}

}  // namespace
