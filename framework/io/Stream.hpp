#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Lanternfold::IO {

// A sequence of bytes that can be read, written and (when it can seek) positioned.
class Stream {
 public:
  virtual ~Stream() = default;

  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  virtual bool CanSeek() const = 0;

  // Reads up to `count` bytes; fewer only when the data ends. 0 at the end.
  virtual size_t Read(uint8_t* buffer, size_t count) = 0;
  virtual void Write(const uint8_t* buffer, size_t count) = 0;

  virtual int64_t Length() const = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t position) = 0;

  virtual void Flush() {}
  // Releases the medium. A second call does nothing; other calls then fail.
  virtual void Close() = 0;
  virtual bool IsClosed() const = 0;

  // The next byte, or -1 at the end.
  int ReadByte();
  void WriteByte(uint8_t value) { Write(&value, 1); }
  // Every byte from the position to the end.
  std::vector<uint8_t> ReadToEnd();
  void CopyTo(Stream& destination);
};

}  // namespace Lanternfold::IO
