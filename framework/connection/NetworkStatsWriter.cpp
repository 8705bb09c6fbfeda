#include "framework/connection/NetworkStatsWriter.hpp"

#include <algorithm>
#include <limits>

#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Network {

namespace {
// The length prefix the statistics charge for a text or an array.
constexpr int64_t PrefixBytes = 4;
}  // namespace

// A fixed-size value: written through, counted at its size on the wire.
template <class T>
void NetworkStatsWriter::Plain(T value) {
  static_assert(sizeof(T) <= 8);
  _writer.Write(value);
  Count(static_cast<int64_t>(sizeof(T)));
}

void NetworkStatsWriter::Count(int64_t bytes) {
  // The counter is a 32-bit figure: it stops at its top rather than wrapping to a negative count.
  const int64_t sum = static_cast<int64_t>(_dataLength) + bytes;
  _dataLength = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void NetworkStatsWriter::Write(bool value) {
  Plain(value);
}
void NetworkStatsWriter::Write(std::span<const uint8_t> buffer, int offset, int count) {
  _writer.Write(buffer, offset, count);
  Count(std::min<int64_t>(static_cast<int64_t>(buffer.size()) - offset, count) + PrefixBytes);
}
void NetworkStatsWriter::Write(uint16_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(int16_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(int8_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(uint8_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(char16_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(int32_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(std::span<const uint8_t> buffer, int count) {
  _writer.Write(buffer, count);
  Count(static_cast<int64_t>(buffer.size()) + PrefixBytes);
}
void NetworkStatsWriter::Write(std::string_view value) {
  _writer.Write(value);
  // Reckoned in UTF-16, as the figures always were.
  Count(static_cast<int64_t>(Engyn::Utf8::Utf16Length(value)) * 2 + PrefixBytes);
}
void NetworkStatsWriter::Write(double value) {
  Plain(value);
}
void NetworkStatsWriter::Write(float value) {
  Plain(value);
}
void NetworkStatsWriter::Write(uint64_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(int64_t value) {
  Plain(value);
}
void NetworkStatsWriter::Write(uint32_t value) {
  Plain(value);
}
void NetworkStatsWriter::WriteShortFloat(float value) {
  _writer.WriteShortFloat(value);
  Count(4);
}

}  // namespace Lanternfold::Network
