/*
 * Decodes primitive values and length-prefixed strings from a shared Stream. Fixed-width reads go
 * through ReadExactly, which turns an early end of data into an exception, while ReadBytes accepts
 * a short result. ReadBytes and ReadString first ask Remaining how much data is left: a known size
 * bounds the allocation at once, and -1 makes them grow the buffer in ChunkSize steps. Each read
 * advances the stream's own position, so calls must follow the order in which the values were
 * written.
 */
#include "framework/io/SystemBinaryReader.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/io/ShortEncoding.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::IO {

namespace {
// Unknown remaining size: grow in steps of this instead of trusting the length prefix.
constexpr size_t ChunkSize = 64 * 1024;

[[noreturn]] void ThrowEnd() {
  throw Engyn::EndOfStreamError("Cannot read past the end of the stream.");
}

// Returns valid text unchanged; otherwise decodes and re-encodes it one code point at a time. The
// result can be longer than the input, since U+FFFD takes three bytes.
std::string ToValidUtf8(std::string bytes) {
  if (Engyn::Utf8::IsValid(bytes)) return bytes;
  std::string out;
  out.reserve(bytes.size() + 8);
  size_t pos = 0;
  char32_t cp;
  while (Engyn::Utf8::Next(bytes, pos, cp)) Engyn::Utf8::Append(out, cp);
  return out;
}
}  // namespace

SystemBinaryReader::SystemBinaryReader(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {
  if (!_stream) throw Engyn::ArgumentNullError("stream");
}

// Loops because one Read may return less than asked. Bytes taken before the end was met stay
// consumed when this throws.
void SystemBinaryReader::ReadExactly(uint8_t* buffer, size_t count) {
  while (count > 0) {
    size_t n = _stream->Read(buffer, count);
    if (n == 0) ThrowEnd();
    buffer += n;
    count -= n;
  }
}

template <class T>
T SystemBinaryReader::ReadLittleEndian() {
  uint8_t bytes[sizeof(T)];
  ReadExactly(bytes, sizeof(T));
  using U =
      std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
  U u = 0;
  // Starts at the last, most significant byte: 34 12 gives 0x12, then 0x1234. The result does not
  // depend on the machine's byte order.
  for (size_t i = sizeof(T); i-- > 0;) u = static_cast<U>((u << 8) | bytes[i]);
  return std::bit_cast<T>(u);
}

bool SystemBinaryReader::ReadBoolean() {
  return ReadByte() != 0;
}

uint8_t SystemBinaryReader::ReadByte() {
  uint8_t b;
  ReadExactly(&b, 1);
  return b;
}

std::vector<uint8_t> SystemBinaryReader::ReadBytes(int count) {
  if (count < 0) throw Engyn::ArgumentError("Count cannot be negative.");
  // With a known size the buffer is exact; otherwise it grows only as the data really arrives.
  size_t want = static_cast<size_t>(count);
  int64_t left = Remaining();
  if (left >= 0) want = std::min(want, static_cast<size_t>(left));
  std::vector<uint8_t> bytes;
  size_t filled = 0;
  while (filled < want) {
    // With an unknown size, a count of 200000 first allocates only 65536 bytes and grows as reads
    // succeed.
    size_t target = left >= 0 ? want : std::min(want, filled + ChunkSize);
    bytes.resize(target);
    size_t n = _stream->Read(bytes.data() + filled, target - filled);
    if (n == 0) break;
    filled += n;
  }
  // Cuts off the zero-filled tail left when the data ended early.
  bytes.resize(filled);
  return bytes;
}

double SystemBinaryReader::ReadDouble() {
  return ReadLittleEndian<double>();
}
int16_t SystemBinaryReader::ReadInt16() {
  return ReadLittleEndian<int16_t>();
}
int32_t SystemBinaryReader::ReadInt32() {
  return ReadLittleEndian<int32_t>();
}
int64_t SystemBinaryReader::ReadInt64() {
  return ReadLittleEndian<int64_t>();
}
float SystemBinaryReader::ReadSingle() {
  return ReadLittleEndian<float>();
}
uint16_t SystemBinaryReader::ReadUInt16() {
  return ReadLittleEndian<uint16_t>();
}
uint32_t SystemBinaryReader::ReadUInt32() {
  return ReadLittleEndian<uint32_t>();
}
uint64_t SystemBinaryReader::ReadUInt64() {
  return ReadLittleEndian<uint64_t>();
}
float SystemBinaryReader::ReadShortFloat() {
  return ShortEncoding::Decode(ReadInt16());
}

// Takes seven bits per byte, lowest group first, until a byte has its high bit clear: AC 02 gives
// 44 + (2 << 7) = 300.
int32_t SystemBinaryReader::Read7BitEncodedInt() {
  uint64_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    uint8_t b = ReadByte();
    value |= static_cast<uint64_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) {
      // Five groups carry 35 bits, hence the 64-bit accumulator. After four bytes of 80, a fifth
      // byte of 10 gives 2^32 and fails here; 08 gives 2^31 and fails on the next line.
      if (value > 0xFFFFFFFFu) throw Engyn::FormatError("Too many bits in a 7-bit encoded length.");
      if (value > 0x7FFFFFFFu) throw Engyn::IOError("Negative string length in binary data.");
      return static_cast<int32_t>(value);
    }
  }
  throw Engyn::FormatError("A 7-bit encoded length is longer than 5 bytes.");
}

std::string SystemBinaryReader::ReadString() {
  int32_t length = Read7BitEncodedInt();
  if (length == 0) return {};
  auto n = static_cast<size_t>(length);
  int64_t left = Remaining();
  // Fails before allocating for a length the stream cannot supply; the prefix is already consumed.
  if (left >= 0 && static_cast<uint64_t>(left) < n) ThrowEnd();
  std::string bytes;
  if (left >= 0) {
    bytes.resize(n);
    ReadExactly(reinterpret_cast<uint8_t*>(bytes.data()), n);
  } else {
    while (bytes.size() < n) {
      size_t at = bytes.size();
      size_t step = std::min(ChunkSize, n - at);
      bytes.resize(at + step);
      ReadExactly(reinterpret_cast<uint8_t*>(bytes.data()) + at, step);
    }
  }
  return ToValidUtf8(std::move(bytes));
}

bool SystemBinaryReader::Finished() const {
  if (!_stream->CanSeek()) throw Engyn::NotSupportedError("Finished needs a stream that can seek.");
  return _stream->Position() >= _stream->Length();
}

// -1 means unknown. The closed test comes first because the other stream calls fail after Close; a
// position beyond the end counts as 0.
int64_t SystemBinaryReader::Remaining() const {
  if (_stream->IsClosed() || !_stream->CanSeek()) return -1;
  return std::max<int64_t>(0, _stream->Length() - _stream->Position());
}

bool SystemBinaryReader::Eof() {
  if (_stream->CanSeek()) return _stream->Position() >= _stream->Length();
  throw Engyn::NotSupportedError("EOF needs a stream that can seek.");
}

// The stream is shared, so it closes for its other holders too.
void SystemBinaryReader::Dispose() {
  _stream->Close();
}

}  // namespace Lanternfold::IO
