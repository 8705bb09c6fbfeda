#pragma once
#include <map>
#include <memory>

#include "framework/io/IDiffReadParser.hpp"
#include "framework/io/ITypeCodeSource.hpp"
#include "framework/io/SerializerExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// Reads polymorphic values and their deltas by one-byte type code. The registry carries no
// change flags of its own (each value's delta holds its type's flags), so it reports 0.
template <class T = Engyn::Object>
class TypedDiffReadParser : public IDiffReadParser<std::shared_ptr<T>>, public ITypeCodeSource {
 public:
  using Ptr = std::shared_ptr<T>;

  class ITypeDiffParser {
   public:
    virtual ~ITypeDiffParser() = default;
    virtual Ptr Parse(IReader& reader) = 0;
    // Fails with "No valid parser found" when oldObj is not of the adapter's type.
    virtual Ptr Parse(const Ptr& oldObj, IReader& reader) = 0;
  };

  template <class S>
  class TypeDiffParser final : public ITypeDiffParser {
   public:
    explicit TypeDiffParser(std::shared_ptr<IDiffReadParser<std::shared_ptr<S>>> parser)
        : _parser(std::move(parser)) {}
    Ptr Parse(IReader& reader) override { return _parser->Parse(reader); }
    Ptr Parse(const Ptr& oldObj, IReader& reader) override {
      auto old = std::dynamic_pointer_cast<S>(oldObj);
      if (!old) throw Engyn::InvalidOperationError("No valid parser found");
      return DiffReadParserExtensions::Parse<std::shared_ptr<S>>(*_parser, old, reader);
    }

   private:
    std::shared_ptr<IDiffReadParser<std::shared_ptr<S>>> _parser;
  };

  const std::map<uint8_t, std::shared_ptr<ITypeDiffParser>>& Parsers() const { return _parsers; }

  template <class S>
  void Register(uint8_t code, std::shared_ptr<IDiffReadParser<std::shared_ptr<S>>> parser) {
    _parsers[code] = std::make_shared<TypeDiffParser<S>>(std::move(parser));
    _types[&Engyn::TypeOf<S>()] = code;
  }
  template <class S>
  void Unregister() {
    uint8_t code;
    if (FindCode(Engyn::TypeOf<S>(), code)) _parsers.erase(code);
  }

  // Full parse; false (nothing read) for a code without a parser.
  bool TryParse(uint8_t code, IReader& reader, Ptr& obj) {
    auto it = _parsers.find(code);
    if (it == _parsers.end()) {
      obj = nullptr;
      return false;
    }
    obj = it->second->Parse(reader);
    return true;
  }
  // Delta parse from oldObj.
  bool TryParse(uint8_t code, const Ptr& oldObj, IReader& reader, Ptr& obj) {
    auto it = _parsers.find(code);
    if (it == _parsers.end()) {
      obj = nullptr;
      return false;
    }
    obj = it->second->Parse(oldObj, reader);
    return true;
  }
  Ptr Parse(uint8_t code, IReader& reader) {
    Ptr obj;
    if (!TryParse(code, reader, obj)) throw Engyn::InvalidOperationError("No valid parser found");
    return obj;
  }
  Ptr Parse(uint8_t code, const Ptr& oldObj, IReader& reader) {
    Ptr obj;
    if (!TryParse(code, oldObj, reader, obj)) throw Engyn::InvalidOperationError("No valid parser found");
    return obj;
  }
  Ptr Parse(const Ptr& oldObj, IReader& reader) { return Parse(reader.ReadByte(), oldObj, reader); }
  Ptr Parse(IReader& reader) override { return Parse(reader.ReadByte(), reader); }
  Ptr Parse(const Ptr& oldObj, IReader& reader, Bitset* /*dirty*/) override { return Parse(oldObj, reader); }
  int GetDirtyBitsSize(const Ptr& /*obj*/) override { return 0; }

  bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const override {
    auto it = _types.find(&type);
    if (it == _types.end()) return false;
    code = it->second;
    return true;
  }

 protected:
  std::map<const Engyn::TypeInfo*, uint8_t> _types;
  std::map<uint8_t, std::shared_ptr<ITypeDiffParser>> _parsers;
};

}  // namespace Lanternfold::IO
