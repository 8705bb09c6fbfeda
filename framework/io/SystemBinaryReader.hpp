#pragma once
#include <memory>

#include "framework/io/IReader.hpp"
#include "framework/io/Stream.hpp"

namespace Lanternfold::IO {

// Reads the little-endian binary format from a stream. Fixed-width reads past the end fail
// with EndOfStreamError; malformed UTF-8 in strings becomes U+FFFD.
class SystemBinaryReader final : public IReader {
 public:
  explicit SystemBinaryReader(std::shared_ptr<Stream> stream);

  bool ReadBoolean() override;
  uint8_t ReadByte() override;
  // At most `count` bytes: fewer when the data ends first.
  std::vector<uint8_t> ReadBytes(int count) override;
  double ReadDouble() override;
  int16_t ReadInt16() override;
  int32_t ReadInt32() override;
  int64_t ReadInt64() override;
  float ReadSingle() override;
  std::string ReadString() override;
  uint16_t ReadUInt16() override;
  uint32_t ReadUInt32() override;
  uint64_t ReadUInt64() override;
  float ReadShortFloat() override;
  // Compares the stream's position with its length: the stream must be seekable.
  bool Finished() const override;
  int64_t Remaining() const override;

  // True when no further byte can be read.
  bool Eof();  // EOF is a C macro
  // Closes the stream.
  void Dispose();

  const std::shared_ptr<Stream>& BaseStream() const { return _stream; }

 private:
  void ReadExactly(uint8_t* buffer, size_t count);
  template <class T>
  T ReadLittleEndian();
  int32_t Read7BitEncodedInt();

  std::shared_ptr<Stream> _stream;
};

}  // namespace Lanternfold::IO
