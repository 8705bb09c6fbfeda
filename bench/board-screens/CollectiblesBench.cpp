// One word heard by 30 items with tries (each pays a try, writes its badge and ticks its
// animator), on a board of no particular mode: the cost of all their WordValidated calls, and
// what they allocate.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board-screens/ui/CollectibleAnimator.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Result = WordValidationResult;

class BenchItem : public CollectibleBehaviour {
  ENGYN_TYPE(BenchItem, (CollectibleBehaviour))
 public:
  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::BOMB;
  }
  void OnCollecting() override {}
  void Wire(Ref<CollectibleAnimator> animator, Ref<Engyn::TextLabel> label) {
    _animator = std::move(animator);
    _triesText = std::move(label);
  }
};

void BM_WordHeardByThirtyItems(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BoardFixtures::TestBoard board;
  Ref<TileState> cell = TileState::Make();
  std::vector<Ref<BenchItem>> items;
  for (int i = 0; i < 30; ++i) {
    auto object = Engyn::Build("Item").Add<Engyn::RectTransform>().Add<BenchItem>().Spawn();
    auto label = Engyn::Build("Label").Add<Engyn::RectTransform>().Add<Engyn::TextLabel>().Spawn(
        &object->GetTransform());
    Ref<BenchItem> item = object->GetComponent<BenchItem>();
    item->Wire(object->AddComponent<CollectibleAnimator>(), label->GetComponent<Engyn::TextLabel>());
    item->Init(cell,
               std::make_shared<BaseCollectibleModel>(BaseCollectibleModel::CollectibleType::BOMB, 1 << 30,
                                                      Engyn::Vector2Int{0, 0}),
               &board);
    items.push_back(item);
  }
  const std::string word = "word";
  auto hearAll = [&] {
    for (const auto& item : items) item->WordValidated(Result::Invalid, true, word);
  };
  hearAll();
  host.Step();
  uint64_t allocations = 0;
  int64_t words = 0;
  for (auto _ : state) {
    const uint64_t before = Engyn::Testing::AllocationCount();
    hearAll();
    allocations += Engyn::Testing::AllocationCount() - before;
    ++words;
    // Words come frames apart; the frame (the labels' layout among its work) is not measured.
    state.PauseTiming();
    host.Step();
    state.ResumeTiming();
  }
  state.counters["allocations/word"] = static_cast<double>(allocations) / static_cast<double>(words);
}
BENCHMARK(BM_WordHeardByThirtyItems)->Unit(benchmark::kMicrosecond);

}  // namespace
