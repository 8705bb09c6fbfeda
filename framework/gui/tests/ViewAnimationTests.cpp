#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/gui/AnchoredPositionAnimation.hpp"
#include "framework/gui/CombinedAnimation.hpp"
#include "framework/gui/EngynLegacyAnimation.hpp"
#include "framework/gui/EngynTimelineAnimation.hpp"
#include "framework/gui/FadeAnimation.hpp"
#include "framework/gui/Loader.hpp"
#include "framework/gui/RotateForEverAnimation.hpp"
#include "framework/gui/ScaleAnimation.hpp"
#include "framework/gui/SlideAnimation.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace Lanternfold::GUIControl::Tests {

namespace {

using Engyn::Vector2;
using Engyn::Vector3;

Engyn::Ref<Engyn::RectTransform> MakeRect(Vector2 size, Vector3 position) {
  auto o = Engyn::SceneObject::Create("Animated");
  auto rt = o->AddComponent<Engyn::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetLocalPosition(position);
  return rt;
}

// Steps the routine once per frame (the first step now) and counts the frames until it ends.
int FramesToEnd(GuiFixture& f, Engyn::Routine routine, int limit = 200) {
  int frames = 0;
  while (routine.MoveNext()) {
    if (++frames > limit) return -1;
    f.host.Step();
  }
  return frames;
}

}  // namespace

TEST(ViewAnimationTest, SlidePositionsForEveryKind) {
  GuiFixture f;
  struct Case {
    SlideAnimation::PosType type;
    Vector3 expect;
  };
  // Size delta (100, 50) without stretch: the rectangle is as large, so an offset is twice it.
  const Case cases[] = {
      {SlideAnimation::PosType::Left, {-200, 7, 0}}, {SlideAnimation::PosType::Right, {200, 7, 0}},
      {SlideAnimation::PosType::Top, {3, 100, 0}},   {SlideAnimation::PosType::Down, {3, -100, 0}},
      {SlideAnimation::PosType::Center, {3, 7, 0}},
  };
  for (const Case& k : cases) {
    auto rt = MakeRect({100, 50}, {3, 7, 0});
    const Vector3 p = SlideAnimation::PositionOf(k.type, *rt);
    EXPECT_FLOAT_EQ(p.x, k.expect.x) << static_cast<int>(k.type);
    EXPECT_FLOAT_EQ(p.y, k.expect.y) << static_cast<int>(k.type);
  }
}

TEST(ViewAnimationTest, ASlideFromTheLeftStartsOffAndTweensBack) {
  GuiFixture f;
  auto rt = MakeRect({100, 50}, {3, 7, 0});
  SlideAnimation slide(0.25f, SlideAnimation::PosType::Left, SlideAnimation::PosType::Center,
                       Utils::EaseType::Linear);
  slide.Load(rt->GetSceneObject());
  EXPECT_EQ(FramesToEnd(f, slide.Animate()), 1);  // ends after one frame; the tween runs on
  EXPECT_GT(rt->LocalPosition().x, -200.f);
  EXPECT_LT(rt->LocalPosition().x, 3.f);
  EXPECT_FLOAT_EQ(rt->LocalPosition().y, 7.f);
  f.host.StepFrames(30);
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 3.f);
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 7.f);
}

TEST(ViewAnimationTest, AnchoredPositionTweensLinearlyByDefaultAndACurveWins) {
  GuiFixture f;
  auto rt = MakeRect({10, 10}, {0, 0, 0});
  AnchoredPositionAnimation linear(1.f, {120, 0}, Utils::EaseType::Linear);
  linear.Load(rt->GetSceneObject());
  FramesToEnd(f, linear.Animate());
  f.host.StepFrames(29);  // half a second of the tween
  EXPECT_NEAR(rt->AnchoredPosition().x, 60.f, 2.5f);

  auto other = MakeRect({10, 10}, {0, 0, 0});
  // A curve that stays at 0 until the very end.
  Engyn::AnimationCurve late(std::vector<Engyn::Keyframe>{{0, 0, 0, 0}, {0.99f, 0, 0, 0}, {1, 1, 0, 0}});
  AnchoredPositionAnimation curved(1.f, {120, 0}, Utils::EaseType::OutQuad, late);
  curved.Load(other->GetSceneObject());
  FramesToEnd(f, curved.Animate());
  f.host.StepFrames(29);
  EXPECT_NEAR(other->AnchoredPosition().x, 0.f, 0.5f);
}

