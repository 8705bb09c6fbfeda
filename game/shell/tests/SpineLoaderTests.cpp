// The skeleton loader over fixture bundles (tests/data/Bundles): pieces on the device build at
// once, pieces with a dot in their name come a frame later; the default stands in once; and a
// chain played on the built skeleton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/shell/ui/SpineBundleDownloader.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::AssetBundlesClient::AssetBundleManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;

// Two pages more than the hen, so five pieces in all with the skeleton and the atlas. No name
// holds a dot, so a load of it can finish before LoadAsset returns.
const SpineAssetData kOwl("owl", "owlatlas", {"owlpage1", "owlpage2", "owlpage3"});
const SpineAssetData kHen("hen", "henatlas", {"henpage"});
const SpineAssetData kLateOwl("late.owl", "late.owlatlas", {"late.owlpage"});

// Gives each test one scene object with a graphic, a loader and a controller, wired so that ready
// counts the controller's ready calls. The table test repoints graphic, loader and controller to a
// new object per row, so LoaderErrors and the ready lambda work for both uses.
struct SpineLoaderTest : ScreenTest::ScreenFixture {
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  Ref<Engyn::SkeletonGraphic> graphic;
  Ref<SpineLoader> loader;
  Ref<SpineAnimationController> controller;
  int ready = 0;

  SpineLoaderTest() {
    // Installers and bindings are put in place before StartRoot, because the bundle manager
    // resolved after it comes out of the container they fill.
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
    };
    StartRoot();
    // The fixture bundles have to be the folder in use before the first LoadAsset, or the names
    // below would be looked up elsewhere.
    Lanternfold::Dependency::Services::Resolve<AssetBundleManager>()->SetBundlesFolder(
        std::string(MG_TEST_DATA_DIR) + "/Bundles");
    auto object = Engyn::SceneObject::Create("Character");
    object->AddComponent<Engyn::RectTransform>();
    graphic = object->AddComponent<Engyn::SkeletonGraphic>();
    loader = object->AddComponent<SpineLoader>();
    controller = object->AddComponent<SpineAnimationController>();
    controller->SetSkeleton(graphic);
    controller->SetOnSpineAnimationReady([this] { ++ready; });
    // Zeroed after the callback is registered, so a call made during registration does not count.
    // The log is cleared for the same reason: LoaderErrors is to hold what a test's own loads
    // report, not start-up messages.
    ready = 0;
    host.Log().Clear();
  }
  // The loader's own messages (the bundle layer logs its own reasons as well).
  std::vector<std::string> LoaderErrors() {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the very start, so this is a prefix test. No prefix
    // begins another, so a message is taken at most once, and the order of the log is kept.
    for (const std::string& e : host.Log().Messages(Engyn::LogType::Error))
      for (const char* start : {"We need", "Assets are", "Could not recover", "Could not load: "})
        if (e.rfind(start, 0) == 0) out.push_back(e);
    return out;
  }
};

