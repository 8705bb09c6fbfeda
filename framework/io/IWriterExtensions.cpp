#include "framework/io/IWriterExtensions.hpp"

#include <limits>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO::IWriterExtensions {

void WriteCount(IWriter& writer, size_t count) {
  if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw Engyn::OverflowError("Collection too large for the binary format.");
  writer.Write(static_cast<int32_t>(count));
}

void WriteByteArray(IWriter& writer, std::span<const uint8_t> array) {
  WriteCount(writer, array.size());
  writer.Write(array, static_cast<int>(array.size()));
}

void WriteByteArray(IWriter& writer, std::span<const uint8_t> array, int length) {
  // Checked before the count goes out, so a bad length writes nothing.
  if (length < 0 || static_cast<size_t>(length) > array.size())
    throw Engyn::ArgumentError("buffer too short");
  writer.Write(static_cast<int32_t>(length));
  writer.Write(array, length);
}

void WriteInt32Array(IWriter& writer, std::span<const int32_t> array) {
  WriteCount(writer, array.size());
  for (int32_t v : array) writer.Write(v);
}

void WriteStringArray(IWriter& writer, std::span<const std::string> array) {
  WriteCount(writer, array.size());
  for (const std::string& s : array) writer.Write(std::string_view(s));
}

}  // namespace Lanternfold::IO::IWriterExtensions
