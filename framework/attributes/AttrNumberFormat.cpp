#include "framework/attributes/AttrNumberFormat.hpp"

#include <algorithm>
#include <bit>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Lanternfold::Attributes::Detail {

namespace {

struct Digits {
  bool negative = false;
  int count = 0;
  int exponent = 0;
  char digits[24];
};

// The fast path's fixed forms are laid out in a scratch block and copied whole (they are shorter).
constexpr size_t kRoundTripRoom = 24;
static_assert(kRoundTripRoom <= kNumberTextMax);

// Splits to_chars' scientific text ("-d.ddde+XX") into digits and a decimal exponent.
void Decompose(const char* p, Digits& d) {
  d.negative = *p == '-';
  if (d.negative) ++p;
  d.count = 0;
  d.digits[d.count++] = *p++;
  if (*p == '.') {
    ++p;
    while (*p != 'e') d.digits[d.count++] = *p++;
  }
  ++p;  // 'e'
  bool negExp = *p++ == '-';
  int e = 0;
  while (*p >= '0' && *p <= '9') e = e * 10 + (*p++ - '0');
  d.exponent = negExp ? -e : e;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

char* Layout(char* out, const Digits& d, int precision) {
  if (d.negative) *out++ = '-';
  const int e = d.exponent;
  if (e < -4 || e >= precision) {
    *out++ = d.digits[0];
    if (d.count > 1) {
      *out++ = '.';
      std::memcpy(out, d.digits + 1, d.count - 1);
      out += d.count - 1;
    }
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    int a = e < 0 ? -e : e;
    if (a >= 100) {
      *out++ = static_cast<char>('0' + a / 100);
      a %= 100;
    }
    *out++ = static_cast<char>('0' + a / 10);
    *out++ = static_cast<char>('0' + a % 10);
  } else if (e >= 0) {
    const int intDigits = e + 1;
    if (d.count <= intDigits) {
      std::memcpy(out, d.digits, d.count);
      out += d.count;
      for (int i = d.count; i < intDigits; ++i) *out++ = '0';
    } else {
      std::memcpy(out, d.digits, intDigits);
      out += intDigits;
      *out++ = '.';
      std::memcpy(out, d.digits + intDigits, d.count - intDigits);
      out += d.count - intDigits;
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > e; --i) *out++ = '0';
    std::memcpy(out, d.digits, d.count);
    out += d.count;
  }
  return out;
}

template <class F>
char* SpecialText(char* out, F value) {
  const char* t = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  size_t n = std::strlen(t);
  std::memcpy(out, t, n);
  return out + n;
}

template <class F>
char* FormatDigits(char* out, F value, int digits, int layoutPrecision) {
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
  *r.ptr = '\0';
  Digits d;
  Decompose(buf, d);
  return Layout(out, d, layoutPrecision);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal exponent of the leading digit of a validated number text; decides overflow against underflow.
long LeadingExponent(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  long pos = 0;  // exponent of the digit at i
  long intDigits = 0;
  size_t j = i;
  while (j < t.size() && IsDigit(t[j])) ++intDigits, ++j;
  long lead = 0;
  bool found = false;
  for (size_t k = i; k < j; ++k) {
    if (t[k] != '0') {
      lead = intDigits - 1 - static_cast<long>(k - i);
      found = true;
      break;
    }
  }
  if (j < t.size() && t[j] == '.') {
    ++j;
    pos = -1;
    while (j < t.size() && IsDigit(t[j])) {
      if (!found && t[j] != '0') {
        lead = pos;
        found = true;
      }
      --pos, ++j;
    }
  }
  long e = 0;
  if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
    ++j;
    bool neg = false;
    if (j < t.size() && (t[j] == '-' || t[j] == '+')) neg = t[j++] == '-';
    while (j < t.size() && IsDigit(t[j])) {
      if (e < 100000000) e = e * 10 + (t[j] - '0');
      ++j;
    }
    if (neg) e = -e;
  }
  return lead + e;
}

// Validates [sign] digits [. digits] [e [sign] digits] (at least one mantissa digit) and copies it
// without a '+' sign and without group separators.
bool CleanNumber(std::string_view t, bool allowGroups, std::string& clean) {
  clean.clear();
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') clean += '-';
    ++i;
  }
  bool digits = false;
  while (i < t.size() && (IsDigit(t[i]) || (allowGroups && digits && t[i] == ','))) {
    if (t[i] != ',') clean += t[i], digits = true;
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    clean += '.';
    ++i;
    while (i < t.size() && IsDigit(t[i])) clean += t[i++], digits = true;
  }
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    clean += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      if (t[i] == '-') clean += '-';
      ++i;
    }
    if (i >= t.size() || !IsDigit(t[i])) return false;
    while (i < t.size() && IsDigit(t[i])) clean += t[i++];
  }
  return i == t.size();
}

