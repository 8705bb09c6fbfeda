/*
 * Finds the type code of an object, checks that the serializer under that code accepts it, then
 * writes the code and lets the serializer write the value or delta. Codes come from the object's
 * run-time type, or from a type the caller names in the Typed forms. The public forms all end in
 * WriteWhole or WriteDelta, which hold the checks and the order of writing. The Try forms return
 * false on a refusal, and the others throw through Check. The Raw forms leave the code out, so the
 * reading side must learn it some other way.
 */
#pragma once
#include <memory>

#include "framework/io/IDiffWriteSerializer.hpp"
#include "framework/io/ITypeCodeSource.hpp"
#include "framework/io/SerializerExtensions.hpp"
#include "framework/io/TypeCodeTable.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// Writes polymorphic values and deltas by one-byte type code. Used inside another delta
// serializer it adds no flag: each value's delta carries its own type's flags.
template <class T = Engyn::Object>
class TypedDiffWriteSerializer : public IDiffWriteSerializer<std::shared_ptr<T>>, public ITypeCodeSource {
 public:
  using Ptr = std::shared_ptr<T>;

  // Accepts is separate from Serialize so that the type can be checked before the code byte goes
  // out; a refusal found later would leave a stray code in the output.
  class ITypeDiffSerializer {
   public:
    virtual ~ITypeDiffSerializer() = default;
    virtual bool Accepts(const Ptr& obj) const = 0;
    virtual bool Serialize(const Ptr& obj, IWriter& writer) = 0;
    // False unless both are of the adapter's type.
    virtual bool Serialize(const Ptr& newObj, const Ptr& oldObj, IWriter& writer, float epsilon) = 0;
  };

  template <class S>
  class TypeDiffSerializer final : public ITypeDiffSerializer {
   public:
    explicit TypeDiffSerializer(std::shared_ptr<IDiffWriteSerializer<std::shared_ptr<S>>> serializer)
        : _serializer(std::move(serializer)) {}
    // True for S and classes derived from it, false for null. This is wider than the code lookup,
    // which wants the exact type.
    bool Accepts(const Ptr& obj) const override { return dynamic_cast<S*>(obj.get()) != nullptr; }
    bool Serialize(const Ptr& obj, IWriter& writer) override {
      auto s = std::dynamic_pointer_cast<S>(obj);
      if (!s) return false;
      _serializer->Serialize(s, writer);
      return true;
    }
    bool Serialize(const Ptr& newObj, const Ptr& oldObj, IWriter& writer, float epsilon) override {
      auto n = std::dynamic_pointer_cast<S>(newObj);
      auto o = std::dynamic_pointer_cast<S>(oldObj);
      if (!n || !o) return false;
      DiffWriteSerializerExtensions::Serialize<std::shared_ptr<S>>(*_serializer, n, o, writer, epsilon);
      return true;
    }

   private:
    std::shared_ptr<IDiffWriteSerializer<std::shared_ptr<S>>> _serializer;
  };

  template <class S>
  void Register(uint8_t code, std::shared_ptr<IDiffWriteSerializer<std::shared_ptr<S>>> serializer) {
    _table.Register(Engyn::TypeOf<S>(), code, std::make_shared<TypeDiffSerializer<S>>(std::move(serializer)));
  }
  template <class S>
  void Unregister() {
    // FindCode still reports the type's code after this, but serializing under that code fails
    // until a serializer is registered for it again.
    _table.Unregister(Engyn::TypeOf<S>());
  }

  // The code of obj's exact run-time type: a subclass has none unless registered itself.
  bool FindCode(const Ptr& obj, uint8_t& code) const { return _table.FindCodeOf(obj, code); }
  bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const override {
    return _table.FindCode(type, code);
  }
  template <class S>
  bool FindCode(uint8_t& code) const {
    return FindCode(Engyn::TypeOf<S>(), code);
  }

  // Whole values.
  [[nodiscard]] bool TrySerialize(const Ptr& obj, IWriter& writer, bool writeCode = true) {
    uint8_t code;
    // A null obj has no code, so it is refused here and nothing is written.
    return FindCode(obj, code) && WriteWhole(code, obj, writer, writeCode);
  }
  // Uses the code of the given type instead of the object's own. If only a base class is
  // registered, with code 3, an object of a subclass is refused by TrySerialize, but passing the
  // base type here writes 3 and then the value as the base serializer sees it.
  [[nodiscard]] bool TrySerializeTyped(const Ptr& obj, const Engyn::TypeInfo& type, IWriter& writer,
                                       bool writeCode = true) {
    uint8_t code;
    // The null test is needed here because a lookup by type does not look at the object.
    return obj && FindCode(type, code) && WriteWhole(code, obj, writer, writeCode);
  }
  [[nodiscard]] bool TrySerializeRaw(const Ptr& obj, IWriter& writer) {
    return TrySerialize(obj, writer, false);
  }

