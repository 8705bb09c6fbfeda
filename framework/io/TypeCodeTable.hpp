#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>

#include "framework/io/ITypeCodeSource.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// The one-byte type codes of a typed registry and the handler (parser or serializer) kept
// under each code. A type knows the exact class it was registered for: a subclass has no code
// unless registered itself.
template <class Handler>
class TypeCodeTable final : public ITypeCodeSource {
 public:
  using HandlerPtr = std::shared_ptr<Handler>;

  // A code or type registered again replaces the earlier entry.
  void Register(const Engyn::TypeInfo& type, uint8_t code, HandlerPtr handler) {
    _types[&type] = code;
    _handlers[code] = std::move(handler);
  }
  // Removes the handler of the type's code; the type keeps its code.
  void Unregister(const Engyn::TypeInfo& type) {
    uint8_t code;
    if (FindCode(type, code)) _handlers.erase(code);
  }

  bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const override {
    auto it = _types.find(&type);
    if (it == _types.end()) return false;
    code = it->second;
    return true;
  }
  // The code of the object's exact run-time type; false for null.
  template <class P>
  bool FindCodeOf(const P& obj, uint8_t& code) const {
    return obj && FindCode(Engyn::TypeOf(typeid(*obj)), code);
  }

  // The handler under the code, or null.
  Handler* Find(uint8_t code) const {
    auto it = _handlers.find(code);
    return it == _handlers.end() ? nullptr : it->second.get();
  }
  const std::map<uint8_t, HandlerPtr>& Handlers() const { return _handlers; }

 private:
  std::map<const Engyn::TypeInfo*, uint8_t> _types;
  std::map<uint8_t, HandlerPtr> _handlers;
};

}  // namespace Lanternfold::IO
