#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/pooling/ICloneable.hpp"
#include "framework/pooling/ICopyable.hpp"
#include "framework/pooling/IPoolCloneable.hpp"
#include "framework/pooling/IPoolCopyable.hpp"
#include "framework/pooling/IPooledCollectionDelegate.hpp"
#include "framework/pooling/IRecyclable.hpp"
#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "platform/engyn/core/IDisposable.hpp"

// Items and helpers shared by the pooled collection tests.
namespace PoolingTests {

using namespace Lanternfold::Pooling;

struct IShape {
  virtual ~IShape() = default;
};

// Base of the test items; equal by value (type and number).
struct Item {
  virtual ~Item() = default;
  int value = 0;
  virtual bool Equals(const Item& o) const { return typeid(*this) == typeid(o) && value == o.value; }
  friend bool operator==(const Item& a, const Item& b) { return a.Equals(b); }
  int GetHashCode() const { return value; }
};

// Recyclable and copyable by the pool's copy: the usual pooled item.
struct Cell : Item, IShape, IRecyclable, IPoolCopyable {
  int spawns = 0, recycles = 0;
  Cell() = default;
  explicit Cell(int v) { value = v; }
  void OnSpawn(IObjectPool*) override { ++spawns; }
  void OnRecycle(IObjectPool*) override { ++recycles; }
  bool Copy(const IPoolCopyable& other, IObjectPool*) override {
    auto* o = dynamic_cast<const Cell*>(&other);
    if (!o) return false;
    value = o->value;
    return true;
  }
};
struct BigCell : Cell {
  BigCell() = default;
  explicit BigCell(int v) : Cell(v) {}
};

// Disposable only.
struct Handle : Item, Engyn::IDisposable {
  int disposed = 0;
  explicit Handle(int v) { value = v; }
  void Dispose() override { ++disposed; }
};

// Neither recyclable nor disposable, nor to be made fresh.
struct Plain : Item {
  explicit Plain(int v) { value = v; }
};

// Cloned by the pool clone only.
struct PoolCloned : Item, Lanternfold::IO::IPoolCloneable {
  explicit PoolCloned(int v = 0) { value = v; }
  std::shared_ptr<Lanternfold::IO::IPoolCloneable> Clone(IObjectPool*) const override {
    auto c = std::make_shared<PoolCloned>(value);
    c->poolClone = true;
    return c;
  }
  bool poolClone = false;
};

// No parameterless constructor: no fresh object can be had, so only its own clone serves.
struct OwnCloned : Item, ICloneable {
  explicit OwnCloned(int v) { value = v; }
  std::shared_ptr<ICloneable> CloneObject() const override { return std::make_shared<OwnCloned>(value); }
};

// Fresh objects can be had, but it has no copy interface: a clone keeps its default state.
struct Fresh : Item {
  Fresh() { value = -1; }
  explicit Fresh(int v) { value = v; }
};

// Copyable by the plain copy.
struct Copied : Item, Lanternfold::IO::ICopyable {
  Copied() = default;
  explicit Copied(int v) { value = v; }
  bool Copy(const Lanternfold::IO::ICopyable& other) override {
    auto* o = dynamic_cast<const Copied*>(&other);
    if (!o) return false;
    value = o->value;
    return true;
  }
};

// The types the clone tests make fresh, made known to collections of Item (items added as
// shared_ptr<Item> do not name their own type).
inline void KnowItemTypes() {
  PooledItemType<Item>::Of<Cell>();
  PooledItemType<Item>::Of<BigCell>();
  PooledItemType<Item>::Of<Copied>();
  PooledItemType<Item>::Of<Fresh>();
}

template <class T>
std::shared_ptr<T> Make(int v) {
  return std::make_shared<T>(v);
}

// An observer that writes down what it hears, with what the collection looked like then.
// By default it notes the item's value; a probe can note more.
template <class T>
struct Recorder : IPooledCollectionDelegate<T> {
  using Probe = std::function<std::string(const std::shared_ptr<T>&)>;
  explicit Recorder(Probe p = nullptr)
      : probe(p ? std::move(p)
                : Probe([](const std::shared_ptr<T>& i) { return std::to_string(i->value); })) {}
  std::vector<std::string> events;
  Probe probe;
  void OnAdded(const std::shared_ptr<T>& item) override { events.push_back("+" + probe(item)); }
  void OnRemoved(const std::shared_ptr<T>& item) override { events.push_back("-" + probe(item)); }
};

// A pool that counts what it hands out.
struct CountingPool : ObjectPool {
  int spawns = 0;
  PooledObject Spawn(const Engyn::TypeInfo& type, const Fallback* fallback) override {
    ++spawns;
    return ObjectPool::Spawn(type, fallback);
  }
};

}  // namespace PoolingTests
