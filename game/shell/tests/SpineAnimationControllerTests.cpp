// A character's clips played as a chain: in order, each for its length, with callbacks and waits
// between, skipping what cannot play, and a new chain cutting the running one short; and the
// loader that builds the character's skeleton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventsSkinsModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

class SpineChain : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root is set before the skeleton asset is named, because that name is a path below it. It
    // is shared static state, so TearDown() resets it for the tests that follow.
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
    auto object = Engyn::SceneObject::Create("Squirrel");
    object->AddComponent<Engyn::RectTransform>();
    skeleton = object->AddComponent<Engyn::SkeletonGraphic>();
    skeleton->SetSkeletonDataAsset("Spine/Squirrel");
    skeleton->Initialize(false);
    controller = object->AddComponent<SpineAnimationController>();
    controller->SetSkeleton(skeleton);
  }
  void TearDown() override { Engyn::Resources::SetRoot({}); }

  // An empty string means that track 0 has no entry, so nothing is playing there.
  std::string Clip() const {
    auto entry = skeleton->Current(0);
    return entry ? entry->animationName : "";
  }
  // At 60 frames a second.
  void Seconds(float s) { host.StepFrames(static_cast<int>(s * 60.f + 0.5f), 1.0 / 60.0); }

  // Members are destroyed in reverse order, so the host is still alive while the references
  // declared after it are released.
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SkeletonGraphic> skeleton;
  Engyn::Ref<SpineAnimationController> controller;
  std::vector<std::string> heard;
};

TEST_F(SpineChain, ClipsPlayInOrderForTheirLengthsWithTheCallbacksBetween) {
  ASSERT_TRUE(skeleton->IsValid());
  // Each step is appended to a chain that is already live, so "wave" starts inside the first
  // DoAnimation() call, before any frame is stepped.
  controller->Play("greet")
      .DoAnimation("wave", false, 0.1f)
      .DoCallback([this] { heard.push_back("waved"); })
      .DoAnimation("unknown", false, 0.1f)
      .DoAnimation("jump", true, 0.3f)
      .DoCallback([this] { heard.push_back("jumped"); });
  EXPECT_EQ(controller->CurrentId(), "greet");
  EXPECT_EQ(Clip(), "wave") << "the first clip starts at once";
  EXPECT_FLOAT_EQ(skeleton->Current(0)->mixDuration, 0.1f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.4f);
  EXPECT_EQ(Clip(), "wave");
  // At 0.6 s in total "wave" has ended. Its callback, the skipped clip and the start of "jump" all
  // follow without a wait of their own.
  Seconds(0.2f);
  EXPECT_EQ(heard, std::vector<std::string>{"waved"});
  EXPECT_EQ(Clip(), "jump") << "the unknown clip is skipped";
  EXPECT_TRUE(skeleton->Current(0)->loop);
  // "jump" loops, but it holds the chain for one length only. It is still running at 1.4 s in
  // total and done by 1.7 s, when the last callback runs and the chain ends.
  Seconds(0.8f);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(controller->IsRunning());
  Seconds(0.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"waved", "jumped"}));
  EXPECT_FALSE(controller->IsRunning());
}

TEST_F(SpineChain, ANewChainStopsTheRunningOne) {
  controller->Play("a").DoAnimation("jump", false, 0.f).DoCallback([this] { heard.push_back("a"); });
  // Half a second falls inside "jump", so the first chain is cut in the middle of a clip with its
  // callback still waiting.
  Seconds(0.5f);
  controller->Play("b").DoAnimation("wave", false, 0.f).DoCallback([this] { heard.push_back("b"); });
  EXPECT_EQ(Clip(), "wave");
  // Two seconds cover "wave" and also what was left of "jump", so a surviving first chain would
  // have been heard.
  Seconds(2.f);
  EXPECT_EQ(heard, std::vector<std::string>{"b"}) << "the first chain's callback never runs";
  // Appending after a chain ended runs the new steps from where it stopped.
  controller->DoCallback([this] { heard.push_back("later"); });
  // No frame is stepped before this check: with the chain idle, the appended callback runs inside
  // the DoCallback() call.
  EXPECT_EQ(heard.back(), "later");
}

TEST_F(SpineChain, WithoutASkeletonOrWhileInactiveClipsAreSkippedAndCallbacksStillRun) {
  controller->SetSkeleton({});
  controller->Play("none").DoAnimation("wave", false, 0.f).DoCallback([this] {
    heard.push_back("no skeleton");
  });
  // A clip that cannot play takes up no time, so the callback has already run although no frame
  // was stepped.
  EXPECT_EQ(heard, std::vector<std::string>{"no skeleton"});
  controller->SetSkeleton(skeleton);
  controller->GetSceneObject().SetActive(false);
  controller->Play("hidden").DoAnimation("wave", false, 0.f).DoCallback([this] {
    heard.push_back("hidden");
  });
  EXPECT_EQ(Clip(), "");
  EXPECT_EQ(heard.back(), "hidden");
  // Deactivated mid-chain: the chain stops and a later one starts afresh.
  controller->GetSceneObject().SetActive(true);
  controller->Play("c").DoAnimation("jump", false, 0.f).DoCallback([this] { heard.push_back("c"); });
  // Switching off and on again without a frame between is enough to stop the chain; it does not
  // resume on reactivation.
  controller->GetSceneObject().SetActive(false);
  controller->GetSceneObject().SetActive(true);
  // This is longer than "jump" lasts, so a chain that was still alive would have reached its
  // callback and "c" would be the last entry.
  Seconds(1.5f);
  EXPECT_EQ(heard.back(), "hidden");
  EXPECT_FALSE(controller->IsRunning());
  controller->Play("d").DoAnimation("wave", false, 0.f);
  EXPECT_EQ(Clip(), "wave");
}

}  // namespace

