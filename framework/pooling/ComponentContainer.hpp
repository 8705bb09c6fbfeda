#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/pooling/IComponentContainerDelegate.hpp"
#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledItemEquality.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

// Components of base type T, each registered under a type and looked up by it. Additions and
// removals wait as pending changes until ApplyChanges. A component that leaves is disposed:
// handed back to the pool when there is one, else Dispose()d when it can be. With a pool the
// container's own lists come from it and go back to it on Dispose. Each object is disposed
// once, however often it was listed. Common types get one slot each, filled with the first
// applied component registered under that type, so lookups of them skip the list. One thread.
template <class T>
class ComponentContainer : public Engyn::Object, public Engyn::IDisposable {
 public:
  using Ptr = std::shared_ptr<T>;
  using ItemType = Pooling::PooledItemType<T>;
  using Delegate = IComponentContainerDelegate<T>;

  enum class ChangeType { Add = 0, Remove = 1 };
  struct Change {
    Ptr Component;
    const ItemType* ComponentType = nullptr;  // null for removals
    typename ComponentContainer::ChangeType ChangeType = ComponentContainer::ChangeType::Add;
  };

  static constexpr int32_t MaxCommon = 5;
  // Registered common types of this element type; empty entries are ignored.
  inline static std::array<const ItemType*, MaxCommon> CommonTypes{};

  // IndexOutOfRangeError for an index outside the common slots.
  static void AddCommonType(int32_t idx, const ItemType& type) { CommonTypes[CommonIndex(idx)] = &type; }
  // `type` is a registered common type, derives from one or is a base or interface of one.
  static bool IsCommonType(const ItemType& type) {
    for (const ItemType* common : CommonTypes)
      if (common && (type.Is(*common) || common->Is(type))) return true;
    return false;
  }

  // The delegate is not owned; it must outlive the container or be the container's owner.
  explicit ComponentContainer(Delegate* dlg = nullptr) : ComponentContainer(nullptr, dlg) {}
  ComponentContainer(Pooling::IObjectPool* pool, Delegate* dlg)
      : _pool(pool),
        _components(Pooling::ObjectPoolUtils::Spawn<std::vector<Ptr>>(pool)),
        _componentTypes(Pooling::ObjectPoolUtils::Spawn<std::vector<const ItemType*>>(pool)),
        _changes(Pooling::ObjectPoolUtils::Spawn<std::vector<Change>>(pool)),
        _delegate(dlg) {}
  ComponentContainer(const ComponentContainer&) = delete;
  ComponentContainer& operator=(const ComponentContainer&) = delete;

  int32_t Count() const { return static_cast<int32_t>(Components().size()); }
  // OutOfRangeError for an index outside the applied components.
  const Ptr& operator[](int32_t index) const {
    const auto& list = Components();
    if (index < 0 || static_cast<size_t>(index) >= list.size())
      throw Engyn::OutOfRangeError(
          "Index was out of range. Must be non-negative and less than the size of the collection.");
    return list[static_cast<size_t>(index)];
  }
  auto begin() const { return Components().begin(); }
  auto end() const { return Components().end(); }

  // The very object is applied here (or sits in a common slot).
  bool Contains(const T* comp) const {
    if (!comp) return false;
    for (const Ptr& c : _commonComponents)
      if (c.get() == comp) return true;
    for (const Ptr& c : Components())
      if (c.get() == comp) return true;
    return false;
  }
  bool Contains(const Ptr& comp) const { return Contains(comp.get()); }

