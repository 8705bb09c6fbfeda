#pragma once
#include <memory>

#include "framework/io/IReadParser.hpp"
#include "framework/io/NetworkShareableObjectParser.hpp"
#include "framework/io/NetworkShareableParser.hpp"
#include "framework/io/TypeCodeTable.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// Reads polymorphic values written by TypedWriteSerializer: a one-byte type code, then the
// value by the parser registered under that code.
template <class T = Engyn::Object>
class TypedReadParser : public IReadParser<std::shared_ptr<T>> {
 public:
  using Ptr = std::shared_ptr<T>;

  // The pool (not owned; may be null) serves RegisterPooled.
  explicit TypedReadParser(Pooling::IObjectPool* pool = nullptr) : _pool(pool) {}

  class ITypeParser {
   public:
    virtual ~ITypeParser() = default;
    [[nodiscard]] virtual Ptr Parse(IReader& reader) = 0;
  };

  template <class S>
  class TypeParser final : public ITypeParser {
   public:
    explicit TypeParser(std::shared_ptr<IReadParser<std::shared_ptr<S>>> parser)
        : _parser(std::move(parser)) {}
    [[nodiscard]] Ptr Parse(IReader& reader) override { return _parser->Parse(reader); }

   private:
    std::shared_ptr<IReadParser<std::shared_ptr<S>>> _parser;
  };

  template <class S>
  void Register(uint8_t code) {
    Register<S>(code, std::make_shared<NetworkShareableParser<S>>());
  }
  // Values taken from the pool instead of made new.
  template <class S>
  void RegisterPooled(uint8_t code) {
    Register<S>(code, std::make_shared<NetworkShareableObjectParser<S>>(_pool));
  }
  // A code or type registered again replaces the earlier entry.
  template <class S>
  void Register(uint8_t code, std::shared_ptr<IReadParser<std::shared_ptr<S>>> parser) {
    _table.Register(Engyn::TypeOf<S>(), code, std::make_shared<TypeParser<S>>(std::move(parser)));
  }
  // Removes the parser of S's code; the code of S stays known.
  template <class S>
  void Unregister() {
    _table.Unregister(Engyn::TypeOf<S>());
  }

  // Nothing is read when the code has no parser.
  [[nodiscard]] bool TryParseRaw(uint8_t code, IReader& reader, Ptr& obj) {
    ITypeParser* parser = _table.Find(code);
    if (!parser) {
      obj = nullptr;
      return false;
    }
    obj = parser->Parse(reader);
    return true;
  }
  [[nodiscard]] Ptr ParseRaw(uint8_t code, IReader& reader) {
    Ptr obj;
    if (!TryParseRaw(code, reader, obj)) throw Engyn::InvalidOperationError("No valid parser found");
    return obj;
  }
  [[nodiscard]] Ptr Parse(IReader& reader) override { return ParseRaw(reader.ReadByte(), reader); }

 protected:
  Pooling::IObjectPool* _pool;
  TypeCodeTable<ITypeParser> _table;
};

}  // namespace Lanternfold::IO
