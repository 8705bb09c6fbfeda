#pragma once
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/attributes/Utf8Validate.hpp"
#include "platform/engyn/core/Text.hpp"

// The byte-level pieces of JSON reading shared by the token reader and the tree builder: strict
// RFC 8259 (plus the bare True and False the writer produces for a lone bool), UTF-8 checked.
namespace Lanternfold::Attributes::Detail {

constexpr int kMaxJsonDepth = 512;

[[noreturn]] void ThrowJsonError(const char* what, uint64_t offset);
[[noreturn]] void ThrowUnexpected(unsigned char c, uint64_t offset);

struct JsonNumber {
  bool isInteger = false;
  int64_t integer = 0;
  double real = 0;
};

inline bool IsJsonWhite(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
inline bool IsJsonDigit(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}
// What may follow a number or a literal.
inline bool IsJsonDelimiter(char c) {
  return IsJsonWhite(c) || c == ',' || c == ']' || c == '}';
}

// Hex digit values by byte, -1 for any other byte.
struct JsonHexTable {
  int8_t v[256];
  constexpr JsonHexTable() : v() {
    for (int c = 0; c < 256; ++c)
      v[c] = static_cast<int8_t>(c >= '0' && c <= '9'   ? c - '0'
                                 : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                 : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1);
  }
};
inline constexpr JsonHexTable kJsonHex{};

// What each one-letter escape stands for by the byte after the backslash, 0 where that byte makes no
// escape ('u' is read apart).
struct JsonEscapeTable {
  char v[256];
  constexpr JsonEscapeTable() : v() {
    v['"'] = '"';
    v['\\'] = '\\';
    v['/'] = '/';
    v['b'] = '\b';
    v['f'] = '\f';
    v['n'] = '\n';
    v['r'] = '\r';
    v['t'] = '\t';
  }
};
inline constexpr JsonEscapeTable kJsonEscape{};

// A window [begin, end) of the input; `final` when nothing follows `end`. Scan functions return false
// when the window ends inside the token and more input may come (p is then unchanged).
struct JsonScanner {
  const char* begin = nullptr;
  const char* p = nullptr;
  const char* end = nullptr;
  uint64_t base = 0;  // offset of `begin` in the whole input
  bool final = true;
  // Bytes [utf8From, utf8To) of the window are known to be well-formed UTF-8. A reader that holds its
  // whole input sets `checkAhead`: a text that needs the UTF-8 check and lies outside that range then
  // checks the next kCheckAhead bytes of the input from it at once (one pass in blocks), and the texts
  // that follow inside them are not checked again, as long as such texts fill enough of what was
  // checked ahead; where they are sparse, each is checked alone (see CheckAhead). A check ahead that
  // fails changes nothing: each text is still checked alone, so errors are told as before.
  uintptr_t utf8From = UINTPTR_MAX;
  uintptr_t utf8To = 0;
  bool checkAhead = false;
  bool ahead = true;        // whether an uncovered text checks ahead (else it is checked alone)
  size_t covered = 0;       // bytes of texts inside [utf8From, utf8To)
  uintptr_t aloneFrom = 0;  // while texts are checked alone: since where, and their bytes
  size_t aloneBytes = 0;
  static constexpr size_t kCheckAhead = 16 << 10;

  uint64_t Offset(const char* at) const { return base + static_cast<uint64_t>(at - begin); }
  [[noreturn]] void Fail(const char* what, const char* at) const { ThrowJsonError(what, Offset(at)); }
  [[noreturn]] void FailUnexpected(const char* at) const {
    ThrowUnexpected(static_cast<unsigned char>(*at), Offset(at));
  }

  // Skips white space; true when a byte follows in the window.
  [[gnu::always_inline]] bool SkipWhite() {
    if (p < end) {
      // Every white-space byte is at most ' ', and compact text has none: one compare decides.
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c > ' ') return true;
      // The one space after a colon of indented text.
      if (c == ' ' && end - p >= 2 && static_cast<unsigned char>(p[1]) > ' ') {
        ++p;
        return true;
      }
    }
#if defined(__SSE2__)
    // A newline and the indent of the next line, mostly within 16 bytes.
    if (end - p >= 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i white =
          _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
      if (const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xFFFFu) {
        const char* q = p + __builtin_ctz(other);
        if (static_cast<unsigned char>(*q) > ' ') {
          p = q;
          return true;
        }
      }
    }
#endif
    return SkipWhiteRun();
  }
  // The rest of SkipWhite: runs of white space, out of line so its callers stay small.
  [[gnu::noinline]] bool SkipWhiteRun() {
#if defined(__SSE2__)
    // Indented text: runs of a newline and spaces, taken 16 bytes a step; a run that stops at another
    // byte up to ' ' goes on below.
    while (end - p >= 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i white =
          _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
      const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xFFFFu;
      if (other) {
        p += __builtin_ctz(other);
        if (static_cast<unsigned char>(*p) > ' ') return true;
        break;
      }
      p += 16;
    }
    while (end - p >= 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i white = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
          _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t'))));
      const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xFFFFu;
      if (other) {
        p += __builtin_ctz(other);
        return true;
      }
      p += 16;
    }
#endif
    while (p < end) {
      if (static_cast<unsigned char>(*p) > ' ' || !IsJsonWhite(*p)) return true;
      ++p;
    }
    return false;
  }

  // Skips a UTF-8 byte-order mark at the start of the input.
  bool SkipBom() {
    static constexpr char bom[] = "\xEF\xBB\xBF";
    size_t have = static_cast<size_t>(end - p);
    if (have < 3 && !final && std::memcmp(p, bom, have) == 0) return false;
    if (have >= 3 && std::memcmp(p, bom, 3) == 0) p += 3;
    return true;
  }

#if defined(__SSE2__)
  // The bytes of a 16-byte block that end a plain run of string bytes ('"', '\\' or a control
  // character), as a bit mask.
  [[gnu::always_inline]] static unsigned StringStops(__m128i x) {
    const __m128i ctrl = _mm_set1_epi8(0x1F);
    const __m128i m = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))),
        _mm_cmpeq_epi8(_mm_max_epu8(x, ctrl), ctrl));
    return static_cast<unsigned>(_mm_movemask_epi8(m));
  }
