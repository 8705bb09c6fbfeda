/*
 * Packs flags into one 64-bit word and passes it through a writer or reader as 8, 16, 32 or 64
 * bits, whichever is the narrowest that holds the count. Set and Get advance the same position, so
 * it must be moved back before flags just set can be read. The count is not written, so Read must
 * be given the size that was written.
 */
#include "framework/io/Bitset.hpp"

#include <cmath>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

void Bitset::Set(bool v) {
  if (_size >= MaxSize) throw Engyn::InvalidOperationError("Max size reached.");
  uint64_t bit = uint64_t{1} << _position;
  _data = v ? (_data | bit) : (_data & ~bit);
  ++_position;
  if (_position > _size) _size = _position;
}

void Bitset::SetDiff(float a, float b, float epsilon) {
  Set(std::fabs(a - b) > epsilon);
}

bool Bitset::Get() {
  if (_position >= _size) throw Engyn::InvalidOperationError("Cannot read over the size.");
  return (_data >> _position++) & 1u;
}

void Bitset::Read(IReader& reader, int size) {
  if (size > MaxSize) throw Engyn::InvalidOperationError("Cannot read more than the max size.");
  if (size <= 0) {
    _data = 0;
  } else if (size <= 8) {
    _data = reader.ReadByte();
  } else if (size <= 16) {
    _data = reader.ReadUInt16();
  } else if (size <= 32) {
    // A signed read: the upper half repeats the sign bit; those flags are never asked for.
    _data = static_cast<uint64_t>(static_cast<int64_t>(reader.ReadInt32()));
  } else {
    _data = reader.ReadUInt64();
  }
  _size = size < 0 ? 0 : size;
}

// A negative size means all the flags held: 12 go out as one 16-bit value, and none writes
// nothing.
void Bitset::Write(IWriter& writer, int size) const {
  if (size > _size) throw Engyn::InvalidOperationError("Cannot read more than the size.");
  if (size < 0) size = _size;
  if (size == 0) return;
  if (size <= 8) {
    writer.Write(static_cast<uint8_t>(_data));
  } else if (size <= 16) {
    writer.Write(static_cast<uint16_t>(_data));
  } else if (size <= 32) {
    writer.Write(static_cast<uint32_t>(_data));
  } else {
    writer.Write(_data);
  }
}

}  // namespace Lanternfold::IO
