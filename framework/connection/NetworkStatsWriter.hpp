#pragma once
#include <cstdint>

#include "framework/io/IWriter.hpp"

namespace Lanternfold::Network {

// Passes every write on and counts its bytes as the statistics reckon them: a text as its UTF-16
// bytes plus 4, a byte array as its bytes plus 4, whatever the wrapped writer really puts out.
class NetworkStatsWriter final : public IO::IWriter {
 public:
  explicit NetworkStatsWriter(IO::IWriter& writer) : _writer(writer) {}

  int32_t DataLength() const { return _dataLength; }

  using IO::IWriter::Write;
  void Write(bool value) override;
  // The smaller of (length - offset) and count, plus 4.
  void Write(std::span<const uint8_t> buffer, int offset, int count) override;
  void Write(uint16_t value) override;
  void Write(int16_t value) override;
  void Write(int8_t value) override;
  void Write(uint8_t value) override;
  void Write(char16_t value) override;
  void Write(int32_t value) override;
  // The whole array's length plus 4, whatever `count` is.
  void Write(std::span<const uint8_t> buffer, int count) override;
  void Write(std::string_view value) override;
  void Write(double value) override;
  void Write(float value) override;
  void Write(uint64_t value) override;
  void Write(int64_t value) override;
  void Write(uint32_t value) override;
  void WriteShortFloat(float value) override;

 private:
  template <class T>
  void Plain(T value);
  void Count(int64_t bytes);

  IO::IWriter& _writer;
  int32_t _dataLength = 0;
};

}  // namespace Lanternfold::Network
