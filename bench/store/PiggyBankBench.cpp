// The piggy bank's schedule tick, four times a second while the game runs: with a window running
// (only its end is read) and with none (every window of the week checked). Goal: 200 ns, and no
// allocation (the "allocs" counter, per tick).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/PiggyBankScheduleManager.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

std::shared_ptr<PiggyBankModel> Model(const std::string& schedule) {
  auto model = std::make_shared<PiggyBankModel>();
  model->Init(Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(R"({"enabled": true, "minimum_level": 8, "minimum_version": "",
      "fill_word_multiplier": 1.5, "fill_max_amount": {"gold": 1000}, "fill_min_purchase_amount": {"gold": 300},
      "store_item_id": "piggy", "schedule": )" +
                               schedule +
                               R"(, "auto_popup_min_daily_session": 2, "auto_popup_cooldown_seconds": 3600,
      "free_bank_every_emptied_amount": 3})")
                  ->AsDic());
  return model;
}

void Tick(benchmark::State& state, const std::string& schedule) {
  PiggyBankScheduleManager manager;
  manager.SetServices(nullptr, Model(schedule), nullptr);
  manager.CheckSchedule();
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    manager.UpdateTime();
    benchmark::DoNotOptimize(manager.RemainingSecondsToPurchase());
  }
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_ScheduleTickWhileRunning(benchmark::State& state) {
  Tick(state, R"([{"start_week_day": "sun", "start_time": 0, "duration": 604800}])");
}
BENCHMARK(BM_ScheduleTickWhileRunning);

void BM_ScheduleTickWithNoWindowOpen(benchmark::State& state) {
  // Seven windows of no length: each is looked at, none runs.
  std::string windows;
  for (const char* day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
    windows += std::string(windows.empty() ? "" : ",") + R"({"start_week_day": ")" + day +
               R"(", "start_time": 0, "duration": 0})";
  Tick(state, "[" + windows + "]");
}
BENCHMARK(BM_ScheduleTickWithNoWindowOpen);

}  // namespace
