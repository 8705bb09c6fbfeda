// The run-time type of an object, as per-object paths (type codes, logs) ask for it.
#include <benchmark/benchmark.h>

#include "platform/engyn/scene/Behaviour.hpp"

namespace {

class Probe : public Engyn::Behaviour {
  ENGYN_TYPE(Probe, (Engyn::Behaviour))
};

void BM_GetType(benchmark::State& state) {
  static Probe probe;
  const Engyn::Object& object = probe;
  for (auto _ : state) benchmark::DoNotOptimize(&object.GetType());
}
BENCHMARK(BM_GetType)->Threads(1)->Threads(8);

}  // namespace