template <class F>
bool ParseFloating(std::string_view text, bool allowGroups, F& out) {
  std::string_view t = TrimWhite(text);
  if (t == "NaN" || t == "Infinity" || t == "-Infinity") {
    out = t == "NaN" ? std::numeric_limits<F>::quiet_NaN()
                     : (t[0] == '-' ? -1 : 1) * std::numeric_limits<F>::infinity();
    return true;
  }
  std::string clean;
  if (!CleanNumber(t, allowGroups, clean)) return false;
  F v{};
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    bool neg = clean[0] == '-';
    v = LeadingExponent(clean) > 0 ? std::numeric_limits<F>::infinity() : F(0);
    if (neg) v = -v;
  } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
    return false;
  }
  out = v;
  return true;
}

template <class I>
bool ParseIntegral(std::string_view text, I& out) {
  std::string_view t = TrimWhite(text);
  bool neg = false;
  size_t i = 0;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) neg = t[i++] == '-';
  if (i >= t.size() || !IsDigit(t[i])) return false;
  uint64_t mag = 0;
  auto r = std::from_chars(t.data() + i, t.data() + t.size(), mag);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  using Limits = std::numeric_limits<I>;
  if (neg) {
    if (mag > static_cast<uint64_t>(Limits::max()) + 1) return false;
    out = static_cast<I>(0 - mag);
  } else {
    if (mag > static_cast<uint64_t>(Limits::max())) return false;
    out = static_cast<I>(mag);
  }
  return true;
}