// Runs each row on a new object, looks once straight after LoadAsset and again five frames later.
// The first look tells a synchronous build from one that needed frames, the second tells which
// data won: the asked for, the default or none.
TEST_F(SpineLoaderTest, LoadsBuildTheSkeletonOrTheDefaultOnce) {
  struct Case {
    const char* name;
    std::vector<SpineAssetData> first;  // loads made before, each with kOwl as the default
    SpineAssetData data;
    SpineAssetData defaultData;
    bool builtAtOnce;             // before LoadAsset returns
    std::string shownAfterwards;  // Json of the skeleton built after some frames; "" for none
    // Ready calls counted from just before the load under test, so those caused by the loads in
    // first are left out.
    int ready;
    // Compared whole and in order, so a missing, extra or repeated message fails the row.
    std::vector<std::string> errors;
  };
  const SpineAssetData noPages("owl", "owlatlas", {});
  // The first page exists, the second does not. One missing piece is enough to give up the whole
  // set, even though the skeleton and the atlas are there.
  const SpineAssetData missingPage("owl", "owlatlas", {"owlpage1", "nowhere"});
  // This and the two garbled sets have all their pieces, but a piece's content cannot be used.
  // Their rows expect "Could not load" and nothing shown although kHen is given as the default:
  // the default stands in for pieces that do not arrive, not for content that does not read.
  const SpineAssetData emptyJson("empty", "henatlas", {"henpage"});
  const SpineAssetData garbledJson("garbled", "henatlas", {"henpage"});
  const SpineAssetData garbledAtlas("hen", "garbledatlas", {"henpage"});
  const SpineAssetData twice("hen", "henatlas", {"henpage", "henpage"});
  // Four pieces fail here, yet its row expects one message and one ready call. The first failure
  // has to settle the load, or the default would be started again for each piece.
  const SpineAssetData allMissing("late.nowhere", "late.noatlas", {"late.nopage1", "late.nopage2"});
  // What follows this text is the skeleton, the atlas and the first page, not the piece that
  // failed: for missingPage the absent page is "nowhere", but the message ends in owlpage1.
  const std::string notCorrect = "Assets are not correct. Check: ";
  const Case cases[] = {
      {"no pages", {}, noPages, kOwl, false, "", 0, {SpineLoader::kNoTextureError}},
      {"all on the device", {}, kOwl, kHen, true, "owl", 1, {}},
      {"the same data twice", {kOwl}, kOwl, kHen, true, "owl", 0, {}},
      {"other data after", {kOwl}, kHen, kOwl, true, "hen", 1, {}},
      {"a frame later", {}, kLateOwl, kOwl, false, "late.owl", 1, {}},
      {"a piece failing: the default",
       {},
       missingPage,
       kHen,
       false,
       "hen",
       1,
       {notCorrect + "owl , owlatlas , owlpage1 "}},
      {"the default failing too",
       {},
       missingPage,
       missingPage,
       false,
       "",
       0,
       {notCorrect + "owl , owlatlas , owlpage1 ",
        "Could not recover. Assets for default are not correct. Check: owl , owlatlas , owlpage1 "}},
      {"every piece failing: the default once",
       {},
       allMissing,
       kHen,
       false,
       "hen",
       1,
       {notCorrect + "late.nowhere , late.noatlas , late.nopage1 "}},
      {"an empty skeleton file", {}, emptyJson, kHen, false, "", 0, {"Could not load: empty"}},
      {"a skeleton file that does not read",
       {},
       garbledJson,
       kHen,
       false,
       "",
       0,
       {"Could not load: garbled"}},
      {"an atlas that does not read", {}, garbledAtlas, kHen, false, "", 0, {"Could not load: garbledatlas"}},
      {"a page named twice: the default",
       {},
       twice,
       kOwl,
       true,
       "owl",
       1,
       {notCorrect + "hen , henatlas , henpage "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object per row, so no skeleton, enabled state or callback is carried over from the row
    // before.
    auto object = Engyn::SceneObject::Create(c.name);
    object->AddComponent<Engyn::RectTransform>();
    graphic = object->AddComponent<Engyn::SkeletonGraphic>();
    loader = object->AddComponent<SpineLoader>();
    controller = object->AddComponent<SpineAnimationController>();
    controller->SetSkeleton(graphic);
    // These loads are preparation; the log and the count are reset after them. In "the same data
    // twice" the owl is therefore already built when it is asked for again, and the expected 0
    // means that such a repeat raises no new ready call.
    for (const auto& before : c.first) loader->LoadAsset(before, kOwl);
    host.Log().Clear();
    ready = 0;
    controller->SetOnSpineAnimationReady([this] { ++ready; });
    ready = 0;
    loader->LoadAsset(c.data, c.defaultData);
    // No frame has been stepped yet. For the rows expecting true the pieces must have arrived, and
    // the skeleton been built, inside the LoadAsset call.
    EXPECT_EQ(graphic->IsValid(), c.builtAtOnce);
    host.StepFrames(5);
    // Shown() is null when nothing was built, and the empty string stands for that in the table.
    EXPECT_EQ(loader->Shown() ? loader->Shown()->Json : "", c.shownAfterwards);
    EXPECT_EQ(graphic->IsValid(), !c.shownAfterwards.empty());
    EXPECT_EQ(ready, c.ready);
    EXPECT_EQ(LoaderErrors(), c.errors);
    if (c.shownAfterwards.empty()) {
      // No row without a result has earlier loads, so only the row without pages leaves here, and
      // nothing is claimed about its graphic.
      if (!c.first.empty() || c.data.Textures.empty()) continue;
      EXPECT_FALSE(graphic->Enabled()) << "the graphic stays off";
      continue;
    }
    EXPECT_TRUE(graphic->Enabled());
    // An assertion that stops the test, since the next line dereferences the asset.
    ASSERT_TRUE(loader->SkeletonDataAsset());
    EXPECT_FLOAT_EQ(loader->SkeletonDataAsset()->Scale(), SpineLoader::kScale);
    EXPECT_GT(graphic->AnimationDuration("idle"), 0.f);
    const Ref<Engyn::SkeletonObject>& made = loader->SkeletonAnimation();
    ASSERT_TRUE(made);
    // The made object hangs under the loader with no offset and unit scale, so it appears exactly
    // where the loader's object is placed.
    EXPECT_EQ(made->GetTransform().Parent(), &loader->GetTransform());
    EXPECT_EQ(made->GetTransform().LocalPosition(), Engyn::Vector3::zero());
    EXPECT_EQ(made->GetTransform().LocalScale(), Engyn::Vector3::one());
    EXPECT_TRUE(made->IsValid());
  }
}

// The owl needs a frame and the hen does not, so the older load finishes after the newer one. The
// late pieces must neither replace the hen nor raise a second ready call.
TEST_F(SpineLoaderTest, LatePiecesOfAnEarlierLoadCountForNothing) {
  loader->LoadAsset(kLateOwl, kOwl);
  loader->LoadAsset(kHen, kOwl);
  ASSERT_EQ(loader->Shown()->Json, "hen");
  EXPECT_EQ(ready, 1);
  host.StepFrames(10);
  EXPECT_EQ(loader->Shown()->Json, "hen") << "the owl's pieces arrived after the hen was asked for";
  EXPECT_EQ(ready, 1);
  // The hen has one page. Had the owl's late page been added to the list, there would be two.
  EXPECT_EQ(loader->Downloader().Textures().size(), 1u);
  EXPECT_TRUE(LoaderErrors().empty());
}

// Pieces are still on their way when the object goes. Their arrival must not build, call ready or
// log an error.
TEST_F(SpineLoaderTest, DestroyedMidDownloadNothingFollows) {
  loader->LoadAsset(kLateOwl, kOwl);
  Engyn::Destroy(&loader->GetSceneObject());
  host.StepFrames(10);
  EXPECT_FALSE(loader);
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(LoaderErrors().empty());
}

TEST_F(SpineLoaderTest, TheDownloaderCountsPiecesAndForgetsItsActionsWhenDisposed) {
  SpineBundleDownloader downloader;
  int successes = 0, errors = 0;
  downloader.DownloadBundles(
      kLateOwl, [&] { ++successes; }, [&] { ++errors; });
  EXPECT_FALSE(downloader.Json());
  // Counts one piece as done without any having arrived, which brings success forward by one
  // arrival.
  downloader.DownloadCompleted();
  host.StepFrames(5);
  // Three pieces, one counted by hand: success at the second arrival and, the count then being
  // below 0, at the third.
  EXPECT_EQ(successes, 2);
  EXPECT_TRUE(downloader.Json());
  downloader.DownloadBundles(
      kLateOwl, [&] { ++successes; }, [&] { ++errors; });
  // Dropping the actions does not cancel the download: neither counter moves, but the page is
  // stored. One texture after two downloads of one page each also shows that the list does not
  // pile up.
  downloader.Dispose();
  host.StepFrames(5);
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(downloader.Textures().size(), 1u) << "the pieces still arrive";
}

TEST_F(SpineLoaderTest, AChainPlaysOnTheBuiltSkeletonToItsCallback) {
  std::vector<std::string> heard;
  // Built a frame later: the chain asked for before plays its callback at once.
  loader->LoadAsset(kLateOwl, kOwl);
  // There is no skeleton to play on yet, so the animation step must not hold the chain back: the
  // callback is heard before any frame is stepped.
  controller->Play().DoAnimation("idle").DoCallback([&] { heard.push_back("early"); });
  EXPECT_EQ(heard, std::vector<std::string>{"early"});
  EXPECT_EQ(controller->CurrentId(), SpineAnimationController::kDefaultId);
  host.StepFrames(5);
  ASSERT_TRUE(controller->IsSpineAnimationReady());
  EXPECT_EQ(controller->SpineObject(), &loader->GetSceneObject());
  // A looping clip: the chain goes on after one pass (0.5 s) while the clip keeps looping.
  controller->Play().DoAnimation("idle", true).DoCallback([&] { heard.push_back("one pass"); });
  ASSERT_TRUE(graphic->Current(0));
  EXPECT_FLOAT_EQ(graphic->Current(0)->mixDuration, 0.2f);
  // 25 frames of 1/60 s are about 0.42 s, short of the 0.5 s pass, so only "early" has been heard.
  // The 10 frames after it bring the time to about 0.58 s and the callback falls due.
  host.StepFrames(25, 1.0 / 60.0);
  EXPECT_EQ(heard.size(), 1u);
  host.StepFrames(10, 1.0 / 60.0);
  EXPECT_EQ(heard.back(), "one pass");
  EXPECT_EQ(graphic->Current(0)->animationName, "idle");
  EXPECT_TRUE(graphic->Current(0)->loop);
  EXPECT_TRUE(controller->IsPlayingAnimation()) << "a finished chain is still held";
  // Stopped while it runs: the steps not reached run at once, and the chain is forgotten.
  controller->Play().DoAnimation("idle").DoAnimation("hop").DoCallback([&] { heard.push_back("stopped"); });
  host.StepFrames(3, 1.0 / 60.0);
  EXPECT_EQ(graphic->Current(0)->animationName, "idle");
  // Only 3 frames, 0.05 s, have run, so "idle" is still playing. Stopping starts "hop" and calls
  // the callback within this call, which is why both are checked without stepping.
  controller->StopAnimation();
  EXPECT_EQ(heard.back(), "stopped");
  EXPECT_EQ(graphic->Current(0)->animationName, "hop");
  EXPECT_FALSE(controller->IsPlayingAnimation());
  // A full second more, in which a chain that was not forgotten would reach its callback a second
  // time.
  host.StepFrames(60, 1.0 / 60.0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "stopped"), 1);
  controller->StopAnimation();  // no chain: nothing
}

}  // namespace
