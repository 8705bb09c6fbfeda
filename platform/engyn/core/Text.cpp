/*
 * Decodes and encodes UTF-8 one code point at a time, and turns outside text into short printable
 * text for messages. Decoding rests on SequenceLength: IsValid calls it to reject text at the
 * first malformed byte, while Next calls it to step on and puts Replacement in that byte's place.
 * The counting and converting functions are loops over Next, and Append is the one encoder behind
 * Sanitize, Encode and FromCodePoints. Nothing is kept between calls; the caller's `pos` is the
 * only cursor.
 */
#include "platform/engyn/core/Text.hpp"

namespace Engyn::Utf8 {

namespace {
// Length of a well-formed sequence starting at `pos`, 0 when malformed.
size_t SequenceLength(std::string_view t, size_t pos, char32_t& cp) {
  // Plain char may be signed, which would make a byte such as 0xC3 negative and break the range
  // tests below.
  auto b = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
  unsigned char c = b(pos);
  size_t n = t.size() - pos;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  auto cont = [&](size_t i) { return i < t.size() && (b(i) & 0xC0) == 0x80; };
  // Leads 0xC0 and 0xC1 could only begin overlong forms of ASCII, so the range starts at 0xC2. C3
  // A9 gives (3 << 6) | 0x29 = 0xE9.
  if (c >= 0xC2 && c <= 0xDF) {
    if (n < 2 || !cont(pos + 1)) return 0;
    cp = ((c & 0x1F) << 6) | (b(pos + 1) & 0x3F);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    if (n < 3 || !cont(pos + 1) || !cont(pos + 2)) return 0;
    cp = ((c & 0x0F) << 12) | ((b(pos + 1) & 0x3F) << 6) | (b(pos + 2) & 0x3F);
    // `cp` is already written when this rejects an overlong or a surrogate, so callers must not
    // use it after a 0.
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (n < 4 || !cont(pos + 1) || !cont(pos + 2) || !cont(pos + 3)) return 0;
    cp = ((c & 0x07) << 18) | ((b(pos + 1) & 0x3F) << 12) | ((b(pos + 2) & 0x3F) << 6) | (b(pos + 3) & 0x3F);
    // Lead F0 can still encode too small a value and F4 too large a one: F4 90 80 80 comes to
    // 0x110000.
    if (cp < 0x10000 || cp > 0x10FFFF) return 0;
    return 4;
  }
  // Stray continuation bytes and the leads C0, C1 and F5 to FF end here.
  return 0;
}
}  // namespace

bool Next(std::string_view text, size_t& pos, char32_t& out) {
  if (pos >= text.size()) return false;
  size_t len = SequenceLength(text, pos, out);
  if (len == 0) {
    out = Replacement;
    // Stepping one byte guarantees progress. A cut-off E2 82 gives two Replacements, one for each
    // byte.
    len = 1;
  }
  pos += len;
  return true;
}

bool IsValid(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    // ASCII runs are the common case.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    char32_t cp;
    size_t len = SequenceLength(text, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

std::string Sanitize(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string out;
  // A malformed byte grows from one byte to three, so the spare 8 cover four of them before the
  // string has to grow.
  out.reserve(text.size() + 8);
  size_t pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) Append(out, cp);
  return out;
}

void Append(std::string& out, char32_t cp) {
  // Done before the length is chosen, so whatever value comes in, the bytes added are well-formed.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC is written as E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(char32_t cp) {
  std::string s;
  Append(s, cp);
  return s;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string out;
  // Each step takes at least one byte, so the byte count is an upper bound and the loop never
  // reallocates.
  out.reserve(text.size());
  size_t pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) out += cp;
  return out;
}

std::string FromCodePoints(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) Append(out, cp);
  return out;
}

size_t CodePointCount(std::string_view text) {
  size_t n = 0, pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) ++n;
  return n;
}

// Code points from U+10000 up take a surrogate pair: "a" followed by U+1F600 counts 3.
size_t Utf16Length(std::string_view text) {
  size_t n = 0, pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) n += cp >= 0x10000 ? 2 : 1;
  return n;
}

}  // namespace Engyn::Utf8

namespace Engyn {

std::string LoggedText(std::string_view text) {
  // The cap counts decoded characters, not output: 64 bytes of 0x01 still write 256 characters.
  constexpr int kMaxCharacters = 64;
  static constexpr char kHex[] = "0123456789abcdef";
  // Writes exactly two digits, so `value` must fit in a byte; the three uses below keep to that.
  auto hex = [&](std::string& out, const char* prefix, unsigned value) {
    out += prefix;
    out += kHex[(value >> 4) & 15];
    out += kHex[value & 15];
  };
  std::string out;
  size_t pos = 0;
  char32_t cp = 0;
  for (int count = 0; count < kMaxCharacters && pos < text.size(); ++count) {
    const size_t start = pos;
    Utf8::Next(text, pos, cp);
    const auto byte = static_cast<unsigned char>(text[start]);
    // A real U+FFFD in the text takes three bytes, so a one-byte step marks a malformed byte; the
    // real one is copied as it is.
    if (cp == Utf8::Replacement && pos - start == 1 && byte >= 0x80) {
      hex(out, "\\x", byte);  // not UTF-8: the byte itself
    } else if (cp == '"' || cp == '\'' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (cp < 0x20 || cp == 0x7f) {
      hex(out, "\\x", static_cast<unsigned>(cp));
    } else if (cp >= 0x80 && cp < 0xa0) {
      hex(out, "\\u00", static_cast<unsigned>(cp));  // C1 controls act as escapes on some terminals
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  // `pos` stops short only when the cap ended the loop, so exactly 64 characters get no suffix.
  if (pos < text.size()) out += "\u2026(" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace Engyn
