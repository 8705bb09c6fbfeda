/*
 * Builds skeleton assets from atlas and skeleton text held in memory and plays them on graphics
 * and skeleton objects. The text goes through the atlas, which pairs its pages with the fixture's
 * textures, then into the asset, which scales the skeleton and supplies animation lengths. Later
 * tests set, queue and clear clips on track 0 and watch when entries complete, when they end, and
 * which one is current. Clip lengths are multiples of 0.25 s to suit the frames stepped there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/SkeletonAsset.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/SkeletonObject.hpp"
#include "platform/engyn/assets/AssetTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace SkeletonMixTests {

using namespace Engyn;

// Covers two ways to write a region: separate xy and size lines, and a single bounds line with x,
// y, width and height. The second page leaves out the optional page lines.
constexpr const char* kAtlas = R"(
squirrel.png
size: 256,128
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 2, 2
  size: 100, 80
  orig: 100, 80
  offset: 0, 0
  index: -1
tail
  bounds: 104,2,60,90

squirrel2.png
size: 64,64
acorn
  xy: 0, 0
  size: 32, 32
)";

// An animation lasts until its latest key: idle 1 s, jump 0.5 s and land 0.25 s, the last from a
// single key. The mixing and queueing tests below rely on these lengths.
constexpr const char* kSkeleton = R"({
  "skeleton": {"width": 200, "height": 160},
  "bones": [{"name": "root"}, {"name": "tail", "parent": "root", "x": 40, "y": 12}],
  "animations": {
    "idle": {"bones": {"tail": {"rotate": [{"time": 0}, {"time": 1.0}]}}},
    "jump": {"bones": {"root": {"translate": [{"time": 0}, {"time": 0.5}]}}},
    "land": {"bones": {"root": {"translate": [{"time": 0.25}]}}}
  }
})";

struct SkeletonMixTest : ::testing::Test {
  HeadlessHost host;
  // One texture name lacks the file extension that the atlas uses and the other has it, so both
  // forms of matching are exercised. The order follows the atlas pages, and the test compares by
  // index.
  std::vector<Ref<Texture2D>> pages{Texture2D::Create(256, 128, "squirrel"),
                                    Texture2D::Create(64, 64, "squirrel2.png")};
  SkeletonMixTest() {
    static TypeRegistry registry;
    // Runs once for the whole program; later fixtures reuse the static registry instead of
    // registering the types again.
    static bool done = [] {
      RegisterAssetTypes(registry);
      RegisterUiTypes(registry);
      RegisterAnimTypes(registry);
      return true;
    }();
    (void)done;
  }
  Ref<SkeletonAsset> Asset(float scale = 0.5f) {
    Ref<Material> m = ScriptableObject::Create<Material>();
    m->SetShader("skeleton");
    return SkeletonAsset::FromText(kSkeleton, SkeletonAtlas::FromText(kAtlas, pages, m, "squirrel.atlas"),
                                   scale, "squirrel.json");
  }
  // Initialised but with no clip set, so a test starts from an empty track.
  Ref<SkeletonGraphic> Graphic() {
    Ref<SceneObject> o = SceneObject::Create("Squirrel");
    o->AddComponent<RectTransform>();
    Ref<SkeletonGraphic> g = o->AddComponent<SkeletonGraphic>();
    g->SetSkeletonAsset(Asset());
    g->Initialize(false);
    return g;
  }
};

TEST_F(SkeletonMixTest, RuntimeDataFindsItsAnimationsAtAScaleAndCopiesTheMaterialPerPage) {
  Ref<SkeletonAsset> a = Asset();
  ASSERT_TRUE(a->IsValid());
  const SkeletonAtlas& atlas = *a->Atlas();
  ASSERT_EQ(atlas.Pages().size(), 2u);
  EXPECT_EQ(atlas.Pages()[0].width, 256);
  EXPECT_EQ(atlas.Pages()[0].texture.Get(), pages[0].Get()) << "matched without the extension";
  EXPECT_EQ(atlas.Pages()[1].texture.Get(), pages[1].Get());
  ASSERT_TRUE(atlas.Pages()[0].material && atlas.Pages()[1].material);
  // Both pages were given the same material, but each needs its own texture, so they must not
  // share one object.
  EXPECT_NE(atlas.Pages()[0].material.Get(), atlas.Pages()[1].material.Get());
  EXPECT_EQ(atlas.Pages()[1].material->Shader(), "skeleton");
  const SkeletonAtlas::Region* tail = atlas.FindRegion("tail");
  ASSERT_TRUE(tail);
  EXPECT_EQ((std::vector<int>{tail->page, tail->x, tail->y, tail->width, tail->height}),
            (std::vector<int>{0, 104, 2, 60, 90}));
  EXPECT_EQ(atlas.FindRegion("acorn")->page, 1);
  EXPECT_FLOAT_EQ(a->Data()->FindAnimation("idle")->duration, 1.f);
  EXPECT_FLOAT_EQ(a->Data()->FindAnimation("jump")->duration, 0.5f);
  // The width of 200 in the text times the scale of 0.5.
  EXPECT_FLOAT_EQ(a->Data()->Width(), 100.f);

  Ref<SkeletonObject> s = SkeletonObject::Create(a);
  ASSERT_TRUE(s->IsValid());
  EXPECT_EQ(s->GetSceneObject().Name(), "squirrel.json");
  EXPECT_FALSE(s->Current(0)) << "in its setup pose";
  ASSERT_TRUE(s->SetAnimation(0, "jump", false));
  // The fixture sets no frame length, so 31 frames of the host's default have to carry the clip
  // past its 0.5 s.
  host.StepFrames(31);
  EXPECT_TRUE(s->Current(0)->completed);
  EXPECT_EQ(host.Log().Count(LogType::Error), 0u);
}

// Three cases fail in the atlas and the fourth in the skeleton text. An asset built on a failed
// atlas must not add an error of its own, which is why the count is exactly one.
TEST_F(SkeletonMixTest, BadTextsAndMissingPagesLeaveTheAssetInvalidWithOneError) {
  struct Case {
    const char* atlas;
    const char* skeleton;
    const char* error;
  };
  const Case cases[] = {
      {"nothing.png\nsize: 10,10\n", kSkeleton, "page \"nothing.png\" is not among the given textures"},
      {"squirrel.png\nsize: ten,10\n", kSkeleton, "Atlas squirrel.atlas does not parse: a bad page size"},
      {"", kSkeleton, "Atlas squirrel.atlas does not parse: no pages"},
      {kAtlas, "{not json", "Not a skeleton file: squirrel.json"},
  };
  for (const Case& c : cases) {
    // The log is cleared so that the count covers this case alone.
    host.Log().Clear();
    Ref<SkeletonAsset> a = SkeletonAsset::FromText(
        c.skeleton, SkeletonAtlas::FromText(c.atlas, pages, nullptr, "squirrel.atlas"), 0.5f,
        "squirrel.json");
    EXPECT_FALSE(a->IsValid()) << c.error;
    EXPECT_EQ(host.Log().Count(LogType::Error), 1u) << c.error;
    EXPECT_TRUE(host.Log().Contains(LogType::Error, c.error)) << c.error;
    Ref<SceneObject> o = SceneObject::Create("g");
    o->AddComponent<RectTransform>();
    Ref<SkeletonGraphic> g = o->AddComponent<SkeletonGraphic>();
    // An invalid asset can still be given to a graphic: the graphic stays invalid, and asking it
    // for a clip returns null.
    g->SetSkeletonAsset(a);
    g->Initialize(true);
    EXPECT_FALSE(g->IsValid());
    EXPECT_EQ(g->SetAnimation(0, "idle", true), nullptr);
    host.StepFrames(2);  // a frame draws the placeholder, nothing throws
  }
}

TEST_F(SkeletonMixTest, ALoopCompletesAtEachEndAndANewClipMixesOutTheOld) {
  Ref<SkeletonGraphic> g = Graphic();
  std::shared_ptr<TrackEntry> idle = g->SetAnimation(0, "idle", true);
  int completes = 0, idleEnded = 0;
  idle->Complete += [&] { ++completes; };
  idle->Ended += [&] { ++idleEnded; };
  // Three seconds of a 1 s loop give three completions.
  host.StepFrames(12, 0.25);
  EXPECT_EQ(completes, 3);
  std::shared_ptr<TrackEntry> jump = g->SetAnimation(0, "jump", false);
  // Set after SetAnimation returns but before the next frame, which is early enough for the mix to
  // use it. With 0.5 s and frames of 0.25 s the old entry ends in the second frame.
  jump->mixDuration = 0.5f;
  EXPECT_EQ(g->Current(0), jump) << "the new entry at once";
  host.StepFrames(1, 0.25);
  EXPECT_EQ(idleEnded, 0) << "still mixing out";
  host.StepFrames(1, 0.25);
  EXPECT_EQ(idleEnded, 1);
  EXPECT_EQ(completes, 3);
  int jumpEnded = 0;
  jump->Ended += [&] { ++jumpEnded; };
  // The track has no current entry straight away, but the clip still fades for 0.25 s, so its end
  // is reported one frame later.
  g->ClearTrack(0, 0.25f);
  EXPECT_FALSE(g->Current(0));
  host.StepFrames(1, 0.25);
  EXPECT_EQ(jumpEnded, 1);
}

TEST_F(SkeletonMixTest, QueuedClipsFollowLessTheMixAndAMissingOneIsSkipped) {
  Ref<SkeletonGraphic> g = Graphic();
  std::shared_ptr<TrackEntry> jump = g->SetAnimation(0, "jump", false);
  std::shared_ptr<TrackEntry> land = g->QueueAnimation(0, "land", false, 0.f);
  ASSERT_TRUE(land);
  // A queued clip starts early by its own mix. With none, land waits for the whole 0.5 s of jump,
  // so jump has completed when it takes over.
  land->mixDuration = 0.f;
  EXPECT_EQ(g->QueueAnimation(0, "fly", false, 0.f), nullptr);
  EXPECT_EQ(host.Log().Count(LogType::Error), 1u);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Animation not found: fly"));
  // Queued after the missing clip, it must follow land as if "fly" had never been asked for.
  std::shared_ptr<TrackEntry> idle = g->QueueAnimation(0, "idle", true, 0.f);
  host.StepFrames(1, 0.25);
  EXPECT_EQ(g->Current(0), jump);
  host.StepFrames(1, 0.25);  // 0.5: the jump completes and the landing starts
  EXPECT_EQ(g->Current(0), land);
  EXPECT_TRUE(jump->completed);
  // 0.25 less 0.2 leaves 0.05 s, so idle takes over within this one frame.
  host.StepFrames(1, 0.25);  // the landing (0.25 s) less the idle's mix (0.2 s)
  EXPECT_EQ(g->Current(0), idle);
  EXPECT_TRUE(idle->loop);

  // A negative or NaN mix counts as none.
  std::shared_ptr<TrackEntry> again = g->SetAnimation(0, "jump", false);
  again->mixDuration = -1.f;
  int idleEnded = 0;
  idle->Ended += [&] { ++idleEnded; };
  // With no mix the old entry ends in the very next frame instead of fading over several.
  host.StepFrames(1, 0.25);
  EXPECT_EQ(idleEnded, 1);
}

}  // namespace SkeletonMixTests
