#pragma once
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether bytes are well-formed UTF-8: every sequence of its right length, no overlong form, no
// surrogate, nothing past U+10FFFF. The JSON reader checks every text with it, and the writer checks
// the texts that came from elsewhere.
namespace Lanternfold::Attributes::Detail {

// The ways of checking: a sequence at a time, or whole blocks of 16 or 32 bytes (multi-byte text
// included), each where the processor has the instructions.
enum class Utf8Check : uint8_t { Scalar, Ssse3, Avx2 };

// A sequence at a time, ASCII runs skipped 16 bytes a step.
inline bool ValidUtf8Scalar(const char* t, size_t n) {
  const auto* b = reinterpret_cast<const unsigned char*>(t);
  size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    if (n - i >= 16) {
      const unsigned high =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i))));
      if (!high) {
        i += 16;
        continue;
      }
      i += static_cast<size_t>(__builtin_ctz(high));
    }
#endif
    const unsigned c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    const auto cont = [&](size_t k) { return (b[k] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) {
      if (n - i < 2 || !cont(i + 1)) return false;
      i += 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      if (n - i < 3 || !cont(i + 1) || !cont(i + 2)) return false;
      // E0 needs A0..BF after it (no overlong form), ED 80..9F (no surrogate).
      if ((c == 0xE0 && b[i + 1] < 0xA0) || (c == 0xED && b[i + 1] > 0x9F)) return false;
      i += 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      if (n - i < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return false;
      // F0 needs 90..BF after it (no overlong form), F4 80..8F (nothing past U+10FFFF).
      if ((c == 0xF0 && b[i + 1] < 0x90) || (c == 0xF4 && b[i + 1] > 0x8F)) return false;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

// Whole blocks, in the widest way this processor has (chosen once); the scalar check without any.
bool ValidUtf8Blocks(const char* t, size_t n);

// The given way; false from `Utf8CheckAvailable` when this processor cannot run it (tests and fuzzing
// compare the ways with each other).
bool Utf8CheckAvailable(Utf8Check way);
bool ValidUtf8With(Utf8Check way, const char* t, size_t n);

// The check for any length: blocks pay from two blocks' worth on.
inline bool ValidUtf8(const char* t, size_t n) {
  return n >= 32 ? ValidUtf8Blocks(t, n) : ValidUtf8Scalar(t, n);
}

}  // namespace Lanternfold::Attributes::Detail
