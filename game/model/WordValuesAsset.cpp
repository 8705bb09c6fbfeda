/*
 * Reads and writes a list of 64-bit integers in one fixed binary layout. ReadInto walks the bytes
 * through a Cursor in strict record order, comparing what it meets with the constants below, and
 * passes the values to a sink, which is either a vector or a WordValueSet. Write emits the same
 * records from the same constants, so a change to the layout has to be made on both sides. A
 * mismatch ends in Malformed, which throws.
 */
#include "game/model/WordValuesAsset.hpp"

#include <cstring>
#include <string_view>

#include "platform/engyn/core/Exceptions.hpp"

namespace {

constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kSystemClassRecord = 0x04;
constexpr uint8_t kMemberReference = 0x09;
constexpr uint8_t kEndRecord = 0x0B;
constexpr uint8_t kPrimitiveArrayRecord = 0x0F;
constexpr uint8_t kBinaryTypePrimitive = 0x00;
constexpr uint8_t kBinaryTypePrimitiveArray = 0x07;
constexpr uint8_t kPrimitiveInt32 = 0x08;
constexpr uint8_t kPrimitiveInt64 = 0x09;
constexpr int32_t kListId = 1;
constexpr int32_t kArrayId = 2;
constexpr std::string_view kListClass =
    "System.Collections.Generic.List`1[[System.Int64, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// The assembly part of the name may differ between writers; the type must not.
constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[System.Int64,";
// This order is shared by the names, the two tables below and the member values that follow them
// in the bytes.
constexpr std::string_view kMembers[] = {"_items", "_size", "_version"};
constexpr uint8_t kBinaryTypes[] = {kBinaryTypePrimitiveArray, kBinaryTypePrimitive, kBinaryTypePrimitive};
constexpr uint8_t kAdditionalInfos[] = {kPrimitiveInt64, kPrimitiveInt32, kPrimitiveInt32};

[[noreturn]] void Malformed(const char* what) {
  throw Engyn::SerializationError(std::string("malformed word-value asset: ") + what);
}

// Every read checks the bytes left first.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : _bytes(bytes) {}
  size_t Left() const { return _bytes.size() - _pos; }
  uint8_t Byte(const char* what) {
    if (Left() < 1) Malformed(what);
    return _bytes[_pos++];
  }
  int32_t Int32(const char* what) {
    if (Left() < 4) Malformed(what);
    uint32_t v = 0;
    // Assembled byte by byte, lowest first, so the result does not depend on the machine's byte
    // order or alignment.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(_bytes[_pos + i]) << (8 * i);
    _pos += 4;
    return static_cast<int32_t>(v);
  }
  // Unlike the reads above, this and Skip check nothing themselves; ReadInto first proves that the
  // whole array fits in the bytes left.
  int64_t Int64At(size_t offset) const {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(_bytes[_pos + offset + i]) << (8 * i);
    return static_cast<int64_t>(v);
  }
  void Skip(size_t n) { _pos += n; }
  // A length-prefixed text (7-bit groups, at most five bytes), checked against the bytes left.
  std::string_view String(const char* what) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // A sixth length byte is refused here, which also keeps the shift below 32 bits.
      if (shift > 28) Malformed(what);
      uint8_t b = Byte(what);
      // The low group comes first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > Left()) Malformed(what);
    std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
    _pos += length;
    return text;
  }

 private:
  std::span<const uint8_t> _bytes;
  size_t _pos = 0;
};

