#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/pooling/IObjectPool.hpp"

namespace Lanternfold::Pooling {

// A lazy copy of a sequence in a list from a pool: enumeration copies the source, so the loop
// may change the source, and the list goes back to the pool once the last item is passed.
// A loop that stops early does not hand the list back (it is freed with the snapshot).
// Each begin() takes a new snapshot.
template <class T>
class PooledSnapshot {
 public:
  template <class Range>
  PooledSnapshot(IObjectPool* pool, const Range& source)
      : _pool(pool), _source(&source), _fill([](const void* s, std::vector<T>& list) {
          for (const auto& item : *static_cast<const Range*>(s)) list.push_back(item);
        }) {}
  PooledSnapshot(const PooledSnapshot&) = delete;
  PooledSnapshot& operator=(const PooledSnapshot&) = delete;

  class Iterator {
   public:
    const T& operator*() const { return (*_owner->_list)[_index]; }
    const T* operator->() const { return &**this; }
    Iterator& operator++() {
      if (++_index == _owner->_count) _owner->HandBack();
      return *this;
    }
    bool operator!=(const Iterator& o) const { return _index != o._index; }
    bool operator==(const Iterator& o) const { return _index == o._index; }

   private:
    friend class PooledSnapshot;
    Iterator(PooledSnapshot* owner, size_t index) : _owner(owner), _index(index) {}
    PooledSnapshot* _owner;
    size_t _index;
  };

  Iterator begin() {
    _count = 0;
    if (_pool) {
      _list = _pool->Spawn(Engyn::TypeOf<std::vector<T>>(), &PooledObject::DefaultFactory<std::vector<T>>())
                  .template As<std::vector<T>>();
    } else {
      _list = std::make_shared<std::vector<T>>();
    }
    if (_list) {
      _fill(_source, *_list);
      _count = _list->size();
      if (_count == 0) HandBack();
    }
    return Iterator(this, 0);
  }
  Iterator end() { return Iterator(this, _count); }

 private:
  void HandBack() {
    if (_pool && _list) _pool->Recycle(PooledObject::Of(std::move(_list)));
    _list.reset();
  }

  IObjectPool* _pool;
  const void* _source;
  void (*_fill)(const void*, std::vector<T>&);
  std::shared_ptr<std::vector<T>> _list;
  size_t _count = 0;
};

}  // namespace Lanternfold::Pooling
