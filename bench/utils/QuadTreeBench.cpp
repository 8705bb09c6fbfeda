#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "framework/utils/QuadTree.hpp"

namespace {

using namespace Lanternfold::Utils;

// A fixed rectangle: queries and inserts only read its bounds.
class Spot final : public IQuadObject {
 public:
  explicit Spot(const QuadTreeRect& r) : _bounds(r) {}
  QuadTreeRect Bounds() const override { return _bounds; }
  SynchronizedEvent<IQuadObject*>& BoundsChanged() override { return _changed; }

 private:
  QuadTreeRect _bounds;
  SynchronizedEvent<IQuadObject*> _changed;
};

// 10,000 objects of 1 to 5 units scattered over 1,000 x 1,000 units; 8 per leaf.
std::vector<std::shared_ptr<Spot>> Scatter() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(0, 995), size(1, 5);
  std::vector<std::shared_ptr<Spot>> spots;
  spots.reserve(10000);
  for (int i = 0; i < 10000; ++i)
    spots.push_back(std::make_shared<Spot>(QuadTreeRect(pos(rng), pos(rng), size(rng), size(rng))));
  return spots;
}
QuadTree<Spot>* Filled(const std::vector<std::shared_ptr<Spot>>& spots) {
  auto* tree = new QuadTree<Spot>(QuadTreeSize(1, 1), 8);
  tree->Insert(std::make_shared<Spot>(QuadTreeRect(0, 0, 1000, 1000)));  // fixes the root
  for (const auto& s : spots) tree->Insert(s);
  return tree;
}

// Target: <= 10 ms for 10,000 inserts.
void BM_QuadTree_Insert10k(benchmark::State& state) {
  auto spots = Scatter();
  for (auto _ : state) {
    std::unique_ptr<QuadTree<Spot>> tree(Filled(spots));
    benchmark::DoNotOptimize(tree.get());
    state.PauseTiming();
    tree.reset();  // dropping the subscriptions is not part of the insert
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QuadTree_Insert10k)->Unit(benchmark::kMillisecond);

// Target: <= 20 us for a 100 x 100 window over 10,000 objects (about 1 % of the plane).
void BM_QuadTree_Query100x100(benchmark::State& state) {
  auto spots = Scatter();
  std::unique_ptr<QuadTree<Spot>> tree(Filled(spots));
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(0, 900);
  std::vector<QuadTreeRect> windows;
  for (int i = 0; i < 64; ++i) windows.emplace_back(pos(rng), pos(rng), 100, 100);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    auto hits = tree->Query(windows[i++ % windows.size()]);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits/query"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuadTree_Query100x100)->Unit(benchmark::kMicrosecond);

}  // namespace
