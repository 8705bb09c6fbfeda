#include "framework/io/IReaderExtensions.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO::IReaderExtensions {

namespace {
constexpr int64_t UnknownSizeReserve = 4096;
}

size_t ReserveFor(const IReader& reader, int64_t count) {
  if (count <= 0) return 0;
  int64_t left = reader.Remaining();
  return static_cast<size_t>(std::min(count, left >= 0 ? left : UnknownSizeReserve));
}

int32_t ReadCount(IReader& reader) {
  int32_t count = reader.ReadInt32();
  if (count < 0) throw Engyn::OverflowError("Negative count in binary data: " + std::to_string(count));
  return count;
}

std::vector<uint8_t> ReadByteArray(IReader& reader) {
  int32_t count = ReadCount(reader);
  std::vector<uint8_t> bytes = reader.ReadBytes(count);
  // ReadBytes stops quietly at the end; a framed array that is cut short is corrupt.
  if (bytes.size() != static_cast<size_t>(count))
    throw Engyn::EndOfStreamError("Cannot read past the end of the stream.");
  return bytes;
}

std::vector<uint8_t> ReadCompleteByteArray(IReader& reader) {
  std::vector<uint8_t> bytes;
  int64_t left = reader.Remaining();
  if (left > 0) bytes.reserve(static_cast<size_t>(left));
  while (!reader.Finished()) bytes.push_back(reader.ReadByte());
  return bytes;
}

std::vector<int32_t> ReadInt32Array(IReader& reader) {
  return ReadInt32List(reader);
}

std::vector<int32_t> ReadInt32List(IReader& reader) {
  return ReadList(reader, [](IReader& r) { return r.ReadInt32(); });
}

std::vector<std::string> ReadStringArray(IReader& reader) {
  return ReadStringList(reader);
}

std::vector<std::string> ReadStringList(IReader& reader) {
  return ReadList(reader, [](IReader& r) { return r.ReadString(); });
}

}  // namespace Lanternfold::IO::IReaderExtensions