// Digits and exponent of to_chars' plain shortest text, fixed ("-0.00123", "100") or scientific.
void DecomposeShortest(const char* b, const char* e, Digits& d) {
  const char* p = b;
  d.negative = *p == '-';
  if (d.negative) ++p;
  // Short texts: a plain loop beats a library search.
  const char* point = nullptr;
  for (const char* q = p; q < e; ++q) {
    if (*q == 'e') return Decompose(b, d);
    if (*q == '.') point = q;
  }
  if (*p != '0') {
    const size_t intLen = static_cast<size_t>((point ? point : e) - p);
    std::memcpy(d.digits, p, intLen);
    d.count = static_cast<int>(intLen);
    if (point) {
      std::memcpy(d.digits + intLen, point + 1, static_cast<size_t>(e - point - 1));
      d.count += static_cast<int>(e - point - 1);
    }
    d.exponent = static_cast<int>(intLen) - 1;
  } else if (point) {
    const char* f = point + 1;
    while (f < e && *f == '0') ++f;
    std::memcpy(d.digits, f, static_cast<size_t>(e - f));
    d.count = static_cast<int>(e - f);
    d.exponent = -static_cast<int>(f - point);
  } else {
    d.digits[0] = '0';
    d.count = 1;
    d.exponent = 0;
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The same with integers: a normal double is m * 2^q exactly, so for 16 - e in [0, 22] the product
// m * 10^(16-e) fits in 128 bits and its shift by q rounds exactly; false outside that range and on
// an exact half, for the other paths.
bool SeventeenDigitsExact(double value, int e, Digits& d) {
  const int n = 16 - e;
  if (n < 0 || n > 22) return false;
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0) return false;
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int q = biased - 1075;
  static constexpr uint64_t kPow10[] = {1ULL,         10ULL,         100ULL,         1000ULL,
                                        10000ULL,     100000ULL,     1000000ULL,     10000000ULL,
                                        100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL};
  const unsigned __int128 p10 = static_cast<unsigned __int128>(kPow10[n / 2]) * kPow10[n - n / 2];
  unsigned __int128 x = static_cast<unsigned __int128>(m) * p10;  // below 2^53 * 10^22 < 2^127
  if (q >= 0) {
    if (q > 10) return false;  // past 10^17 anyway
    x <<= q;
  } else {
    const int shift = -q;
    if (shift >= 127) return false;
    const unsigned __int128 one = 1;
    const unsigned __int128 rest = x & ((one << shift) - 1);
    const unsigned __int128 half = one << (shift - 1);
    x >>= shift;
    if (rest == half) return false;
    if (rest > half) ++x;
  }
  if (x < 10000000000000000ULL || x >= 100000000000000000ULL) return false;
  std::to_chars(d.digits, d.digits + 17, static_cast<uint64_t>(x));
  d.count = 17;
  d.exponent = e;
  d.negative = value < 0;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return true;
}

// The 17-digit form of a normal double whose shortest form has 16 digits with decimal exponent e: the
// exact value times 10^(16-e) rounded to an integer. With a 64-bit mantissa that product is within
// 0.006 of exact, so it rounds right unless it lies near a half; false then (and where the power of
// ten is not exact), for the slower general path.
bool SeventeenDigits(double value, int e, Digits& d) {
#if LDBL_MANT_DIG >= 64
  static constexpr long double kPow10[] = {
      1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
      1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  const int n = 16 - e;
  if (n < -27 || n > 27) return false;
  const long double x = std::fabs(static_cast<long double>(value));
  const long double y = n >= 0 ? x * kPow10[n] : x / kPow10[-n];
  const long double whole = std::floor(y);
  const long double frac = y - whole;
  if (frac > 0.49L && frac < 0.51L) return false;
  const uint64_t digits = static_cast<uint64_t>(whole) + (frac > 0.5L ? 1 : 0);
  if (digits < 10000000000000000ULL || digits >= 100000000000000000ULL) return false;
  std::to_chars(d.digits, d.digits + 17, digits);
  d.count = 17;
  d.exponent = e;
  d.negative = value < 0;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return true;
#else
  return false;
#endif
}

using U128 = unsigned __int128;

constexpr uint64_t kPow10u64[] = {1ULL,
                                  10ULL,
                                  100ULL,
                                  1000ULL,
                                  10000ULL,
                                  100000ULL,
                                  1000000ULL,
                                  10000000ULL,
                                  100000000ULL,
                                  1000000000ULL,
                                  10000000000ULL,
                                  100000000000ULL,
                                  1000000000000ULL,
                                  10000000000000ULL,
                                  100000000000000ULL,
                                  1000000000000000ULL,
                                  10000000000000000ULL,
                                  100000000000000000ULL,
                                  1000000000000000000ULL,
                                  10000000000000000000ULL};

// m * 10^n for n up to 21 (below 2^53 * 10^21 < 2^123).
U128 TimesPow10(uint64_t m, int n) {
  if (n <= 19) return U128{m} * kPow10u64[n];
  return U128{m} * kPow10u64[19] * kPow10u64[n - 19];
}

// x / 2^s rounded to nearest (1 <= s < 128); false on an exact half.
bool RoundShift(U128 x, int s, uint64_t& out) {
  const U128 rest = x & ((U128{1} << s) - 1);
  const U128 half = U128{1} << (s - 1);
  out = static_cast<uint64_t>(x >> s) + (rest > half);
  return rest != half;
}

#if defined(__SSE2__)
// The 16 digits of x (below 10^16, leading zeros included) as text; bit i of the result is set when
// digit i is not '0'. Four 4-digit groups in 16-bit lanes, each split into two 2-digit halves and
// those into tens and ones by multiplying with reciprocals (exact for these ranges).
uint32_t SixteenDigits(__m128i& text, uint64_t x) {
  const uint64_t high = x / 100000000, low = x % 100000000;
  // The two halves split at 10^4 in their 64-bit lanes (v / 10^4 = v * 0xD1B71759 >> 45 below 2^32),
  // then gathered as the 16-bit groups high / 10^4, high % 10^4, low / 10^4, low % 10^4.
  const __m128i halves = _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(high)),
                                            _mm_cvtsi64_si128(static_cast<long long>(low)));
  const __m128i q = _mm_srli_epi64(_mm_mul_epu32(halves, _mm_set1_epi32(static_cast<int>(0xD1B71759))), 45);
  const __m128i r = _mm_sub_epi32(halves, _mm_mul_epu32(q, _mm_set1_epi32(10000)));
  const __m128i y = _mm_shuffle_epi32(_mm_or_si128(q, _mm_slli_epi64(r, 16)), _MM_SHUFFLE(3, 1, 2, 0));
  const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(y, _mm_set1_epi16(5243)), 3);  // y / 100
  const __m128i rest = _mm_sub_epi16(y, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100)));
  const __m128i pairs = _mm_unpacklo_epi16(hundreds, rest);           // 8 values < 100
  const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));  // z / 10
  const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
  const __m128i digits = _mm_or_si128(tens, _mm_slli_epi16(ones, 8));
  text = _mm_add_epi8(digits, _mm_set1_epi8('0'));
  return ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(digits, _mm_setzero_si128()))) & 0xFFFF;
}

