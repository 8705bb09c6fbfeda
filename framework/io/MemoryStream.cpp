#include "framework/io/MemoryStream.hpp"

#include <algorithm>
#include <cstring>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

void MemoryStream::CheckOpen() const {
  if (_closed) throw Engyn::ObjectDisposedError("Cannot access a closed stream.");
}

size_t MemoryStream::Read(uint8_t* buffer, size_t count) {
  CheckOpen();
  if (_position >= _data.size()) return 0;
  size_t n = std::min(count, _data.size() - _position);
  std::memcpy(buffer, _data.data() + _position, n);
  _position += n;
  return n;
}

void MemoryStream::Write(const uint8_t* buffer, size_t count) {
  CheckOpen();
  if (!_writable) throw Engyn::NotSupportedError("Stream does not support writing.");
  if (count == 0) return;
  size_t end = _position + count;
  if (end > _data.size()) _data.resize(end);
  std::memcpy(_data.data() + _position, buffer, count);
  _position = end;
}

int64_t MemoryStream::Length() const {
  CheckOpen();
  return static_cast<int64_t>(_data.size());
}

int64_t MemoryStream::Position() const {
  CheckOpen();
  return static_cast<int64_t>(_position);
}

void MemoryStream::SetPosition(int64_t position) {
  CheckOpen();
  if (position < 0) throw Engyn::OutOfRangeError("Position cannot be negative.");
  _position = static_cast<size_t>(position);
}

void MemoryStream::SetLength(int64_t length) {
  CheckOpen();
  if (length < 0) throw Engyn::OutOfRangeError("Length cannot be negative.");
  if (!_writable) throw Engyn::NotSupportedError("Stream does not support writing.");
  _data.resize(static_cast<size_t>(length));
  _position = std::min(_position, _data.size());
}

}  // namespace Lanternfold::IO
