#pragma once
#include <span>
#include <vector>

#include "framework/io/Stream.hpp"

namespace Lanternfold::IO {

// A growable stream over bytes held in memory.
class MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  // An empty stream whose buffer already holds `capacity` bytes of room.
  explicit MemoryStream(size_t capacity) { _data.reserve(capacity); }
  // A stream over a copy of `bytes`, positioned at the start.
  explicit MemoryStream(std::vector<uint8_t> bytes, bool writable = true)
      : _data(std::move(bytes)), _writable(writable) {}

  bool CanRead() const override { return !_closed; }
  bool CanWrite() const override { return !_closed && _writable; }
  bool CanSeek() const override { return !_closed; }

  size_t Read(uint8_t* buffer, size_t count) override;
  void Write(const uint8_t* buffer, size_t count) override;

  int64_t Length() const override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  // Cuts or zero-extends the data; the position is kept within it.
  void SetLength(int64_t length);
  size_t Capacity() const { return _data.capacity(); }

  void Close() override { _closed = true; }
  bool IsClosed() const override { return _closed; }

  // The bytes written so far (the whole length).
  std::span<const uint8_t> Data() const { return _data; }
  std::vector<uint8_t> ToArray() const { return _data; }

 private:
  void CheckOpen() const;

  std::vector<uint8_t> _data;
  size_t _position = 0;
  bool _writable = true;
  bool _closed = false;
};

}  // namespace Lanternfold::IO
