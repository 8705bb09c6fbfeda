// The daily goal's word step, as the board takes it for every word found (in progress, then a step
// below the target, no tracker bound), and the parse of a "daily_goal" table of 100 definitions.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Attributes;

// Builds the table as JSON text whose definitions differ only in their id, which runs from 1 to
// `definitions`. The comma goes in front of each entry but the first, so zero definitions still
// give a valid empty array.
std::string Table(int definitions, int require) {
  std::string goals;
  for (int i = 0; i < definitions; ++i) {
    if (i) goals += ",";
    goals += R"({"id": )" + std::to_string(i + 1) + R"(, "type": "complete_word", "require": )" +
             std::to_string(require) +
             R"(, "duration": 24, "enabled": true, "min_version": "1.0", "rq_lvl": 0,
                 "rewards": [{"gold": 10, "weight": 1}, {"gold": 20, "weight": 3}],
                 "bonus_rewards": [{"gold": 40, "weight": 1}], "extra_data": {"wordLength": 5}})";
  }
  return R"({"global": [{"key": "unlock_level", "value": 1}, {"key": "start_time", "value": "00:00"},
             {"key": "enabled", "value": true}], "daily_goal_v2": [)" +
         goals + "]}";
}

// Daily goals on and unlocked over a fixed table.
class FixedGoals : public DailyGoalManager {
 public:
  // Hands out one table for its whole life and answers the unlock and enabled questions with
  // constants, so no player or config state can switch the goal off during the run.
  explicit FixedGoals(std::shared_ptr<DailyGoalCollectionDataModel> data) : _data(std::move(data)) {}
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _data; }
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return true; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _data;
};

// The fake clock goes in before the table, manager and goal are built, so all of them run under
// it. The previous clock has to be put back at the end, because Set changes what later benchmarks
// see.
void BM_DailyGoalWordStep(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Lanternfold::Utils::ScopedLocalOffset zone(3600);
  auto clock = std::make_shared<Engyn::FakeClock>();
  auto previous = Engyn::Clock::Set(clock);
  // The target is 1 << 30, that is 1,073,741,824 words at one per pass, and still fits an int. A
  // small target would complete the goal partway and the remaining passes would time something
  // else.
  auto table = JsonAttrParser().ParseString(Table(6, 1 << 30))->AsDic();
  auto manager = std::make_shared<FixedGoals>(std::make_shared<DailyGoalCollectionDataModel>(*table, "1.0"));
  DailyGoalProgressModel goal(nullptr, manager, nullptr);
  clock->AdvanceWall(3600);
  for (auto _ : state) {
    // The progress check is part of the measured step. If it answered false, the pass would time
    // the check and the read below but no increase.
    if (goal.DailyGoalInProgress()) goal.IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_WORD, 1);
    benchmark::DoNotOptimize(goal.CurrentPlayerProgress());
  }
  Engyn::Clock::Set(previous);
}
BENCHMARK(BM_DailyGoalWordStep);

// The JSON text becomes a dictionary once, outside the loop. Each pass then times building the
// collection from that dictionary and destroying it again.
void BM_DailyGoalParse100(benchmark::State& state) {
  Engyn::HeadlessHost host;
  auto table = JsonAttrParser().ParseString(Table(100, 10))->AsDic();
  for (auto _ : state) {
    DailyGoalCollectionDataModel parsed(*table, "1.2.0");
    benchmark::DoNotOptimize(parsed.DailyGoalDataModels().size());
  }
}
BENCHMARK(BM_DailyGoalParse100)->Unit(benchmark::kMicrosecond);

}  // namespace
