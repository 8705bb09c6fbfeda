/*
 * Tests how saved data remembers the configuration versions it was written with and judges a later
 * configuration against them. A version here is the modification stamp that MakeConfig or Stamp
 * sets through a fake clock, so the tests choose exact numbers. The metadata adds the app version,
 * and both parts must survive a round trip through JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/game-data/ConfigVersioning.hpp"
#include "framework/game-data/SavedDataMetadata.hpp"
#include "framework/game-data/tests/TestGameData.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace GameDataTests {
namespace {

using Lanternfold::GameData::ConfigVersioning;
using Lanternfold::GameData::SavedDataMetadata;

ConfigVersioning Versions(const std::vector<std::pair<std::string, int64_t>>& entries) {
  ConfigVersioning v;
  for (const auto& [name, version] : entries) {
    auto config = MakeConfig<ItemConfig>(name, version);
    v.Add(*config);
  }
  return v;
}

TEST(ConfigVersioningTest, ANewConfigIsCompatibleUnlessOneOfItsConfigsIsOlder) {
  const ConfigVersioning saved = Versions({{"a", 10}, {"b", 20}, {"a", 99}});
  EXPECT_EQ(saved.GetVersion("a"), 10);  // the first entry of a name
  EXPECT_EQ(saved.GetVersion("zz"), 0);
  struct Case {
    std::vector<std::pair<std::string, int64_t>> next;
    bool compatible;
  };
  // Against a=10 and b=20, equal or newer versions pass, a name the saved side lacks passes, and
  // so does an empty set. One older entry is enough to fail: b at 19 does so although a is at 50.
  const Case cases[] = {
      {{{"a", 10}, {"b", 20}}, true},  {{{"a", 11}}, true}, {{{"a", 9}}, false}, {{{"c", 1}}, true},
      {{{"b", 19}, {"a", 50}}, false}, {{}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(saved.IsCompatible(Versions(c.next)), c.compatible);
}

TEST(SavedDataMetadataTest, RecordsTheAppVersionAndEveryConfigVersion) {
  RegisterTestTypes();
  Engyn::Testing::TempFolder folder("saved_data_metadata");
  Engyn::Testing::ScopedApp app(Engyn::App::Headless(folder.Path()));
  std::optional<Engyn::HeadlessHost> host(std::in_place);
  Engyn::App::Current().SetVersion("3.1.4");
  ConfigTree t = MakeConfigTree(1000);
  Stamp(*t.shop, 2000);
  // MakeConfigTree has already registered the tree; after this second call the expected text still
  // lists each configuration once.
  t.root->RegisterAllConfigs();

  const SavedDataMetadata metadata(*t.root);
  EXPECT_EQ(
      Engyn::JsonUtility::ToJson(metadata),
      R"({"_configVersioning":{"_data":[{"Name":"shop","Version":2000},{"Name":"featured","Version":1000},)"
      R"({"Name":"shop_items_1","Version":1000},{"Name":"shop_items_2","Version":1000},)"
      R"({"Name":"events","Version":1000},{"Name":"events2","Version":1000}]},"_configGameVersion":"3.1.4"})");
  EXPECT_TRUE(metadata.IsSupportedAppVersion());
  EXPECT_TRUE(metadata.Validate(*t.root));
  // The metadata keeps the 2000 it recorded, so a shop stamped 1999 now counts as older.
  Stamp(*t.shop, 1999);
  EXPECT_FALSE(metadata.Validate(*t.root));

  Engyn::App::Current().SetVersion("3.2.0");
  const auto read = Engyn::JsonUtility::FromJson<SavedDataMetadata>(Engyn::JsonUtility::ToJson(metadata));
  EXPECT_FALSE(read.IsSupportedAppVersion());
  EXPECT_TRUE(read.ToString().starts_with(
      "Supported App Version False\nConfig App Version 3.1.4\n - shop => 2000\n - featured => 1000\n"));
  // Ends the host while the tree, the metadata and the app scope are still alive; left to scope
  // exit, it would outlive the tree and the metadata.
  host.reset();
}

}  // namespace
}  // namespace GameDataTests
