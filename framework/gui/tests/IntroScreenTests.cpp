// The splash handing over to the next scene, at 60 frames a second.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/gui/GuiTypes.hpp"
#include "framework/gui/IntroScreenController.hpp"
#include "framework/gui/IntroScreenData.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::IntroAnimation::Tests {
namespace {

using Engyn::SceneManager;

// Puts the intro on a root object and a scene called Next in the build list. A time of -1 means
// that the event has not happened yet, so a test that runs a second intro has to reset removedAt
// itself.
struct IntroTest : testing::Test {
  Engyn::HeadlessHost host;
  Engyn::Ref<IntroScreenController> intro;
  float removedAt = -1.f, nextAt = -1.f;

  IntroTest() {
    // Both are static, so the types are registered once per process, however many tests construct
    // the fixture.
    static Engyn::TypeRegistry registry;
    static bool done = (GUIControl::RegisterGuiTypes(registry), true);
    (void)done;
    Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
    SceneManager::AddToBuildList("Next", [] {
      return std::vector<Engyn::Ref<Engyn::SceneObject>>{Engyn::SceneObject::CreateTemplate("NextRoot")};
    });
    SceneManager::SceneLoaded() += [this](Engyn::Scene& s, Engyn::LoadSceneMode) {
      if (s.Name() == "Next") nextAt = Engyn::Time::time();
    };
    intro = Engyn::SceneObject::Create("Intro")->AddComponent<IntroScreenController>();
  }
  Engyn::Ref<Engyn::SceneObject> AddAnimation() {
    auto animation = Engyn::SceneObject::Create("Animation", intro->GetTransform());
    // The two scales differ from each other and from 1, so a test can tell which one was applied.
    intro->IntroAnimation = animation;
    intro->PortraitScale = 2.f;
    intro->LandscapeScale = 0.5f;
    return animation;
  }
  // Runs until the intro is gone and records when.
  void RunToRemoval(int maxFrames = 600) {
    // Notes the first frame in which the intro is found destroyed, then goes on until Next has
    // loaded too. The limit of 600 frames is 10 s at this frame rate.
    ASSERT_TRUE(host.StepUntil(
        [&] {
          if (intro.Target()->IsDestroyed() && removedAt < 0) removedAt = Engyn::Time::time();
          return removedAt >= 0 && nextAt >= 0;
        },
        maxFrames));
  }
};

constexpr float kFrame = 1.f / 60.f;

// The 1.3 s are 0.3 s of delay for the animation and then the minimum of 1 s.
TEST_F(IntroTest, ANextSceneThatLoadsAtOnceReplacesTheIntroAfterTheMinimumTime) {
  AddAnimation();
  RunToRemoval();
  EXPECT_NEAR(removedAt, 1.3f, 2 * kFrame);
  // Half a frame of slack accepts both events in the same frame but not a scene that comes a frame
  // early.
  EXPECT_GT(nextAt, removedAt - kFrame / 2) << "activation only after the destroy";
  EXPECT_TRUE(host.Log().Messages(Engyn::LogType::Error).empty());
}

// 120 frames take 2 s, more than the minimum of 1 s, so the load alone decides when the intro
// goes.
TEST_F(IntroTest, ASlowLoadRemovesTheIntroAsSoonAsItIsReady) {
  AddAnimation();
  SceneManager::SetAsyncLoadFrames(120);
  RunToRemoval();
  EXPECT_NEAR(removedAt, 0.3f + 2.f, 2 * kFrame);
  EXPECT_GT(nextAt, removedAt - kFrame / 2);
}

TEST_F(IntroTest, WithoutAnAnimationTheLoadStartsInTheFirstFrame) {
  RunToRemoval();
  EXPECT_NEAR(removedAt, 1.f, 2 * kFrame);
}

// The upside-down portrait takes the portrait scale and the right-hand landscape the landscape
// scale.
TEST_F(IntroTest, ARotationRescalesTheAnimationInTheNextFrame) {
  Engyn::Screen::SetOrientation(Engyn::ScreenOrientation::PortraitUpsideDown);
  auto animation = AddAnimation();
  host.Step();
  EXPECT_EQ(animation->GetTransform().LocalScale().x, 2.f);
  Engyn::Screen::SetOrientation(Engyn::ScreenOrientation::LandscapeRight);
  host.Step();
  EXPECT_EQ(animation->GetTransform().LocalScale().y, 0.5f);
  EXPECT_EQ(animation->GetTransform().LocalScale().z, 0.5f);
  // The orientation is set through a static call and not on the host, so the test puts it back.
  Engyn::Screen::ClearOrientation();
}

TEST_F(IntroTest, AMissingAssetOrAnUnknownSceneStillEndsTheIntroWithAnError) {
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "NoResources");
  intro->DelaySecsBeforeLoading = 0.f;
  nextAt = 0.f;  // nothing comes next
  RunToRemoval();
  EXPECT_NEAR(removedAt, 1.f, 2 * kFrame);
  EXPECT_TRUE(host.Log().Contains(Engyn::LogType::Error, "No intro screen data at IntroScreen/IntroScreen"));

  const auto folder = std::filesystem::path(testing::TempDir()) / "intro-unknown";
  // An output stream does not create folders, so the path has to exist before the asset is
  // written.
  std::filesystem::create_directories(folder / "IntroScreen");
  std::ofstream(folder / "IntroScreen" / "IntroScreen.asset.json")
      << R"({"$type": "Lanternfold.IntroAnimation.IntroScreenData", "_nextScene": {"SceneName": "Nowhere"}})";
  Engyn::Resources::SetRoot(folder);
  host.Log().Clear();
  intro = Engyn::SceneObject::Create("Intro2")->AddComponent<IntroScreenController>();
  removedAt = -1.f;
  // The engine's clock runs on from the first intro, so the second is timed from here. nextAt
  // still holds 0, which lets the run end on the removal alone.
  const float started = Engyn::Time::time();
  RunToRemoval();
  EXPECT_NEAR(removedAt - started, 1.f, 2 * kFrame);  // no animation, so no delay first
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 1u);
}

}  // namespace
}  // namespace Lanternfold::IntroAnimation::Tests