#endif

  // First byte at or after q that ends a plain run of string bytes: '"', '\\' or a control character.
  // `high` collects the bytes' top bits, to know whether the run needs a UTF-8 check.
  static const char* FindStringSpecial(const char* q, const char* e, unsigned& high) {
#if defined(__SSE2__)
    while (e - q >= 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      if (_mm_movemask_epi8(x)) high |= 0x80;
      if (const unsigned mask = StringStops(x)) return q + __builtin_ctz(mask);
      q += 16;
    }
#endif
    for (; q < e; ++q) {
      unsigned char c = static_cast<unsigned char>(*q);
      if (c == '"' || c == '\\' || c < 0x20) return q;
      high |= c;
    }
    return e;
  }

  // UTF-8 check of a text known to hold some non-ASCII byte (Utf8Validate.hpp).
  static bool ValidUtf8(const char* t, size_t n) {
    return Detail::ValidUtf8(t, n);
  }
  static bool ValidUtf8Blocks(const char* t, size_t n) {
    return Detail::ValidUtf8Blocks(t, n);
  }
  // The check of a text [t, t + n) holding some non-ASCII byte, under what is known (see `utf8From`).
  // Checked alone, the text stays inline; the choice of checking ahead is made out of line.
  [[gnu::always_inline]] bool TextUtf8(const char* t, size_t n) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(t);
    if (at >= utf8From && at + n <= utf8To) {
      covered += n;
      return true;
    }
    if (checkAhead && (ahead || at - aloneFrom >= kCheckAhead)) return CheckAhead(t, n);
    aloneBytes += n;
    return ValidUtf8(t, n);
  }
  // The text [t, t + n) outside the known range, with `end - t` bytes after it in the window, when
  // the texts are checked ahead or the stretch in which they were checked alone is over. Checking
  // ahead pays when the texts that need the check fill a quarter of what it covers: else (white space,
  // numbers and ASCII texts between them) the texts are checked alone until they fill a quarter of a
  // stretch of kCheckAhead bytes again.
  [[gnu::noinline]] bool CheckAhead(const char* t, size_t n) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(t);
    if (ahead) {
      ahead = utf8To <= utf8From || covered * 4 >= utf8To - utf8From;
    } else {
      ahead = aloneBytes * 4 >= at - aloneFrom;
    }
    if (!ahead) {
      aloneFrom = at;
      aloneBytes = n;
      return ValidUtf8(t, n);
    }
    // Up to kCheckAhead bytes (the whole text at least), ended before a sequence's first byte so the
    // range holds whole sequences: at worst at the text's closing quote.
    const char* stop = t + n + std::min<size_t>(kCheckAhead, static_cast<size_t>(end - (t + n)));
    while (stop > t + n && stop < end && (static_cast<unsigned char>(*stop) & 0xC0) == 0x80) --stop;
    utf8From = UINTPTR_MAX;
    utf8To = 0;
    if (!ValidUtf8Blocks(t, static_cast<size_t>(stop - t))) {
      // A fault ahead (the parse stops there at the latest): the texts up to it are checked alone.
      ahead = false;
      aloneFrom = at;
      aloneBytes = 0;
      return ValidUtf8(t, n);
    }
    utf8From = at;
    utf8To = reinterpret_cast<uintptr_t>(stop);
    covered = n;
    return true;
  }

  // A code point below U+110000 that is no surrogate, as UTF-8 at w; the end of what it wrote.
  static char* PutCodePoint(char* w, char32_t cp) {
    if (cp < 0x80) {
      *w = static_cast<char>(cp);
      return w + 1;
    }
    if (cp < 0x800) {
      w[0] = static_cast<char>(0xC0 | (cp >> 6));
      w[1] = static_cast<char>(0x80 | (cp & 0x3F));
      return w + 2;
    }
    if (cp < 0x10000) {
      w[0] = static_cast<char>(0xE0 | (cp >> 12));
      w[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      w[2] = static_cast<char>(0x80 | (cp & 0x3F));
      return w + 3;
    }
    w[0] = static_cast<char>(0xF0 | (cp >> 18));
    w[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    w[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    w[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return w + 4;
  }

  int Hex4(const char* q) const {
    const auto h = [](char c) { return static_cast<int>(kJsonHex.v[static_cast<unsigned char>(c)]); };
    int a = h(q[0]), b = h(q[1]), c = h(q[2]), d = h(q[3]);
    if ((a | b | c | d) < 0) Fail("Invalid \\u escape", q - 2);
    return (a << 12) | (b << 8) | (c << 4) | d;
  }

  // The string at p when it holds no escape, so its bytes are its text; false (p unchanged) otherwise,
  // with where the scan stopped and what it saw, for ScanString to go on from there. The bytes from
  // p + 1 up to `from` are known to be plain, with their top bits in `high`.
  [[gnu::always_inline]] bool ScanPlainString(const char* from, const char*& text, size_t& length,
                                              const char*& stop, unsigned& high) {
    const char* q = FindStringSpecial(from, end, high);
    stop = q;
    if (q == end || *q != '"') return false;
    text = p + 1;
    length = static_cast<size_t>(q - text);
    if ((high & 0x80) && !TextUtf8(text, length)) Fail("Invalid UTF-8 in string", p);
    p = q + 1;
    return true;
  }

  // The string whose opening quote is at p, decoded and appended to out (partly, when it returns false);
  // `from` and `seen` resume a scan that stopped there with no escape before it. `out` is a std::string
  // or a buffer with the same size(), data() and resize().
  bool ScanString(std::string& out) {
    return ScanString(out, p + 1, 0);
  }
  template <class Out>
  bool ScanString(Out& out, const char* from, unsigned seen) {
    const char* q = from;
    unsigned high = seen;
    // Decoded bytes are written through a cursor: `out` is grown ahead of it and cut back to the
    // decoded text when the scan ends (to what it held before, when it fails or needs more input).
    size_t len = out.size();
    struct Trim {
      Out& s;
      const size_t& len;
      ~Trim() { s.resize(len); }
    } trim{out, len};
    size_t slack = 64;
    // The end of the room grown so far, kept apart: writes through the cursor may alias the string's
    // own fields, so its size would be loaded again at every check.
    char* limit = nullptr;
    const auto grow = [&](char* w, size_t need) {
      const size_t at = static_cast<size_t>(w - out.data());
      out.resize(at + need + slack);
      slack *= 2;
      limit = out.data() + out.size();
      return out.data() + at;
    };
    // What an earlier scan saw before `from` holds no escape.
    const size_t plain = static_cast<size_t>(q - (p + 1));
    char* w = grow(out.data() + len, plain + 20);
    std::memcpy(w, p + 1, plain);
    w += plain;
    for (;;) {
      q = CopyToSpecial(q, w, high, limit, grow);
      if (q == end) {
        if (!final) return false;
        Fail("Unterminated string", p);
      }
      // Room for what one escape decodes to (at most four bytes).
      if (limit - w < 4) w = grow(w, 4);
      const char c = *q;
      if (c == '"') {
        len = static_cast<size_t>(w - out.data());
        if ((high & 0x80) && !TextUtf8(p + 1, static_cast<size_t>(q - (p + 1))))
          Fail("Invalid UTF-8 in string", p);
        p = q + 1;
        return true;
      }
      if (c != '\\') Fail("Control character in string", q);
      if (end - q < 2) {
        if (!final) return false;
        Fail("Unterminated string", p);
      }
      if (q[1] != 'u') {
        const char d = kJsonEscape.v[static_cast<unsigned char>(q[1])];
        if (!d) Fail("Invalid escape sequence", q);
        *w++ = d;
        q += 2;
      } else {
        if (end - q < 6) {
          if (!final) return false;
          Fail("Unterminated string", p);
        }
        char32_t cp = static_cast<char32_t>(Hex4(q + 2));
        q += 6;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // A high surrogate joins the low one that follows; alone it becomes U+FFFD.
          if (end - q < 6 && !final) return false;
          if (end - q >= 6 && q[0] == '\\' && q[1] == 'u') {
            char32_t lo = static_cast<char32_t>(Hex4(q + 2));
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
              q += 6;
            } else {
              cp = Engyn::Utf8::Replacement;
            }
          } else {
            cp = Engyn::Utf8::Replacement;
          }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          cp = Engyn::Utf8::Replacement;
        }
        w = PutCodePoint(w, cp);
      }
    }
  }

  // Copies plain string bytes from q to w up to the first '"', '\\' or control character (or the end of
  // the window), 16 bytes a step where it can; where it stopped. `grow` makes room at w.
  template <class Grow>
  const char* CopyToSpecial(const char* q, char*& w, unsigned& high, char* const& limit, Grow& grow) const {
#if defined(__SSE2__)
    // Read once: the stores through w may alias the window's fields, which would be loaded again at
    // every step.
    const char* const stop = end;
    unsigned seen = 0;
    // Two blocks a step while there is room for both.
    while (stop - q >= 32) {
      if (limit - w < 32) w = grow(w, 32);
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 16), y);
      // As below, a high byte anywhere in the blocks counts (it only asks for the UTF-8 check).
      seen |= static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(x, y)));
      if (const unsigned mask = StringStops(x) | (StringStops(y) << 16)) {
        const unsigned k = static_cast<unsigned>(__builtin_ctz(mask));
        if (seen) high |= 0x80;
        w += k;
        return q + k;
      }
      q += 32;
      w += 32;
    }
    if (seen) high |= 0x80;
    while (stop - q >= 16) {
      if (limit - w < 16) w = grow(w, 16);
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      // The whole block is stored; the cursor moves only over its plain bytes.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);
      if (_mm_movemask_epi8(x)) high |= 0x80;
      if (const unsigned mask = StringStops(x)) {
        const unsigned k = static_cast<unsigned>(__builtin_ctz(mask));
        w += k;
        return q + k;
      }
      q += 16;
      w += 16;
    }
