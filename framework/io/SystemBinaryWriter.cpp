/*
 * Encodes primitive values and strings as bytes and passes them to a shared Stream, without a
 * buffer of its own. Multi-byte numbers go through WriteLittleEndian, and the encodings mirror
 * what SystemBinaryReader decodes. Nothing in the output names a value's type, so the reading side
 * must ask for the same types in the same order.
 */
#include "framework/io/SystemBinaryWriter.hpp"

#include <bit>
#include <limits>

#include "framework/io/ShortEncoding.hpp"
#include "framework/io/SimpleWriter.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::IO {

SystemBinaryWriter::SystemBinaryWriter(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {
  if (!_stream) throw Engyn::ArgumentNullError("stream");
}

template <class T>
void SystemBinaryWriter::WriteLittleEndian(T value) {
  using U =
      std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
  // Works on the bit pattern, so floats and negative numbers shift like unsigned ones: 0x1234 is
  // written as 34 12 on any machine.
  auto u = std::bit_cast<U>(value);
  uint8_t bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(u >> (8 * i));
  _stream->Write(bytes, sizeof(T));
}

void SystemBinaryWriter::Write(bool value) {
  Write(static_cast<uint8_t>(value ? 1 : 0));
}

void SystemBinaryWriter::Write(std::span<const uint8_t> buffer, int offset, int count) {
  // Must come before the pointer arithmetic below, which does no checking itself.
  SimpleWriter::CheckRange(buffer, offset, count);
  _stream->Write(buffer.data() + offset, static_cast<size_t>(count));
}

void SystemBinaryWriter::Write(std::span<const uint8_t> buffer, int count) {
  Write(buffer, 0, count);
}
void SystemBinaryWriter::Write(uint16_t value) {
  WriteLittleEndian(value);
}
void SystemBinaryWriter::Write(int16_t value) {
  WriteLittleEndian(value);
}
// Keeps the bit pattern: -1 is written as FF.
void SystemBinaryWriter::Write(int8_t value) {
  Write(static_cast<uint8_t>(value));
}
void SystemBinaryWriter::Write(uint8_t value) {
  _stream->Write(&value, 1);
}

void SystemBinaryWriter::Write(char16_t value) {
  // A surrogate half is no code point by itself. Other values become one to three UTF-8 bytes,
  // with no length prefix.
  if (value >= 0xD800 && value <= 0xDFFF)
    throw Engyn::ArgumentError("A surrogate half cannot be written as a character.");
  std::string utf8 = Engyn::Utf8::Encode(value);
  _stream->Write(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
}

void SystemBinaryWriter::Write(int32_t value) {
  WriteLittleEndian(value);
}

void SystemBinaryWriter::Write(std::string_view value) {
  // Both checks run before the first write, so refused text leaves nothing in the stream.
  if (!Engyn::Utf8::IsValid(value)) throw Engyn::ArgumentError("The text is not valid UTF-8.");
  if (value.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Engyn::ArgumentError("The text is too long for the binary format.");
  // Five groups of seven bits are enough for the largest length accepted above, 2^31 - 1.
  uint8_t prefix[5];
  size_t n = 0;
  auto len = static_cast<uint32_t>(value.size());
  // Low seven bits go first, with the high bit marking that more follow: 300 becomes AC, then 02.
  // Empty text skips the loop and writes a single 0 byte.
  while (len >= 0x80) {
    prefix[n++] = static_cast<uint8_t>(len | 0x80);
    len >>= 7;
  }
  prefix[n++] = static_cast<uint8_t>(len);
  _stream->Write(prefix, n);
  _stream->Write(reinterpret_cast<const uint8_t*>(value.data()), value.size());
}

void SystemBinaryWriter::Write(double value) {
  WriteLittleEndian(value);
}
void SystemBinaryWriter::Write(float value) {
  WriteLittleEndian(value);
}
void SystemBinaryWriter::Write(uint64_t value) {
  WriteLittleEndian(value);
}
void SystemBinaryWriter::Write(int64_t value) {
  WriteLittleEndian(value);
}
void SystemBinaryWriter::Write(uint32_t value) {
  WriteLittleEndian(value);
}
void SystemBinaryWriter::WriteShortFloat(float value) {
  Write(ShortEncoding::Encode(value));
}

void SystemBinaryWriter::Flush() {
  _stream->Flush();
}

}  // namespace Lanternfold::IO
