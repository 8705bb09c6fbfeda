#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/Bitset.hpp"
#include "framework/io/IDiffReadParser.hpp"
#include "framework/io/IReader.hpp"
#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/ITypeCodeSource.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/PooledCollectionTypeCodeInfo.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/TypedDiffReadParser.hpp"
#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Pooling {

// Reads what PooledCollectionSerializer writes. Each entry's bytes are copied into one scratch
// stream and the item is read from them alone, so an item that fails (or reads past its own
// bytes) costs only that entry: the failure is logged and handed to the handler, or raised
// when there is none. The delta form pairs the entries with the items of the collection it is
// applied to by the writer's rule, so that collection must hold the writer's old state; items
// are updated in place, new ones appended, unpaired old ones removed. Sync brings one
// collection up to date from another in memory. One call at a time, no nested use.
template <class T>
class PooledCollectionParser : public Engyn::IDisposable,
                               public IO::IDiffReadParser<std::shared_ptr<PooledCollection<T>>>,
                               public IO::ITypeCodeSource {
 public:
  using CollectionPtr = std::shared_ptr<PooledCollection<T>>;
  using HandleException = std::function<void(const Engyn::Exception&)>;
  static constexpr size_t ScratchCapacity = 65536;

  explicit PooledCollectionParser(HandleException handleException = nullptr, IObjectPool* pool = nullptr)
      : _memStream(std::make_shared<IO::MemoryStream>(ScratchCapacity)),
        _handleException(std::move(handleException)),
        _pool(pool),
        _memReader(_memStream) {}
  PooledCollectionParser(const PooledCollectionParser&) = delete;
  PooledCollectionParser& operator=(const PooledCollectionParser&) = delete;

  template <class K>
  requires std::is_convertible_v<K*, T*>
  void Register(uint8_t type, std::shared_ptr<IO::IDiffReadParser<std::shared_ptr<K>>> parser) {
    PooledItemType<T>::template Of<K>();
    _itemParser.template Register<K>(type, std::move(parser));
  }
  bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const override {
    return _itemParser.FindCode(type, code);
  }

  using IO::IDiffReadParser<CollectionPtr>::Parse;
  // A collection from the parser's pool (or a new one), filled from the full form.
  [[nodiscard]] CollectionPtr Parse(IO::IReader& reader) override {
    CollectionPtr obj = ObjectPoolUtils::Spawn<PooledCollection<T>>(_pool);
    Parse(reader, *obj);
    return obj;
  }
  // The full form appended to obj (not emptied first); an entry whose code has no parser is
  // skipped, an item obj refuses (null, or equal to one it holds) is dropped.
  void Parse(IO::IReader& reader, PooledCollection<T>& obj) {
    int32_t n = reader.ReadInt32();
    for (int32_t i = 0; i < n; ++i) {
      uint8_t code = ReadEntry(reader);
      try {
        std::shared_ptr<T> item;
        if (_itemParser.TryParse(code, _memReader, item)) obj.Add(std::move(item));
      } catch (const std::exception& e) {
        ReportHandledException(e, code);
      }
    }
  }
  // The delta form applied to obj in place; obj is returned. The flags are not used.
  CollectionPtr Parse(const CollectionPtr& obj, IO::IReader& reader, IO::Bitset* /*dirty*/) override {
    if (!obj) throw Engyn::ArgumentNullError("obj");
    int32_t n = reader.ReadInt32();
    _oldInfo.Load(obj.get(), _itemParser);
    Guard done{*this};
    PooledCollectionItemInfo<T> old;
    for (int32_t i = 0; i < n; ++i) {
      uint8_t code = ReadEntry(reader);
      try {
        // A failed delta still counts as paired: its item stays as the parse left it.
        if (_oldInfo.Pop(code, old))
          _itemParser.Parse(code, old.Item, _memReader);
        else
          obj->Add(_itemParser.Parse(code, _memReader));
      } catch (const std::exception& e) {
        ReportHandledException(e, code);
      }
    }
    _oldInfo.RemoveRest();
    return obj;
  }
  int GetDirtyBitsSize(const CollectionPtr&) override { return 0; }

  // Brings dst up to date from src: each item of src with a code is copied into the first
  // remaining item of dst of that code that takes the copy, else a clone is appended; dst's
  // items with a code left unpaired are removed. dst is returned.
  CollectionPtr Sync(const CollectionPtr& dst, const CollectionPtr& src, IObjectPool* pool = nullptr) {
    if (!dst) throw Engyn::ArgumentNullError("dst");
    _newInfo.Load(src.get(), _itemParser);
    _oldInfo.Load(dst.get(), _itemParser);
    Guard done{*this};
    for (const auto& entry : _newInfo) {
      if (_oldInfo.CopyPop(entry.Code, entry.Record, pool)) continue;
      PooledCollectionItemInfo<T> clone;
      if (entry.Record.Clone(pool, dst->Strict, clone)) dst->AddInfo(std::move(clone));
    }
    _oldInfo.RemoveRest();
    return dst;
  }

  void Dispose() override {
    _memStream->Close();
    _oldInfo.Dispose();
    _newInfo.Dispose();
  }

 private:
  struct Guard {
    PooledCollectionParser& p;
    ~Guard() {
      p._oldInfo.Dispose();
      p._newInfo.Dispose();
    }
  };

  // The entry's bytes into the scratch stream (a length past the data gives fewer bytes), and
  // its code byte. A bad length or a missing code byte fails here, outside the item's guard.
  uint8_t ReadEntry(IO::IReader& reader) {
    int32_t length = IO::IReaderExtensions::ReadCount(reader);
    std::vector<uint8_t> blob = reader.ReadBytes(length);
    _memStream->SetPosition(0);
    _memStream->Write(blob.data(), blob.size());
    _memStream->SetLength(static_cast<int64_t>(blob.size()));
    _memStream->SetPosition(0);
    return _memReader.ReadByte();
  }

  void ReportHandledException(const std::exception& e, uint8_t code) {
    std::string message = Utils::Format("Failed parsing the element with code: {0}", static_cast<int>(code));
    Base::Log::e(
        [&] { return Utils::Format("{0} due to exception: {1}", message, Engyn::ExceptionText(e)); });
    Engyn::Exception failure(message, std::current_exception());
    if (!_handleException) throw failure;
    _handleException(failure);
  }

  IO::TypedDiffReadParser<T> _itemParser;
  std::shared_ptr<IO::MemoryStream> _memStream;
  HandleException _handleException;
  PooledCollectionTypeCodeInfo<T> _oldInfo;
  PooledCollectionTypeCodeInfo<T> _newInfo;
  IObjectPool* _pool;
  IO::SystemBinaryReader _memReader;
};

}  // namespace Lanternfold::Pooling
