#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/pooling/PooledCollection.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Pooling {

// One item of a collection that has a type code.
template <class T>
struct PooledCollectionSerializationInfo {
  std::shared_ptr<T> Element;
  const Engyn::TypeInfo* Type = nullptr;
  uint8_t Code = 0;
};

// The items of a collection that have a type code, for callers that build their own forms.
class PooledCollectionSerializationExtension {
 public:
  // Whether a type has a code, and which.
  using FindCode = std::function<bool(const Engyn::TypeInfo& type, uint8_t& code)>;

  // The records with a code, in collection order, read from the live records as the walk goes.
  template <class T>
  class SerializableRange {
   public:
    class Iterator {
     public:
      PooledCollectionSerializationInfo<T> operator*() const { return _current; }
      Iterator& operator++() {
        Settle(_index + 1);
        return *this;
      }
      bool operator==(const Iterator& o) const { return _index == o._index; }
      bool operator!=(const Iterator& o) const { return _index != o._index; }

     private:
      friend class SerializableRange;
      Iterator(const SerializableRange* range, size_t index) : _range(range) { Settle(index); }
      void Settle(size_t from) {
        const auto& infos = _range->_collection->Infos();
        for (_index = from; _index < infos.size(); ++_index) {
          const auto& record = infos[_index];
          uint8_t code;
          if (record.Type && (*_range->_findCode)(*record.Type, code)) {
            _current = {record.Item, record.Type, code};
            return;
          }
        }
        _index = SIZE_MAX;
      }
      const SerializableRange* _range;
      size_t _index = SIZE_MAX;
      PooledCollectionSerializationInfo<T> _current;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, SIZE_MAX); }

   private:
    friend class PooledCollectionSerializationExtension;
    SerializableRange(const PooledCollection<T>* collection, const FindCode* findCode)
        : _collection(collection), _findCode(findCode) {}
    const PooledCollection<T>* _collection;
    const FindCode* _findCode;
  };

  // The range refers to the collection and to findCode: both must outlive the walk.
  template <class T>
  static SerializableRange<T> FindSerializable(const PooledCollection<T>& collection,
                                               const FindCode& findCode) {
    return SerializableRange<T>(&collection, &findCode);
  }
  template <class T>
  static SerializableRange<T> FindSerializable(const PooledCollection<T>&, FindCode&&) = delete;

  // The same entries in `list` (emptied first), sorted by code; entries of one code in no
  // particular order.
  template <class T>
  static void FindSerializable(const PooledCollection<T>& collection, const FindCode& findCode,
                               std::vector<PooledCollectionSerializationInfo<T>>& list) {
    list.clear();
    for (auto info : FindSerializable(collection, findCode)) list.push_back(std::move(info));
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Code < b.Code; });
  }
};

}  // namespace Lanternfold::Pooling
