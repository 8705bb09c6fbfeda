#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/pooling/ICloneable.hpp"
#include "framework/pooling/ICopyable.hpp"
#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/IPooledCollectionDelegate.hpp"
#include "framework/pooling/IRecyclable.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledCollectionItemInfo.hpp"
#include "framework/pooling/PooledItemEquality.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "framework/pooling/PooledSnapshot.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Pooling {

// An ordered collection that owns its items (objects held as shared_ptr<T>). Each item is
// filed under a run-time type (its own by default) for lookups by type and for the binary form.
// An item that leaves goes back to the collection's pool when it is recyclable and there is a
// pool, else it is disposed when it can be; observers hear of every item that enters or leaves,
// before it goes back. Items are shared, so an observer that keeps one never holds a freed
// object (the pool may hand it out again). The collection's own temporary lists come from its
// pool, so with a pool clear, notify and enumerate allocate nothing once warm. One thread.
template <class T>
class PooledCollection : public Engyn::Object,
                         public Engyn::IDisposable,
                         public ICloneable,
                         public IO::ICopyable,
                         public IRecyclable {
 public:
  using Ptr = std::shared_ptr<T>;
  using Info = PooledCollectionItemInfo<T>;
  using ItemType = PooledItemType<T>;
  using Delegate = IPooledCollectionDelegate<T>;

  // Whether an item that can be neither copied nor cloned makes Clone and Copy fail.
  bool Strict = false;

  PooledCollection() = default;
  explicit PooledCollection(IObjectPool* pool) : _pool(pool) {}
  PooledCollection(const PooledCollection&) = delete;
  PooledCollection& operator=(const PooledCollection&) = delete;

  // Pooling: a collection spawned by a pool uses that pool; recycling empties it and drops
  // its observers, keeping Strict and the pool.
  void OnSpawn(IObjectPool* pool) override { _pool = pool; }
  void OnRecycle(IObjectPool*) override {
    Clear();
    _delegates.clear();
  }
  void Dispose() override { Clear(); }

  int Count() const { return static_cast<int>(_items.size()); }
  bool IsReadOnly() const { return false; }
  int Capacity() const { return static_cast<int>(_infos.capacity()); }
  void SetCapacity(int capacity) {
    if (capacity < 0) throw Engyn::OutOfRangeError("capacity");
    _items.reserve(static_cast<size_t>(capacity));
    _infos.reserve(static_cast<size_t>(capacity));
  }
  // The records themselves, in collection order (for the binary form).
  const std::vector<Info>& Infos() const { return _infos; }

  // Adding: the new record goes to the end. False, with no effect, for null or when an equal
  // item is already here.
  bool Add(Ptr item, const ItemType* type) {
    if (!item || Contains(item)) return false;
    return AddInfo(Info(std::move(item), type));
  }
  void Add(Ptr item) { Add(std::move(item), nullptr); }
  // A derived item also makes its static type known (see PooledItemType).
  template <class S>
  requires(std::is_convertible_v<S*, T*> && !std::is_same_v<S, T>) void Add(std::shared_ptr<S> item) {
    ItemType::template Of<S>();
    Add(Ptr(std::move(item)), nullptr);
  }
  template <class Range>
  void AddRange(const Range& items) {
    for (const auto& item : items) Add(Ptr(item));
  }
  // A K from the pool (or a new one), added, and returned whether or not it was added.
  template <class K>
  requires std::is_convertible_v<K*, T*> std::shared_ptr<K> Add() {
    ItemType::template Of<K>();
    std::shared_ptr<K> item = ObjectPoolUtils::Spawn<K>(_pool);
    Add(Ptr(item), nullptr);
    return item;
  }
  // Appends the record as it is (no null or duplicate check) and announces it; always true.
  bool AddInfo(Info info) {
    _items.push_back(info.Item);
    _infos.push_back(std::move(info));
    ++_version;
    OnAdded(_infos.back());
    return true;
  }
  // Clones of container's items, appended; an item that cannot be cloned is skipped. Adding a
  // collection to itself clones the items it held when the call began.
  void Add(const PooledCollection& container) {
    const int count = container.Count();
    SetCapacity(std::max(Capacity(), Count() + count));
    for (int i = 0; i < count && i < container.Count(); ++i) {
      Info record = container._infos[static_cast<size_t>(i)];  // this may grow while it clones
      Info clone;
      if (record.Clone(_pool, Strict, clone)) AddInfo(std::move(clone));
    }
  }

  // Replaces the item at idx with b; false for null b, an equal item already here, or a bad index.
  bool Set(int idx, Ptr b, const ItemType* type) {
    if (!b || Contains(b)) return false;
    return SetInfo(idx, Info(std::move(b), type));
  }

  // Removing: the record is out of the collection when the observers hear of it.
  bool RemoveAt(int index) {
    if (index < 0 || index >= Count()) return false;
    auto at = static_cast<size_t>(index);
    Info record = std::move(_infos[at]);
    _infos.erase(_infos.begin() + index);
    _items.erase(_items.begin() + index);
    ++_version;
    OnRemoved(record);
    return true;
  }
  // The first equal item.
  bool Remove(const Ptr& item) { return RemoveAt(IndexOf(item)); }
  // Every item whose record matches the type, from the last to the first; how many.
  int Remove(const ItemType& type) {
    int removed = 0;
    for (int i = Count() - 1; i >= 0; --i) {
      if (i >= Count()) continue;  // an observer took more out
      if (_infos[static_cast<size_t>(i)].Matches(type) && RemoveAt(i)) ++removed;
    }
    return removed;
  }
  template <class K>
  int Remove() {
    return Remove(ItemType::template Of<K>());
  }
  // The collection is empty before the first item is announced removed.
  void Clear() {
    if (_infos.empty()) return;
    std::shared_ptr<std::vector<Info>> removed = ObjectPoolUtils::Spawn<std::vector<Info>>(_pool);
    removed->clear();
    removed->insert(removed->end(), std::make_move_iterator(_infos.begin()),
                    std::make_move_iterator(_infos.end()));
    _items.clear();
    _infos.clear();
    ++_version;
    for (const Info& record : *removed) OnRemoved(record);
    ObjectPoolUtils::Recycle(_pool, std::move(removed));
  }

  // Looking up.
  bool Contains(const Ptr& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const Ptr& item) const {
    for (size_t i = 0; i < _items.size(); ++i)
      if (PooledItemEquality::Equals(_items[i], item)) return static_cast<int>(i);
    return -1;
  }
  void CopyTo(std::span<Ptr> array, int arrayIndex) const {
    if (arrayIndex < 0) throw Engyn::OutOfRangeError("arrayIndex");
    if (array.size() - std::min(array.size(), static_cast<size_t>(arrayIndex)) < _items.size())
      throw Engyn::ArgumentError("Destination array was not long enough.");
    std::copy(_items.begin(), _items.end(), array.begin() + arrayIndex);
  }
  // The first item whose record matches the type, or null.
  Ptr Get(const ItemType& type) const {
    for (const Info& record : _infos)
      if (record.Matches(type)) return record.Item;
    return nullptr;
  }
  template <class K>
  std::shared_ptr<K> Get() const {
    return detail::PointerAs<K>(Get(ItemType::template Of<K>()));
  }

  // The items whose records match a type, read from the live records as the walk goes: a change
  // of the collection during the walk fails its next step.
  template <class K>
  class MatchRange {
   public:
    class Iterator {
     public:
      std::shared_ptr<K> operator*() const {
        return detail::PointerAs<K>(_owner->_infos[static_cast<size_t>(_index)].Item);
      }
      Iterator& operator++() {
        _range->CheckVersion();
        _index = _range->Next(_index + 1);
        return *this;
      }
      bool operator==(const Iterator& o) const { return _index == o._index; }
      bool operator!=(const Iterator& o) const { return _index != o._index; }

     private:
      friend class MatchRange;
      Iterator(const MatchRange* range, int index) : _range(range), _owner(range->_owner), _index(index) {}
      const MatchRange* _range;
      const PooledCollection* _owner;
      int _index;
    };

    Iterator begin() const {
      _version = _owner->_version;
      return Iterator(this, Next(0));
    }
    Iterator end() const { return Iterator(this, -1); }

   private:
    friend class PooledCollection;
    MatchRange(const PooledCollection* owner, const ItemType* type) : _owner(owner), _type(type) {}
    int Next(int from) const {
      for (int i = from; i < _owner->Count(); ++i)
        if (_owner->_infos[static_cast<size_t>(i)].Matches(*_type)) return i;
      return -1;
    }
    void CheckVersion() const {
      if (_version != _owner->_version)
        throw Engyn::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
    }
    const PooledCollection* _owner;
    const ItemType* _type;
    mutable uint64_t _version = 0;
  };
  MatchRange<T> GetAll(const ItemType& type) const { return MatchRange<T>(this, &type); }
  template <class K>
  MatchRange<K> GetAll() const {
    return MatchRange<K>(this, &ItemType::template Of<K>());
  }

  // A snapshot of the items taken when the walk starts, in a list from the pool: the
  // collection may change during the walk.
  PooledSnapshot<Ptr> GetEnumerator() const { return PooledSnapshot<Ptr>(_pool, _items); }

  // Observers, each object at most once; the collection shares them, so one registered here
  // lives at least as long as its registration.
  bool AddDelegate(std::shared_ptr<Delegate> dlg) {
    if (!dlg || FindDelegate(dlg.get()) != _delegates.end()) return false;
    _delegates.push_back(std::move(dlg));
    return true;
  }
  bool RemoveDelegate(const std::shared_ptr<Delegate>& dlg) { return RemoveDelegate(dlg.get()); }
  bool RemoveDelegate(const Delegate* dlg) {
    auto it = FindDelegate(dlg);
    if (!dlg || it == _delegates.end()) return false;
    _delegates.erase(it);
    return true;
  }

  // A new collection (from the pool) with clones of the items; no observers, Strict not copied.
  // With Strict an item that cannot be cloned fails it with "could not clone item {0}".
  std::shared_ptr<PooledCollection> Clone() const {
    std::shared_ptr<PooledCollection> result = ObjectPoolUtils::Spawn<PooledCollection>(_pool);
    for (size_t i = 0; i < _infos.size(); ++i) {
      Info clone;
      if (_infos[i].Clone(_pool, Strict, clone)) {
        result->AddInfo(std::move(clone));
      } else if (Strict) {
        std::string text = _infos[i].ToString();
        ObjectPoolUtils::Recycle(_pool, std::move(result));  // the part made is given back
        throw Engyn::InvalidOperationError(Utils::Format("could not clone item {0}", text));
      }
    }
    return result;
  }
  std::shared_ptr<ICloneable> CloneObject() const override { return Clone(); }

  // Makes this collection hold copies of other's items, keeping its own objects wherever they
  // can take a copy; it takes other's length (shorter when an item can be neither copied nor
  // cloned). With Strict such an item fails it with "could not copy item {0}". Null: nothing.
  void Copy(const PooledCollection* other) {
    if (!other) return;
    const int target = other->Count();
    // The surplus is announced and given back while still in place.
    for (int i = target; i < Count(); ++i) OnRemoved(_infos[static_cast<size_t>(i)]);
    _items.resize(static_cast<size_t>(target));
    _infos.resize(static_cast<size_t>(target));
    ++_version;
    CopyInPlace(*other);
  }
  bool Copy(const IO::ICopyable& other) override {
    auto* collection = dynamic_cast<const PooledCollection*>(&other);
    if (!collection) return false;
    Copy(collection);
    return true;
  }

  // The same number of items, and an equal one in `b` for every item of `a`; order aside.
  static bool Compare(const PooledCollection& a, const PooledCollection& b) {
    if (a.Count() != b.Count()) return false;
    for (const Ptr& item : a._items)
      if (!b.Contains(item)) return false;
    return true;
  }
  static bool Equals(const PooledCollection* a, const PooledCollection* b) {
    if (!a || !b) return a == b;
    return Compare(*a, *b);
  }
  bool Equals(const PooledCollection* container) const { return container && Compare(*this, *container); }
  bool Equals(const Engyn::Object* obj) const { return Equals(dynamic_cast<const PooledCollection*>(obj)); }
  friend bool operator==(const PooledCollection& a, const PooledCollection& b) { return Compare(a, b); }

  // Folded without regard to order, so collections that compare equal hash alike (as long as
  // neither holds two equal items, which Add never lets in).
  int32_t GetHashCode() const {
    uint32_t sum = 0;
    for (const Ptr& item : _items)
      sum += static_cast<uint32_t>(Utils::CryptographyUtils::HashCombine(0, PooledItemEquality::Hash(item)));
    return Utils::CryptographyUtils::HashCombine(Count(), static_cast<int32_t>(sum));
  }
  std::string ToString() const override {
    return Utils::Format("[PooledCollection<{0}>:{1}]", Engyn::TypeOf<T>().FullName(), Count());
  }

 private:
  auto FindDelegate(const Delegate* dlg) const {
    return std::find_if(_delegates.begin(), _delegates.end(),
                        [dlg](const auto& d) { return d.get() == dlg; });
  }

  // Both collections have the same length here; from the last index down, each item takes
  // other's content by its copy operation, else is replaced by a clone, else (not Strict)
  // is removed.
  void CopyInPlace(const PooledCollection& other) {
    for (int i = std::min(other.Count(), Count()) - 1; i >= 0; --i) {
      if (i >= Count() || i >= other.Count()) continue;  // an observer changed a side
      const Info& src = other._infos[static_cast<size_t>(i)];
      if (_infos[static_cast<size_t>(i)].Copy(src, _pool)) continue;
      Info clone;
      if (src.Clone(_pool, Strict, clone)) {
        SetInfo(i, std::move(clone));
      } else if (Strict) {
        throw Engyn::InvalidOperationError(Utils::Format("could not copy item {0}", src.ToString()));
      } else {
        RemoveAt(i);
      }
    }
  }

  // The old record is still in place when it is announced removed.
  bool SetInfo(int idx, Info info) {
    if (idx < 0 || idx >= Count()) return false;
    auto at = static_cast<size_t>(idx);
    OnRemoved(_infos[at]);
    if (idx >= Count()) return false;  // an observer took it out meanwhile
    _items[at] = info.Item;
    _infos[at] = std::move(info);
    ++_version;
    OnAdded(_infos[at]);
    return true;
  }

  // Observers are walked over a snapshot: one added or removed meanwhile counts from the next.
  // A few fit a snapshot on the stack; more take a list from the pool.
  template <class F>
  void Notify(F&& tell) {
    constexpr size_t InlineSnapshot = 4;
    if (_delegates.size() <= InlineSnapshot) {
      std::shared_ptr<Delegate> snapshot[InlineSnapshot];
      const size_t n = _delegates.size();
      std::copy(_delegates.begin(), _delegates.end(), snapshot);
      for (size_t i = 0; i < n; ++i) tell(*snapshot[i]);
      return;
    }
    for (const auto& dlg : ObjectPoolUtils::Iterate<std::shared_ptr<Delegate>>(_pool, _delegates)) tell(*dlg);
  }
  void OnAdded(const Info& info) {
    if (!info.Item || _delegates.empty()) return;
    Ptr item = info.Item;
    Notify([&item](Delegate& dlg) { dlg.OnAdded(item); });
  }
  // Every observer has seen the item before it goes back to the pool or is disposed.
  void OnRemoved(const Info& info) {
    if (!info.Item) return;
    if (!_delegates.empty()) {
      Ptr item = info.Item;
      Notify([&item](Delegate& dlg) { dlg.OnRemoved(item); });
    }
    info.Dispose(_pool);
  }

  std::vector<Ptr> _items;
  std::vector<Info> _infos;
  std::vector<std::shared_ptr<Delegate>> _delegates;
  IObjectPool* _pool = nullptr;
  uint64_t _version = 0;
};

}  // namespace Lanternfold::Pooling
