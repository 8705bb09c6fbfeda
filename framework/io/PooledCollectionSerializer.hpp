#pragma once
#include <cstdint>
#include <memory>

#include "framework/io/Bitset.hpp"
#include "framework/io/IDiffWriteSerializer.hpp"
#include "framework/io/IWriter.hpp"
#include "framework/io/IWriterExtensions.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/PooledCollectionTypeCodeInfo.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "framework/io/TypedDiffWriteSerializer.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Pooling {

// Writes a PooledCollection<T> as a count, then one sized entry per item that has a type code
// (the code byte, then the item), grouped by code: codes in first-met order, items of a code in
// collection order. The delta form writes the k-th new item of a code against the k-th old item
// of that code when there is one, in full otherwise; unpaired old items are not written (a
// reader holding the old state removes them). Every item is written into one rewound scratch
// stream, so writing allocates nothing per item. One call at a time, no nested use.
template <class T>
class PooledCollectionSerializer : public Engyn::IDisposable,
                                   public IO::IDiffWriteSerializer<std::shared_ptr<PooledCollection<T>>> {
 public:
  using CollectionPtr = std::shared_ptr<PooledCollection<T>>;
  static constexpr size_t ScratchCapacity = 65536;

  PooledCollectionSerializer()
      : _memStream(std::make_shared<IO::MemoryStream>(ScratchCapacity)), _memWriter(_memStream) {}
  PooledCollectionSerializer(const PooledCollectionSerializer&) = delete;
  PooledCollectionSerializer& operator=(const PooledCollectionSerializer&) = delete;

  template <class K>
  requires std::is_convertible_v<K*, T*>
  void Register(uint8_t type, std::shared_ptr<IO::IDiffWriteSerializer<std::shared_ptr<K>>> serializer) {
    PooledItemType<T>::template Of<K>();
    _itemSerializer.template Register<K>(type, std::move(serializer));
  }

  using IO::IDiffWriteSerializer<CollectionPtr>::Serialize;
  // The full form; a null collection is written as an empty one.
  void Serialize(const CollectionPtr& newObj, IO::IWriter& writer) override {
    _newInfo.Load(newObj.get(), _itemSerializer);
    Guard done{*this};
    writer.Write(static_cast<int32_t>(_newInfo.Count()));
    for (const auto& entry : _newInfo) {
      _memStream->SetPosition(0);
      _itemSerializer.SerializeTyped(entry.Record.Item, *entry.Record.Type, _memWriter);
      WriteEntry(writer);
    }
  }
  // The delta form against oldObj; only the set's Epsilon is used, for the item deltas.
  void Serialize(const CollectionPtr& newObj, const CollectionPtr& oldObj, IO::IWriter& writer,
                 IO::Bitset* dirty) override {
    _newInfo.Load(newObj.get(), _itemSerializer);
    _oldInfo.Load(oldObj.get(), _itemSerializer);
    Guard done{*this};
    writer.Write(static_cast<int32_t>(_newInfo.Count()));
    PooledCollectionItemInfo<T> old;
    for (const auto& entry : _newInfo) {
      _memStream->SetPosition(0);
      if (_oldInfo.Pop(entry.Code, old))
        _itemSerializer.SerializeTyped(entry.Record.Item, *entry.Record.Type, old.Item, *old.Type, _memWriter,
                                       dirty);
      else
        _itemSerializer.SerializeTyped(entry.Record.Item, *entry.Record.Type, _memWriter);
      WriteEntry(writer);
    }
  }
  // The collection carries no change flag of its own.
  void Compare(const CollectionPtr&, const CollectionPtr&, IO::Bitset&) override {}

  void Dispose() override {
    _memStream->Close();
    _newInfo.Dispose();
    _oldInfo.Dispose();
  }

 private:
  // Lets go of the items once a call ends, however it ends.
  struct Guard {
    PooledCollectionSerializer& s;
    ~Guard() {
      s._newInfo.Dispose();
      s._oldInfo.Dispose();
    }
  };
  void WriteEntry(IO::IWriter& writer) {
    IO::IWriterExtensions::WriteByteArray(writer, _memStream->Data(),
                                          static_cast<int>(_memStream->Position()));
  }

  IO::TypedDiffWriteSerializer<T> _itemSerializer;
  std::shared_ptr<IO::MemoryStream> _memStream;
  IO::SystemBinaryWriter _memWriter;
  PooledCollectionTypeCodeInfo<T> _newInfo;
  PooledCollectionTypeCodeInfo<T> _oldInfo;
};

}  // namespace Lanternfold::Pooling
