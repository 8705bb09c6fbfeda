/*
 * Builds byte runs and short floats from the single-value reads a subclass supplies.
 */
#include "framework/io/SimpleReader.hpp"

#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/ShortEncoding.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

std::vector<uint8_t> SimpleReader::ReadBytes(int count) {
  if (count < 0) throw Engyn::ArgumentError("Count cannot be negative.");
  std::vector<uint8_t> bytes;
  bytes.reserve(IReaderExtensions::ReserveFor(*this, count));
  // If ReadByte throws partway, the bytes read so far are lost to the caller but already consumed
  // from the source.
  for (int i = 0; i < count; ++i) bytes.push_back(ReadByte());
  return bytes;
}

float SimpleReader::ReadShortFloat() {
  return ShortEncoding::Decode(ReadInt16());
}

}  // namespace Lanternfold::IO
