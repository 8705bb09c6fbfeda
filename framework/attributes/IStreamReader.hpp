#pragma once
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/StreamToken.hpp"

namespace Lanternfold::Attributes {

// A forward-only reader of JSON tokens, so large answers can be read or skipped piece by piece.
class IStreamReader {
 public:
  virtual ~IStreamReader() = default;
  virtual StreamToken Token() const = 0;
  // Advances to the next token; false at the end, where Token is None and Value nothing.
  virtual bool Read() = 0;
  // The name of a PropertyName, the int32_t of Int, int64_t of Long, double of Double, text of String,
  // bool of Boolean; nothing otherwise.
  virtual const AttrObject& Value() const = 0;
};

}  // namespace Lanternfold::Attributes
