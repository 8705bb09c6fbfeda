// The global generator's sequence is part of the save format: saved infinite-content indices point
// into orders drawn from it, so one seed must give these outputs in every build. A change to
// Random.cpp that breaks this test breaks players' saves.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engyn/core/Random.hpp"

namespace {

using Engyn::Random;

TEST(Random, OneSeedGivesTheSameFirstOutputsInEveryBuild) {
  struct Case {
    int32_t seed;
    std::vector<uint32_t> words;
    std::vector<int32_t> range100;  // Range(0, 100) from the same seed
  };
  const Case cases[] = {
      {0, {1900725526u, 1900725046u, 559298752u, 107093222u, 556206921u}, {26, 46, 52, 22, 21}},
      {1, {3690984874u, 2346916618u, 2899782266u, 2285563962u, 2890667570u}, {74, 18, 66, 62, 70}},
      {204, {2040178116u, 1684397086u, 4182437970u, 1714095412u, 3392354480u}, {16, 86, 70, 12, 80}},
      {-7, {2253860592u, 3560950474u, 372115262u, 671659174u, 387399673u}, {92, 74, 62, 74, 73}},
      {2147483647, {102086792u, 3599327808u, 313896755u, 964098680u, 2450314278u}, {92, 8, 55, 80, 78}},
  };
  const Random::State before = Random::GetState();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    Random::InitState(c.seed);
    for (uint32_t word : c.words) EXPECT_EQ(Random::NextUInt(), word);
    Random::InitState(c.seed);
    for (int32_t value : c.range100) EXPECT_EQ(Random::Range(0, 100), value);
  }
  Random::SetState(before);
}

TEST(Random, ARestoredStateContinuesTheSequenceAsIfNothingHadDrawn) {
  Random::InitState(42);
  const Random::State saved = Random::GetState();
  const uint32_t expected = Random::NextUInt();
  Random::SetState(saved);
  Random::InitState(7);  // a seeded use in between
  (void)Random::Range(0, 10);
  Random::SetState(saved);
  EXPECT_EQ(Random::NextUInt(), expected);
  // An empty range answers its minimum without drawing.
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::NextUInt(), expected);
}

}  // namespace
