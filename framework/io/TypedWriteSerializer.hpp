#pragma once
#include <memory>
#include <string>

#include "framework/io/IWriteSerializer.hpp"
#include "framework/io/NetworkShareableSerializer.hpp"
#include "framework/io/TypeCodeTable.hpp"
#include "framework/io/TypedRegistryText.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// Writes polymorphic values as a one-byte type code followed by what the serializer registered
// for the value's exact run-time type writes.
template <class T = Engyn::Object>
class TypedWriteSerializer : public IWriteSerializer<std::shared_ptr<T>> {
 public:
  using Ptr = std::shared_ptr<T>;

  class ITypeSerializer {
   public:
    virtual ~ITypeSerializer() = default;
    // False (and nothing written) when obj is not of the adapter's type.
    virtual bool Serialize(const Ptr& obj, IWriter& writer) = 0;
    virtual bool Accepts(const Ptr& obj) const = 0;
  };

  template <class S>
  class TypeSerializer final : public ITypeSerializer {
   public:
    explicit TypeSerializer(std::shared_ptr<IWriteSerializer<std::shared_ptr<S>>> serializer)
        : _serializer(std::move(serializer)) {}
    bool Accepts(const Ptr& obj) const override { return dynamic_cast<S*>(obj.get()) != nullptr; }
    bool Serialize(const Ptr& obj, IWriter& writer) override {
      auto s = std::dynamic_pointer_cast<S>(obj);
      if (!s) return false;
      _serializer->Serialize(s, writer);
      return true;
    }

   private:
    std::shared_ptr<IWriteSerializer<std::shared_ptr<S>>> _serializer;
  };

  template <class S>
  void Register(uint8_t code) {
    Register<S>(code, std::make_shared<NetworkShareableSerializer<S>>());
  }
  // A code or type registered again replaces the earlier entry.
  template <class S>
  void Register(uint8_t code, std::shared_ptr<IWriteSerializer<std::shared_ptr<S>>> serializer) {
    _table.Register(Engyn::TypeOf<S>(), code, std::make_shared<TypeSerializer<S>>(std::move(serializer)));
  }
  // Removes the serializer of S's code; the code of S stays known.
  template <class S>
  void Unregister() {
    _table.Unregister(Engyn::TypeOf<S>());
  }

  // The code of obj's exact run-time type.
  bool FindCode(const Ptr& obj, uint8_t& code) const { return _table.FindCodeOf(obj, code); }
  bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const { return _table.FindCode(type, code); }
  template <class S>
  bool FindCode(uint8_t& code) const {
    return FindCode(Engyn::TypeOf<S>(), code);
  }

  [[nodiscard]] bool TrySerialize(const Ptr& obj, IWriter& writer, bool writeCode = true) {
    uint8_t code;
    if (!FindCode(obj, code)) return false;
    ITypeSerializer* serializer = _table.Find(code);
    if (!serializer || !serializer->Accepts(obj)) return false;
    if (writeCode) writer.Write(code);
    return serializer->Serialize(obj, writer);
  }
  [[nodiscard]] bool TrySerializeRaw(const Ptr& obj, IWriter& writer) {
    return TrySerialize(obj, writer, false);
  }
  void SerializeRaw(const Ptr& obj, IWriter& writer) {
    if (!TrySerializeRaw(obj, writer)) throw Engyn::InvalidOperationError("No valid serializer found");
  }
  void Serialize(const Ptr& obj, IWriter& writer) override {
    if (!TrySerialize(obj, writer, true))
      throw Engyn::InvalidOperationError("No valid serializer found " + detail::TextOf(obj));
  }

 private:
  TypeCodeTable<ITypeSerializer> _table;
};

}  // namespace Lanternfold::IO