// The 15 or 17 digits of x (which has exactly that many); where they start, and how many are left
// without the trailing zeros.
const char* FixedDigits(char* out, uint64_t x, int precision, int& count) {
  __m128i text;
  if (precision == 15) {
    const uint32_t nonzero = SixteenDigits(text, x) >> 1;  // x < 10^15: the first digit is a '0'
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), text);
    count = 32 - __builtin_clz(nonzero);  // x's leading digit is not '0'
    return out + 1;
  }
  out[0] = static_cast<char>('0' + x / 10000000000000000ULL);
  const uint32_t nonzero = SixteenDigits(text, x % 10000000000000000ULL);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 1), text);
  count = nonzero ? 33 - __builtin_clz(nonzero) : 1;
  return out;
}

// The fixed form of 15 digits (their text in `digits`, `count` of them without the trailing zeros,
// the first at 10^e) in one 16-byte word, when it fits one; `point` keeps ".0" after a whole number.
// No byte goes through memory on the way: a word read back over narrower stores would wait on them.
bool FixedForm15(char*& out, __m128i digits, int count, int e, bool negative, bool point) {
  const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  char* t = out;
  *t = '-';
  t += negative;
  if (e >= 0) {
    const bool whole = count <= e + 1;
    if (whole && !point) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t), digits);
      out = t + e + 1;
      return true;
    }
    // The digits up to 10^0, the point, the rest one place on (a whole number's next digit is its
    // ".0").
    const __m128i place = _mm_set1_epi8(static_cast<char>(e + 1));
    const __m128i before = _mm_cmpgt_epi8(place, index);
    const __m128i dot = _mm_cmpeq_epi8(index, place);
    const __m128i after = _mm_andnot_si128(_mm_or_si128(before, dot), _mm_slli_si128(digits, 1));
    const __m128i text = _mm_or_si128(_mm_or_si128(_mm_and_si128(before, digits), after),
                                      _mm_and_si128(dot, _mm_set1_epi8('.')));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t), text);
    out = t + (whole ? e + 3 : count + 1);
    return true;
  }
  // "0.", the zeros after the point, the digits.
  const int lead = 1 - e;
  if (e < -4 || lead + count > 16) return false;
  __m128i shifted;
  switch (lead) {
    case 2:
      shifted = _mm_slli_si128(digits, 2);
      break;
    case 3:
      shifted = _mm_slli_si128(digits, 3);
      break;
    case 4:
      shifted = _mm_slli_si128(digits, 4);
      break;
    default:
      shifted = _mm_slli_si128(digits, 5);
      break;
  }
  const __m128i prefix =
      _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(lead)), index),
                    _mm_setr_epi8('0', '.', '0', '0', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_or_si128(shifted, prefix));
  out = t + lead + count;
  return true;
}
#else
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly eight digits of v (below 10^8), leading zeros included.
void EightDigits(char* out, uint32_t v) {
  const uint32_t a = v / 10000, b = v % 10000;
  std::memcpy(out, kDigitPairs + 2 * (a / 100), 2);
  std::memcpy(out + 2, kDigitPairs + 2 * (a % 100), 2);
  std::memcpy(out + 4, kDigitPairs + 2 * (b / 100), 2);
  std::memcpy(out + 6, kDigitPairs + 2 * (b % 100), 2);
}

