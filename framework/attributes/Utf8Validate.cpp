#include "framework/attributes/Utf8Validate.hpp"

#include <cstring>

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

// Each table twice, so the 32-byte form loads it into both halves.
alignas(32) constexpr uint8_t kByte1High[32] = {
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
constexpr uint8_t kLowRest = kCarry | kTooLarge | kTooLarge1000;
alignas(32) constexpr uint8_t kByte1Low[32] = {
    kCarry | kOverlong3 | kOverlong2 | kOverlong4,
    kCarry | kOverlong2,
    kCarry,
    kCarry,
    kCarry | kTooLarge,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest | kSurrogate,
    kLowRest,
    kLowRest,
    kCarry | kOverlong3 | kOverlong2 | kOverlong4,
    kCarry | kOverlong2,
    kCarry,
    kCarry,
    kCarry | kTooLarge,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest,
    kLowRest | kSurrogate,
    kLowRest,
    kLowRest,
};
constexpr uint8_t kCont8 = kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4;
constexpr uint8_t kCont9 = kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge;
constexpr uint8_t kContAB = kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge;
alignas(32) constexpr uint8_t kByte2High[32] = {
    kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
    kCont8,    kCont9,    kContAB,   kContAB,   kTooShort, kTooShort, kTooShort, kTooShort,
    kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
    kCont8,    kCont9,    kContAB,   kContAB,   kTooShort, kTooShort, kTooShort, kTooShort,
};
// A block ending in a lead byte whose sequence needs bytes of the next block: its last three bytes
// above these (a lead of four bytes three places from the end, of three or four two places, any lead
// last).
alignas(32) constexpr uint8_t kIncompleteMax[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xDF, 0xBF,
};

// 16 bytes a step.
struct Block16 {
  __m128i byte1High, byte1Low, byte2High;

  __attribute__((target("ssse3"))) Block16()
      : byte1High(_mm_load_si128(reinterpret_cast<const __m128i*>(kByte1High))),
        byte1Low(_mm_load_si128(reinterpret_cast<const __m128i*>(kByte1Low))),
        byte2High(_mm_load_si128(reinterpret_cast<const __m128i*>(kByte2High))) {}

  // The block `in` after the block `prev`; faults gather in `error`.
  __attribute__((target("ssse3"))) void Check(__m128i in, __m128i prev, __m128i& error) const {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i prev1 = _mm_alignr_epi8(in, prev, 15);
    const __m128i prev2 = _mm_alignr_epi8(in, prev, 14);
    const __m128i prev3 = _mm_alignr_epi8(in, prev, 13);
    const __m128i b1h = _mm_shuffle_epi8(byte1High, _mm_and_si128(_mm_srli_epi16(prev1, 4), nibble));
    const __m128i b1l = _mm_shuffle_epi8(byte1Low, _mm_and_si128(prev1, nibble));
    const __m128i b2h = _mm_shuffle_epi8(byte2High, _mm_and_si128(_mm_srli_epi16(in, 4), nibble));
    const __m128i special = _mm_and_si128(_mm_and_si128(b1h, b1l), b2h);
    // Where a second or third continuation must be (a lead of three or four bytes two or three places
    // back), `special` holds exactly kTwoConts.
    const __m128i third = _mm_subs_epu8(prev2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m128i fourth = _mm_subs_epu8(prev3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m128i must = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
    error = _mm_or_si128(error, _mm_xor_si128(must, special));
  }
};

__attribute__((target("ssse3"))) bool ValidUtf8Ssse3(const unsigned char* b, size_t n) {
  const Block16 check;
  const __m128i incompleteMax = _mm_load_si128(reinterpret_cast<const __m128i*>(kIncompleteMax + 16));
  __m128i prev = _mm_setzero_si128();
  __m128i error = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    if (_mm_movemask_epi8(in) == 0) {
      // All ASCII: wrong only when the block before left a sequence open.
      error = _mm_or_si128(error, _mm_subs_epu8(prev, incompleteMax));
    } else {
      check.Check(in, prev, error);
    }
    prev = in;
  }
  if (i == n) {
    // Ending on an edge: wrong when the last block left a sequence open.
    error = _mm_or_si128(error, _mm_subs_epu8(prev, incompleteMax));
  } else if (n >= 32) {
    // The last 16 bytes, checked after the 16 before them (some bytes twice), and no sequence open.
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n - 16));
    check.Check(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n - 32)), error);
    error = _mm_or_si128(error, _mm_subs_epu8(in, incompleteMax));
  } else {
    // The rest padded with zero bytes: a sequence cut off at the end is too short.
    alignas(16) unsigned char last[16] = {};
    std::memcpy(last, b + i, n - i);
    check.Check(_mm_load_si128(reinterpret_cast<const __m128i*>(last)), prev, error);
  }
  return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

