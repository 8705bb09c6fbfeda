#pragma once
#include <memory>

#include "framework/io/IWriter.hpp"
#include "framework/io/Stream.hpp"

namespace Lanternfold::IO {

// Writes the little-endian binary format straight into a stream: values without tags or
// padding; strings as a 7-bit length prefix and their UTF-8 bytes.
class SystemBinaryWriter final : public IWriter {
 public:
  explicit SystemBinaryWriter(std::shared_ptr<Stream> stream);

  using IWriter::Write;
  void Write(bool value) override;
  void Write(std::span<const uint8_t> buffer, int offset, int count) override;
  void Write(uint16_t value) override;
  void Write(int16_t value) override;
  void Write(int8_t value) override;
  void Write(uint8_t value) override;
  // Refuses a surrogate half (ArgumentError).
  void Write(char16_t value) override;
  void Write(int32_t value) override;
  void Write(std::span<const uint8_t> buffer, int count) override;
  // Refuses text that is not valid UTF-8 (ArgumentError).
  void Write(std::string_view value) override;
  void Write(double value) override;
  void Write(float value) override;
  void Write(uint64_t value) override;
  void Write(int64_t value) override;
  void Write(uint32_t value) override;
  void WriteShortFloat(float value) override;

  void Flush();
  const std::shared_ptr<Stream>& BaseStream() const { return _stream; }

 private:
  template <class T>
  void WriteLittleEndian(T value);

  std::shared_ptr<Stream> _stream;
};

}  // namespace Lanternfold::IO
