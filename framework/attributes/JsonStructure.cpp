#include "framework/attributes/JsonStructure.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MG_JSON_X86 1
#endif

namespace Lanternfold::Attributes::Detail {

namespace {

// The bytes of a block of 64 by kind, bit i for byte i.
struct BlockMasks {
  uint64_t quote;
  uint64_t backslash;
  uint64_t op;  // { } [ ] : ,
  uint64_t white;
};

// What a block leaves to the next one.
struct Carry {
  uint64_t escaped = 0;  // 1 when the next block's first byte is escaped
  uint64_t inside = 0;   // all ones when the block ended inside a string
  uint64_t scalar = 0;   // 1 when the block's last byte was part of a run outside strings
};

constexpr uint64_t kEvenBits = 0x5555555555555555ULL;

// The bytes escaped by a backslash: those after an odd number of backslashes in a row. Each run is
// marked from its start to the byte after it by adding its start bit; the escaped bytes are then the
// ones at the other parity from the run's start.
inline uint64_t EscapedBytes(uint64_t backslash, Carry& carry) {
  // A backslash that is itself escaped starts nothing.
  const uint64_t b = backslash & ~carry.escaped;
  const uint64_t starts = b & ~(b << 1);
  const uint64_t evenStarts = starts & kEvenBits;
  const uint64_t oddStarts = starts & ~kEvenBits;
  const uint64_t evenRuns = (b + evenStarts) ^ b;
  uint64_t oddSum;
  // A run started at an odd place that reaches the block's end has an odd length there: it escapes
  // the next block's first byte.
  const bool over = __builtin_add_overflow(b, oddStarts, &oddSum);
  const uint64_t oddRuns = oddSum ^ b;
  const uint64_t escaped = (evenRuns & ~kEvenBits) | (oddRuns & kEvenBits) | carry.escaped;
  carry.escaped = over ? 1 : 0;
  return escaped;
}

// Bit i: the parity of bits 0..i.
inline uint64_t PrefixXorShifts(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// The token starts of one block, from its masks.
template <uint64_t (*PrefixXor)(uint64_t)>
inline uint64_t BlockStarts(const BlockMasks& m, Carry& carry) {
  const uint64_t quotes = m.quote & ~EscapedBytes(m.backslash, carry);
  // From an opening quote up to the byte before its closing one.
  const uint64_t inside = PrefixXor(quotes) ^ carry.inside;
  carry.inside = static_cast<uint64_t>(static_cast<int64_t>(inside) >> 63);
  const uint64_t ops = m.op & ~inside;
  const uint64_t opening = quotes & inside;
  const uint64_t scalar = ~(m.white | m.op | quotes | inside);
  const uint64_t scalarStarts = scalar & ~((scalar << 1) | carry.scalar);
  carry.scalar = scalar >> 63;
  return ops | opening | scalarStarts;
}

[[gnu::noinline]] void Grow(JsonStructure& out, size_t need) {
  const size_t capacity = std::max<size_t>({out.count + need, 2 * out.capacity, 1024});
  auto positions = std::make_unique_for_overwrite<uint32_t[]>(capacity);
  if (out.count) std::memcpy(positions.get(), out.positions.get(), sizeof(uint32_t) * out.count);
  out.positions = std::move(positions);
  out.capacity = capacity;
}
// Room for one more block's positions and the end marks.
inline void Reserve(JsonStructure& out, size_t need) {
  if (out.capacity - out.count < need) [[unlikely]]
    Grow(out, need);
}

// Writes the positions of the set bits, eight at a time (the room after them takes what is written
// past the last one).
inline void Flatten(uint64_t bits, uint32_t base, JsonStructure& out) {
  uint32_t* w = out.positions.get() + out.count;
  const int n = std::popcount(bits);
  // Most blocks hold up to eight, many up to sixteen: those are written without a loop, whose
  // trip count the branch predictor would mostly miss.
  for (int i = 0; i < 8; ++i) {
    w[i] = base + static_cast<uint32_t>(std::countr_zero(bits));
    bits &= bits - 1;
  }
  if (n > 8) [[unlikely]] {
    for (int i = 8; i < 16; ++i) {
      w[i] = base + static_cast<uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
    for (int i = 16; i < n; ++i) {
      w[i] = base + static_cast<uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
  }
  out.count += static_cast<size_t>(n);
}

// The whole text, block by block; the last, partial block is padded with spaces.
template <BlockMasks (*Classify)(const char*), uint64_t (*PrefixXor)(uint64_t)>
inline bool Walk(const char* text, size_t n, JsonStructure& out) {
  out.count = 0;
  Carry carry;
  size_t at = 0;
  for (; at + 64 <= n; at += 64) {
    Reserve(out, 64 + kJsonStructureEndMarks);
    Flatten(BlockStarts<PrefixXor>(Classify(text + at), carry), static_cast<uint32_t>(at), out);
  }
  if (at < n) {
    alignas(64) char last[64];
    std::memset(last, ' ', sizeof last);
    std::memcpy(last, text + at, n - at);
    Reserve(out, 64 + kJsonStructureEndMarks);
    Flatten(BlockStarts<PrefixXor>(Classify(last), carry), static_cast<uint32_t>(at), out);
  }
  Reserve(out, kJsonStructureEndMarks);
  for (size_t i = 0; i < kJsonStructureEndMarks; ++i) out.positions[out.count + i] = static_cast<uint32_t>(n);
  return carry.inside == 0;
}

// The plain kernel: a byte's kinds from a table.
enum : uint8_t { kQuote = 1, kBackslash = 2, kOp = 4, kWhite = 8 };
struct ByteKinds {
  uint8_t v[256];
  constexpr ByteKinds() : v() {
    v['"'] = kQuote;
    v['\\'] = kBackslash;
    for (unsigned char c : {'{', '}', '[', ']', ':', ','}) v[c] = kOp;
    for (unsigned char c : {' ', '\t', '\n', '\r'}) v[c] = kWhite;
  }
};
constexpr ByteKinds kByteKinds{};

BlockMasks ClassifyScalar(const char* p) {
  BlockMasks m{0, 0, 0, 0};
  for (unsigned i = 0; i < 64; ++i) {
    const uint8_t k = kByteKinds.v[static_cast<unsigned char>(p[i])];
    const uint64_t bit = uint64_t{1} << i;
    if (k & kQuote) m.quote |= bit;
    if (k & kBackslash) m.backslash |= bit;
    if (k & kOp) m.op |= bit;
    if (k & kWhite) m.white |= bit;
  }
  return m;
}

[[gnu::flatten]] bool FindScalar(const char* text, size_t n, JsonStructure& out) {
  return Walk<ClassifyScalar, PrefixXorShifts>(text, n, out);
}

#if defined(MG_JSON_X86)
[[gnu::target("pclmul")]] inline uint64_t PrefixXorClmul(uint64_t x) {
  const __m128i all = _mm_set1_epi8(-1);
  return static_cast<uint64_t>(
      _mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<int64_t>(x)), all, 0)));
}

[[gnu::target("avx2")]] inline uint64_t Mask64(__m256i lo, __m256i hi) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(lo)) |
         static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(hi))) << 32;
}
[[gnu::target("avx2")]] inline __m256i OpBytes(__m256i x) {
  // '[' and '{', ']' and '}' differ in one bit.
  const __m256i folded = _mm256_or_si256(x, _mm256_set1_epi8(0x20));
  return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('{')),
                                         _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('}'))),
                         _mm256_or_si256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8(':')),
                                         _mm256_cmpeq_epi8(x, _mm256_set1_epi8(','))));
}
[[gnu::target("avx2")]] inline __m256i WhiteBytes(__m256i x) {
  return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8(' ')),
                                         _mm256_cmpeq_epi8(x, _mm256_set1_epi8('\n'))),
                         _mm256_or_si256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8('\r')),
                                         _mm256_cmpeq_epi8(x, _mm256_set1_epi8('\t'))));
}
[[gnu::target("avx2")]] inline BlockMasks ClassifyAvx2(const char* p) {
  const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i quote = _mm256_set1_epi8('"');
  const __m256i backslash = _mm256_set1_epi8('\\');
  return {Mask64(_mm256_cmpeq_epi8(lo, quote), _mm256_cmpeq_epi8(hi, quote)),
          Mask64(_mm256_cmpeq_epi8(lo, backslash), _mm256_cmpeq_epi8(hi, backslash)),
          Mask64(OpBytes(lo), OpBytes(hi)), Mask64(WhiteBytes(lo), WhiteBytes(hi))};
}

