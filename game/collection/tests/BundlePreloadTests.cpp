/*
 * Drives the bundle preload queue twice over: once with a fake that hands the end of each download
 * to the test, and once with real asset bundle loading against a temporary folder. With the fake,
 * adding a name to an idle queue starts it at once, later names wait, and calling a stored
 * callback moves the queue on. With the real loader, frames are stepped until the current entry
 * and the queue are both gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/collection/BundlePreloadManager.hpp"
#include "game/collection/tests/CollectionTestSupport.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Engyn::LogType;

// Bundles on the device by name; each download waits until the test ends it.
class FakePreload : public BundlePreloadManager {
 public:
  struct Download {
    std::string name;
    std::function<void()> succeed, fail;
  };
  std::set<std::string> onDevice;
  std::vector<Download> started;

 protected:
  // Answers from the set by full name, base plus extension, so a test has to list "second_png" and
  // not "second".
  bool NeedsDownload(const std::string& fullBundleName) const override {
    return !onDevice.count(fullBundleName);
  }
  void Download(const BundleQueueModel& entry, std::function<void()> onSuccess,
                std::function<void()> onError) override {
    // Nothing completes here: the manager stays busy until the test calls one of the two stored
    // callbacks.
    started.push_back({entry.GetFullBundleName(), std::move(onSuccess), std::move(onError)});
  }
};

using Preload = CollectionTest::World;

TEST_F(Preload, OneBundleAtATimeSkippingThoseOnTheDeviceAndGoingOnAfterAFailure) {
  FakePreload preload;
  preload.onDevice = {"second_png"};
  preload.AddBundleToQueue("running", "_png");
  ASSERT_EQ(preload.started.size(), 1u) << "queued while idle: starts at once";
  // "second" is on the device yet still counts among the three waiting, so the check for a
  // download is made when an entry's turn comes and not when it is added.
  for (const char* name : {"first", "second", "third"}) preload.AddBundleToQueue(name, "_png");
  EXPECT_EQ(preload.started.size(), 1u) << "queued while busy: waits";
  EXPECT_EQ(preload.Queue().size(), 3u);

  preload.started[0].succeed();
  ASSERT_EQ(preload.started.size(), 2u);
  EXPECT_EQ(preload.started[1].name, "first_png");
  preload.started[1].fail();
  EXPECT_TRUE(LoggedText(LogType::Error, "=BundlePreloadManager=OnPreload Bundle Fail==first"));
  ASSERT_EQ(preload.started.size(), 3u) << "no retry";
  EXPECT_EQ(preload.started[2].name, "third_png") << "the second is on the device";
  preload.started[2].succeed();
  EXPECT_FALSE(preload.Current());
  EXPECT_TRUE(preload.Queue().empty());
}

TEST_F(Preload, ACallbackAfterTheManagerWentDoesNothing) {
  std::function<void()> late;
  {
    FakePreload preload;
    preload.AddBundleToQueue("a", "_png");
    // The copy outlives the manager, which is destroyed at the end of this block, so the call
    // below reaches a callback whose owner is gone.
    late = preload.started[0].succeed;
  }
  late();
}

TEST(BundleQueueModel, TheFullNameIsTheBaseAndTheExtension) {
  EXPECT_EQ(BundleQueueModel("fox_thumbnail", "_png").GetFullBundleName(), "fox_thumbnail_png");
}

// The real downloads: a name the loader refuses, and one it cannot find, both fail and the queue
// goes on to its end.
struct RealPreload : CollectionTest::World {
  void SetUp() override {
    base = Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>();
    bundles = Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>();
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      using Lanternfold::Dependency::Installer;
      c.Install(Installer::Share(Engyn::Ref<Installer>(base)));
      c.Install(Installer::Share(Engyn::Ref<Installer>(bundles)));
      c.Bind<GameModel>().ToInstance(game);
    });
    // The bundle manager is resolved from the services, so the root has to be started before its
    // folder can be set.
    StartRoot();
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(folder.Path().string());
    // Drops the messages of the start-up, so the log checks see only what the test caused.
    host.Log().Clear();
  }
  Engyn::Ref<Lanternfold::Base::BaseInstaller> base;
  Engyn::Ref<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller> bundles;
  Engyn::Testing::TempFolder folder{"collection_preload"};
};

TEST_F(RealPreload, ARefusedNameFailsLikeAFailedDownload) {
  BundlePreloadManager preload;
  preload.AddBundleToQueue("../up", "_png");
  preload.AddBundleToQueue("missing", "_png");
  // The limit of 30 frames turns a stuck queue into a failed expectation instead of an endless
  // loop.
  for (int frame = 0; frame < 30 && (preload.Current() || !preload.Queue().empty()); ++frame) host.Step();
  EXPECT_FALSE(preload.Current());
  EXPECT_TRUE(preload.Queue().empty());
  EXPECT_TRUE(LoggedText(LogType::Error, "=BundlePreloadManager=OnPreload Bundle Fail==../up"));
  EXPECT_TRUE(LoggedText(LogType::Error, "=BundlePreloadManager=OnPreload Bundle Fail==missing"));
}

}  // namespace
