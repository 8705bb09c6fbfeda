/*
 * Bulk reads loop over the virtual Read in 16384-byte chunks until it returns 0, so they also work
 * on streams that cannot seek.
 */
#include "framework/io/Stream.hpp"

#include <algorithm>

namespace Lanternfold::IO {

int Stream::ReadByte() {
  uint8_t b;
  return Read(&b, 1) == 1 ? b : -1;
}

std::vector<uint8_t> Stream::ReadToEnd() {
  std::vector<uint8_t> out;
  // Only a reservation hint: the loop below decides where the data ends.
  if (CanSeek()) out.reserve(static_cast<size_t>(std::max<int64_t>(0, Length() - Position())));
  uint8_t chunk[16384];
  for (size_t n; (n = Read(chunk, sizeof chunk)) > 0;) out.insert(out.end(), chunk, chunk + n);
  return out;
}

void Stream::CopyTo(Stream& destination) {
  uint8_t chunk[16384];
  for (size_t n; (n = Read(chunk, sizeof chunk)) > 0;) destination.Write(chunk, n);
}

}  // namespace Lanternfold::IO
