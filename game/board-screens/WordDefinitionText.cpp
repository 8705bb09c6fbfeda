/*
 * Decodes backslash escapes in one pass from left to right. Each turn of the loop either copies a
 * plain character or reads one escape, with `next` marking where the following turn starts.
 * Numeric escapes are read as code points and written out as UTF-8. A malformed escape costs only
 * its first two characters, which are copied as written, and the rest is then read as ordinary
 * text.
 */
#include "game/board-screens/WordDefinitionText.hpp"

#include "platform/engyn/core/Text.hpp"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `digits` hexadecimal digits at `pos`; -1 when there are fewer.
long ReadHex(std::string_view text, size_t pos, int digits) {
  // Checked before any digit is read, so the loop cannot index past the end.
  if (pos + static_cast<size_t>(digits) > text.size()) return -1;
  long value = 0;
  for (int i = 0; i < digits; ++i) {
    const int d = HexValue(text[pos + static_cast<size_t>(i)]);
    if (d < 0) return -1;
    // "00e9" runs 0, 0, 14, then 14 * 16 + 9 = 233.
    value = value * 16 + d;
  }
  return value;
}

// Bytes from 0x80 up count as word characters, so a backslash before a multi-byte UTF-8 letter is
// kept together with its lead byte. The parameter is unsigned because plain char may be negative
// there.
bool IsWordChar(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool IsHighSurrogate(long u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(long u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::string WordDefinitionText::Unescape(std::string_view text) {
  if (text.find('\\') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;  // a trailing backslash stays
      ++i;
      continue;
    }
    const char e = text[i + 1];
    size_t next = i + 2;
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'e':
        out += '\x1b';
        break;
      case 'x': {
        const long v = ReadHex(text, next, 2);
        if (v < 0) {
          out.append(text.substr(i, 2));
          break;
        }
        // The value is a code point, not a raw byte: \xE9 becomes the two UTF-8 bytes C3 A9.
        Engyn::Utf8::Append(out, static_cast<char32_t>(v));
        next += 2;
        break;
      }
      case 'u': {
        const long unit = ReadHex(text, next, 4);
        if (unit < 0) {
          out.append(text.substr(i, 2));
          break;
        }
        next += 4;
        char32_t cp = static_cast<char32_t>(unit);
        if (IsHighSurrogate(unit)) {
          const long low = next + 1 < text.size() && text[next] == '\\' && text[next + 1] == 'u'
                               ? ReadHex(text, next + 2, 4)
                               : -1;
          if (IsLowSurrogate(low)) {
            cp = static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            next += 6;
          } else {
            cp = Engyn::Utf8::Replacement;
          }
        } else if (IsLowSurrogate(unit)) {
          cp = Engyn::Utf8::Replacement;
        }
        Engyn::Utf8::Append(out, cp);
        break;
      }
      case 'c': {
        if (next >= text.size()) {
          out.append(text.substr(i, 2));
          break;
        }
        char x = text[next];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        // "A" gives 1 and "[" gives 27. A digit such as "1" gives -15, so the escape is kept as
        // written.
        const int control = x - '@';
        if (control < 0 || control >= ' ') {
          out.append(text.substr(i, 2));
          break;
        }
        out += static_cast<char>(control);
        ++next;
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = 0;
          // Starts at the digit after the backslash, which is already in `e`. \101 gives 65, "A";
          // \18 stops after the 1 and leaves the 8 as text.
          size_t k = i + 1;
          for (int n = 0; n < 3 && k < text.size() && text[k] >= '0' && text[k] <= '7'; ++n, ++k)
            value = value * 8 + (text[k] - '0');
          // Three digits can reach 511, so only the low eight bits are kept: \777 gives 255.
          Engyn::Utf8::Append(out, static_cast<char32_t>(value & 0xFF));
          next = k;
        } else if (IsWordChar(static_cast<unsigned char>(e))) {
          out.append(text.substr(i, 2));  // not an escape: kept as written
        } else {
          out += e;
        }
        break;
    }
    // `next` is at least i + 2 here, so the loop always moves forward.
    i = next;
  }
  return out;
}
