// One frame of the tutorial manager while 50 tutorials wait on their triggers: every trigger is
// polled. Goal: at most 20 us a frame, with no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "framework/tutorial/TutorialConfig.hpp"
#include "framework/tutorial/TutorialFactory.hpp"
#include "framework/tutorial/TutorialManager.hpp"
#include "framework/tutorial/TutorialManagerModel.hpp"
#include "framework/tutorial/WaitTutorialComponent.hpp"

namespace {
// Constant-initialised, so it is ready for allocations made by static constructors before main. It
// is atomic because any thread may allocate.
std::atomic<long> gAllocations{0};
}  // namespace

// Replaces the global operator for the whole program, so allocations inside the tutorial code and
// the standard library are counted too. Relaxed order is enough: only the total matters, and no
// other data depends on it.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, which would be taken for exhausted memory here, while
  // operator new must return a valid pointer. One byte is requested instead.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
// Goes through the single form, so an array allocation is counted once.
void* operator new[](std::size_t size) {
  return operator new(size);
}
// The counting pair: g++ 12 takes the free of our own operator new for a mismatch once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  // Matches the malloc above. A null pointer is fine, as free ignores it.
  std::free(p);
}
#pragma GCC diagnostic pop
void operator delete[](void* p) noexcept {
  operator delete(p);
}
// The size is not needed, since free finds the block by its pointer alone.
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace {

using namespace Lanternfold::Tutorial;

// One object plays both sources, so the manager's two source fields share it and its config and
// model live as long as it does.
struct Sources : ITutorialManagerConfigSource, ITutorialManagerModelSource {
  std::shared_ptr<ITutorialManagerConfig> TutorialManagerConfig() const override { return config; }
  std::shared_ptr<ITutorialManagerModel> TutorialManagerModel() const override { return model; }
  std::shared_ptr<Lanternfold::Tutorial::TutorialManagerConfig> config =
      std::make_shared<Lanternfold::Tutorial::TutorialManagerConfig>();
  std::shared_ptr<Lanternfold::Tutorial::TutorialManagerModel> model =
      std::make_shared<Lanternfold::Tutorial::TutorialManagerModel>();
};

void BM_FrameWith50WaitingTutorials(benchmark::State& state) {
  auto sources = std::make_shared<Sources>();
  for (int i = 0; i < 50; ++i) {
    auto tutorial = std::make_shared<TutorialConfig>();
    tutorial->_name = "tutorial_" + std::to_string(i);
    auto wait = std::make_shared<WaitTutorialComponent>();
    wait->_time = 1e30f;  // never triggers
    tutorial->_trigger = wait;
    tutorial->_steps.push_back(std::make_shared<TutorialStepConfig>());
    sources->config->_tutorials.push_back(tutorial);
  }
  auto manager = std::make_shared<TutorialManager>();
  manager->_configSource = sources;
  manager->_modelSource = sources;
  manager->_tutorialFactory = std::make_shared<TutorialFactory>();
  manager->Start();
  // Read after Start, so the allocations of the setup are left out.
  const long before = gAllocations.load();
  for (auto _ : state) manager->Update(0.016f);
  // This is the total over all frames, not a mean: a single allocation per frame would show as
  // 1000 after 1,000 frames, and the goal is met only at 0.
  state.counters["allocations"] = static_cast<double>(gAllocations.load() - before);
}
BENCHMARK(BM_FrameWith50WaitingTutorials);

}  // namespace
