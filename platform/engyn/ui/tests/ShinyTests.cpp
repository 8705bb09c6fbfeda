// The sweeping band of light: where it lies for a factor and an angle, and how playing moves it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/ui/UIShiny.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

// Adds half the absolute cross product of each index triple, so winding does not matter.
// Overlapping triangles would count twice, and an incomplete last triple is skipped.
float Area(const std::vector<UIVertex>& v, const std::vector<uint32_t>& idx) {
  float area = 0.f;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

struct ShinyFixture : ::testing::Test {
  HeadlessHost host{HeadlessOptions{.screen = {1000, 1000}}};
  Ref<Canvas> canvas;
  Ref<UIShiny> shiny;
  void SetUp() override {
    RegisterTypes();
    canvas = MakeCanvas("Canvas");
    shiny = MakeRect("Shine", canvas->GetTransform(), {200, 100})->GetSceneObject().AddComponent<UIShiny>();
  }
};

TEST_F(ShinyFixture, TheBandLiesInsideItsRectangleAndIsGoneAtEitherEnd) {
  struct Case {
    float rotation, width, factor, area;  // area < 0: only inside and some
  };
  const Rect rect{-100, -50, 200, 100};
  // At half way an upright band covers its width's share of the rectangle: 0.25 of 200 x 100 is
  // 5000. At factor 0 or 1, or with width 0, nothing may remain. Slanted or partly entered bands
  // have no simple area, so they are only checked for being inside and not empty.
  for (const Case c :
       {Case{0, 0.25f, 0.f, 0}, Case{0, 0.25f, 1.f, 0}, Case{0, 0.25f, 0.5f, 0.25f * 200 * 100},
        Case{90, 0.5f, 0.5f, 0.5f * 200 * 100}, Case{90, 0.25f, 0.1f, -1}, Case{135, 0.25f, 0.5f, -1},
        Case{135, 0.25f, 0.02f, -1}, Case{0, 0.f, 0.5f, 0}}) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " factor " << c.factor);
    JsonUtility::FromJsonOverwrite(
        "{\"rotation\": " + std::to_string(c.rotation) + ", \"width\": " + std::to_string(c.width) + "}",
        *shiny);
    // The factor goes through its setter, after the JSON has set the angle and width for this
    // case.
    shiny->SetEffectFactor(c.factor);
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    shiny->BuildGeometry(rect, vertices, indices);
    for (const UIVertex& v : vertices) {
      EXPECT_GE(v.position.x, rect.x - 0.01f);
      EXPECT_LE(v.position.x, rect.x + rect.width + 0.01f);
      EXPECT_GE(v.position.y, rect.y - 0.01f);
      EXPECT_LE(v.position.y, rect.y + rect.height + 0.01f);
    }
    if (c.area >= 0)
      EXPECT_NEAR(Area(vertices, indices), c.area, 1.f);
    else
      EXPECT_GT(Area(vertices, indices), 0.f);
  }
}

TEST_F(ShinyFixture, PlayingSweepsOnceOrLoopsAfterItsDelayAndStopHoldsTheBand) {
  JsonUtility::FromJsonOverwrite(R"({"duration": 1.0, "loop": false})", *shiny);
  shiny->Play();
  float last = shiny->EffectFactor();
  // Five steps of 0.1 cover half of the one-second sweep, and the factor must rise strictly on
  // each.
  for (int i = 0; i < 5; ++i) {
    host.Step(0.1);
    EXPECT_GT(shiny->EffectFactor(), last);
    last = shiny->EffectFactor();
  }
  // Eight more steps make 1.3 seconds, past the end. Without looping, the band rests at 1 and
  // playing ends.
  host.StepFrames(8, 0.1);
  EXPECT_FLOAT_EQ(shiny->EffectFactor(), 1.f);
  EXPECT_FALSE(shiny->IsPlaying());

  JsonUtility::FromJsonOverwrite(R"({"duration": 1.0, "loop": true, "loopDelay": 0.5})", *shiny);
  shiny->Play();
  // At 1.2 seconds the sweep is over, and the delay lasts until 1.5.
  host.StepFrames(12, 0.1);  // past the sweep, still waiting
  EXPECT_FLOAT_EQ(shiny->EffectFactor(), 1.f);
  // At 1.7 seconds the second sweep has run for about 0.2, which puts the factor well below a
  // half.
  host.StepFrames(5, 0.1);
  EXPECT_LT(shiny->EffectFactor(), 0.5f);
  EXPECT_TRUE(shiny->IsPlaying());

  shiny->Stop();
  const float held = shiny->EffectFactor();
  host.StepFrames(3, 0.1);
  EXPECT_FLOAT_EQ(shiny->EffectFactor(), held);
}

TEST_F(ShinyFixture, ItDrawsOverItsImageAndNeverTakesAPress) {
  EXPECT_FALSE(shiny->RaycastTarget());
  // Stopped first, so that the step below does not move the factor set by hand.
  shiny->Stop();
  shiny->SetEffectFactor(0.5f);
  host.Step();
  EXPECT_GE(shiny->Depth(), 0);
  EXPECT_FALSE(shiny->MeshIndices().empty());
  // NaN becomes 0 instead of being stored, which would otherwise spread into every vertex position
  // computed from it.
  shiny->SetEffectFactor(std::nanf(""));
  EXPECT_EQ(shiny->EffectFactor(), 0.f);
}

}  // namespace
