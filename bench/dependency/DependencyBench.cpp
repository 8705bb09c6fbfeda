// Resolve and install costs of the dependency container.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"

namespace {

using namespace Lanternfold::Dependency;

struct IService {
  virtual ~IService() = default;
  virtual int Value() const = 0;
};
struct Service : Engyn::Object, IService {
  int Value() const override { return 1; }
};

template <int N>
struct IFeature {
  virtual ~IFeature() = default;
};
template <int N>
struct Feature : Engyn::Object, IFeature<N> {};

// Other services around, so lookups hit a table of realistic size.
template <int... N>
void BindFeatures(IBindingContainer& c, std::integer_sequence<int, N...>) {
  (c.Bind<Feature<N>>().ToSingle(), ...);
  (c.Bind<IFeature<N>>().template ToLookup<Feature<N>>(), ...);
  (c.Bind<Engyn::IDisposable>().template ToLookup<Feature<N>>(), ...);
}
constexpr auto kFeatures = std::make_integer_sequence<int, 100>();

void BM_ResolveResolvedSingleton(benchmark::State& state) {
  DependencyContainer c;
  BindFeatures(c, kFeatures);
  c.Bind<IService>().ToSingle<Service>();
  c.Resolve<IService>();
  for (auto _ : state) benchmark::DoNotOptimize(c.Resolve<IService>());
}
BENCHMARK(BM_ResolveResolvedSingleton);

// An interface bound as a lookup to its class, both resolved.
void BM_ResolveResolvedLookup(benchmark::State& state) {
  DependencyContainer c;
  BindFeatures(c, kFeatures);
  c.Bind<Service>().ToSingle();
  c.Bind<IService>().ToLookup<Service>();
  c.Resolve<IService>();
  for (auto _ : state) benchmark::DoNotOptimize(c.Resolve<IService>());
}
BENCHMARK(BM_ResolveResolvedLookup);

// The same under a tag: the tag text is built, hashed and compared on every resolve.
void BM_ResolveResolvedTaggedLookup(benchmark::State& state) {
  DependencyContainer c;
  BindFeatures(c, kFeatures);
  c.Bind<Service>().ToSingle();
  c.Bind<IService>("persistent").ToLookup<Service>();
  c.Resolve<IService>("persistent");
  for (auto _ : state) benchmark::DoNotOptimize(c.Resolve<IService>("persistent"));
}
BENCHMARK(BM_ResolveResolvedTaggedLookup);

void BM_ResolveListOfFive(benchmark::State& state) {
  DependencyContainer c;
  BindFeatures(c, kFeatures);
  for (int i = 0; i < 5; ++i) c.Bind<IService>().ToSingle<Service>();
  c.ResolveList<IService>();
  for (auto _ : state) benchmark::DoNotOptimize(c.ResolveList<IService>());
}
BENCHMARK(BM_ResolveListOfFive);

// A fresh container with 300 bindings (100 singles, 100 interface lookups, 100 disposables).
void BM_Install300Bindings(benchmark::State& state) {
  for (auto _ : state) {
    DependencyContainer c;
    BindFeatures(c, kFeatures);
    benchmark::DoNotOptimize(c.HasBinding<Feature<0>>());
  }
}
BENCHMARK(BM_Install300Bindings)->Unit(benchmark::kMicrosecond);

// The first resolve of each: creation, completion and listeners of 100 services.
void BM_Install300AndResolveAll(benchmark::State& state) {
  for (auto _ : state) {
    DependencyContainer c;
    BindFeatures(c, kFeatures);
    [&c]<int... N>(std::integer_sequence<int, N...>) {
      (benchmark::DoNotOptimize(c.Resolve<IFeature<N>>()), ...);
    }
    (kFeatures);
  }
}
BENCHMARK(BM_Install300AndResolveAll)->Unit(benchmark::kMicrosecond);

}  // namespace