TEST(ViewAnimationTest, FadeKeepsAlphaInsideItsRangeWhateverTheFrameTime) {
  struct Case {
    float duration;
    double dt;
    float timeScale;
    int frames;  // until the routine ends
  };
  const Case cases[] = {
      {0.2f, 1.0 / 60.0, 1.f, 14},  // the first step runs before any frame, with no time
      {0.2f, 0.25, 1.f, 2},
      {0.f, 1.0 / 60.0, 1.f, 1},
      {-1.f, 1.0 / 60.0, 1.f, 1},
      {0.f, 0.0, 1.f, 1},
      {std::numeric_limits<float>::quiet_NaN(), 1.0 / 60.0, 1.f, 1},
      // No time passes at a time scale of 0, so a fade of some length never ends.
      {0.2f, 1.0 / 60.0, 0.f, -1},
      {0.f, 1.0 / 60.0, 0.f, 1},
  };
  for (const Case& k : cases) {
    GuiFixture f;
    Engyn::Time::SetTimeScale(k.timeScale);
    auto o = Engyn::SceneObject::Create("Faded");
    auto group = o->AddComponent<Engyn::CanvasGroup>();
    FadeAnimation fade(k.duration, 1.f, 0.f);
    fade.Load(*o);
    Engyn::Routine r = fade.Animate();
    int frames = 0;
    bool inRange = true;
    while (r.MoveNext()) {
      inRange &= group->Alpha() >= 0.f && group->Alpha() <= 1.f && !std::isnan(group->Alpha());
      if (++frames > 100) {
        frames = -1;
        break;
      }
      f.host.Step(k.dt);
    }
    EXPECT_TRUE(inRange) << k.duration << " " << k.dt;
    EXPECT_EQ(frames, k.frames) << k.duration << " " << k.dt;
    if (k.frames > 0) {
      EXPECT_FLOAT_EQ(group->Alpha(), 0.f) << k.duration << " " << k.dt;
    }
    Engyn::Time::SetTimeScale(1.f);
  }
}

TEST(ViewAnimationTest, ACombinedFadeAndScaleEndsOneFrameAfterTheFade) {
  GuiFixture f;
  auto rt = MakeRect({10, 10}, {0, 0, 0});
  auto group = rt->GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  auto fade = std::make_shared<FadeAnimation>(0.2f, 0.f, 1.f);
  EXPECT_EQ(FramesToEnd(f, fade->Animate()), 0);  // not loaded: nothing to fade
  fade->Load(rt->GetSceneObject());
  f.host.Step();  // so that every first step below sees a frame's time
  const int fadeFrames = FramesToEnd(f, fade->Animate());
  CombinedAnimation combined(
      {std::make_shared<ScaleAnimation>(1.f, Vector3{0, 0, 0}, Vector3{1, 1, 1}, Utils::EaseType::Linear),
       nullptr, std::make_shared<FadeAnimation>(0.2f, 0.f, 1.f)});
  combined.Load(rt->GetSceneObject());
  EXPECT_EQ(FramesToEnd(f, combined.Animate()), fadeFrames + 1);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
  EXPECT_LT(rt->LocalScale().x, 1.f);  // the scale tween runs on
}

