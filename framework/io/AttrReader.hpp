#pragma once
#include "framework/attributes/AttrList.hpp"
#include "framework/io/SimpleReader.hpp"

namespace Lanternfold::IO {

// Reads values from an attribute list, one element per read. Reading past the end is an
// out-of-range error; a dictionary or list element reads as an empty value.
class AttrReader final : public SimpleReader {
 public:
  explicit AttrReader(Attributes::AttrPtr<Attributes::AttrList> attr) : _attr(std::move(attr)) {}

  bool ReadBoolean() override { return GetValue()->ToBool(); }
  uint8_t ReadByte() override { return static_cast<uint8_t>(ReadUInt32()); }
  double ReadDouble() override { return GetValue()->ToDouble(); }
  int16_t ReadInt16() override { return static_cast<int16_t>(ReadUInt32()); }
  int32_t ReadInt32() override { return GetValue()->ToInt(); }
  int64_t ReadInt64() override { return GetValue()->ToLong(); }
  float ReadSingle() override { return GetValue()->ToFloat(); }
  std::string ReadString() override { return GetValue()->ToString(); }
  uint16_t ReadUInt16() override { return static_cast<uint16_t>(ReadInt32()); }
  uint32_t ReadUInt32() override { return static_cast<uint32_t>(ReadInt32()); }
  uint64_t ReadUInt64() override { return static_cast<uint64_t>(ReadInt64()); }
  bool Finished() const override { return _position >= _attr->Count(); }
  // Elements left.
  int64_t Remaining() const override { return _position >= _attr->Count() ? 0 : _attr->Count() - _position; }

 private:
  Attributes::AttrPtr<Attributes::AttrValue> GetValue() { return _attr->GetValue(_position++); }

  Attributes::AttrPtr<Attributes::AttrList> _attr;
  int32_t _position = 0;
};

}  // namespace Lanternfold::IO
