#pragma once
#include "framework/attributes/AttrList.hpp"
#include "framework/io/SimpleWriter.hpp"

namespace Lanternfold::IO {

// Appends each written value to an attribute list as one element. Unsigned 64-bit values are
// stored as the same 64 bits read as signed; unsigned 32-bit values are widened.
class AttrWriter final : public SimpleWriter {
 public:
  explicit AttrWriter(Attributes::AttrPtr<Attributes::AttrList> attr) : _attr(std::move(attr)) {}

  using SimpleWriter::Write;
  void Write(bool value) override { _attr->AddValue(value); }
  void Write(uint16_t value) override { _attr->AddValue(static_cast<int32_t>(value)); }
  void Write(int16_t value) override { _attr->AddValue(value); }
  void Write(int8_t value) override { _attr->AddValue(static_cast<int16_t>(value)); }
  void Write(uint8_t value) override { _attr->AddValue(static_cast<int16_t>(value)); }
  void Write(char16_t value) override { _attr->AddValue(static_cast<int32_t>(value)); }
  void Write(int32_t value) override { _attr->AddValue(value); }
  void Write(std::string_view value) override { _attr->AddValue(value); }
  void Write(double value) override { _attr->AddValue(value); }
  void Write(float value) override { _attr->AddValue(value); }
  void Write(uint64_t value) override { _attr->AddValue(static_cast<int64_t>(value)); }
  void Write(int64_t value) override { _attr->AddValue(value); }
  void Write(uint32_t value) override { _attr->AddValue(static_cast<int64_t>(value)); }

 private:
  Attributes::AttrPtr<Attributes::AttrList> _attr;
};

}  // namespace Lanternfold::IO
