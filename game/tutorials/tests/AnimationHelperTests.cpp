// The tutorials' tween recipes on a headless engine.
#include <gtest/gtest.h>

#include <cmath>

#include "game/tutorials/ui/AnimationHelper.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// One headless engine per test. Tests declare it before their Refs, so those are released before
// the host goes, locals being destroyed in reverse order.
struct Scene {
  Engyn::HeadlessHost host;
  void Run(double seconds) {
    // Rounded, not truncated, so a product a hair under a whole number keeps its last frame: 0.3 s
    // gives 18 steps, 1.0 / 60.0 gives exactly one. Less than half a frame runs nothing.
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) host.Step(1.0 / 60.0);
  }
  // The default position is off the origin, so a stop that reset the arrow to zero instead of
  // leaving it or returning it to its start would show.
  Engyn::Ref<Engyn::Image> Arrow(Engyn::Vector3 at = {10.f, 20.f, 0.f}) {
    auto object = Engyn::Build("Arrow").Add<Engyn::RectTransform>().Add<Engyn::Image>().Spawn();
    object->GetTransform().SetPosition(at);
    return object->GetComponent<Engyn::Image>();
  }
};

}  // namespace

TEST(AnimationHelper, AnArrowAnimatedTwiceDoesNotDrift) {
  Scene scene;
  auto arrow = scene.Arrow();
  const Engyn::Vector3 start = arrow->GetTransform().Position();
  AnimationHelper::AnimationArrow(*arrow, {0.f, 30.f, 0.f}, 1.f, false);
  scene.Run(0.3);
  // More than one unit off the start, and so more than the tolerance of the peak check below;
  // otherwise a restart from the wrong place could go unnoticed.
  EXPECT_GT(arrow->GetTransform().Position().y, start.y + 1.f);
  // Again mid-way: the first is stopped (back at the start) and the second starts from there.
  AnimationHelper::AnimationArrow(*arrow, {0.f, 30.f, 0.f}, 1.f, false);
  // The second call replaces the image's entry; it does not add one.
  EXPECT_EQ(AnimationHelper::RunningArrowCount(), 1u);
  // The peak is sampled frame by frame over 120 frames (2 s). From y 20 with an offset of 30 it
  // must be about 50; a second run that took the mid-way position as its start would top 51.
  float highest = 0.f;
  for (int i = 0; i < 120; ++i) {
    scene.Run(1.0 / 60.0);
    highest = std::max(highest, arrow->GetTransform().Position().y);
  }
  EXPECT_NEAR(highest, start.y + 30.f, 1.f);
  AnimationHelper::StopArrowAnimation(*arrow);
  // Stopping puts the arrow back on its start, wherever the bob was, and removes its entry.
  EXPECT_NEAR(arrow->GetTransform().Position().y, start.y, 0.01f);
  EXPECT_EQ(AnimationHelper::RunningArrowCount(), 0u);
}

TEST(AnimationHelper, StoppingAnArrowNeverAnimatedDoesNothing) {
  Scene scene;
  auto arrow = scene.Arrow();
  AnimationHelper::StopArrowAnimation(*arrow);
  EXPECT_EQ(arrow->GetTransform().Position(), Engyn::Vector3(10.f, 20.f, 0.f));
  EXPECT_EQ(AnimationHelper::RunningArrowCount(), 0u);
}

TEST(AnimationHelper, ADestroyedImagesEntryIsDroppedOnTheNextAccess) {
  Scene scene;
  auto arrow = scene.Arrow();
  AnimationHelper::AnimationArrow(*arrow, {0.f, 30.f, 0.f}, 1.f, false);
  EXPECT_EQ(AnimationHelper::RunningArrowCount(), 1u);
  // The image goes without a StopArrowAnimation call, so its entry can leave only by the helper's
  // own cleanup. The 6 frames after it step the engine with the target gone.
  Engyn::Destroy(&arrow->GetSceneObject());
  scene.Run(0.1);
  EXPECT_EQ(AnimationHelper::RunningArrowCount(), 0u);
  // A new image (perhaps at the same address) starts clean.
  auto other = scene.Arrow();
  AnimationHelper::AnimationArrow(*other, {0.f, 30.f, 0.f}, 1.f, false);
  EXPECT_EQ(AnimationHelper::RunningArrowCount(), 1u);
  // The count is read through a static call, not through the scene, so the test ends with no entry
  // running.
  AnimationHelper::StopArrowAnimation(*other);
}

