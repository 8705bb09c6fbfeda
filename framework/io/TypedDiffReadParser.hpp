/*
 * Reads a code byte, looks up the parser registered under it and lets that parser read the rest,
 * either as a whole value or as a delta against an old object. Each typed parser is wrapped in a
 * TypeDiffParser, so the table can hold parsers of different classes behind one interface. The
 * TryParse forms report an unknown code by returning false, and the Parse forms turn that into an
 * exception. Codes must match those used by the writing side.
 */
#pragma once
#include <map>
#include <memory>

#include "framework/io/IDiffReadParser.hpp"
#include "framework/io/ITypeCodeSource.hpp"
#include "framework/io/SerializerExtensions.hpp"
#include "framework/io/TypeCodeTable.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// Reads polymorphic values and their deltas by one-byte type code. The registry carries no
// change flags of its own (each value's delta holds its type's flags), so it reports 0.
template <class T = Engyn::Object>
class TypedDiffReadParser : public IDiffReadParser<std::shared_ptr<T>>, public ITypeCodeSource {
 public:
  using Ptr = std::shared_ptr<T>;

  // Hides the concrete class S from the table: parsers for different S are stored and called alike
  // through Ptr.
  class ITypeDiffParser {
   public:
    virtual ~ITypeDiffParser() = default;
    [[nodiscard]] virtual Ptr Parse(IReader& reader) = 0;
    // Fails with "No valid parser found" when oldObj is not of the adapter's type.
    virtual Ptr Parse(const Ptr& oldObj, IReader& reader) = 0;
  };

  template <class S>
  class TypeDiffParser final : public ITypeDiffParser {
   public:
    explicit TypeDiffParser(std::shared_ptr<IDiffReadParser<std::shared_ptr<S>>> parser)
        : _parser(std::move(parser)) {}
    [[nodiscard]] Ptr Parse(IReader& reader) override { return _parser->Parse(reader); }
    Ptr Parse(const Ptr& oldObj, IReader& reader) override {
      // The cast also accepts objects derived from S. A null oldObj fails like one of the wrong
      // type.
      auto old = std::dynamic_pointer_cast<S>(oldObj);
      if (!old) throw Engyn::InvalidOperationError("No valid parser found");
      return DiffReadParserExtensions::Parse<std::shared_ptr<S>>(*_parser, old, reader);
    }

   private:
    std::shared_ptr<IDiffReadParser<std::shared_ptr<S>>> _parser;
  };

  const std::map<uint8_t, std::shared_ptr<ITypeDiffParser>>& Parsers() const { return _table.Handlers(); }

  template <class S>
  void Register(uint8_t code, std::shared_ptr<IDiffReadParser<std::shared_ptr<S>>> parser) {
    _table.Register(Engyn::TypeOf<S>(), code, std::make_shared<TypeDiffParser<S>>(std::move(parser)));
  }
  template <class S>
  void Unregister() {
    // The type keeps its code, so FindCode still succeeds afterwards while TryParse with that code
    // returns false.
    _table.Unregister(Engyn::TypeOf<S>());
  }

  // Full parse; false (nothing read) for a code without a parser.
  [[nodiscard]] bool TryParse(uint8_t code, IReader& reader, Ptr& obj) {
    ITypeDiffParser* parser = _table.Find(code);
    if (!parser) {
      obj = nullptr;
      return false;
    }
    obj = parser->Parse(reader);
    return true;
  }
  // Delta parse from oldObj.
  [[nodiscard]] bool TryParse(uint8_t code, const Ptr& oldObj, IReader& reader, Ptr& obj) {
    ITypeDiffParser* parser = _table.Find(code);
    if (!parser) {
      obj = nullptr;
      return false;
    }
    // May still throw instead of returning false, when oldObj does not fit the parser found under
    // the code.
    obj = parser->Parse(oldObj, reader);
    return true;
  }
  [[nodiscard]] Ptr Parse(uint8_t code, IReader& reader) {
    Ptr obj;
    if (!TryParse(code, reader, obj)) throw Engyn::InvalidOperationError("No valid parser found");
    return obj;
  }
  Ptr Parse(uint8_t code, const Ptr& oldObj, IReader& reader) {
    Ptr obj;
    if (!TryParse(code, oldObj, reader, obj)) throw Engyn::InvalidOperationError("No valid parser found");
    return obj;
  }
  // The code byte is consumed before the lookup, so it is gone from the reader even when no parser
  // is found and this throws.
  Ptr Parse(const Ptr& oldObj, IReader& reader) { return Parse(reader.ReadByte(), oldObj, reader); }
  [[nodiscard]] Ptr Parse(IReader& reader) override { return Parse(reader.ReadByte(), reader); }
  // The caller's flags are neither read nor changed, in keeping with the size of 0 reported below.
  Ptr Parse(const Ptr& oldObj, IReader& reader, Bitset* /*dirty*/) override { return Parse(oldObj, reader); }
  int GetDirtyBitsSize(const Ptr& /*obj*/) override { return 0; }

  bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const override {
    return _table.FindCode(type, code);
  }

 protected:
  TypeCodeTable<ITypeDiffParser> _table;
};

}  // namespace Lanternfold::IO
