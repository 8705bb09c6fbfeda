// The helpers that act on scene components: the word shake, clip playback either way, a label's
// alpha, and the on-screen corners of a rectangle.
#include <gtest/gtest.h>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/QPRenderUtils.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;

struct UiHelpersTest : ScreenTest::ScreenFixture {};

TEST_F(UiHelpersTest, TheShakeGoesOutAcrossOutAndHomeInSixths) {
  // The direction picks the axis that moves; the word starts at 10 on x and 20 on y, so the two
  // cannot be confused.
  struct Case {
    WordData::WordDirection direction;
    bool alongX;
  };
  for (const Case& c :
       {Case{WordData::WordDirection::HORIZONTAL, true}, Case{WordData::WordDirection::VERTICAL, false}}) {
    SCOPED_TRACE(c.alongX ? "horizontal" : "vertical");
    auto word = Engyn::SceneObject::Create("Word");
    Engyn::Transform& t = word->GetTransform();
    t.SetPosition({10.f, 20.f, 0.f});
    UiEffects::PlayShake(t, c.direction, 0.5f, 0.6f);  // d = 0.1 s
    const float start = c.alongX ? 10.f : 20.f;
    // The legs last d, 2d, 2d and d, six in all, which makes d = 0.6 / 6. Horizontally x runs 10,
    // 10.5, 9.5, 10.5 and back to 10.
    const float expected[] = {start + 0.5f, start - 0.5f, start + 0.5f, start};  // at d, 3d, 5d, 6d
    // Each step ends exactly where a leg ends, so the positions are checked at the turning points.
    const double steps[] = {0.1, 0.2, 0.2, 0.1};
    for (int i = 0; i < 4; ++i) {
      host.Step(steps[i]);
      const Engyn::Vector3 p = t.Position();
      EXPECT_NEAR(c.alongX ? p.x : p.y, expected[i], 1e-3f) << "step " << i;
      EXPECT_FLOAT_EQ(c.alongX ? p.y : p.x, c.alongX ? 20.f : 10.f) << "the other axis stays";
    }
  }
}

TEST_F(UiHelpersTest, ClipsPlayFromEitherEnd) {
  auto object = Engyn::SceneObject::Create("Animated");
  auto animation = object->AddComponent<Engyn::LegacyAnimation>();
  Ref<Engyn::AnimationClip> clip = Engyn::ScriptableObject::Create<Engyn::AnimationClip>();
  clip->SetName("Pop");
  clip->length = 0.75f;
  animation->AddClip(clip, "Pop");
  // The helpers are given no clip name, so the component's own clip decides what they play.
  animation->SetClip(clip);

  UiEffects::PlayAnimationBackwards(animation);
  Engyn::AnimationState* state = animation->GetState("Pop");
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->enabled);
  // Playing backwards has to start at the clip's end, 0.75, because at speed -1 from time 0 there
  // would be nothing left to play.
  EXPECT_FLOAT_EQ(state->time, 0.75f);
  EXPECT_FLOAT_EQ(state->speed, -1.f);

  // The state is the one just played backwards, so both time and speed must be set again, not only
  // the speed.
  UiEffects::PlayAnimation(animation);
  EXPECT_FLOAT_EQ(state->time, 0.f);
  EXPECT_FLOAT_EQ(state->speed, 1.f);

  // Stopped first, so an enabled state afterwards could only come from the next call.
  animation->Stop();
  object->SetActive(false);
  UiEffects::PlayAnimation(animation);
  EXPECT_FALSE(state->enabled) << "nothing on an inactive object";
  // An empty reference must be accepted; the call only has to return.
  UiEffects::PlayAnimation(Ref<Engyn::LegacyAnimation>());
}

TEST_F(UiHelpersTest, CornersOnScreenAndCopiedSorting) {
  auto object = Engyn::SceneObject::Create("Rect");
  auto rect = object->AddComponent<Engyn::RectTransform>();
  rect->SetSizeDelta({200.f, 200.f});
  struct Case {
    Engyn::Vector3 centre;
    int corners;
  };
  // The corners lie 100 to each side of the centre. At x = 0 two of them are at -100 and off the
  // screen; around 1080, 1920 only the corner at 980, 1820 is on it. The centre 100, 100 puts
  // corners exactly at 0, and the edge counts as visible.
  const Case cases[] = {{{540.f, 960.f, 0.f}, 4},
                        {{0.f, 960.f, 0.f}, 2},
                        {{1080.f, 1920.f, 0.f}, 1},
                        {{-500.f, 960.f, 0.f}, 0},
                        {{100.f, 100.f, 0.f}, 4}};
  for (const auto& c : cases) {
    rect->SetPosition(c.centre);
    EXPECT_EQ(QPRenderUtils::CountCornersVisibleFrom(*rect, nullptr), c.corners)
        << c.centre.x << "," << c.centre.y;
    // One corner is enough to be visible, and all four are needed to be fully visible.
    EXPECT_EQ(QPRenderUtils::IsVisibleFrom(*rect, nullptr), c.corners > 0);
    EXPECT_EQ(QPRenderUtils::IsFullyVisibleFrom(*rect, nullptr), c.corners == 4);
  }

  auto from = Engyn::SceneObject::Create("From")->AddComponent<Engyn::Canvas>();
  from->GetSceneObject().SetLayer(5);
  from->SetSortingLayerID(3);
  auto toObject = Engyn::SceneObject::Create("To");
  auto child = Engyn::SceneObject::Create("Child");
  // Parented before the copy, because the layer is expected to reach the target's children too.
  child->GetTransform().SetParent(&toObject->GetTransform(), false);
  auto to = toObject->AddComponent<Engyn::Canvas>();
  QPRenderUtils::CopySortingLayers(*from, *to);
  EXPECT_EQ(toObject->Layer(), 5);
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_EQ(to->SortingLayerID(), 3);

  auto label = Engyn::SceneObject::Create("Label")->AddComponent<Engyn::TextLabel>();
  label->SetColor({0.2f, 0.4f, 0.6f, 1.f});
  UiEffects::SetAlpha(*label, 0.25f);
  EXPECT_EQ(label->GetColor(), (Engyn::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

}  // namespace
