/*
 * Maps letter case by range tests: each code point overload goes through the blocks in ascending
 * order and returns at the first rule that fits, and a code point that fits none comes back
 * unchanged. The string overloads share MapText, which decodes UTF-8, maps one code point at a
 * time and encodes the result. There is no shared state and no locale. The two directions are not
 * exact inverses: 0x17F goes up to 'S', which comes down as 's'.
 */
#include "framework/utils/TextCase.hpp"

#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Utils {

namespace {
bool In(char32_t c, char32_t lo, char32_t hi) {
  return c >= lo && c <= hi;
}
// In the alternating runs the two cases of a letter are neighbours, so parity tells which of the
// pair c is.
bool Odd(char32_t c) {
  return (c & 1) != 0;
}
}  // namespace

char32_t TextCase::ToUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c < 0x100) {
    if (c == 0xB5) return 0x39C;
    if (c == 0xFF) return 0x178;
    // Small letters sit 0x20 above their capitals here. 0xF7 is the division sign, which has no
    // case, and 0xDF lies below the range, so both stay as they are.
    if (c >= 0xE0 && c != 0xF7) return c - 0x20;
    return c;
  }
  if (c < 0x180) {
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // Upper case on even code points, except in two runs where it is on odd ones.
    if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return Odd(c) ? c : c - 1;
    // 0x149 is the one that needs this line: it is odd, so the parity rule below would turn it
    // into 0x148, an unrelated letter.
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
    return Odd(c) ? c - 1 : c;
  }
  if (c < 0x250) {
    // These letters come in threes (capital, title case, small), so parity cannot pair them and
    // both later forms go to the first.
    if (c == 0x1C5 || c == 0x1C6) return 0x1C4;
    if (c == 0x1C8 || c == 0x1C9) return 0x1C7;
    if (c == 0x1CB || c == 0x1CC) return 0x1CA;
    if (c == 0x1F2 || c == 0x1F3) return 0x1F1;
    if (In(c, 0x1CD, 0x1DC)) return Odd(c) ? c : c - 1;
    if (In(c, 0x1DE, 0x1EF) || In(c, 0x1F8, 0x21F) || In(c, 0x222, 0x233)) return Odd(c) ? c - 1 : c;
    return c;
  }
  if (In(c, 0x370, 0x3FF)) {
    if (c == 0x3AC) return 0x386;
    if (In(c, 0x3AD, 0x3AF)) return c - 37;
    if (c == 0x3C2) return 0x3A3;
    if (In(c, 0x3B1, 0x3CB)) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (In(c, 0x3CD, 0x3CE)) return c - 63;
    if (In(c, 0x3D8, 0x3EF)) return Odd(c) ? c - 1 : c;
    return c;
  }
  if (In(c, 0x400, 0x52F)) {
    if (In(c, 0x430, 0x44F)) return c - 0x20;
    if (In(c, 0x450, 0x45F)) return c - 0x50;
    if (c == 0x4CF) return 0x4C0;
    if (In(c, 0x4C1, 0x4CE)) return Odd(c) ? c : c - 1;
    if (In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x52F)) return Odd(c) ? c - 1 : c;
    return c;
  }
  if (In(c, 0x561, 0x586)) return c - 0x30;
  if (In(c, 0x1E00, 0x1E95) || In(c, 0x1EA0, 0x1EFF)) return Odd(c) ? c - 1 : c;
  if (In(c, 0xFF41, 0xFF5A)) return c - 0x20;
  return c;
}

// Repeats the ranges of ToUpper with the parity turned round, so a changed range has to be changed
// in both.
char32_t TextCase::ToLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  if (c < 0x100) return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
  if (c < 0x180) {
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return Odd(c) ? c + 1 : c;
    // 0x138 is even and has no partner; without this line it would become 0x139.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return Odd(c) ? c : c + 1;
  }
  if (c < 0x250) {
    if (c == 0x1C4 || c == 0x1C5) return 0x1C6;
    if (c == 0x1C7 || c == 0x1C8) return 0x1C9;
    if (c == 0x1CA || c == 0x1CB) return 0x1CC;
    if (c == 0x1F1 || c == 0x1F2) return 0x1F3;
    if (In(c, 0x1CD, 0x1DC)) return Odd(c) ? c + 1 : c;
    if (In(c, 0x1DE, 0x1EF) || In(c, 0x1F8, 0x21F) || In(c, 0x222, 0x233)) return Odd(c) ? c : c + 1;
    return c;
  }
  if (In(c, 0x370, 0x3FF)) {
    if (c == 0x386) return 0x3AC;
    if (In(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (In(c, 0x38E, 0x38F)) return c + 63;
    if (In(c, 0x391, 0x3A1) || In(c, 0x3A3, 0x3AB)) return c + 0x20;
    if (In(c, 0x3D8, 0x3EF)) return Odd(c) ? c : c + 1;
    return c;
  }
  if (In(c, 0x400, 0x52F)) {
    if (In(c, 0x410, 0x42F)) return c + 0x20;
    if (In(c, 0x400, 0x40F)) return c + 0x50;
    if (c == 0x4C0) return 0x4CF;
    if (In(c, 0x4C1, 0x4CE)) return Odd(c) ? c + 1 : c;
    if (In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x52F)) return Odd(c) ? c : c + 1;
    return c;
  }
  if (In(c, 0x531, 0x556)) return c + 0x30;
  if (c == 0x1E9E) return 0xDF;
  if (In(c, 0x1E00, 0x1E95) || In(c, 0x1EA0, 0x1EFF)) return Odd(c) ? c : c + 1;
  if (In(c, 0xFF21, 0xFF3A)) return c + 0x20;
  return c;
}

namespace {
template <class Map>
std::string MapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  char32_t cp;
  while (pos < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      // An ASCII byte maps to ASCII in both directions, so the cast to char loses nothing.
      out += static_cast<char>(map(byte));
      ++pos;
      continue;
    }
    size_t start = pos;
    Engyn::Utf8::Next(text, pos, cp);
    // A real U+FFFD takes three bytes in UTF-8, so an advance of one byte means that the decoder
    // replaced a bad byte.
    if (cp == Engyn::Utf8::Replacement && pos == start + 1) {
      out += text[start];  // malformed bytes pass through unchanged
      continue;
    }
    Engyn::Utf8::Append(out, map(cp));
  }
  return out;
}
}  // namespace

std::string TextCase::ToUpper(std::string_view text) {
  return MapText(text, [](char32_t c) { return ToUpper(c); });
}
std::string TextCase::ToLower(std::string_view text) {
  return MapText(text, [](char32_t c) { return ToLower(c); });
}

}  // namespace Lanternfold::Utils