  // The slot of a common type that is `type` or derives from it (even an empty slot), else the
  // first applied component registered under `type` or a type derived from it, else null.
  Ptr Get(const ItemType& type) const {
    for (size_t i = 0; i < CommonTypes.size(); ++i)
      if (CommonTypes[i] && CommonTypes[i]->Is(type)) return _commonComponents[i];
    const auto& types = ComponentTypes();
    for (size_t i = 0; i < types.size(); ++i)
      if (types[i] && types[i]->Is(type)) return Components()[i];
    return nullptr;
  }
  template <class K>
  std::shared_ptr<K> Get() const {
    return Pooling::detail::PointerAs<K>(Get(ItemType::template Of<K>()));
  }
  // Common slot idx when it holds a K; IndexOutOfRangeError outside the slots.
  template <class K>
  std::shared_ptr<K> Get(int32_t idx) const {
    return Pooling::detail::PointerAs<K>(_commonComponents[CommonIndex(idx)]);
  }

  // Empties `list`, then appends every applied component that is an instance of `type`.
  void GetAll(const ItemType& type, std::vector<Ptr>& list) const {
    list.clear();
    for (const Ptr& c : Components())
      if (type.IsInstance(c.get())) list.push_back(c);
  }
  template <class K>
  void GetAll(std::vector<std::shared_ptr<K>>& list) const {
    list.clear();
    for (const Ptr& c : Components())
      if (auto k = Pooling::detail::PointerAs<K>(c)) list.push_back(std::move(k));
  }

  // Pending until ApplyChanges. Null is not recorded.
  const Ptr& Add(const Ptr& comp, const ItemType& type) {
    if (comp) Changes().push_back(Change{comp, &type, ChangeType::Add});
    return comp;
  }
  // A K from the pool, or a new one without a pool, registered under K.
  template <class K>
  std::shared_ptr<K> Add() {
    const ItemType& type = ItemType::template Of<K>();
    std::shared_ptr<K> comp = Pooling::ObjectPoolUtils::Spawn<K>(_pool);
    Add(Ptr(comp), type);
    return comp;
  }
  // A K from the pool, which asks `fallback` when it has none; without a pool, `fallback`'s K
  // (null without a fallback). Registered under K unless null.
  template <class K>
  std::shared_ptr<K> Add(const std::function<std::shared_ptr<K>()>& fallback) {
    const ItemType& type = ItemType::template Of<K>();
    std::shared_ptr<K> comp;
    if (_pool) {
      Pooling::IObjectPool::Fallback wrapped;
      if (fallback) wrapped = [&fallback] { return Pooling::PooledObject::Of<K>(fallback()); };
      comp = _pool->Spawn(Engyn::TypeOf<K>(), fallback ? &wrapped : nullptr).template As<K>();
    } else if (fallback) {
      comp = fallback();
    }
    if (comp) Add(Ptr(comp), type);
    return comp;
  }