[[gnu::target("avx2,pclmul"), gnu::flatten]] bool FindAvx2(const char* text, size_t n, JsonStructure& out) {
  return Walk<ClassifyAvx2, PrefixXorClmul>(text, n, out);
}

[[gnu::target("avx512f,avx512bw")]] inline uint64_t Eq(__m512i a, char c) {
  return static_cast<uint64_t>(_mm512_cmpeq_epi8_mask(a, _mm512_set1_epi8(c)));
}
[[gnu::target("avx512f,avx512bw")]] inline BlockMasks ClassifyAvx512(const char* p) {
  const __m512i x = _mm512_loadu_si512(p);
  const __m512i folded = _mm512_or_si512(x, _mm512_set1_epi8(0x20));
  return {Eq(x, '"'), Eq(x, '\\'), Eq(folded, '{') | Eq(folded, '}') | Eq(x, ':') | Eq(x, ','),
          Eq(x, ' ') | Eq(x, '\n') | Eq(x, '\r') | Eq(x, '\t')};
}

[[gnu::target("avx512f,avx512bw,pclmul"), gnu::flatten]] bool FindAvx512(const char* text, size_t n,
                                                                         JsonStructure& out) {
  return Walk<ClassifyAvx512, PrefixXorClmul>(text, n, out);
}
#endif

