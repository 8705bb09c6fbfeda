#pragma once
#include "framework/io/IReader.hpp"

namespace Lanternfold::IO {

// Base for readers that only know single values: byte runs are read byte by byte and short
// floats through ReadInt16.
class SimpleReader : public IReader {
 public:
  std::vector<uint8_t> ReadBytes(int count) override;
  float ReadShortFloat() override;
};

}  // namespace Lanternfold::IO