  // Drops the pending additions of the object (disposing it unless it stays applied) and, when
  // it is applied, schedules its removal. True when anything was dropped or scheduled.
  bool Remove(const Ptr& comp) {
    if (!comp) return false;
    auto& changes = Changes();
    bool dropped = false;
    for (size_t i = changes.size(); i-- > 0;) {
      if (changes[i].ChangeType == ChangeType::Add && changes[i].Component == comp) {
        changes.erase(changes.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
      }
    }
    if (Contains(comp)) {
      changes.push_back(Change{comp, nullptr, ChangeType::Remove});
      return true;
    }
    if (dropped) DisposeComponent(comp);
    return dropped;
  }

  // Drops the pending additions registered under `type` or a type derived from it and schedules
  // the removal of the applied ones; how many of both.
  int32_t RemoveAll(const ItemType& type) {
    auto& changes = Changes();
    int32_t count = 0;
    std::vector<Ptr> dropped;
    for (size_t i = changes.size(); i-- > 0;) {
      const Change& c = changes[i];
      if (!c.ComponentType || !c.ComponentType->Is(type)) continue;
      dropped.push_back(c.Component);
      changes.erase(changes.begin() + static_cast<std::ptrdiff_t>(i));
      ++count;
    }
    for (size_t i = 0; i < dropped.size(); ++i)
      if (!ListedBefore(dropped, i) && !Contains(dropped[i]) && !PendingAdd(dropped[i]))
        DisposeComponent(dropped[i]);
    const auto& types = ComponentTypes();
    for (size_t i = 0; i < types.size(); ++i) {
      if (types[i] && types[i]->Is(type)) {
        changes.push_back(Change{Components()[i], nullptr, ChangeType::Remove});
        ++count;
      }
    }
    return count;
  }
  template <class K>
  int32_t RemoveAll() {
    return RemoveAll(ItemType::template Of<K>());
  }

  // Applies the pending changes in the order they were recorded, then forgets them. Changes the
  // delegate records meanwhile are applied in the same pass.
  void ApplyChanges() {
    auto& changes = Changes();
    for (size_t i = 0; i < changes.size(); ++i) {
      Change change = changes[i];  // the delegate may record more, moving the list
      if (change.ChangeType == ChangeType::Add)
        ApplyAdd(change);
      else
        ApplyRemove(change.Component);
    }
    changes.clear();
  }

  // Disposes the components of the pending additions (those also applied stay as they are) and
  // forgets every pending change.
  void ClearChanges() { ClearChanges(nullptr); }

  // Disposes every applied component and the common slots' contents, and empties them. Pending
  // changes stay; the delegate is not told.
  void Clear() { Clear(nullptr); }

  // Clear, then ClearChanges; with a pool the lists go back to it. The container is of no
  // further use.
  void Dispose() override {
    if (!_components) return;
    std::vector<Ptr> disposed;
    Clear(&disposed);
    ClearChanges(&disposed);
    if (_pool) {
      Pooling::ObjectPoolUtils::Recycle(_pool, std::move(_components));
      Pooling::ObjectPoolUtils::Recycle(_pool, std::move(_componentTypes));
      Pooling::ObjectPoolUtils::Recycle(_pool, std::move(_changes));
    }
    _components.reset();
    _componentTypes.reset();
    _changes.reset();
  }

  // The same count, and every applied component of a is here in b.
  static bool Compare(const ComponentContainer& a, const ComponentContainer& b) {
    if (a.Count() != b.Count()) return false;
    for (const Ptr& c : a.Components())
      if (!b.Contains(c)) return false;
    return true;
  }
  static bool Equals(const ComponentContainer* a, const ComponentContainer* b) {
    if (!a || !b) return a == b;
    return Compare(*a, *b);
  }
  bool Equals(const ComponentContainer* container) const { return container && Compare(*this, *container); }
  bool Equals(const Engyn::Object* obj) const { return Equals(dynamic_cast<const ComponentContainer*>(obj)); }
  friend bool operator==(const ComponentContainer& a, const ComponentContainer& b) { return Compare(a, b); }
  friend bool operator!=(const ComponentContainer& a, const ComponentContainer& b) { return !Compare(a, b); }

  int32_t GetHashCode() const {
    int32_t hash = 0;
    for (const Ptr& c : Components())
      hash = CryptographyUtils::HashCombine(hash, Pooling::PooledItemEquality::Hash(c));
    return hash;
  }
  std::string ToString() const override {
    return Format("[ComponentContainer<{0}>:{1}]", Engyn::TypeOf<T>().FullName(), Count());
  }

 private:
  static size_t CommonIndex(int32_t idx) {
    if (idx < 0 || idx >= MaxCommon)
      throw Engyn::IndexOutOfRangeError("Index was outside the bounds of the array.");
    return static_cast<size_t>(idx);
  }
  static bool ListedBefore(const std::vector<Ptr>& list, size_t i) {
    for (size_t j = 0; j < i; ++j)
      if (list[j] == list[i]) return true;
    return false;
  }

  const std::vector<Ptr>& Components() const { return *Alive(_components); }
  const std::vector<const ItemType*>& ComponentTypes() const { return *Alive(_componentTypes); }
  std::vector<Change>& Changes() { return *Alive(_changes); }
  template <class L>
  static const std::shared_ptr<L>& Alive(const std::shared_ptr<L>& list) {
    if (!list) throw Engyn::ObjectDisposedError("Cannot access a disposed object.");
    return list;
  }

  bool PendingAdd(const Ptr& comp) const {
    for (const Change& c : *Alive(_changes))
      if (c.ChangeType == ChangeType::Add && c.Component == comp) return true;
    return false;
  }

  void ApplyAdd(const Change& change) {
    _components->push_back(change.Component);
    _componentTypes->push_back(change.ComponentType);
    for (size_t i = 0; i < CommonTypes.size(); ++i) {
      if (!_commonComponents[i] && CommonTypes[i] && change.ComponentType &&
          change.ComponentType->Is(*CommonTypes[i]))
        _commonComponents[i] = change.Component;
    }
    if (_delegate) _delegate->OnAdded(change.Component);
  }

  // Every index that holds the object goes, each told to the delegate; the object is disposed once.
  void ApplyRemove(const Ptr& comp) {
    bool removed = false;
    for (size_t i = _components->size(); i-- > 0;) {
      if (i >= _components->size() || (*_components)[i] != comp)
        continue;  // the delegate may change the list
      _components->erase(_components->begin() + static_cast<std::ptrdiff_t>(i));
      _componentTypes->erase(_componentTypes->begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      RefillCommonSlots(comp);
      if (_delegate) _delegate->OnRemoved(comp);
    }
    if (removed) DisposeComponent(comp);
  }

  // A slot that held `gone` takes the next applied component of its type.
  void RefillCommonSlots(const Ptr& gone) {
    for (size_t i = 0; i < CommonTypes.size(); ++i) {
      if (_commonComponents[i] != gone) continue;
      _commonComponents[i].reset();
      for (size_t j = 0; j < _components->size(); ++j) {
        const ItemType* type = (*_componentTypes)[j];
        if ((*_components)[j] != gone && type && CommonTypes[i] && type->Is(*CommonTypes[i])) {
          _commonComponents[i] = (*_components)[j];
          break;
        }
      }
    }
  }

  void ClearChanges(std::vector<Ptr>* disposed) {
    auto& changes = Changes();
    std::vector<Ptr> gone;
    for (const Change& c : changes)
      if (c.ChangeType == ChangeType::Add) gone.push_back(c.Component);
    changes.clear();
    for (size_t i = 0; i < gone.size(); ++i) {
      if (ListedBefore(gone, i) || Contains(gone[i]) || (disposed && Listed(*disposed, gone[i]))) continue;
      DisposeComponent(gone[i]);
    }
  }

  void Clear(std::vector<Ptr>* disposed) {
    std::vector<Ptr> gone(Components());
    for (Ptr& c : _commonComponents)
      if (c) gone.push_back(std::move(c));
    _components->clear();
    _componentTypes->clear();
    for (Ptr& c : _commonComponents) c.reset();
    for (size_t i = 0; i < gone.size(); ++i) {
      if (ListedBefore(gone, i)) continue;
      DisposeComponent(gone[i]);
      if (disposed) disposed->push_back(gone[i]);
    }
  }
  static bool Listed(const std::vector<Ptr>& list, const Ptr& comp) {
    for (const Ptr& c : list)
      if (c == comp) return true;
    return false;
  }

  void DisposeComponent(const Ptr& comp) {
    if (!comp) return;
    if (_pool)
      _pool->Recycle(Pooling::PooledObject::OfOwnType(comp));
    else if (Engyn::IDisposable* d = Pooling::detail::AsDisposable(comp.get()))
      d->Dispose();
  }

  Pooling::IObjectPool* _pool = nullptr;
  std::array<Ptr, MaxCommon> _commonComponents;
  std::shared_ptr<std::vector<Ptr>> _components;
  std::shared_ptr<std::vector<const ItemType*>> _componentTypes;
  std::shared_ptr<std::vector<Change>> _changes;
  Delegate* _delegate = nullptr;
};

}  // namespace Lanternfold::Utils
