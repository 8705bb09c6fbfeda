// The daily wheel composed from a reward list of 200 entries (goal 20 µs): four always shown and
// the rest drawn by appear weight, the pool holding every one of them.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/store/SpinningWheelModel.hpp"

namespace {

constexpr int kEntries = 200;

std::string Table() {
  std::string rows;
  for (int i = 0; i < kEntries; ++i)
    rows += std::string(i ? "," : "") + R"({"reward":{"gold":)" + std::to_string(10 + i) + R"(},"weight":)" +
            std::to_string(1 + i % 5) + R"(,"appear_weight":)" + (i < 4 ? std::string("1") : "0.5") + "}";
  return R"({"spinning_wheel":{"themes":[{"id":0,"cost":"ticket","rewards":"daily"}],"daily":[)" + rows +
         "]}}";
}

void BM_GetWheelDataOf200Entries(benchmark::State& state) {
  SpinningWheelModel model(*Lanternfold::Attributes::JsonAttrParser().ParseString(Table())->AsDic());
  model.SeedRandom(11);
  for (auto _ : state) {
    auto wheel = model.GetWheelData("daily", SpinningWheelModel::TOTAL_REWARDS);
    benchmark::DoNotOptimize(wheel);
  }
}
BENCHMARK(BM_GetWheelDataOf200Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