JsonSimdLevel FindBestLevel() {
#if defined(MG_JSON_X86)
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("pclmul")) return JsonSimdLevel::kScalar;
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return JsonSimdLevel::kAvx512;
  if (__builtin_cpu_supports("avx2")) return JsonSimdLevel::kAvx2;
#endif
  return JsonSimdLevel::kScalar;
}

std::atomic<JsonSimdLevel>& ChosenLevel() {
  static std::atomic<JsonSimdLevel> level{BestJsonSimdLevel()};
  return level;
}

constexpr size_t kStructureMinDefault = 0;
std::atomic<size_t> structureMin{kStructureMinDefault};

}  // namespace

size_t JsonStructureMin() {
  return structureMin.load(std::memory_order_relaxed);
}

void ChooseJsonStructureMin(size_t bytes) {
  structureMin.store(bytes, std::memory_order_relaxed);
}

void ResetJsonStructureMin() {
  structureMin.store(kStructureMinDefault, std::memory_order_relaxed);
}

JsonSimdLevel BestJsonSimdLevel() {
  static const JsonSimdLevel best = FindBestLevel();
  return best;
}

JsonSimdLevel ActiveJsonSimdLevel() {
  return ChosenLevel().load(std::memory_order_relaxed);
}

void ChooseJsonSimdLevel(JsonSimdLevel level) {
  ChosenLevel().store(std::min(level, BestJsonSimdLevel()), std::memory_order_relaxed);
}

void ResetJsonSimdLevel() {
  ChosenLevel().store(BestJsonSimdLevel(), std::memory_order_relaxed);
}

bool FindJsonStructure(const char* text, size_t n, JsonStructure& out, JsonSimdLevel level) {
  switch (std::min(level, BestJsonSimdLevel())) {
#if defined(MG_JSON_X86)
    case JsonSimdLevel::kAvx512:
      return FindAvx512(text, n, out);
    case JsonSimdLevel::kAvx2:
      return FindAvx2(text, n, out);
#endif
    default:
      return FindScalar(text, n, out);
  }
}

}  // namespace Lanternfold::Attributes::Detail
