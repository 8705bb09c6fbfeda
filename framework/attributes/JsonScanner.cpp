#include "framework/attributes/JsonScanner.hpp"

#include <fast_float/fast_float.h>

#include "platform/engyn/core/Exceptions.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MG_UTF8_BLOCKS 1
#endif

namespace Lanternfold::Attributes::Detail {

#if defined(MG_UTF8_BLOCKS)
namespace {

// Each byte is checked against the one to three bytes before it with three 16-entry tables, indexed
// by the high and low half of the byte before and the high half of the byte itself; every table entry
// is a set of the faults that pair of halves may show, and a pair is wrong when all three agree on one.
// The second and third continuation bytes are found from the bytes two and three places back.
constexpr uint8_t kTooShort = 1 << 0;      // a lead not followed by a continuation
constexpr uint8_t kTooLong = 1 << 1;       // a continuation after an ASCII byte
constexpr uint8_t kOverlong3 = 1 << 2;     // E0 80..9F
constexpr uint8_t kTooLarge = 1 << 3;      // F4 90..BF, F5..FF 90..BF
constexpr uint8_t kSurrogate = 1 << 4;     // ED A0..BF
constexpr uint8_t kOverlong2 = 1 << 5;     // C0 or C1 with a continuation
constexpr uint8_t kTooLarge1000 = 1 << 6;  // F5..FF 80..8F
constexpr uint8_t kOverlong4 = 1 << 6;     // F0 80..8F
constexpr uint8_t kTwoConts = 1 << 7;      // a continuation after a continuation
constexpr uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

constexpr uint8_t kByte1High[16] = {
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTwoConts,
    kTwoConts,
    kTwoConts,
    kTwoConts,
    kTooShort | kOverlong2,
    kTooShort,
    kTooShort | kOverlong3 | kSurrogate,
    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4,
};
constexpr uint8_t kByte1Low[16] = {
    kCarry | kOverlong3 | kOverlong2 | kOverlong4,
    kCarry | kOverlong2,
    kCarry,
    kCarry,
    kCarry | kTooLarge,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000 | kSurrogate,
    kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000,
};
constexpr uint8_t kByte2High[16] = {
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
};

struct Utf8Tables {
  __m128i byte1High, byte1Low, byte2High;
};

// One block `in` checked after the block `prev`; faults gather in `error`.
__attribute__((target("ssse3"))) inline void CheckUtf8Block(const Utf8Tables& t, __m128i in, __m128i prev,
                                                            __m128i& error) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i prev1 = _mm_alignr_epi8(in, prev, 15);
  const __m128i prev2 = _mm_alignr_epi8(in, prev, 14);
  const __m128i prev3 = _mm_alignr_epi8(in, prev, 13);
  const __m128i b1h = _mm_shuffle_epi8(t.byte1High, _mm_and_si128(_mm_srli_epi16(prev1, 4), nibble));
  const __m128i b1l = _mm_shuffle_epi8(t.byte1Low, _mm_and_si128(prev1, nibble));
  const __m128i b2h = _mm_shuffle_epi8(t.byte2High, _mm_and_si128(_mm_srli_epi16(in, 4), nibble));
  const __m128i special = _mm_and_si128(_mm_and_si128(b1h, b1l), b2h);
  // Where a second or third continuation must be (a lead of three or four bytes two or three places
  // back), `special` holds exactly kTwoConts.
  const __m128i third = _mm_subs_epu8(prev2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
  const __m128i fourth = _mm_subs_epu8(prev3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
  const __m128i must = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
  error = _mm_or_si128(error, _mm_xor_si128(must, special));
}

__attribute__((target("ssse3"))) bool ValidUtf8Ssse3(const unsigned char* b, size_t n) {
  const Utf8Tables t{_mm_loadu_si128(reinterpret_cast<const __m128i*>(kByte1High)),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(kByte1Low)),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(kByte2High))};
  __m128i prev = _mm_setzero_si128();
  __m128i error = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    CheckUtf8Block(t, in, prev, error);
    prev = in;
  }
  // The rest padded with zero bytes, at least one: a sequence cut off at the end is too short.
  alignas(16) unsigned char last[16] = {};
  std::memcpy(last, b + i, n - i);
  CheckUtf8Block(t, _mm_load_si128(reinterpret_cast<const __m128i*>(last)), prev, error);
  return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

}  // namespace
#endif

bool JsonScanner::ValidUtf8Blocks(const char* t, size_t n) {
#if defined(MG_UTF8_BLOCKS)
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  if (ssse3) return ValidUtf8Ssse3(reinterpret_cast<const unsigned char*>(t), n);
#endif
  return ValidUtf8Bytes(t, n);
}

bool JsonScanner::DecimalToDouble(uint64_t w, int64_t e10, bool negative, double& out) {
  // Eisel and Lemire's method: a 128-bit product with a table power of five, exact but for rare ties.
  using Format = fast_float::binary_format<double>;
  fast_float::adjusted_mantissa am = fast_float::compute_float<Format>(e10, w);
  if (am.power2 < 0) return false;
  fast_float::to_float(negative, am, out);
  return true;
}

void ThrowJsonError(const char* what, uint64_t offset) {
  throw Engyn::FormatError(std::string(what) + " at offset " + std::to_string(offset) + ".");
}

void ThrowUnexpected(unsigned char c, uint64_t offset) {
  static const char hex[] = "0123456789abcdef";
  std::string what = "Unexpected ";
  if (c >= 0x20 && c < 0x7F) {
    what += "character '";
    what += static_cast<char>(c);
    what += "'";
  } else {
    what += "byte 0x";
    what += hex[c >> 4];
    what += hex[c & 15];
  }
  ThrowJsonError(what.c_str(), offset);
}

}  // namespace Lanternfold::Attributes::Detail
