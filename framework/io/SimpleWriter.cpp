/*
 * Checks a byte run in full, then sends it through the subclass's single-byte Write.
 */
#include "framework/io/SimpleWriter.hpp"

#include "framework/io/ShortEncoding.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

void SimpleWriter::CheckRange(std::span<const uint8_t> buffer, int offset, int count) {
  if (offset < 0) throw Engyn::OutOfRangeError("Offset cannot be negative.");
  if (count < 0) throw Engyn::OutOfRangeError("Count cannot be negative.");
  // Subtracting in 64 bits avoids overflow in offset + count. With 10 bytes and offset 8, a count
  // of 3 fails as 2 < 3; an offset past the end fails even for count 0.
  if (static_cast<int64_t>(buffer.size()) - offset < count) throw Engyn::ArgumentError("buffer too short");
}

void SimpleWriter::Write(std::span<const uint8_t> buffer, int offset, int count) {
  CheckRange(buffer, offset, count);
  for (int i = 0; i < count; ++i) Write(buffer[static_cast<size_t>(offset + i)]);
}

void SimpleWriter::WriteShortFloat(float value) {
  Write(ShortEncoding::Encode(value));
}

}  // namespace Lanternfold::IO
