// Flights in the air allocate nothing per frame once they are spawned. The game's side is
// measured: the flights fly under a plain object, so the engine's canvas pass, which rebuilds
// what moved on a canvas, is not counted.
#include <gtest/gtest.h>

#include <vector>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/TravelingCoin.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace BoardScreensTest;

TEST_F(Fixture, FlightsAllocateNothingPerFrameAfterSpawning) {
  auto air = Engyn::SceneObject::Create("Air");
  air->AddComponent<Engyn::RectTransform>();
  auto icon = Rect("Icon", {64, 64}, {100, 100, 0});
  std::vector<Ref<TravelingCoin>> coins;
  for (int i = 0; i < 20; ++i) {
    auto coin = Spawn<TravelingCoin>("Board/TravelingCoin", &air->GetTransform());
    coin->GetTransform().SetPosition({100.f + i * 10.f, 100, 0});
    coin->Setup(icon);
    coin->TravelController().SetTravelTime(1.5f);
    coin->TravelTo({900, 1700, 0}, true);
    coins.push_back(coin);
  }
  host.StepFrames(12);  // every flight past its appear phase and under way
  const uint64_t before = Engyn::Testing::AllocationCount();
  host.StepFrames(30);
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
  for (const auto& coin : coins) EXPECT_TRUE(coin && coin->Travelling());
}

}  // namespace