namespace {

TEST_F(SpineChain, WaitsHoldTheChainAndTheReadyActionRunsAtOnceWhenReady) {
  controller->Play("leave").DoWait(0.5f).DoCallback([this] { heard.push_back("waited"); });
  // The wait is checked from both sides: 27 frames are 0.45 s, short of 0.5 s, and 6 more make
  // 0.55 s, past it.
  Seconds(0.45f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"waited"});

  int ready = 0;
  controller->SetOnSpineAnimationReady([&ready] { ++ready; });
  EXPECT_EQ(ready, 1) << "already ready";
  // Clearing the skeleton makes the controller not ready, so the next action is stored instead of
  // being run at once.
  skeleton->Clear();
  EXPECT_FALSE(controller->IsSpineAnimationReady());
  controller->SetOnSpineAnimationReady([&ready] { ++ready; });
  EXPECT_EQ(ready, 1) << "kept for the loader";
  controller->AnimationReady();
  // Both actions add to the same counter, so 2 rather than 3 shows that the first one did not run
  // again.
  EXPECT_EQ(ready, 2);
}

// The loader over the shipped resources: the built-in squirrel, a configured one that is not
// there, data without pages, and the same data twice.
class SpineLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    auto object = Engyn::SceneObject::Create("Squirrel");
    object->AddComponent<Engyn::RectTransform>();
    skeleton = object->AddComponent<Engyn::SkeletonGraphic>();
    loader = object->AddComponent<SpineLoader>();
    controller = object->AddComponent<SpineAnimationController>();
    controller->SetSkeleton(skeleton);
    // No skeleton data has been loaded yet, so the action is kept. It stays in place after it has
    // run, which lets ready count each successful build and not just the first.
    controller->SetOnSpineAnimationReady([this] { ++ready; });
  }
  void TearDown() override { Engyn::Resources::SetRoot({}); }

  Engyn::HeadlessHost host;
  ModelTest::ScopedLogCapture log;
  Engyn::Ref<Engyn::SkeletonGraphic> skeleton;
  Engyn::Ref<SpineLoader> loader;
  Engyn::Ref<SpineAnimationController> controller;
  int ready = 0;
  const SpineAssetData shipped = EventsSkinsModel::BuiltInSquirrel();
};

TEST_F(SpineLoading, TheSkinsSkeletonOrTheDefaultOneIsBuiltAndTheControllerToldOnce) {
  // The first argument is the data wanted and the second the default to fall back on. Here they
  // are the same, so no fallback is needed.
  loader->LoadAsset(shipped, shipped);
  ASSERT_TRUE(skeleton->IsValid());
  EXPECT_TRUE(skeleton->Enabled());
  EXPECT_EQ(skeleton->SkeletonDataAsset(), shipped.Json);
  for (const char* clip : {"idle", "jump_coin_in", "jump_coin_end", "jump_no_coin_ALL"})
    EXPECT_GT(skeleton->AnimationDuration(clip), 0.f) << clip;
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(log.log->Errors.empty());

  loader->LoadAsset(shipped, shipped);
  EXPECT_EQ(ready, 1) << "the asset already loaded is ignored";

  const SpineAssetData missing("Events/Nowhere_SkeletonData", "Events/Nowhere_Atlas",
                               {"Events/Nowhere_Atlas"});
  // The wanted data fails, so the default is built and the controller is told again, which takes
  // ready from 1 to 2 although the same skeleton was shown before.
  loader->LoadAsset(missing, shipped);
  EXPECT_TRUE(skeleton->IsValid()) << "the default instead";
  EXPECT_EQ(ready, 2);
  // Not in the resources, so asked of the bundles (none here): the first piece fails, and the
  // default is fetched instead of the rest.
  EXPECT_EQ(log.log->Errors,
            (std::vector<std::string>{"No asset-bundle manager to load Events/Nowhere_SkeletonData",
                                      "Assets are not correct. Check: Events/Nowhere_SkeletonData , "
                                      "Events/Nowhere_Atlas , Events/Nowhere_Atlas "}));

  // An empty page list is turned down before anything is touched, so the skeleton on show stays
  // valid and no fallback is tried.
  loader->LoadAsset(SpineAssetData("a", "b", {}), shipped);
  EXPECT_EQ(log.log->Errors.back(), SpineLoader::kNoTextureError);
  EXPECT_TRUE(skeleton->IsValid()) << "nothing changes";
  // Data() holds what was last asked for, not what is shown: it is still the missing set, although
  // the default was built in its place.
  EXPECT_EQ(loader->Data(), missing);

  const SpineAssetData alsoMissing("x", "y", {"z"});
  // When the wanted data and the default both fail, the old skeleton is not kept. The graphic ends
  // up without valid data and disabled, and the ready action does not run.
  loader->LoadAsset(alsoMissing, missing);
  EXPECT_FALSE(skeleton->IsValid());
  EXPECT_FALSE(skeleton->Enabled());
  // Searching backwards from position 0 can match only at the start, so this checks the message's
  // opening words and leaves the list of names after them open.
  EXPECT_EQ(log.log->Errors.back().rfind("Could not recover. Assets for default are not correct. Check: ", 0),
            0u);
  EXPECT_EQ(ready, 2);
}

}  // namespace
