/*
 * Turns backslash escapes into the characters they stand for in one pass from left to right,
 * copying the plain runs between them whole. Hex and octal codes go through the UTF-8 writer as
 * code points, not as raw bytes. An escape that cannot be read stays in the text as written and
 * sets the optional flag, and the pass goes on after it.
 */
#include "framework/locale/TextUnescape.hpp"
#include "platform/engyn/core/Text.hpp"

#include <cstdint>

namespace Lanternfold::Locale {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `count` hex digits at `at`, or -1.
int32_t ReadHex(std::string_view s, size_t at, size_t count) {
  if (at + count > s.size()) return -1;
  int32_t v = 0;
  for (size_t i = 0; i < count; ++i) {
    int d = HexValue(s[at + i]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsWordChar(char c) {
  // Bytes of non-ASCII characters count as letters.
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string TextUnescape::Unescape(std::string_view text, bool* malformed) {
  if (malformed) *malformed = false;
  size_t i = text.find('\\');
  if (i == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, i));
  out.reserve(text.size());
  auto bad = [&](size_t length) {
    out.append(text.substr(i, length));
    i += length;
    if (malformed) *malformed = true;
  };
  while (i < text.size()) {
    if (text[i] != '\\') {
      size_t next = text.find('\\', i);
      if (next == std::string_view::npos) next = text.size();
      out.append(text.substr(i, next - i));
      i = next;
      continue;
    }
    if (i + 1 >= text.size()) {
      bad(1);
      continue;
    }
    const char c = text[i + 1];
    switch (c) {
      case 'n':
        out += '\n';
        i += 2;
        continue;
      case 't':
        out += '\t';
        i += 2;
        continue;
      case 'r':
        out += '\r';
        i += 2;
        continue;
      case 'f':
        out += '\f';
        i += 2;
        continue;
      case 'v':
        out += '\v';
        i += 2;
        continue;
      case 'a':
        out += '\a';
        i += 2;
        continue;
      case 'e':
        out += '\x1B';
        i += 2;
        continue;
      case 'b':
        out += '\b';
        i += 2;
        continue;
      case 'x':
      case 'u': {
        const size_t digits = c == 'x' ? 2 : 4;
        int32_t cp = ReadHex(text, i + 2, digits);
        if (cp < 0) {
          bad(2);
          continue;
        }
        size_t length = 2 + digits;
        // A pair of \u halves is one character.
        if (c == 'u' && cp >= 0xD800 && cp <= 0xDBFF && i + 12 <= text.size() && text[i + 6] == '\\' &&
            text[i + 7] == 'u') {
          int32_t low = ReadHex(text, i + 8, 4);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the length 12 spans
            // both six-character escapes.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            length = 12;
          }
        }
        Engyn::Utf8::Append(out, static_cast<char32_t>(cp));
        i += length;
        continue;
      }
      case 'c':
        if (i + 2 < text.size() && IsAsciiLetter(text[i + 2])) {
          // Keeping the low five bits makes both letter cases equal: \cC and \cc give 3.
          out += static_cast<char>(text[i + 2] & 0x1F);
          i += 3;
        } else {
          bad(2);
        }
        continue;
      default:
        break;
    }
    if (c >= '0' && c <= '7') {
      uint32_t v = 0;
      size_t n = 0;
      while (n < 3 && i + 1 + n < text.size() && text[i + 1 + n] >= '0' && text[i + 1 + n] <= '7') {
        v = v * 8 + static_cast<uint32_t>(text[i + 1 + n] - '0');
        ++n;
      }
      // At most three digits are taken, and the value wraps to the range of a byte: \101 gives 65,
      // \777 gives 511 % 256 = 255.
      Engyn::Utf8::Append(out, static_cast<char32_t>(v % 256));
      i += 1 + n;
      continue;
    }
    // Unknown letters, 8, 9, the underscore and non-ASCII bytes keep their backslash; the
    // remaining bytes of a multi-byte character follow as a plain run.
    if (IsWordChar(c)) {
      bad(2);
      continue;
    }
    // Other characters stand for themselves, so a doubled backslash gives one.
    out += c;
    i += 2;
  }
  return out;
}

}  // namespace Lanternfold::Locale
