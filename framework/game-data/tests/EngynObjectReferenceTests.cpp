/*
 * Checks that typed references load assets by their path below the Resources folder, and that
 * project paths are cut down to such paths. The fixture sets the resource root to the test data
 * before any Get(). A path that is empty, missing or of another kind yields an empty result. The
 * last test works on strings alone and needs no host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/game-data/EngynObjectReferenceUtils.hpp"
#include "framework/game-data/ScriptableObjectReference.hpp"
#include "framework/game-data/SpriteReference.hpp"
#include "framework/game-data/TextAssetReference.hpp"
#include "framework/game-data/Texture2DReference.hpp"
#include "framework/game-data/tests/TestGameData.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace GameDataTests {
namespace {

using Lanternfold::GameData::EngynObjectReferenceUtils;
using Lanternfold::GameData::ScriptableObjectReference;
using Lanternfold::GameData::TextAssetReference;

class EngynObjectReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
  }
  Engyn::HeadlessHost host;
};

TEST_F(EngynObjectReferenceTest, LoadsByPathAndGivesNoneForEmptyOrMissingPaths) {
  TextAssetReference note("Notes/hello");
  ASSERT_TRUE(note.Get());
  EXPECT_EQ(note.Get()->Text(), "hello");
  EXPECT_FALSE(note.IsEmpty());

  TextAssetReference empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.Get());
  EXPECT_FALSE(TextAssetReference("Notes/missing").Get());
  EXPECT_FALSE(ScriptableObjectReference<ItemConfig>("Notes/hello").Get());  // another kind

  ScriptableObjectReference<ItemConfig> sword("Configs/Sword");
  ASSERT_TRUE(sword.Get());
  EXPECT_EQ(sword.Get()->Identifier(), "sword");
  EXPECT_EQ(sword.Get()->_price, 3);
}

TEST_F(EngynObjectReferenceTest, SpriteAndTextureReferencesShareOneImage) {
  Lanternfold::GameData::SpriteReference sprite("Icons/coin");
  Lanternfold::GameData::Texture2DReference texture("Icons/coin");
  ASSERT_TRUE(sprite.Get());
  ASSERT_TRUE(texture.Get());
  // Both references reach the same texture object, so the image is not loaded twice.
  EXPECT_EQ(sprite.Get()->Texture(), texture.Get());
  EXPECT_EQ(texture.Get()->Width(), 2);
  EXPECT_FALSE(Lanternfold::GameData::SpriteReference("Notes/hello").Get()) << "a text is no sprite";
  EXPECT_FALSE(Lanternfold::GameData::Texture2DReference().Get());
}

TEST_F(EngynObjectReferenceTest, OnlyTheCachedKindKeepsWhatItLoaded) {
  ScriptableObjectReference<ItemConfig> cached("Configs/Sword");
  Lanternfold::GameData::EngynObjectReference<ItemConfig> plain("Configs/Sword");
  const auto first = cached.Get();
  // While the resources still hold the asset, both references give the same one; the difference
  // further down therefore comes from the references themselves.
  ASSERT_EQ(plain.Get(), first);

  // Setting the root again drops what the resources had loaded, so a new load is a new asset.
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
  EXPECT_EQ(cached.Get(), first);
  ASSERT_TRUE(plain.Get());
  EXPECT_NE(plain.Get(), first);
}

TEST(EngynObjectReferenceUtilsTest, StripsUpToTheLastResourcesFolderAndTheExtension) {
  struct Case {
    const char* path;
    bool found;
    const char* stripped;
  };
  // The last Resources folder counts, so A/ is cut off too and "b" is left. A dot in a folder name
  // is no extension, and of two extensions the last one goes: file.tpl.json becomes file.tpl. The
  // folder name is matched by case.
  const Case cases[] = {
      {"Assets/Resources/Icons/gold.png", true, "Icons/gold"},
      {"Assets/Resources/A/Resources/b.asset", true, "b"},
      {"Assets/Resources/dir.v2/file", true, "dir.v2/file"},
      {"Assets/Resources/file.tpl.json", true, "file.tpl"},
      {"Resources/", true, ""},
      {"Assets/Art/gold.png", false, ""},
      {"Assets/resources/gold.png", false, ""},
  };
  for (const auto& c : cases) {
    std::string stripped;
    EXPECT_EQ(EngynObjectReferenceUtils::TryStripResourcesPath(c.path, stripped), c.found) << c.path;
    // The stripped text is compared on success alone; what a failed call leaves in it is not
    // settled here.
    if (c.found) {
      EXPECT_EQ(stripped, c.stripped) << c.path;
    }
  }
}

}  // namespace
}  // namespace GameDataTests
