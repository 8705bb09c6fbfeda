#pragma once
#include <cstdint>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO {

// Tells whether a type has a one-byte type code, and which.
class ITypeCodeSource {
 public:
  virtual ~ITypeCodeSource() = default;
  virtual bool FindCode(const Engyn::TypeInfo& type, uint8_t& code) const = 0;
};

namespace TypeCodeSourceExtensions {
template <class T>
bool FindCode(const ITypeCodeSource& source, uint8_t& code) {
  return source.FindCode(Engyn::TypeOf<T>(), code);
}
}  // namespace TypeCodeSourceExtensions

}  // namespace Lanternfold::IO