const char* FixedDigits(char* out, uint64_t x, int precision, int& count) {
  const uint64_t high = x / 100000000;
  EightDigits(out + precision - 8, static_cast<uint32_t>(x % 100000000));
  if (precision == 17) {
    out[0] = static_cast<char>('0' + high / 100000000);
    EightDigits(out + 1, static_cast<uint32_t>(high % 100000000));
  } else {
    char eight[8];
    EightDigits(eight, static_cast<uint32_t>(high));
    std::memcpy(out, eight + 1, 7);
  }
  count = precision;
  while (out[count - 1] == '0') --count;
  return out;
}
#endif

// The round-trip form from exact integers, for the normal doubles from about 1e-6 up to 1e15 (all but
// the rarest values in real documents): v = m * 2^-s, so v * 10^n is m * 10^n shifted right by s.
// The 15-digit rounding is kept when it lies strictly inside the double's rounding interval, else the
// 17-digit one is written. False for everything else and at the rare exact halves and interval edges,
// which the general path decides. `point`: a whole number gets ".0" after it.
bool FormatExact(char*& out, double value, bool point) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  // Zero, subnormals, and from 2^52 on.
  if (biased == 0 || biased >= 1075) return false;
  const uint64_t m = fraction | (uint64_t{1} << 52);
  const int s = 1075 - biased;
  // The decimal exponent is floor(binary exponent * log10(2)) or one more: v * 10^(14-e) has 15
  // digits before the point for the right one, 16 for the one below.
  int e = ((biased - 1023) * 78913) >> 18;
  if (e < -6 || e > 14) return false;
  const U128 low = TimesPow10(m, 14 - e);
  const U128 high = TimesPow10(m, std::max(13 - e, 0));
  const bool over = (low >> s) >= kPow10u64[15];
  const U128 scaled = over ? high : low;
  e += over;
  const int n = 14 - e;
  if (n < 0) return false;
  // x = v * 10^n rounded, and whether x * 10^-n reads back: its distance to v, in units of
  // 2^-s * 10^-n, under half the gap to the neighbouring double on the side x lies (the gap below a
  // power of two is half as wide). In 64 bits for the values from 2^-11 on.
  const bool lopsided = fraction == 0 && biased > 1;
  uint64_t x;
  bool fits;
  if (s < 64) {
    const uint64_t lo = static_cast<uint64_t>(scaled), hi = static_cast<uint64_t>(scaled >> 64);
    const uint64_t rest = lo & ((uint64_t{1} << s) - 1), half = uint64_t{1} << (s - 1);
    if (rest == half) return false;
    const bool up = rest > half;
    x = ((lo >> s) | (hi << (64 - s))) + up;
    const uint64_t twice = up ? ((half - (rest - half)) << 1) : rest << (1 + lopsided);
    const uint64_t p10 = kPow10u64[n];
    if (twice == p10) return false;
    fits = twice < p10;
  } else {
    const U128 rest = scaled & ((U128{1} << s) - 1), half = U128{1} << (s - 1);
    if (rest == half) return false;
    const bool up = rest > half;
    x = static_cast<uint64_t>(scaled >> s) + up;
    const U128 twice = up ? ((half - (rest - half)) << 1) : rest << (1 + lopsided);
    const U128 p10 = TimesPow10(1, n);
    if (twice == p10) return false;
    fits = twice < p10;
  }
  int precision;
  if (fits) {
    if (x == kPow10u64[15]) x = kPow10u64[14], ++e;  // rounded up to the next power of ten
    precision = 15;
  } else {
    if (!RoundShift(scaled * 100, s, x)) return false;
    if (x == kPow10u64[17]) x = kPow10u64[16], ++e;
    precision = 17;
  }
