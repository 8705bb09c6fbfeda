/*
 * Turns bytes into text in groups of three, packed into a 24-bit value and cut into four 6-bit
 * indexes, and turns text back with a reverse table built at compile time from the same alphabet.
 * TryDecode does all the checking; Decode only turns its empty result into an exception.
 */
#include "framework/utils/Base64.hpp"

#include <array>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> table{};
  // Zero is the valid value of 'A', so unused entries need a mark of their own.
  for (auto& v : table) v = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kTable = MakeTable();

int Sextet(char c) {
  // Where char is signed, a byte above 127 would otherwise become a negative index.
  return kTable[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t v = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = data.size() - i;
  // One byte leaves two characters: 'M' (77) gives the indexes 19 and 16, hence "TQ==".
  if (rest == 1) {
    const uint32_t v = uint32_t{data[i]} << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const uint32_t v = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::TryDecode(std::string_view text) {
  // Empty text passes and decodes to no bytes, which differs from a failure.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const int a = Sextet(text[i]);
    const int b = Sextet(text[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    const char c3 = text[i + 2];
    const char c4 = text[i + 3];
    // Elsewhere '=' is looked up like any character, found invalid and refused.
    if (last && c3 == '=' && c4 == '=') {
      // "TR==" fails here: 'R' is 17, and 17 & 15 is 1.
      if (b & 15) return std::nullopt;  // bits that no byte uses
      out.push_back(static_cast<uint8_t>(a << 2 | b >> 4));
      break;
    }
    const int c = Sextet(c3);
    if (c < 0) return std::nullopt;
    if (last && c4 == '=') {
      if (c & 3) return std::nullopt;
      out.push_back(static_cast<uint8_t>(a << 2 | b >> 4));
      out.push_back(static_cast<uint8_t>((b & 15) << 4 | c >> 2));
      break;
    }
    const int d = Sextet(c4);
    if (d < 0) return std::nullopt;
    out.push_back(static_cast<uint8_t>(a << 2 | b >> 4));
    out.push_back(static_cast<uint8_t>((b & 15) << 4 | c >> 2));
    out.push_back(static_cast<uint8_t>((c & 3) << 6 | d));
  }
  return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
  auto bytes = TryDecode(text);
  if (!bytes) throw Engyn::FormatError("The input is not a valid Base-64 string.");
  return std::move(*bytes);
}

}  // namespace Lanternfold::Utils
