// The frame loop over many behaviours, component lookup and template copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/PairedRatios.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Engyn;

class Spinner : public Behaviour {
  ENGYN_TYPE(Spinner, (Engyn::Behaviour))
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 0.5f; }
  void LateUpdate() override { angle *= 0.999f; }
};

// Never ticked: it overrides neither Update nor LateUpdate.
class Idle : public Behaviour {
  ENGYN_TYPE(Idle, (Engyn::Behaviour))
};

class IScore {
 public:
  virtual ~IScore() = default;
};
class A : public Behaviour {
  ENGYN_TYPE(A, (Engyn::Behaviour))
};
class B : public Behaviour {
  ENGYN_TYPE(B, (Engyn::Behaviour))
};
class Scorer : public Behaviour, public IScore {
  ENGYN_TYPE(Scorer, (Engyn::Behaviour))
};

class Cell : public Behaviour {
  ENGYN_TYPE(Cell, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_label", _label);
    v("_icon", _icon);
    v("_root", _root);
    v("_neighbours", _neighbours);
  }
  std::string _label = "cell";
  Ref<Transform> _icon;
  Ref<SceneObject> _root;
  std::vector<Ref<Cell>> _neighbours;
};

void BM_FrameWithTickedBehaviours(benchmark::State& state) {
  HeadlessHost host;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Ref<SceneObject> o = SceneObject::Create("Spinner");
    o->AddComponent<Spinner>();
    o->AddComponent<Idle>();
  }
  host.StepFrames(3);  // Starts done, lists merged
  long long before = static_cast<long long>(Engyn::Testing::AllocationCount());
  long long frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(static_cast<long long>(Engyn::Testing::AllocationCount()) - before) /
      static_cast<double>(frames);
  state.counters["behaviours/s"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithTickedBehaviours)->Arg(1000)->Arg(5000)->Arg(20000);

// An object with a few components; the one looked up comes last, or is absent.
template <class T, bool Present>
void BM_GetComponent(benchmark::State& state) {
  HeadlessHost host;
  Ref<SceneObject> o = SceneObject::Create("Obj");
  o->AddComponent<A>();
  o->AddComponent<B>();
  o->AddComponent<Idle>();
  if (Present) o->AddComponent<Scorer>();
  for (auto _ : state) {
    Ref<T> s = o->GetComponent<T>();
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_GetComponent<Scorer, true>)->Name("BM_GetComponent");
BENCHMARK(BM_GetComponent<IScore, true>)->Name("BM_GetComponentThroughInterface");
BENCHMARK(BM_GetComponent<Scorer, false>)->Name("BM_GetComponentMissing");

// Destroyed objects (and copies waiting for their Start) are let go after the frame, so a loop
// that never ends one would measure an ever-growing heap; a frame now and then, untimed, frees them.
// The frame comes after about a thousand copied objects whatever the template's size, so every row
// leaves the same heap behind (a frame every 64 copies let the largest leave 64,000 objects).
void FreeDestroyedNowAndThen(benchmark::State& state, HeadlessHost& host, int& objectsSinceFrame,
                             int objects) {
  objectsSinceFrame += objects;
  if (objectsSinceFrame < 1088) return;
  objectsSinceFrame = 0;
  state.PauseTiming();
  host.Step();
  state.ResumeTiming();
}

// A row of 8 cells under a root, each cell pointing at its icon, the root and its neighbours.
void BM_InstantiateTemplate(benchmark::State& state) {
  HeadlessHost host;
  SceneBuilder row = Build("Row");
  for (int i = 0; i < 8; ++i) row.Child(Build("Cell").Add<Cell>().Child(Build("Icon").Add<Idle>()));
  Ref<SceneObject> tpl = row.Template();
  std::vector<Ref<Cell>> cells = tpl->GetComponentsInChildren<Cell>(true);
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->_root = tpl;
    cells[i]->_icon = cells[i]->GetTransform().Find("Icon");
    if (i > 0) cells[i]->_neighbours.push_back(cells[i - 1]);
    if (i + 1 < cells.size()) cells[i]->_neighbours.push_back(cells[i + 1]);
  }
  int copied = 0;
  for (auto _ : state) {
    Ref<SceneObject> copy = Instantiate(tpl);
    DestroyImmediate(copy);
    FreeDestroyedNowAndThen(state, host, copied, 17);
  }
  state.counters["objects/s"] =
      benchmark::Counter(17.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InstantiateTemplate);

// The same row with `range(0)` cells (1 + 2 cells objects): the cost per copied object should not
// grow with the template.
void BM_InstantiateRow(benchmark::State& state) {
  HeadlessHost host;
  const int count = static_cast<int>(state.range(0));
  SceneBuilder row = Build("Row");
  for (int i = 0; i < count; ++i) row.Child(Build("Cell").Add<Cell>().Child(Build("Icon").Add<Idle>()));
  Ref<SceneObject> tpl = row.Template();
  std::vector<Ref<Cell>> cells = tpl->GetComponentsInChildren<Cell>(true);
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->_root = tpl;
    cells[i]->_icon = cells[i]->GetTransform().Find("Icon");
    if (i > 0) cells[i]->_neighbours.push_back(cells[i - 1]);
    if (i + 1 < cells.size()) cells[i]->_neighbours.push_back(cells[i + 1]);
  }
  const double objects = 1.0 + 2.0 * count;
  uint64_t allocations = 0;
  int copied = 0;
  for (auto _ : state) {
    const uint64_t before = Testing::AllocationCount();
    Ref<SceneObject> copy = Instantiate(tpl);
    allocations = Testing::AllocationCount() - before;
    DestroyImmediate(copy);
    FreeDestroyedNowAndThen(state, host, copied, static_cast<int>(objects));
  }
  state.counters["objects"] = objects;
  state.counters["ns/object"] = benchmark::Counter(objects * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs/object"] = static_cast<double>(allocations) / objects;
}
BENCHMARK(BM_InstantiateRow)->Arg(5)->Arg(16)->Arg(50)->Arg(192)->Arg(500);

void PrintTargets() {
  Bench::PrintTarget("Instantiate + DestroyImmediate, 17 objects",
                     Bench::Median("BM_InstantiateTemplate") * 1e6, "us", true, 8);
  // Per object, each row against the smallest (11 objects), paired by repetition.
  double worst = 0;
  double allocations = Bench::MedianCounter("BM_InstantiateRow/5", "allocs/object");
  for (int cells : {16, 50, 192, 500}) {
    const double objects = 1.0 + 2.0 * cells;
    worst = std::max(worst, Bench::MedianRatio("BM_InstantiateRow/" + std::to_string(cells),
                                               "BM_InstantiateRow/5", 1.0 / objects, 1.0 / 11.0));
    allocations = std::max(
        allocations, Bench::MedianCounter("BM_InstantiateRow/" + std::to_string(cells), "allocs/object"));
  }
  Bench::PrintTarget("cost per object, worst of 33-1,001 objects / 11 objects", worst, "x", true, 1.2);
  Bench::PrintTarget("cost per object, 1,001 / 11 objects",
                     Bench::MedianRatio("BM_InstantiateRow/500", "BM_InstantiateRow/5", 1.0 / 1001, 1.0 / 11),
                     "x", true, 1.2);
  Bench::PrintTarget("allocations per copied object, worst row", allocations, "", true, 1);
  for (const char* n : {"1000", "5000", "20000"})
    Bench::PrintFigure((std::string("frame with ") + n + " ticked behaviours").c_str(),
                       Bench::Median(std::string("BM_FrameWithTickedBehaviours/") + n) * 1e6, "us");
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunPaired(argc, argv, PrintTargets);
}