#if defined(__SSE2__)
  if (precision == 15 && e <= 13) {
    __m128i text;
    const uint32_t nonzero = SixteenDigits(text, x) >> 1;  // x < 10^15: the first digit is a '0'
    if (FixedForm15(out, _mm_srli_si128(text, 1), 32 - __builtin_clz(nonzero), e, value < 0, point))
      return true;
  }
#endif
  char room[48];
  std::memset(room, '0', sizeof room);
  int count;
  const char* digits = FixedDigits(room, x, precision, count);
  // The fixed forms straight from the digits (they already hold the zeros a whole number needs),
  // laid out with room to spare and copied as one block; the exponent forms as everywhere else.
  if (e < -4 || e > 12) {
    Digits d;
    d.negative = value < 0;
    std::memcpy(d.digits, digits, static_cast<size_t>(count));
    d.count = count;
    d.exponent = e;
    out = Layout(out, d, precision);
    if (point && e >= 0 && count <= e + 1) *out++ = '.', *out++ = '0';
    return true;
  }
  char text[64];
  char* t = text;
  *t = '-';
  t += value < 0;
  size_t length;
  if (e >= 0) {
    std::memcpy(t, digits, 16);
    if (count > e + 1) {
      t[e + 1] = '.';
      std::memcpy(t + e + 2, digits + e + 1, 16);
      length = static_cast<size_t>(count) + 1;
    } else if (point) {
      std::memcpy(t + e + 1, ".0", 2);
      length = static_cast<size_t>(e) + 3;
    } else {
      length = static_cast<size_t>(e) + 1;
    }
  } else {
    std::memcpy(t, "0.000000", 8);
    std::memcpy(t + 1 - e, digits, 24);
    length = static_cast<size_t>(1 - e + count);
  }
  length += static_cast<size_t>(t - text);
  std::memcpy(out, text, kRoundTripRoom);
  out += length;
  return true;
}

