/*
 * Loads a skeleton from the test resources and checks what a graphic reports about it: animation
 * lengths, the applied skin, completion of a track, and the lifetime of data shared between
 * graphics. The last test parses text directly, without a graphic, to show which input is refused
 * and which is tolerated.
 */
#include <gtest/gtest.h>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace SkeletonTests {

using namespace Engyn;

// The resource root is set in the constructor, before a test can load "Skel/Box" by its path below
// that root.
struct SkeletonGraphicTest : ::testing::Test {
  HeadlessHost host;
  SkeletonGraphicTest() {
    static TypeRegistry registry;
    static bool done = [] {
      RegisterUiTypes(registry);
      RegisterAnimTypes(registry);
      return true;
    }();
    (void)done;
    Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
  }
  // The asset and the initial skin are given before Initialize(true), so the graphic that comes
  // back already has its data and skin and needs no frame.
  Ref<SkeletonGraphic> Make(const std::string& skin) {
    auto o = SceneObject::Create("Box");
    o->AddComponent<RectTransform>();
    auto g = o->AddComponent<SkeletonGraphic>();
    g->SetSkeletonDataAsset("Skel/Box");
    g->SetInitialSkinName(skin);
    g->Initialize(true);
    return g;
  }
};

// Unknown names do not throw: a missing animation has length 0, and a missing skin leaves the skin
// name empty.
TEST_F(SkeletonGraphicTest, ReadsAnimationLengthsFromTheLastKeyAndTheSkins) {
  auto g = Make("Blue");
  ASSERT_TRUE(g->IsValid());
  EXPECT_FLOAT_EQ(g->AnimationDuration("idle"), 1.0f);
  EXPECT_FLOAT_EQ(g->AnimationDuration("open"), 0.75f);
  EXPECT_FLOAT_EQ(g->AnimationDuration("missing"), 0.f);
  EXPECT_EQ(g->Skin(), "Blue");
  EXPECT_EQ(g->Data()->Skins().size(), 3u);
  EXPECT_EQ(Make("Green")->Skin(), "") << "an unknown skin is not applied";
}

// "open" lasts 0.75 s. Four frames of 0.125 s stop short of that, eight pass it, and sixteen pass
// twice its length without a second completion, since the track does not loop.
TEST_F(SkeletonGraphicTest, AnOnceTrackCompletesOnceInScaledTime) {
  auto g = Make("Red");
  auto entry = g->SetAnimation(0, "open", false);
  ASSERT_TRUE(entry);
  int completions = 0;
  entry->Complete.Add([&] { ++completions; });
  host.StepFrames(4, 0.125);  // 0.5 s
  EXPECT_EQ(completions, 0);
  host.StepFrames(4, 0.125);  // 1.0 s
  EXPECT_EQ(completions, 1);
  host.StepFrames(8, 0.125);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(g->SetAnimation(0, "nope", false), nullptr);
}

// Both graphics point to one data object. Clearing the first invalidates that graphic alone; the
// data stays loaded until the second lets go as well.
TEST_F(SkeletonGraphicTest, TheDataIsSharedAndFreedWhenTheLastGraphicLetsItGo) {
  auto a = Make("Red");
  auto b = Make("Blue");
  EXPECT_EQ(a->Data(), b->Data());
  a->Clear();
  EXPECT_FALSE(a->IsValid());
  EXPECT_TRUE(b->IsValid());
  EXPECT_TRUE(SkeletonData::IsLoaded("Skel/Box"));
  b->Clear();
  EXPECT_FALSE(SkeletonData::IsLoaded("Skel/Box"));
}

TEST(SkeletonData, ParseRejectsWhatIsNotAnObjectAndReadsSkinObjects) {
  // Valid JSON of the wrong kind and broken JSON both end in ArgumentError, so a caller has one
  // exception to handle.
  EXPECT_THROW(SkeletonData::Parse("[1]", "x"), ArgumentError);
  EXPECT_THROW(SkeletonData::Parse("{", "x"), ArgumentError);
  auto d = SkeletonData::Parse(R"({"skins": {"default": {}, "Gold": {}}})", "x");
  EXPECT_TRUE(d->HasSkin("Gold"));
  EXPECT_TRUE(d->Animations().empty());

  // Outside files: deep nesting is cut off and out-of-range key times are skipped.
  std::string deep = R"({"animations": {"a": )";
  // A hundred thousand nested arrays would exhaust the stack of a parser that recurses without a
  // limit. Animation "b" comes after them, so finding it shows that reading went on past the cut.
  for (int i = 0; i < 100000; ++i) deep += "[";
  for (int i = 0; i < 100000; ++i) deep += "]";
  deep += R"(, "b": [{"time": 1e300}, {"time": 2}]}})";
  auto parsed = SkeletonData::Parse(deep, "deep");
  ASSERT_TRUE(parsed->FindAnimation("b"));
  // The key at 1e300 does not fit in a float; skipping it leaves the key at 2 to set the length.
  EXPECT_FLOAT_EQ(parsed->FindAnimation("b")->duration, 2.f);
}

}  // namespace SkeletonTests
