// A live-ops feature's schedule tick (four a second while a feature is active), and the parse of its
// rows, where the rows' content hashes are taken. Allocations are counted while a case runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/features/FeatureSchedule.hpp"
#include "game/features/FeatureScheduleTracker.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Ten rows of every rule, half of them on the local clock, one of them running now.
std::string TenRows() {
  const std::string rules[] = {
      R"({"timestamps": {"start_timestamp": 1000000000, "end_timestamp": 4000000000}})",
      R"({"start_duration": {"start_timestamp": 4000000000, "duration_seconds": 86400}})",
      R"({"week_day": {"start_week_day": "mon", "start_time_seconds": 36000, "duration_seconds": 7200}})",
      R"({"week_day": {"start_week_day": "fri", "start_time_seconds": 0, "duration_seconds": 172800}})",
      R"({"active_week_days": {"days": ["sat", "sun"], "duration_seconds": 3600}})",
  };
  std::string list = "[";
  for (int i = 0; i < 10; ++i) {
    if (i) list += ", ";
    list +=
        R"({"time_mode": ")" + std::string(i % 2 ? "local" : "server") +
        R"(", "preview_time_seconds": 86400, "tid_event_title": "tid_event", "map_icon": "icon", "settings": )" +
        rules[i % 5] + "}";
  }
  return list + "]";
}

std::vector<FeatureScheduleTracker::SchedulePtr> Parse(const AttrPtr<AttrList>& rows) {
  std::vector<FeatureScheduleTracker::SchedulePtr> schedules;
  for (int32_t i = 0; i < rows->Count(); ++i) schedules.push_back(FeatureScheduleParser::Parse(rows->Get(i)));
  return schedules;
}

void BM_ScheduleTickTenRows(benchmark::State& state) {
  Lanternfold::Utils::ScopedLocalOffset zone(3600);
  const auto rows = JsonAttrParser().ParseString(TenRows())->AsList();
  FeatureScheduleTracker tracker;
  tracker.Start(Parse(rows));
  tracker.Update();  // reports the running row once
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    tracker.Update();
    benchmark::DoNotOptimize(tracker.RemainingActiveScheduleSeconds());
  }
  state.counters["allocations_per_tick"] =
      benchmark::Counter(static_cast<double>(Engyn::Testing::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
  state.counters["running"] = tracker.IsScheduleRunning() ? 1 : 0;
}
BENCHMARK(BM_ScheduleTickTenRows);

// The content hash of each rule is taken here, once per configuration parse.
void BM_ParseTenRows(benchmark::State& state) {
  const auto rows = JsonAttrParser().ParseString(TenRows())->AsList();
  for (auto _ : state) benchmark::DoNotOptimize(Parse(rows));
}
BENCHMARK(BM_ParseTenRows);

}  // namespace
