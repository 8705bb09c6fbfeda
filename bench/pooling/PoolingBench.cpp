// Scene-object pools against copying and dropping a template, and the pooled collections'
// frequent paths (fill, notify, enumerate, clear; the binary form) with and without a pool.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/io/MemoryStream.hpp"
#include "framework/io/PooledCollectionParser.hpp"
#include "framework/io/PooledCollectionSerializer.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "framework/pooling/IEngynRecyclable.hpp"
#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/ObjectPoolExtensions.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/TrailRenderer.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Lanternfold::Pooling;
using namespace Lanternfold::IO;
using Engyn::Ref;
using Engyn::SceneObject;

class Marker : public Engyn::Behaviour, public IEngynRecyclable {
  ENGYN_TYPE(Marker, (Engyn::Behaviour))
 public:
  int spawns = 0;
  void OnSpawn() override { ++spawns; }
  void OnRecycle() override {}
};

// An effect as the game pools them: a root with a recyclable, a particle system with a trail,
// and a label.
Ref<SceneObject> EffectTemplate() {
  return Engyn::SceneBuilder("Effect")
      .Add<Marker>()
      .Child(Engyn::SceneBuilder("Fx").Add<Engyn::ParticleSystem>().Add<Engyn::TrailRenderer>())
      .Child(Engyn::SceneBuilder("Label"))
      .Template();
}

void AllocationsPerOp(benchmark::State& state, uint64_t before) {
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(Engyn::Testing::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// A spawn and its recycle from a warm pool: no copy is made.
void BM_PoolSpawnRecycleWarm(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Ref<SceneObject> prefab = EffectTemplate();
  auto pool = EngynObjectPool::CreatePool(prefab, 2);
  for (int i = 0; i < 4; ++i) EngynObjectPool::Recycle(EngynObjectPool::Spawn(prefab));
  const int members = pool->Count();
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    Ref<SceneObject> obj = EngynObjectPool::Spawn(prefab);
    benchmark::DoNotOptimize(obj.Get());
    EngynObjectPool::Recycle(obj);
  }
  AllocationsPerOp(state, before);
  state.counters["instantiated"] = pool->Count() - members;
}
BENCHMARK(BM_PoolSpawnRecycleWarm);

// Baseline: a fresh copy of the template each time, destroyed at once.
void BM_InstantiateDestroy(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Ref<SceneObject> prefab = EffectTemplate();
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    Ref<SceneObject> obj = Engyn::Instantiate(prefab);
    benchmark::DoNotOptimize(obj.Get());
    Engyn::DestroyImmediate(obj);
  }
  AllocationsPerOp(state, before);
}
BENCHMARK(BM_InstantiateDestroy);

struct Item {
  virtual ~Item() = default;
  int value = 0;
  friend bool operator==(const Item& a, const Item& b) { return a.value == b.value; }
};
struct Number : Item, IRecyclable {
  void OnSpawn(IObjectPool*) override {}
  void OnRecycle(IObjectPool*) override {}
};
struct Listener : IPooledCollectionDelegate<Item> {
  int heard = 0;
  void OnAdded(const std::shared_ptr<Item>&) override { ++heard; }
  void OnRemoved(const std::shared_ptr<Item>&) override { ++heard; }
};

// 16 items in (each told to an observer), walked, cleared (each told again and given back).
void CollectionRound(benchmark::State& state, IObjectPool* pool) {
  PooledCollection<Item> c(pool);
  c.SetCapacity(16);
  auto listener = std::make_shared<Listener>();
  c.AddDelegate(listener);
  auto round = [&] {
    for (int i = 0; i < 16; ++i) {
      auto n = ObjectPoolUtils::Spawn<Number>(pool);
      n->value = i;
      c.Add(std::move(n));
    }
    int sum = 0;
    for (const auto& item : c.GetEnumerator()) sum += item->value;
    c.Clear();
    return sum;
  };
  round();
  uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(round());
  AllocationsPerOp(state, before);
  state.SetItemsProcessed(state.iterations() * 16);
}
void BM_CollectionRoundPooled(benchmark::State& state) {
  ObjectPool pool;
  CollectionRound(state, &pool);
}
BENCHMARK(BM_CollectionRoundPooled);
// Baseline: the same round without a pool (new items, new temporary lists).
void BM_CollectionRoundUnpooled(benchmark::State& state) {
  CollectionRound(state, nullptr);
}
BENCHMARK(BM_CollectionRoundUnpooled);

struct NumberSerializer : IDiffWriteSerializer<std::shared_ptr<Number>> {
  using IDiffWriteSerializer::Serialize;
  void Serialize(const std::shared_ptr<Number>& n, IWriter& w) override {
    w.Write(static_cast<int32_t>(n->value));
  }
  void Compare(const std::shared_ptr<Number>& n, const std::shared_ptr<Number>& o, Bitset& dirty) override {
    dirty.SetDiff(n->value, o->value);
  }
  void Serialize(const std::shared_ptr<Number>& n, const std::shared_ptr<Number>&, IWriter& w,
                 Bitset* dirty) override {
    if (Bitset::NullOrGet(dirty)) w.Write(static_cast<int32_t>(n->value));
  }
};
struct NumberParser : IDiffReadParser<std::shared_ptr<Number>> {
  using IDiffReadParser::Parse;
  std::shared_ptr<Number> Parse(IReader& r) override {
    auto n = std::make_shared<Number>();
    n->value = r.ReadInt32();
    return n;
  }
  std::shared_ptr<Number> Parse(const std::shared_ptr<Number>& old, IReader& r, Bitset* dirty) override {
    if (Bitset::NullOrGet(dirty)) old->value = r.ReadInt32();
    return old;
  }
  int GetDirtyBitsSize(const std::shared_ptr<Number>&) override { return 1; }
};

std::shared_ptr<PooledCollection<Item>> Numbers(int count, int offset) {
  auto c = std::make_shared<PooledCollection<Item>>();
  for (int i = 0; i < count; ++i) {
    auto n = std::make_shared<Number>();
    n->value = i * 2 + offset;
    c->Add(std::move(n));
  }
  return c;
}

// The delta of 64 items written, then applied in place to a receiver holding the old state.
void BM_CollectionDeltaWriteAndApply(benchmark::State& state) {
  PooledCollectionSerializer<Item> serializer;
  serializer.Register<Number>(1, std::make_shared<NumberSerializer>());
  PooledCollectionParser<Item> parser;
  parser.Register<Number>(1, std::make_shared<NumberParser>());
  auto oldState = Numbers(64, 0), newState = Numbers(64, 1), receiver = Numbers(64, 0);
  auto stream = std::make_shared<MemoryStream>(4096);
  SystemBinaryWriter writer(stream);
  SystemBinaryReader reader(stream);
  Bitset dirty;
  for (auto _ : state) {
    stream->SetLength(0);
    serializer.Serialize(newState, oldState, writer, &dirty);
    stream->SetPosition(0);
    parser.Parse(receiver, reader, nullptr);
    std::swap(oldState, newState);  // the receiver now holds what was new
  }
  state.SetItemsProcessed(state.iterations() * 64);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream->Length()));
}
BENCHMARK(BM_CollectionDeltaWriteAndApply);

}  // namespace