  // Deltas: nothing is written when a type has no code, the codes differ or no serializer applies.
  [[nodiscard]] bool TrySerialize(const Ptr& newObj, const Ptr& oldObj, IWriter& writer, float epsilon,
                                  bool writeCode = true) {
    // Both stay unset until FindCode succeeds; the && chain keeps them from being used before
    // that.
    uint8_t newCode, oldCode;
    return FindCode(newObj, newCode) && FindCode(oldObj, oldCode) &&
           WriteDelta(newCode, oldCode, newObj, oldObj, writer, epsilon, writeCode);
  }
  [[nodiscard]] bool TrySerializeTyped(const Ptr& newObj, const Engyn::TypeInfo& newType, const Ptr& oldObj,
                                       const Engyn::TypeInfo& oldType, IWriter& writer, float epsilon,
                                       bool writeCode = true) {
    uint8_t newCode, oldCode;
    return newObj && oldObj && FindCode(newType, newCode) && FindCode(oldType, oldCode) &&
           WriteDelta(newCode, oldCode, newObj, oldObj, writer, epsilon, writeCode);
  }
  [[nodiscard]] bool TrySerializeRaw(const Ptr& newObj, const Ptr& oldObj, IWriter& writer, float epsilon) {
    return TrySerialize(newObj, oldObj, writer, epsilon, false);
  }

  void Serialize(const Ptr& obj, IWriter& writer) override { Check(TrySerialize(obj, writer, true)); }
  // Only the epsilon is taken from dirty; no flag in it is read or set here.
  void Serialize(const Ptr& newObj, const Ptr& oldObj, IWriter& writer, Bitset* dirty) override {
    Check(TrySerialize(newObj, oldObj, writer, EpsilonOf(dirty), true));
  }
  void SerializeTyped(const Ptr& obj, const Engyn::TypeInfo& type, IWriter& writer) {
    Check(TrySerializeTyped(obj, type, writer, true));
  }
  void SerializeTyped(const Ptr& newObj, const Engyn::TypeInfo& newType, const Ptr& oldObj,
                      const Engyn::TypeInfo& oldType, IWriter& writer, Bitset* dirty) {
    Check(TrySerializeTyped(newObj, newType, oldObj, oldType, writer, EpsilonOf(dirty), true));
  }
  void SerializeRaw(const Ptr& obj, IWriter& writer) { Check(TrySerializeRaw(obj, writer)); }
  void SerializeRaw(const Ptr& newObj, const Ptr& oldObj, IWriter& writer, Bitset* dirty) {
    Check(TrySerializeRaw(newObj, oldObj, writer, EpsilonOf(dirty)));
  }

  // The registry adds no flag of its own.
  void Compare(const Ptr&, const Ptr&, Bitset&) override {}

 private:
  // A null dirty is allowed and selects the default epsilon.
  static float EpsilonOf(const Bitset* dirty) { return dirty ? dirty->Epsilon() : Bitset::DefaultEpsilon; }
  static void Check(bool ok) {
    if (!ok) throw Engyn::InvalidOperationError("No valid serializer found");
  }
  bool WriteWhole(uint8_t code, const Ptr& obj, IWriter& writer, bool writeCode) {
    ITypeDiffSerializer* serializer = _table.Find(code);
    // Both refusals come before the first write, so false from this line leaves the writer
    // untouched. A missing serializer is normal after Unregister, since the code outlives it.
    if (!serializer || !serializer->Accepts(obj)) return false;
    if (writeCode) writer.Write(code);
    return serializer->Serialize(obj, writer);
  }
  bool WriteDelta(uint8_t newCode, uint8_t oldCode, const Ptr& newObj, const Ptr& oldObj, IWriter& writer,
                  float epsilon, bool writeCode) {
    // Only one code is written for the pair, and the reader picks one parser by it, so old and new
    // must share it. An object whose class has changed cannot be sent as a delta and needs a whole
    // write.
    if (newCode != oldCode) return false;
    ITypeDiffSerializer* serializer = _table.Find(newCode);
    // Equal codes do not prove equal classes: two types can be registered under one code, and the
    // later serializer then serves both. Hence each object is checked by itself.
    if (!serializer || !serializer->Accepts(newObj) || !serializer->Accepts(oldObj)) return false;
    if (writeCode) writer.Write(newCode);
    return serializer->Serialize(newObj, oldObj, writer, epsilon);
  }

  TypeCodeTable<ITypeDiffSerializer> _table;
};

}  // namespace Lanternfold::IO