// The round-trip form of the values the exact path leaves.
char* RoundTripRest(char* out, double value) {
  if (value == 0) {
    if (std::signbit(value)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  char buf[48];
  // From 2^53 on the fixed text spells the exact integer, not the shortest digits: ask for those.
  auto r = std::fabs(value) < 9007199254740992.0
               ? std::to_chars(buf, buf + sizeof buf, value)
               : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  *r.ptr = '\0';
  Digits d;
  DecomposeShortest(buf, r.ptr, d);
  if (std::fabs(value) >= std::numeric_limits<double>::min() || value == 0) {
    // A normal double whose shortest form has at most 15 digits is exactly what 15 digits give (any
    // 15-digit decimal survives a trip through a double); one of 17 digits is what 17 digits give.
    if (d.count <= 15) {
      bool plainFixed = d.exponent >= -4 && d.exponent < 15;
      for (const char* q = buf; plainFixed && q < r.ptr; ++q) plainFixed = *q != 'e';
      if (plainFixed) {
        std::memcpy(out, buf, r.ptr - buf);
        return out + (r.ptr - buf);
      }
      return Layout(out, d, 15);
    }
    if (d.count == 17) {
      // The shortest text in fixed form is already the 17-digit layout.
      bool plainFixed = d.exponent >= -4 && d.exponent < 17;
      for (const char* q = buf; plainFixed && q < r.ptr; ++q) plainFixed = *q != 'e';
      if (plainFixed) {
        std::memcpy(out, buf, r.ptr - buf);
        return out + (r.ptr - buf);
      }
      return Layout(out, d, 17);
    }
    if (SeventeenDigitsExact(value, d.exponent, d) || SeventeenDigits(value, d.exponent, d))
      return Layout(out, d, 17);
    return FormatDigits(out, value, 17, 17);
  }
  // Subnormals have fewer digits than 15: check the 15-digit form by reading it back.
  r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  double back = 0;
  std::from_chars(buf, r.ptr, back);
  if (back == value) {
    *r.ptr = '\0';
    Decompose(buf, d);
    return Layout(out, d, 15);
  }
  return FormatDigits(out, value, 17, 17);
}

}  // namespace

char* FormatGeneral(char* out, double value, int precision) {
  if (!std::isfinite(value)) return SpecialText(out, value);
  return FormatDigits(out, value, precision, precision);
}

char* FormatGeneral(char* out, float value, int precision) {
  if (!std::isfinite(value)) return SpecialText(out, value);
  return FormatDigits(out, value, precision, precision);
}

char* FormatRoundTrip(char* out, double value) {
  if (FormatExact(out, value, false)) return out;
  return RoundTripRest(out, value);
}

namespace {

// ".0" after a text that has neither a point nor an exponent.
char* WithPoint(char* start, char* end) {
  for (const char* q = start; q < end; ++q)
    if (*q == '.' || *q == 'E') return end;
  end[0] = '.';
  end[1] = '0';
  return end + 2;
}

}  // namespace

char* FormatRoundTripReal(char* out, double value) {
  char* end = out;
  if (FormatExact(end, value, true)) return end;
  return WithPoint(out, RoundTripRest(out, value));
}

char* FormatRoundTripReal(char* out, float value) {
  return WithPoint(out, FormatRoundTrip(out, value));
}

char* FormatRoundTrip(char* out, float value) {
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
  float back = 0;
  std::from_chars(buf, r.ptr, back);
  if (back == value) {
    *r.ptr = '\0';
    Digits d;
    Decompose(buf, d);
    return Layout(out, d, 7);
  }
  return FormatDigits(out, value, 9, 9);
}

void AppendGeneral(std::string& out, double value) {
  char buf[kNumberTextMax];
  out.append(buf, FormatGeneral(buf, value, 15));
}

void AppendGeneral(std::string& out, float value) {
  char buf[kNumberTextMax];
  out.append(buf, FormatGeneral(buf, value, 7));
}

std::string GeneralText(double value) {
  std::string s;
  AppendGeneral(s, value);
  return s;
}

std::string GeneralText(float value) {
  std::string s;
  AppendGeneral(s, value);
  return s;
}

void AppendInteger(std::string& out, int64_t value) {
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

std::string IntegerText(int64_t value) {
  std::string s;
  AppendInteger(s, value);
  return s;
}

std::string_view TrimWhite(std::string_view t) {
  auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!t.empty() && white(t.front())) t.remove_prefix(1);
  while (!t.empty() && white(t.back())) t.remove_suffix(1);
  return t;
}

bool ParseInteger(std::string_view text, int32_t& out) {
  return ParseIntegral(text, out);
}
bool ParseInteger(std::string_view text, int64_t& out) {
  return ParseIntegral(text, out);
}
bool ParseNumber(std::string_view text, double& out) {
  return ParseFloating(text, false, out);
}
bool ParseNumber(std::string_view text, float& out) {
  return ParseFloating(text, false, out);
}
bool ParseDeviceNumber(std::string_view text, double& out) {
  return ParseFloating(text, true, out);
}
bool ParseDeviceNumber(std::string_view text, float& out) {
  return ParseFloating(text, true, out);
}

int32_t TruncateToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int64_t TruncateToInt64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

float NearestFloat(double v) {
  // From (2 - 2^-24) * 2^127 on, the nearest float is the infinity.
  constexpr float inf = std::numeric_limits<float>::infinity();
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(v) >= 0x1.ffffffp127) return v > 0 ? inf : -inf;
  return static_cast<float>(v);
}

}  // namespace Lanternfold::Attributes::Detail