TEST(ViewAnimationTest, TheRotationNeverEnds) {
  GuiFixture f;
  auto rt = MakeRect({10, 10}, {0, 0, 0});
  rt->SetLocalEulerAngles({0, 0, 45});
  RotateForEverAnimation spin({0, 0, 90}, false);
  spin.Load(rt->GetSceneObject());
  Engyn::Routine r = spin.Animate();
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(r.MoveNext());
    f.host.Step(1.0 / 30.0);
  }
  // From identity, 90 degrees a second for 29 frames of 1/30 s (the first step has no time).
  EXPECT_NEAR(rt->LocalEulerAngles().z, 90.f * 29.f / 30.f, 0.1f);
}

TEST(ViewAnimationTest, LegacyAndTimelineKinds) {
  GuiFixture f;
  auto o = Engyn::SceneObject::Create("Animated");
  auto legacy = o->AddComponent<Engyn::LegacyAnimation>();
  auto clip = Engyn::ScriptableObject::Create<Engyn::AnimationClip>();
  clip->length = 0.5f;
  legacy->AddClip(clip, "pop");

  EngynLegacyAnimation unnamed(nullptr, "", 1.f);
  unnamed.Load(*o);
  EXPECT_EQ(FramesToEnd(f, unnamed.Animate()), 0);

  EngynLegacyAnimation pop(nullptr, "pop", 1.f);
  pop.Load(*o);
  const int frames = FramesToEnd(f, pop.Animate());
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 32);
  EXPECT_FALSE(legacy->IsPlaying("pop"));

  EngynTimelineAnimation none(nullptr);
  EXPECT_EQ(FramesToEnd(f, none.Animate()), 0);
}

TEST(ViewAnimationTest, LoadingWithoutTheNeededComponentFails) {
  GuiFixture f;
  auto o = Engyn::SceneObject::Create("Bare");
  struct Case {
    std::shared_ptr<UIViewAnimation> animation;
    const char* text;
  };
  const Case cases[] = {
      {std::make_shared<FadeAnimation>(1.f, 0.f, 1.f),
       "Missing CanvasGroup component in UIViewAnimation Load"},
      {std::make_shared<EngynLegacyAnimation>(nullptr, "x", 1.f),
       "Missing Animation component in UIViewAnimation Load"},
      {std::make_shared<EngynTimelineAnimation>(nullptr),
       "Missing TimeLine director component in UIViewAnimation Load"},
  };
  for (const Case& k : cases) {
    try {
      k.animation->Load(*o);
      ADD_FAILURE() << "no error for " << k.text;
    } catch (const Engyn::MissingComponentError& e) {
      EXPECT_STREQ(e.what(), k.text);
    }
  }
  auto empty = Engyn::Resources::Load<CombinedAnimationFactory>("Animations/CombinedEmpty");
  ASSERT_TRUE(empty);
  try {
    empty->Create();
    ADD_FAILURE() << "no error for an empty combination";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Combined UIViewAnimation needs some simple animations to work properly");
  }
}

