#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "framework/io/ITypeCodeSource.hpp"
#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "framework/pooling/PooledCollectionItemInfo.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Pooling {

// A collection's items grouped by type code (codes in the order first met, items of a code in
// collection order) for pairing old items with new ones. Items whose filed type has no code
// are not listed. The lists keep their room between loads, so a warm reload allocates nothing.
template <class T>
class PooledCollectionTypeCodeInfo : public Engyn::IDisposable {
 public:
  using Info = PooledCollectionItemInfo<T>;
  // A listed item's index in the loaded collection. `Item` names the object only (it is never
  // read through); it is null once the item has been popped.
  struct ItemPosition {
    int Position;
    const T* Item;
  };
  struct Entry {
    uint8_t Code;
    const Info& Record;
  };

  PooledCollectionTypeCodeInfo() = default;
  PooledCollectionTypeCodeInfo(const PooledCollectionTypeCodeInfo&) = delete;
  PooledCollectionTypeCodeInfo& operator=(const PooledCollectionTypeCodeInfo&) = delete;

  // Lists the records of `collection` that have a code. The collection must stay alive for
  // RemoveRest; null lists nothing.
  void Load(PooledCollection<T>* collection, const IO::ITypeCodeSource& src) {
    Dispose();
    _positions.clear();
    _collection = collection;
    if (!collection) return;
    _positions.reserve(static_cast<size_t>(collection->Capacity()));
    const auto& infos = collection->Infos();
    for (size_t i = 0; i < infos.size(); ++i) {
      const Info& record = infos[i];
      uint8_t code;
      if (!record.Type || !src.FindCode(*record.Type, code)) continue;
      if (_data[code].empty()) _codes.push_back(code);
      _data[code].push_back({record, static_cast<int>(_positions.size()), false});
      _positions.push_back({static_cast<int>(i), record.Item.get()});
      ++_count;
    }
  }

  // Listed records not yet popped, over all codes.
  int Count() const { return _count; }

  // The listed records: codes in first-met order, records of a code in collection order.
  class Iterator {
   public:
    Entry operator*() const {
      uint8_t code = _owner->_codes[_code];
      return {code, _owner->_data[code][_index].record};
    }
    Iterator& operator++() {
      ++_index;
      Settle();
      return *this;
    }
    bool operator==(const Iterator& o) const { return _code == o._code && _index == o._index; }
    bool operator!=(const Iterator& o) const { return !(*this == o); }

   private:
    friend class PooledCollectionTypeCodeInfo;
    Iterator(const PooledCollectionTypeCodeInfo* owner, size_t code) : _owner(owner), _code(code) {
      Settle();
    }
    void Settle() {
      while (_code < _owner->_codes.size()) {
        const auto& list = _owner->_data[_owner->_codes[_code]];
        while (_index < list.size() && list[_index].popped) ++_index;
        if (_index < list.size()) return;
        ++_code;
        _index = 0;
      }
      _index = 0;
    }
    const PooledCollectionTypeCodeInfo* _owner;
    size_t _code;
    size_t _index = 0;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, _codes.size()); }

  // The first record of the code leaves the list (and its position); false with an empty
  // record when the code has none.
  bool Pop(uint8_t code, Info& info) {
    auto& list = _data[code];
    for (size_t& i = _heads[code]; i < list.size(); ++i) {
      if (list[i].popped) continue;
      Take(list[i++], info);
      return true;
    }
    info = Info();
    return false;
  }
  // The first record of the code whose item takes a copy of info's item leaves the list.
  bool CopyPop(uint8_t code, const Info& info, IObjectPool* pool) {
    auto& list = _data[code];
    for (size_t i = _heads[code]; i < list.size(); ++i) {
      if (list[i].popped || !list[i].record.Copy(info, pool)) continue;
      Info taken;
      Take(list[i], taken);
      return true;
    }
    return false;
  }

  // Removes from the loaded collection every listed item not popped, from the last to the
  // first, so each index still names its item as long as the collection was only appended to
  // and updated in place since Load.
  void RemoveRest() {
    if (!_collection) return;
    for (size_t i = _positions.size(); i-- > 0;)
      if (_positions[i].Item) _collection->RemoveAt(_positions[i].Position);
    _positions.clear();
    Dispose();
  }

  // Empties the lists (the positions and the collection stay).
  void Dispose() override {
    for (uint8_t code : _codes) {
      _data[code].clear();
      _heads[code] = 0;
    }
    _codes.clear();
    _count = 0;
  }

 private:
  struct Listed {
    Info record;
    int position;
    bool popped;
  };

  void Take(Listed& listed, Info& info) {
    listed.popped = true;
    _positions[static_cast<size_t>(listed.position)].Item = nullptr;
    --_count;
    info = listed.record;
  }

  std::array<std::vector<Listed>, 256> _data;
  std::array<size_t, 256> _heads{};
  std::vector<uint8_t> _codes;
  std::vector<ItemPosition> _positions;
  PooledCollection<T>* _collection = nullptr;
  int _count = 0;
};

}  // namespace Lanternfold::Pooling