template <class Sink>
void ReadInto(std::span<const uint8_t> bytes, Sink&& sink) {
  Cursor in(bytes);
  if (in.Byte("header") != kHeaderRecord) Malformed("header");
  in.Int32("header");  // root id
  in.Int32("header");  // header id
  // The two reads run from left to right, so the first number must be 1 and the second 0.
  if (in.Int32("version") != 1 || in.Int32("version") != 0) Malformed("version");

  if (in.Byte("class record") != kSystemClassRecord) Malformed("class record");
  in.Int32("class id");
  if (in.String("class name").substr(0, kListClassPrefix.size()) != kListClassPrefix) Malformed("class name");
  if (in.Int32("member count") != 3) Malformed("member count");
  for (std::string_view member : kMembers) {
    if (in.String("member name") != member) Malformed("member name");
  }
  for (uint8_t type : kBinaryTypes) {
    if (in.Byte("member type") != type) Malformed("member type");
  }
  for (uint8_t info : kAdditionalInfos) {
    if (in.Byte("member info") != info) Malformed("member info");
  }
  if (in.Byte("items reference") != kMemberReference) Malformed("items reference");
  // The id itself is free, but the array record below has to carry the same one.
  int32_t itemsId = in.Int32("items reference");
  int32_t size = in.Int32("size");
  in.Int32("version");
  if (size < 0) Malformed("size");

  if (in.Byte("array record") != kPrimitiveArrayRecord) Malformed("array record");
  if (in.Int32("array id") != itemsId) Malformed("array id");
  int32_t capacity = in.Int32("capacity");
  if (in.Byte("array type") != kPrimitiveInt64) Malformed("array type");
  // As size is not negative, the first test also rejects a negative capacity before the cast.
  // Dividing the bytes left, rather than multiplying the capacity, cannot overflow: 17 bytes left
  // allow a capacity of 2, not 3.
  if (capacity < size || static_cast<uint64_t>(capacity) > in.Left() / 8) Malformed("capacity");
  // Reserved after the capacity check, so a false count cannot ask for more room than the bytes
  // present justify.
  sink.reserve(static_cast<size_t>(size));
  // The cursor stands still during the loop; items past `size` are spare room and are stepped over
  // with the rest below.
  for (int32_t i = 0; i < size; ++i) sink.insert(in.Int64At(static_cast<size_t>(i) * 8));
  in.Skip(static_cast<size_t>(capacity) * 8);
  if (in.Byte("end record") != kEndRecord) Malformed("end record");
  if (in.Left() != 0) Malformed("bytes after the end record");
}

// Gives a vector the reserve and insert calls ReadInto uses on a WordValueSet. Here order and
// duplicates are kept, whereas the set drops repeats.
struct VectorSink {
  std::vector<int64_t>& out;
  void reserve(size_t n) { out.reserve(n); }
  void insert(int64_t v) { out.push_back(v); }
};

void PutByte(std::vector<uint8_t>& out, uint8_t b) {
  out.push_back(b);
}
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}
void PutInt64(std::vector<uint8_t>& out, int64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
}
void PutString(std::vector<uint8_t>& out, std::string_view text) {
  uint32_t length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    // The cast keeps the low eight bits with the continuation bit set: 300 is written as 0xAC,
    // then 0x02.
    out.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<uint8_t>(length));
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

std::vector<int64_t> WordValuesAsset::Read(std::span<const uint8_t> bytes) {
  std::vector<int64_t> values;
  ReadInto(bytes, VectorSink{values});
  return values;
}

WordValueSet WordValuesAsset::ReadSet(std::span<const uint8_t> bytes) {
  WordValueSet values;
  // Passed as an lvalue, so the set itself is filled and not a copy.
  ReadInto(bytes, values);
  return values;
}

std::vector<uint8_t> WordValuesAsset::Write(std::span<const int64_t> values,
                                            std::optional<int32_t> capacity) {
  if (values.size() > static_cast<size_t>(INT32_MAX)) throw Engyn::ArgumentError("too many word values");
  const int32_t size = static_cast<int32_t>(values.size());
  const int32_t arrayLength = capacity.value_or(size);
  // Also refuses a negative capacity, since size is at least 0.
  if (arrayLength < size) throw Engyn::ArgumentError("capacity below the number of word values");
  std::vector<uint8_t> out;
  out.reserve(200 + static_cast<size_t>(arrayLength) * 8);
  PutByte(out, kHeaderRecord);
  PutInt32(out, kListId);
  PutInt32(out, -1);
  PutInt32(out, 1);
  PutInt32(out, 0);
  PutByte(out, kSystemClassRecord);
  PutInt32(out, kListId);
  PutString(out, kListClass);
  PutInt32(out, 3);
  for (std::string_view member : kMembers) PutString(out, member);
  for (uint8_t type : kBinaryTypes) PutByte(out, type);
  for (uint8_t info : kAdditionalInfos) PutByte(out, info);
  // The member values in the order of kMembers: a reference to the array written below, `_size`,
  // then `_version`.
  PutByte(out, kMemberReference);
  PutInt32(out, kArrayId);
  PutInt32(out, size);
  PutInt32(out, size);
  PutByte(out, kPrimitiveArrayRecord);
  PutInt32(out, kArrayId);
  PutInt32(out, arrayLength);
  PutByte(out, kPrimitiveInt64);
  for (int64_t v : values) PutInt64(out, v);
  // The padding lies beyond `_size`, so reading the bytes back does not return these zeros.
  for (int32_t i = size; i < arrayLength; ++i) PutInt64(out, 0);
  PutByte(out, kEndRecord);
  return out;
}