// 32 bytes a step: the same tables in both halves, the bytes before each byte taken across the halves.
#define MG_AVX2 __attribute__((target("avx2")))
struct Block32 {
  __m256i byte1High, byte1Low, byte2High;

  MG_AVX2 Block32()
      : byte1High(_mm256_load_si256(reinterpret_cast<const __m256i*>(kByte1High))),
        byte1Low(_mm256_load_si256(reinterpret_cast<const __m256i*>(kByte1Low))),
        byte2High(_mm256_load_si256(reinterpret_cast<const __m256i*>(kByte2High))) {}

  MG_AVX2 void Check(__m256i in, __m256i prev, __m256i& error) const {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    // [the high half of prev, the low half of in]: what comes before each half of in.
    const __m256i before = _mm256_permute2x128_si256(prev, in, 0x21);
    const __m256i prev1 = _mm256_alignr_epi8(in, before, 15);
    const __m256i prev2 = _mm256_alignr_epi8(in, before, 14);
    const __m256i prev3 = _mm256_alignr_epi8(in, before, 13);
    const __m256i b1h = _mm256_shuffle_epi8(byte1High, _mm256_and_si256(_mm256_srli_epi16(prev1, 4), nibble));
    const __m256i b1l = _mm256_shuffle_epi8(byte1Low, _mm256_and_si256(prev1, nibble));
    const __m256i b2h = _mm256_shuffle_epi8(byte2High, _mm256_and_si256(_mm256_srli_epi16(in, 4), nibble));
    const __m256i special = _mm256_and_si256(_mm256_and_si256(b1h, b1l), b2h);
    const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m256i must =
        _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
    error = _mm256_or_si256(error, _mm256_xor_si256(must, special));
  }
};

MG_AVX2 bool ValidUtf8Avx2(const unsigned char* b, size_t n) {
  const Block32 check;
  const __m256i incompleteMax = _mm256_load_si256(reinterpret_cast<const __m256i*>(kIncompleteMax));
  __m256i prev = _mm256_setzero_si256();
  __m256i error = _mm256_setzero_si256();
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
    if (_mm256_movemask_epi8(in) == 0)
      error = _mm256_or_si256(error, _mm256_subs_epu8(prev, incompleteMax));
    else
      check.Check(in, prev, error);
    prev = in;
  }
  if (i == n) {
    error = _mm256_or_si256(error, _mm256_subs_epu8(prev, incompleteMax));
  } else if (n >= 64) {
    const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + n - 32));
    check.Check(in, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + n - 64)), error);
    error = _mm256_or_si256(error, _mm256_subs_epu8(in, incompleteMax));
  } else {
    alignas(32) unsigned char last[32] = {};
    std::memcpy(last, b + i, n - i);
    check.Check(_mm256_load_si256(reinterpret_cast<const __m256i*>(last)), prev, error);
  }
  return _mm256_testz_si256(error, error);
}
#undef MG_AVX2

}  // namespace
#endif

bool Utf8CheckAvailable(Utf8Check way) {
  switch (way) {
    case Utf8Check::Scalar:
      return true;
#if defined(MG_UTF8_BLOCKS)
    case Utf8Check::Ssse3: {
      static const bool has = __builtin_cpu_supports("ssse3");
      return has;
    }
    case Utf8Check::Avx2: {
      static const bool has = __builtin_cpu_supports("avx2");
      return has;
    }
#endif
    default:
      return false;
  }
}

bool ValidUtf8With(Utf8Check way, const char* t, size_t n) {
#if defined(MG_UTF8_BLOCKS)
  const auto* b = reinterpret_cast<const unsigned char*>(t);
  if (way == Utf8Check::Avx2 && Utf8CheckAvailable(way)) return ValidUtf8Avx2(b, n);
  if (way == Utf8Check::Ssse3 && Utf8CheckAvailable(way)) return ValidUtf8Ssse3(b, n);
#else
  (void)way;
#endif
  return ValidUtf8Scalar(t, n);
}

bool ValidUtf8Blocks(const char* t, size_t n) {
#if defined(MG_UTF8_BLOCKS)
  static const Utf8Check best = Utf8CheckAvailable(Utf8Check::Avx2)    ? Utf8Check::Avx2
                                : Utf8CheckAvailable(Utf8Check::Ssse3) ? Utf8Check::Ssse3
                                                                       : Utf8Check::Scalar;
  const auto* b = reinterpret_cast<const unsigned char*>(t);
  // Under two 32-byte blocks the 16-byte form wastes less on the padded last block.
  if (best == Utf8Check::Avx2) return n >= 64 ? ValidUtf8Avx2(b, n) : ValidUtf8Ssse3(b, n);
  if (best == Utf8Check::Ssse3) return ValidUtf8Ssse3(b, n);
#endif
  return ValidUtf8Scalar(t, n);
}

}  // namespace Lanternfold::Attributes::Detail