TEST(ViewAnimationTest, FactoriesReadFromAssetsWithTheirDefaults) {
  GuiFixture f;
  auto fade = Engyn::Resources::Load<FadeAnimationFactory>("Animations/FadeDefaults");
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->Duration, 0.f);
  EXPECT_EQ(fade->InitialAlpha, 0.f);
  EXPECT_EQ(fade->FinalAlpha, 0.f);
  auto set = Engyn::Resources::Load<FadeAnimationFactory>("Animations/Fade");
  EXPECT_EQ(set->Duration, 0.5f);
  EXPECT_EQ(set->InitialAlpha, 0.25f);
  EXPECT_EQ(set->FinalAlpha, 0.75f);

  auto scale = Engyn::Resources::Load<ScaleAnimationFactory>("Animations/ScaleDefaults");
  EXPECT_EQ(scale->Duration, 0.f);
  EXPECT_EQ(scale->InitialScale.x, 0.f);
  EXPECT_EQ(scale->FinalScale.z, 1.f);
  EXPECT_EQ(scale->EaseType, Utils::EaseType::Linear);
  EXPECT_EQ(scale->EaseCurve.length(), 0);

  auto slideDefaults = Engyn::Resources::Load<SlideAnimationFactory>("Animations/SlideDefaults");
  EXPECT_EQ(slideDefaults->FromPos, SlideAnimation::PosType::Center);
  EXPECT_EQ(slideDefaults->ToPos, SlideAnimation::PosType::Center);
  auto slide = Engyn::Resources::Load<SlideAnimationFactory>("Animations/Slide");
  EXPECT_EQ(slide->Duration, 0.3f);
  EXPECT_EQ(slide->FromPos, SlideAnimation::PosType::Left);
  EXPECT_EQ(slide->ToPos, SlideAnimation::PosType::Top);
  EXPECT_EQ(slide->EaseType, Utils::EaseType::OutQuad);
  EXPECT_EQ(slide->EaseCurve.length(), 2);

  auto anchored = Engyn::Resources::Load<AnchoredPositionAnimationFactory>("Animations/AnchoredDefaults");
  EXPECT_EQ(anchored->Duration, 0.f);
  EXPECT_EQ(anchored->FinalPosition.x, 0.f);
  EXPECT_EQ(anchored->EaseType, Utils::EaseType::Linear);

  auto rotate = Engyn::Resources::Load<RotateForEverAnimationFactory>("Animations/RotateDefaults");
  EXPECT_EQ(rotate->_eulerRotation.z, 0.f);
  EXPECT_FALSE(rotate->_keepOriginalRotation);
  auto rotateSet = Engyn::Resources::Load<RotateForEverAnimationFactory>("Animations/Rotate");
  EXPECT_EQ(rotateSet->_eulerRotation.z, 90.f);
  EXPECT_TRUE(rotateSet->_keepOriginalRotation);

  auto legacy = Engyn::Resources::Load<EngynLegacyAnimationFactory>("Animations/LegacyDefaults");
  EXPECT_TRUE(legacy->Animation.IsPlainNull());
  EXPECT_EQ(legacy->AnimName, "");
  EXPECT_EQ(legacy->AmimSpeed, 0.f);
  auto timeline = Engyn::Resources::Load<EngynTimelineAnimationFactory>("Animations/TimelineDefaults");
  EXPECT_TRUE(timeline->Director.IsPlainNull());

  auto combined = Engyn::Resources::Load<CombinedAnimationFactory>("Animations/Combined");
  ASSERT_EQ(combined->Animations.size(), 2u);
  EXPECT_EQ(combined->Animations[0], set);
  auto made = combined->Create();
  EXPECT_NE(dynamic_cast<CombinedAnimation*>(made.get()), nullptr);
  EXPECT_NE(dynamic_cast<FadeAnimation*>(set->Create().get()), nullptr);
}

TEST(ViewAnimationTest, TheLoaderResumesWhereItStoppedAndNeedsAFactory) {
  GuiFixture f;
  auto idle = Engyn::SceneObject::Create("Idle")->AddComponent<Loader>();
  EXPECT_EQ(idle->Animation(), nullptr);
  EXPECT_FALSE(idle->Coroutine());

  auto o = Engyn::SceneObject::Create("Spinner");
  o->SetActive(false);
  auto loader = o->AddComponent<Loader>();
  loader->SetAnimationFactory(Engyn::Resources::Load<RotateForEverAnimationFactory>("Animations/Rotate"));
  o->SetActive(true);
  ASSERT_NE(loader->Animation(), nullptr);
  const Engyn::Routine first = loader->Coroutine();
  f.host.StepFrames(10, 0.1);  // 90 degrees a second; the first step ran with no time
  const float turned = o->GetTransform().LocalEulerAngles().z;
  EXPECT_NEAR(turned, 90.f, 0.5f);
  loader->SetEnabled(false);
  f.host.StepFrames(10, 0.1);
  EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, turned, 0.01f);
  loader->SetEnabled(true);  // resumes: one more step of the last frame's time
  EXPECT_EQ(loader->Coroutine(), first);
  f.host.StepFrames(5, 0.1);
  EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, turned + 9.f * 6.f, 0.5f);
}

}  // namespace Lanternfold::GUIControl::Tests
