// The duel bot on the board's model alone: its choice of the next word on the largest board a
// duel plays (eight crossing words of eight letters, none found yet), and its clock's step, which
// runs every frame of a duel and must not allocate.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/multiplayer/MultiplayerBotController.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace DuelTest;

// An 8 × 8 lattice: rows 0, 2, 4, 6 and columns 0, 2, 4, 6 are words of eight letters.
std::vector<std::string> LargestBoardRows() {
  std::vector<std::string> rows(8, std::string(8, '.'));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (r % 2 == 0 || c % 2 == 0) rows[r][c] = static_cast<char>('a' + (r * 3 + c * 5) % 26);
  return rows;
}

struct LargestDuel : DuelMatch {
  LargestDuel() {
    world.duels->CurrentGame.MinTimer = 1e9f;
    world.duels->CurrentGame.MaxTimer = 1e9f;
    board = std::make_shared<ModelDuelBoard>(LevelOf(LargestBoardRows()));
    manager = Make<MultiplayerOfflineController>();
    board->EndIntro();
  }
  std::shared_ptr<MultiplayerOfflineController> manager;
};

void BM_DuelBotChoiceOnTheLargestBoard(benchmark::State& state) {
  LargestDuel duel;
  MultiplayerBotController& bot = duel.manager->Bot();
  for (auto _ : state) {
    bot.ComputeNextAiMove();
    benchmark::DoNotOptimize(bot.NextAiMove());
  }
  state.counters["words"] = static_cast<double>(duel.board->Level()->Words().size());
}
BENCHMARK(BM_DuelBotChoiceOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

// A sixtieth of a second at a time; the bot's delay is far away, so every step only counts.
void BM_DuelBotClockStep(benchmark::State& state) {
  LargestDuel duel;
  MultiplayerBotController& bot = duel.manager->Bot();
  bot.Step(1.f / 60);
  const uint64_t before = Engyn::Testing::AllocationCount();
  int64_t steps = 0;
  for (auto _ : state) {
    bot.Step(1.f / 60);
    ++steps;
  }
  state.counters["allocations_per_step"] =
      static_cast<double>(Engyn::Testing::AllocationCount() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_DuelBotClockStep);

}  // namespace
