/*
 * Checks the path store behind PathsManager: reads throw before Init, return the current App's
 * paths after it, and actions queued early run during it. The store is static state shared between
 * tests, so the fixture resets it before and after each one. Combine is tested apart, with no
 * fixture and no Init call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/io/PathsManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::IO::PathsManager;

class PathsManagerTest : public ::testing::Test {
 protected:
  // Members are built before this body and destroyed after the destructor's body, so both resets
  // run while the app and the folder still exist.
  PathsManagerTest() { PathsManager::ResetForTests(); }
  ~PathsManagerTest() override { PathsManager::ResetForTests(); }

  Engyn::Testing::TempFolder folder{"paths_manager"};
  // Has to be declared after folder, because its paths are built from it.
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>(
      Engyn::ApplicationPaths::ForFolders(folder / "persistent", folder / "content"))};
};

TEST_F(PathsManagerTest, PathsFailUntilInit) {
  for (auto get : {&PathsManager::DataPath, &PathsManager::AppPersistentDataPath,
                   &PathsManager::StreamingAssetsPath, &PathsManager::TemporaryDataPath}) {
    try {
      get();
      // Reached only when a getter returned instead of throwing.
      ADD_FAILURE();
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "Uninitialized PathsManager");
    }
  }
  PathsManager::Init();
  EXPECT_EQ(PathsManager::AppPersistentDataPath(), Engyn::App::Current().Paths().persistentDataPath);
  EXPECT_EQ(PathsManager::StreamingAssetsPath(), Engyn::App::Current().Paths().streamingAssetsPath);
  EXPECT_EQ(PathsManager::DataPath(), Engyn::App::Current().Paths().dataPath);
  EXPECT_EQ(PathsManager::TemporaryDataPath(), PathsManager::AppPersistentDataPath());
}

TEST_F(PathsManagerTest, WaitingActionsRunOnceDuringInitAfterThePathsAreStored) {
  std::vector<std::string> seen;
  // Reading a path inside the action would throw if Init ran its actions before storing the paths.
  PathsManager::CallOnLoaded([&] { seen.push_back("first " + PathsManager::AppPersistentDataPath()); });
  PathsManager::CallOnLoaded([&] { seen.push_back("second"); });
  EXPECT_TRUE(seen.empty());
  PathsManager::Init();
  const std::string persistent = Engyn::App::Current().Paths().persistentDataPath;
  EXPECT_EQ(seen, (std::vector<std::string>{"first " + persistent, "second"}));
  PathsManager::CallOnLoaded([&] { seen.push_back("at once"); });
  EXPECT_EQ(seen.size(), 3u);
  // A second Init must not replay the actions, so the count stays at 3.
  PathsManager::Init();
  EXPECT_EQ(seen.size(), 3u);
}

TEST(PathsManagerCombine, JoinsAsPaths) {
  EXPECT_EQ(PathsManager::Combine("/data", "f.json"), "/data/f.json");
  EXPECT_EQ(PathsManager::Combine("/data/", "f.json"), "/data/f.json");
  // The double slash after the scheme has to survive the joining.
  EXPECT_EQ(PathsManager::Combine("http://h/a", "b"), "http://h/a/b");
}

}  // namespace
