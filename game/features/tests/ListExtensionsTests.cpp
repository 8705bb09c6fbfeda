/*
 * Checks that shuffling is repeatable for a seed, keeps the items, spreads them over all places,
 * and draws its seed from a replaceable source when none is given. That source is shared state, so
 * ScopedSource installs one and restores the previous one at the end of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "game/features/ListExtensions.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

std::vector<int> Numbers(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  // Ascending from 0, so sorting a shuffled copy must give Numbers(n) back; a lost or doubled item
  // would show.
  std::iota(v.begin(), v.end(), 0);
  return v;
}

struct ScopedSource {
  // SetSeedSource returns the source it displaces, which the destructor hands back.
  explicit ScopedSource(ListExtensions::SeedSource s)
      : previous(ListExtensions::SetSeedSource(std::move(s))) {}
  ~ScopedSource() { ListExtensions::SetSeedSource(std::move(previous)); }
  ListExtensions::SeedSource previous;
};

}  // namespace

TEST(ListExtensionsShuffle, ASeedGivesTheSameOrderEveryTimeAndKeepsTheItems) {
  auto a = Numbers(50), b = Numbers(50), c = Numbers(50);
  ListExtensions::Shuffle(a, 7);
  ListExtensions::Shuffle(b, 7);
  ListExtensions::Shuffle(c, 8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, Numbers(50));
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, Numbers(50));
}

TEST(ListExtensionsShuffle, EmptyAndSingleListsStayAsTheyAre) {
  std::vector<int> empty;
  ListExtensions::Shuffle(empty, 3);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{42};
  ListExtensions::Shuffle(one, 3);
  EXPECT_EQ(one, std::vector<int>{42});
}

TEST(ListExtensionsShuffle, EveryPositionCanReceiveEveryItem) {
  // Draws run from i to the end, so over many seeds each item reaches each place.
  std::vector<std::vector<int>> seen(5, std::vector<int>(5));
  // 400 shuffles of 5 items put each item in each place about 80 times, so the bound of 40 leaves
  // wide room. The seeds are fixed, so the counts repeat on every run.
  for (int seed = 0; seed < 400; ++seed) {
    auto v = Numbers(5);
    ListExtensions::Shuffle(v, seed);
    for (size_t i = 0; i < v.size(); ++i) ++seen[i][size_t(v[i])];
  }
  for (const auto& row : seen)
    for (int count : row) EXPECT_GT(count, 40);
}

TEST(ListExtensionsShuffle, UnseededShufflesTakeTheirSeedFromTheSeedSource) {
  int calls = 0;
  ScopedSource source([&] {
    ++calls;
    return 99;
  });
  auto unseeded = Numbers(20), seeded = Numbers(20);
  ListExtensions::Shuffle(unseeded);
  ListExtensions::Shuffle(seeded, 99);
  // One draw per shuffle, and none for the seeded call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(unseeded, seeded);
}

TEST(ListExtensionsShuffle, ASourceDrawingFromTheEngineRandomRepeatsAfterTheSameInitState) {
  ScopedSource source([] { return static_cast<int32_t>(Engyn::Random::NextUInt()); });
  Engyn::Random::InitState(5);
  auto first = Numbers(30);
  ListExtensions::Shuffle(first);
  Engyn::Random::InitState(5);
  auto second = Numbers(30);
  ListExtensions::Shuffle(second);
  EXPECT_EQ(first, second);
}