TEST(AnimationHelper, TheBounceScalesDownUpAndBackThenRelaunches) {
  Scene scene;
  auto object = Engyn::Build("Circle").Add<Engyn::RectTransform>().Spawn();
  Engyn::Transform& t = object->GetTransform();
  int relaunched = 0;
  AnimationHelper::DoBounceAnimation(t, 1.1f, 4.f, Engyn::Ease::Linear, [&relaunched] { ++relaunched; });
  EXPECT_TRUE(Engyn::tween::IsActive(Engyn::tween::TweenId(std::string(AnimationHelper::kBounceId))));
  scene.Run(1.0);  // a quarter: 2 - 1.1
  EXPECT_NEAR(t.LocalScale().x, 0.9f, 0.02f);
  scene.Run(2.0);  // then a half: 1.1
  EXPECT_NEAR(t.LocalScale().y, 1.1f, 0.02f);
  // 1.1 s rather than 1.0 ends the run 0.1 s past the 4 s bounce, so the closing callback has had
  // frames to fire in.
  scene.Run(1.1);  // the last quarter: 1
  EXPECT_NEAR(t.LocalScale().x, 1.f, 0.02f);
  EXPECT_EQ(relaunched, 1);
}

TEST(AnimationHelper, NoBounceOnAnInactiveObject) {
  Scene scene;
  auto object = Engyn::Build("Circle").Add<Engyn::RectTransform>().Spawn();
  object->SetActive(false);
  int relaunched = 0;
  AnimationHelper::DoBounceAnimation(object->GetTransform(), 1.1f, 1.f, Engyn::Ease::Linear,
                                     [&relaunched] { ++relaunched; });
  // Twice the bounce's length: had it started, its callback would have run by now.
  scene.Run(2.0);
  EXPECT_EQ(relaunched, 0);
  EXPECT_EQ(object->GetTransform().LocalScale(), Engyn::Vector3::one());
}

TEST(AnimationHelper, APinnedArrowBobsAwayFromItsTarget) {
  struct Case {
    AnimationHelper::ArrowDirection direction;
    float rotation;
    // The height change expected half-way through the bob, in units: -1 is down, 1 is up.
    float sign;
  };
  const Case cases[] = {{AnimationHelper::ArrowDirection::TOP, 180.f, -1.f},
                        {AnimationHelper::ArrowDirection::BOTTOM, 0.f, 1.f}};
  for (const auto& c : cases) {
    Scene scene;
    auto target = Engyn::Build("Tile")
                      .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                        r.SetSizeDelta({100.f, 60.f});
                      })
                      .Spawn();
    auto prefab = Engyn::Build("ArrowTemplate").Add<Engyn::RectTransform>().Spawn();
    // A scale other than one on the prefab, so the check below proves that the spawned arrow's
    // scale is reset and not inherited.
    prefab->GetTransform().SetLocalScale({3.f, 3.f, 3.f});
    auto& rect = dynamic_cast<Engyn::RectTransform&>(target->GetTransform());
    auto arrow = AnimationHelper::HighlightWithArrow(rect, *target, prefab,
                                                     AnimationHelper::ArrowDock::BOTTOM, c.direction);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->GetTransform().Parent(), &target->GetTransform());
    EXPECT_EQ(arrow->GetTransform().LocalScale(), Engyn::Vector3::one());
    // The tile is 60 high around its centre, so its bottom edge lies at -30.
    EXPECT_NEAR(arrow->GetTransform().LocalPosition().y, -30.f, 0.01f);
    // Taken without its sign, because 180 and -180 degrees are the same turn.
    EXPECT_NEAR(std::fabs(arrow->GetTransform().LocalEulerAngles().z), c.rotation, 0.01f);
    // Read before any frame runs, as the bob's rest height: 0.5 s takes the arrow out, the next
    // 0.5 s brings it back.
    const float home = arrow->GetTransform().Position().y;
    scene.Run(0.5);
    EXPECT_NEAR(arrow->GetTransform().Position().y - home, c.sign, 0.05f);
    scene.Run(0.5);
    EXPECT_NEAR(arrow->GetTransform().Position().y, home, 0.05f);
  }
}

TEST(AnimationHelper, ComputePositionByDock) {
  Scene scene;
  auto target = Engyn::Build("Tile")
                    .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                      r.SetSizeDelta({100.f, 60.f});
                    })
                    .Spawn();
  auto& rect = dynamic_cast<Engyn::RectTransform&>(target->GetTransform());
  // Half the height of 60 up or down from the centre; the width of 100 plays no part, so x stays
  // 0.
  EXPECT_EQ(AnimationHelper::ComputePosition(rect, AnimationHelper::ArrowDock::TOP),
            Engyn::Vector3(0.f, 30.f, 0.f));
  EXPECT_EQ(AnimationHelper::ComputePosition(rect, AnimationHelper::ArrowDock::MIDDLE),
            Engyn::Vector3(0.f, 0.f, 0.f));
  EXPECT_EQ(AnimationHelper::ComputePosition(rect, AnimationHelper::ArrowDock::BOTTOM),
            Engyn::Vector3(0.f, -30.f, 0.f));
}
