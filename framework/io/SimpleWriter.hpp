#pragma once
#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// Base for writers that only know single values: byte runs are written byte by byte and short
// floats through Write(int16_t).
class SimpleWriter : public IWriter {
 public:
  using IWriter::Write;
  void Write(std::span<const uint8_t> buffer, int offset, int count) override;
  void Write(std::span<const uint8_t> buffer, int count) override { Write(buffer, 0, count); }
  void WriteShortFloat(float value) override;

  // Fails with "buffer too short" (or a range error for negative arguments) before anything
  // is written.
  static void CheckRange(std::span<const uint8_t> buffer, int offset, int count);
};

}  // namespace Lanternfold::IO
