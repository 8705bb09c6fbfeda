/*
 * Checks the weighted pick, shuffle, search, canvas width, sprite texture and coordinate helpers
 * of Fernhaven::Utils. The helpers that use chance draw from the engine's global random state, so
 * the fixture seeds it before each of its tests and can compare states to see whether a draw took
 * place. Frequencies are checked against wide bounds, and the remaining helpers against exact or
 * nearly exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/ui/FernhavenUtils.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Fernhaven::Utils;

// The fixed seed makes the frequency checks repeatable: a count that lies within its bounds once
// does so on each run.
struct Rescue : ::testing::Test {
  Engyn::HeadlessHost host;
  void SetUp() override { Engyn::Random::InitState(7); }
  // Compares whole generator states, so a draw is noticed even when its value did not affect the
  // result.
  static bool Drew(const Engyn::Random::State& before) { return Engyn::Random::GetState() != before; }
};

TEST_F(Rescue, WeightedPicksFollowTheWeightsAndSkipTheLastDraw) {
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::GetRandomWeightedIndex({0, 0, 5}), 2);

  struct Case {
    std::vector<int> weights;
    int index;
  };
  // One weight and no weights both give index 0 without a draw. A caller with an empty list
  // therefore gets an index that points at nothing and has to check the size itself.
  for (const Case& c : std::vector<Case>{{{4}, 0}, {{}, 0}}) {
    const auto before = Engyn::Random::GetState();
    EXPECT_EQ(Utils::GetRandomWeightedIndex(c.weights), c.index);
    EXPECT_FALSE(Drew(before)) << c.weights.size();
  }

  int counts[2] = {0, 0};
  for (int i = 0; i < 2000; ++i) ++counts[Utils::GetRandomWeightedIndex({1, 1})];
  EXPECT_GT(counts[0], 850);
  EXPECT_GT(counts[1], 850);

  int picks[3] = {0, 0, 0};
  // The weights add up to 3, so index 0 is expected in a third of 3000 picks, and a zero weight
  // between two others is never picked.
  for (int i = 0; i < 3000; ++i) ++picks[Utils::GetRandomWeightedIndex({1, 0, 2})];
  EXPECT_EQ(picks[1], 0);
  EXPECT_NEAR(picks[0], 1000, 150);
}

TEST_F(Rescue, ShufflingKeepsTheItemsAndOneItemDrawsNothing) {
  std::vector<int> one = {9};
  const auto before = Engyn::Random::GetState();
  Utils::FHShuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_FALSE(Drew(before));

  // An even shuffle of two items swaps them in about half the runs; one that always or never
  // swapped would give 1000 or 0.
  int swapped = 0;
  for (int i = 0; i < 1000; ++i) {
    std::vector<int> two = {1, 2};
    Utils::FHShuffle(two);
    if (two[0] == 2) ++swapped;
  }
  EXPECT_NEAR(swapped, 500, 100);

  std::vector<std::string> many = {"a", "b", "c", "d", "e"};
  Utils::FHShuffle(many);
  std::vector<std::string> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(Rescue, TheSameSeedGivesTheSameOrder) {
  std::vector<int> a = {1, 2, 3, 4, 5, 6}, b = a;
  Engyn::Random::InitState(11);
  Utils::FHShuffle(a);
  // Seeding again is needed because the first shuffle has moved the global state on.
  Engyn::Random::InitState(11);
  Utils::FHShuffle(b);
  EXPECT_EQ(a, b);
}

TEST(RescueUtils, GetIndexGivesTheFirstMatchOrMinusOne) {
  const std::vector<std::string> list = {"x", "y", "x"};
  EXPECT_EQ(Utils::GetIndex(list, std::string("x")), 0);
  EXPECT_EQ(Utils::GetIndex(list, std::string("y")), 1);
  EXPECT_EQ(Utils::GetIndex(list, std::string("z")), -1);
  EXPECT_EQ(Utils::GetIndex(std::vector<int>{}, 3), -1);
}

TEST_F(Rescue, CanvasWidthFollowsTheScreenShape) {
  struct Case {
    int width, height;
    float canvasWidth;
  };
  // Both widths equal 2436 * width / height: 2436 * 1080 / 1920 = 1370.25, and 1125 x 2436 gives
  // 1125.
  for (const Case& c : std::vector<Case>{{1080, 1920, 1370.25f}, {1125, 2436, 1125.f}}) {
    Engyn::Screen::SetResolution(c.width, c.height);
    EXPECT_FLOAT_EQ(Utils::GetCanvasWidth(), c.canvasWidth) << c.width << " x " << c.height;
  }
  // The resolution is static and outlives the fixture, so it is put back for the tests that
  // follow.
  Engyn::Screen::SetResolution(Engyn::Screen::DefaultWidth, Engyn::Screen::DefaultHeight);
}

TEST_F(Rescue, TextureFromSpriteSharesAFullWidthTextureAndCopiesARectangle) {
  Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::Create(8, 6, "sheet");
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      texture->SetPixel32(x, y, Engyn::Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255));
  texture->Apply();

  // Only the width decides: this sprite leaves out the top and bottom rows, yet the helper returns
  // the whole sheet, six rows high and not four. Writing to that result would change the sheet
  // itself.
  auto fullWidth = Engyn::Sprite::Create(texture, Engyn::Rect(0, 1, 8, 4), {0.5f, 0.5f});
  EXPECT_EQ(Utils::TextureFromSprite(fullWidth).Get(), texture.Get());

  auto part = Engyn::Sprite::Create(texture, Engyn::Rect(2, 1, 3, 4), {0.5f, 0.5f});
  Engyn::Ref<Engyn::Texture2D> copy = Utils::TextureFromSprite(part);
  ASSERT_NE(copy.Get(), texture.Get());
  ASSERT_EQ(copy->Width(), 3);
  ASSERT_EQ(copy->Height(), 4);
  // The copy starts at the rectangle's corner, so its pixel (0, 0) is the sheet's (2, 1).
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(copy->GetPixel32(x, y), texture->GetPixel32(2 + x, 1 + y)) << x << "," << y;
}

TEST_F(Rescue, WorldToUISpaceOnAnOverlayCanvasKeepsThePoint) {
  auto canvasObject = Engyn::Build("Canvas").Add<Engyn::RectTransform>().Add<Engyn::Canvas>().Spawn();
  const Engyn::Vector3 point = Utils::WorldToUISpace(*canvasObject->GetComponent<Engyn::Canvas>(), nullptr,
                                                     Engyn::Vector3(30.f, 40.f, 0.f));
  EXPECT_NEAR(point.x, 30.f, 1e-3f);
  EXPECT_NEAR(point.y, 40.f, 1e-3f);
}

}  // namespace
