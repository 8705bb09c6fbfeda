// The full lives manager's per-frame tick: while a life is on its way (the remaining time only)
// and with full lives (a refill that adds nothing, every frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/map/LivesConfigProvider.hpp"
#include "game/map/LivesManager.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/LivesTrackingManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Lanternfold;

// Drops whatever is added and never calls it back, so the manager gets no ticks from a scheduler
// and the loop in Tick decides when Update runs.
class NoScheduler : public Engyn::Object, public Utils::IUpdateScheduler {
 public:
  void Add(std::shared_ptr<Utils::IUpdateable>, Utils::UpdateableTimeMode, float) override {}
  void Remove(const Utils::IUpdateable*) override {}
  bool Contains(const Utils::IUpdateable*) const override { return false; }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<float>>, Utils::UpdateableTimeMode, float) override {}
  void Remove(const Utils::IDeltaUpdateable<float>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<float>*) const override { return false; }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<int>>, Utils::UpdateableTimeIntMode, int) override {}
  void Remove(const Utils::IDeltaUpdateable<int>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<int>*) const override { return false; }
};

// Builds a real manager over a player holding the given lives; against the configured maximum of
// 5, that number alone selects the refilling or the full case.
void Tick(benchmark::State& state, int64_t lives) {
  using namespace Attributes;
  auto config = std::make_shared<ConfigModel>();
  config->Init(
      JsonAttrParser()
          .ParseString(
              R"({"lives_max_amount": 5, "lives_refill_time_seconds": 1800, "lives_refill_cost": {"gold": 1000}})")
          ->AsDic(),
      MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
      {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  auto provider = std::make_shared<LivesConfigProvider>(config, events);
  auto player = std::make_shared<PlayerModel>();
  auto model = std::make_shared<LivesModel>();
  // Places the last refill 60 before now. With timestamps in seconds and 1800 s a life, about 1740
  // s remain, far longer than a usual run, so no life should fall due while the refilling case is
  // timed.
  model->SetLastRefillTimestamp(Utils::TimeUtils::Timestamp() - 60);
  player->Init(1, std::make_shared<ResourcePool>(ResourcePool{{"gold", 10}, {"lives", lives}}), model, false,
               nullptr);
  auto tracking = std::make_shared<LivesTrackingManager>(std::make_shared<TrackingManager>());
  LivesManager manager(player, provider, tracking, std::make_shared<NoScheduler>(), events);
  // Fired once the manager exists, so that handlers registered during construction are in place,
  // and before the allocation baseline, so that its own work is not counted.
  events->TriggerGameWasLoaded();
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    manager.Update();
    benchmark::DoNotOptimize(manager.RemainingSecondsToRefill());
  }
  // The mean per iteration, covering both Update and the remaining-time query. The casts keep
  // fractions: 250 allocations over 1000 iterations show as 0.25, not 0.
  state.counters["allocations"] = static_cast<double>(Engyn::Testing::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

void BM_LivesTickRefilling(benchmark::State& state) {
  Tick(state, 3);
}
// The 5 must match lives_max_amount in Tick's configuration; with a higher maximum there, this
// would measure the refilling case instead.
void BM_LivesTickFull(benchmark::State& state) {
  Tick(state, 5);
}
BENCHMARK(BM_LivesTickRefilling);
BENCHMARK(BM_LivesTickFull);

}  // namespace
