/*
 * Percent-escapes text for URL queries and reads it back. UrlEscape works byte by byte, so one
 * character may become several escapes; UrlUnescape therefore decodes all of them before it looks
 * at the result as UTF-8.
 */
#include "framework/attributes/UrlQueryEscape.hpp"

#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes::Detail {

namespace {
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string UrlEscape(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high half comes first: a space, 0x20, becomes %20.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string UrlUnescape(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    int hi, lo;
    // The bound needs two characters after the '%', so "%4" at the end is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size() && (hi = HexValue(text[i + 1])) >= 0 &&
        (lo = HexValue(text[i + 2])) >= 0) {
      bytes += static_cast<char>((hi << 4) | lo);
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  // Valid bytes are returned as they are; only invalid ones are rebuilt one code point at a time.
  if (Engyn::Utf8::IsValid(bytes)) return bytes;
  std::string out;
  size_t pos = 0;
  char32_t cp;
  while (Engyn::Utf8::Next(bytes, pos, cp)) Engyn::Utf8::Append(out, cp);
  return out;
}

}  // namespace Lanternfold::Attributes::Detail
