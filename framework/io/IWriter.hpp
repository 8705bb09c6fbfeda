#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

// Writes values one after another to some medium. Overloads pick the value's width, so pass
// exact types (int32_t, uint8_t ...); a size_t or a plain char does not pick a width by itself.
class IWriter {
 public:
  virtual ~IWriter() = default;

  virtual void Write(bool value) = 0;
  // buffer[offset .. offset + count), as it is.
  virtual void Write(std::span<const uint8_t> buffer, int offset, int count) = 0;
  virtual void Write(uint16_t value) = 0;
  virtual void Write(int16_t value) = 0;
  virtual void Write(int8_t value) = 0;
  virtual void Write(uint8_t value) = 0;
  // One UTF-16 code unit.
  virtual void Write(char16_t value) = 0;
  virtual void Write(int32_t value) = 0;
  // The first `count` bytes of buffer.
  virtual void Write(std::span<const uint8_t> buffer, int count) = 0;
  virtual void Write(std::string_view value) = 0;
  virtual void Write(double value) = 0;
  virtual void Write(float value) = 0;
  virtual void Write(uint64_t value) = 0;
  virtual void Write(int64_t value) = 0;
  virtual void Write(uint32_t value) = 0;
  virtual void WriteShortFloat(float value) = 0;

  // A literal would otherwise convert to bool before it converts to a string view.
  void Write(const char* value) {
    if (!value) throw Engyn::ArgumentNullError("value");
    Write(std::string_view(value));
  }
};

}  // namespace Lanternfold::IO