#endif
    for (; q < end; ++q) {
      const unsigned char c = static_cast<unsigned char>(*q);
      if (c == '"' || c == '\\' || c < 0x20) return q;
      high |= c;
      if (limit - w < 1) w = grow(w, 1);
      *w++ = static_cast<char>(c);
    }
    return q;
  }

  // The number at p (a '-' or a digit), converted as it is scanned: up to 19 significant digits are
  // gathered with the decimal exponent, and the double is made from those two; longer ones are read
  // again from the text.
  bool ScanNumber(JsonNumber& n) {
    return ScanShortNumber(n) || ScanLongNumber(n);
  }
  // The same for any form, kept apart so the short path saves no registers for it.
  bool ScanLongNumber(JsonNumber& n) {
    const char* q = p;
    const bool negative = *q == '-';
    if (negative) ++q;
    uint64_t acc = 0;
    int significant = 0;
    bool truncated = false;
    const char* digits = q;
    if (q < end && *q == '0') {
      ++q;
    } else if (q < end && *q >= '1' && *q <= '9') {
      acc = static_cast<unsigned>(*q++ - '0');
      significant = 1;
      EightDigits(q, acc, significant);
      while (q < end && IsJsonDigit(*q)) {
        if (significant < 19) {
          acc = acc * 10 + static_cast<unsigned>(*q - '0');
          ++significant;
        } else {
          truncated = true;
        }
        ++q;
      }
    } else if (q == end && !final) {
      return false;
    } else {
      Fail("Invalid number", p);
    }
    const size_t intDigits = static_cast<size_t>(q - digits);
    bool isInteger = true;
    int64_t exponent10 = 0;
    if (q < end && *q == '.') {
      isInteger = false;
      ++q;
      if (q == end && !final) return false;
      if (q == end || !IsJsonDigit(*q)) Fail("Invalid number", p);
      bool eights = true;  // once past the leading zeros
      do {
        if (eights && acc) {
          eights = false;
          const char* from = q;
          EightDigits(q, acc, significant);
          exponent10 -= q - from;
          if (q == end || !IsJsonDigit(*q)) break;
        }
        const unsigned d = static_cast<unsigned>(*q - '0');
        if (acc == 0 && d == 0) {
          --exponent10;  // a leading zero only moves the point
        } else if (significant < 19) {
          acc = acc * 10 + d;
          ++significant;
          --exponent10;
        } else {
          truncated = true;
        }
        ++q;
      } while (q < end && IsJsonDigit(*q));
    }
    if (q < end && (*q == 'e' || *q == 'E')) {
      isInteger = false;
      ++q;
      bool negativeExponent = false;
      if (q < end && (*q == '+' || *q == '-')) negativeExponent = *q++ == '-';
      if (q == end && !final) return false;
      if (q == end || !IsJsonDigit(*q)) Fail("Invalid number", p);
      int64_t e = 0;
      do {
        if (e < 100000000) e = e * 10 + (*q - '0');
        ++q;
      } while (q < end && IsJsonDigit(*q));
      exponent10 += negativeExponent ? -e : e;
    }
    if (q == end) {
      if (!final) return false;
    } else if (!IsJsonDelimiter(*q)) {
      Fail("Invalid number", p);
    }
    n.isInteger = isInteger;
    if (isInteger) {
      if (intDigits <= 18) {
        n.integer = negative ? -static_cast<int64_t>(acc) : static_cast<int64_t>(acc);
      } else {
        auto r = std::from_chars(p, q, n.integer);
        if (r.ec != std::errc()) Fail("Integer out of range", p);
      }
    } else {
      n.real = RealFrom(acc, exponent10, negative, truncated, q);
    }
    p = q;
    return true;
  }
  // The double of the number [p, q) from its first 19 significant digits `acc` (`truncated` when more
  // followed) and its decimal exponent.
  double RealFrom(uint64_t acc, int64_t exponent10, bool negative, bool truncated, const char* q) const {
    if (!truncated && acc <= (uint64_t{1} << 53) && exponent10 >= -22 && exponent10 <= 22) {
      // Both operands exact, so the one rounding gives the correctly rounded value.
      static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
      const double v = exponent10 < 0 ? static_cast<double>(acc) / kPow10[-exponent10]
                                      : static_cast<double>(acc) * kPow10[exponent10];
      return negative ? -v : v;
    }
    double real;
    if (truncated || !DecimalToDouble(acc, exponent10, negative, real)) real = ReadDouble(p, q);
    if (std::isinf(real)) Fail("Number out of range", p);
    return real;
  }

  // The common forms, a word at a time: up to fifteen integer digits, optionally a point and up to
  // fifteen fraction digits, at most nineteen digits in all (so none is dropped), no exponent, then a
  // delimiter, with the bytes read inside the window. False (p unchanged) for any other form, which
  // the full scan reads (and reports, when it is wrong).
  [[gnu::always_inline]] bool ScanShortNumber(JsonNumber& n) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (end - p < 40) return false;
    const char* q = p;
    const bool negative = *q == '-';
    q += negative;
    uint64_t w;
    std::memcpy(&w, q, 8);
    unsigned k = DigitRun(w);
    if (k == 0 || (k > 1 && *q == '0')) return false;
    uint64_t acc = DigitsValue(w, k);
    q += k;
    if (k == 8 && !MoreDigits(q, acc, k)) return false;
    if (*q != '.') {
      if (!IsJsonDelimiter(*q)) return false;
      n.isInteger = true;
      n.integer = negative ? -static_cast<int64_t>(acc) : static_cast<int64_t>(acc);
      p = q;
      return true;
    }
    const char* f = q + 1;
    std::memcpy(&w, f, 8);
    unsigned m = DigitRun(w);
    if (m == 0) return false;
    uint64_t fraction = DigitsValue(w, m);
    f += m;
    if (m == 8 && !MoreDigits(f, fraction, m)) return false;
    if (k + m > 19 || !IsJsonDelimiter(*f)) return false;
    n.isInteger = false;
    const uint64_t digits = acc * kPow10Int[m] + fraction;
    if (digits <= (uint64_t{1} << 53)) {
      // RealFrom's exact case, the usual one here (m is at most 15): kept inline.
      const double v = static_cast<double>(digits) / kPow10Real[m];
      n.real = negative ? -v : v;
    } else {
      n.real = RealFrom(digits, -static_cast<int64_t>(m), negative, false, f);
    }
    p = f;
    return true;
#else
    (void)n;
    return false;
#endif
  }
  static constexpr double kPow10Real[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  static constexpr uint64_t kPow10Int[] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000};
  // After a word of eight digits at q: up to seven more, gathered into acc and counted in `count`;
  // false when eight more follow.
  [[gnu::always_inline]] static bool MoreDigits(const char*& q, uint64_t& acc, unsigned& count) {
    uint64_t w;
    std::memcpy(&w, q, 8);
    const unsigned more = DigitRun(w);
    if (more == 8) return false;
    if (more) acc = acc * kPow10Int[more] + DigitsValue(w, more);
    q += more;
    count += more;
    return true;
  }
  // How many of the word's bytes, from the first, are digits (8 when all are). A byte's flag can only
  // be spoilt by a carry from a lower non-digit, so the lowest flag is exact.
  [[gnu::always_inline]] static unsigned DigitRun(uint64_t w) {
    const uint64_t flags =
        ((w + 0x4646464646464646ULL) | (w - 0x3030303030303030ULL)) & 0x8080808080808080ULL;
    return flags ? static_cast<unsigned>(__builtin_ctzll(flags)) / 8 : 8;
  }
  // The value of the word's first k digits (0 < k <= 8), as the eight-digit combine of EightDigits with
  // leading zeros.
  [[gnu::always_inline]] static uint64_t DigitsValue(uint64_t w, unsigned k) {
    w = ((w - 0x3030303030303030ULL) & (~uint64_t{0} >> (64 - 8 * k))) << (64 - 8 * k);
    w = (w * 10) + (w >> 8);
    w = (((w & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
         (((w >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
        32;
    return static_cast<uint32_t>(w);
  }

  // Gathers whole runs of eight digits at q into acc while they keep it within 19 significant digits.
  void EightDigits(const char*& q, uint64_t& acc, int& significant) const {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (significant <= 11 && end - q >= 8) {
      uint64_t w;
      std::memcpy(&w, q, 8);
      if (((w + 0x4646464646464646ULL) | (w - 0x3030303030303030ULL)) & 0x8080808080808080ULL) return;
      // Pairs, then fours, then the eight: each step joins neighbours with one multiply.
      w -= 0x3030303030303030ULL;
      w = (w * 10) + (w >> 8);
      w = (((w & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
           (((w >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
          32;
      acc = acc * 100000000 + static_cast<uint32_t>(w);
      significant += 8;
      q += 8;
    }
#endif
  }

  // The double nearest to w * 10^e10 (rounded half to even; infinite past the largest), or false in the
  // rare cases the fast method cannot decide.
  static bool DecimalToDouble(uint64_t w, int64_t e10, bool negative, double& out);
  // The same from the number's text; a value too small for a double becomes a zero of its sign.
  double ReadDouble(const char* b, const char* e) const {
    double v = 0;
    auto r = std::from_chars(b, e, v);
    if (r.ec == std::errc::result_out_of_range) {
      if (LeadingExponentPositive(b, e)) Fail("Number out of range", b);
      v = *b == '-' ? -0.0 : 0.0;
    }
    return v;
  }

  static bool LeadingExponentPositive(const char* q, const char* e) {
    if (*q == '-') ++q;
    long lead = 0;
    bool found = false;
    long pos = 0;
    const char* intStart = q;
    while (q < e && IsJsonDigit(*q)) ++q;
    for (const char* d = intStart; d < q; ++d) {
      if (*d != '0') {
        lead = static_cast<long>(q - d) - 1;
        found = true;
        break;
      }
    }
    if (q < e && *q == '.') {
      ++q;
      pos = -1;
      for (; q < e && IsJsonDigit(*q); ++q, --pos)
        if (!found && *q != '0') lead = pos, found = true;
    }
    long ex = 0;
    if (q < e && (*q == 'e' || *q == 'E')) {
      ++q;
      bool neg = false;
      if (q < e && (*q == '+' || *q == '-')) neg = *q++ == '-';
      for (; q < e && IsJsonDigit(*q); ++q)
        if (ex < 100000000) ex = ex * 10 + (*q - '0');
      if (neg) ex = -ex;
    }
    return lead + ex > 0;
  }

  // true, false, null, and the bare True and False. kind: 0 null, 1 false, 2 true.
  bool ScanLiteral(int& kind) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Away from the window's end: the word's first four bytes compared at once.
    if (end - p >= 8) {
      constexpr auto word = [](const char* w) {
        return static_cast<uint32_t>(static_cast<unsigned char>(w[0])) |
               static_cast<uint32_t>(static_cast<unsigned char>(w[1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(w[2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(w[3])) << 24;
      };
      uint32_t w;
      std::memcpy(&w, p, 4);
      size_t len = 0;
      if (w == word("true") || w == word("True")) {
        kind = 2, len = 4;
      } else if (w == word("null")) {
        kind = 0, len = 4;
      } else if ((w == word("fals") || w == word("Fals")) && p[4] == 'e') {
        kind = 1, len = 5;
      }
      if (len) {
        if (!IsJsonDelimiter(p[len])) FailUnexpected(p + len);
        p += len;
        return true;
      }
    }
#endif
    const char* word;
    switch (*p) {
      case 't':
        word = "true", kind = 2;
        break;
      case 'T':
        word = "True", kind = 2;
        break;
      case 'f':
        word = "false", kind = 1;
        break;
      case 'F':
        word = "False", kind = 1;
        break;
      default:
        word = "null", kind = 0;
        break;
    }
    const size_t len = kind == 1 ? 5 : 4;
    const size_t have = static_cast<size_t>(end - p);
    if (have < len) {
      if (!final && std::memcmp(p, word, have) == 0) return false;
      if (std::memcmp(p, word, have) == 0) Fail("Unexpected end of data", end);
      FailUnexpected(p);
    }
    if (std::memcmp(p, word, len) != 0) FailUnexpected(p);
    const char* q = p + len;
    if (q == end) {
      if (!final) return false;
    } else if (!IsJsonDelimiter(*q)) {
      FailUnexpected(q);
    }
    p = q;
    return true;
  }
};

}  // namespace Lanternfold::Attributes::Detail
