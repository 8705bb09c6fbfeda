#include "game/features/ListExtensions.hpp"

#include <chrono>
#include <mutex>

namespace {

std::mutex& SourceMutex() {
  static std::mutex m;
  return m;
}

ListExtensions::SeedSource& Source() {
  static ListExtensions::SeedSource source;
  return source;
}

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) : _state(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

int32_t SeededRandom::Next(int32_t min, int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // The high bits times the range: no modulo bias worth the name for list sizes.
  const uint64_t r = SplitMix(_state) >> 32;
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>((r * range) >> 32));
}

ListExtensions::SeedSource ListExtensions::SetSeedSource(SeedSource source) {
  std::lock_guard lock(SourceMutex());
  return std::exchange(Source(), std::move(source));
}

int32_t ListExtensions::NextUnseededSeed() {
  SeedSource source;
  {
    std::lock_guard lock(SourceMutex());
    source = Source();
  }
  if (source) return source();
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<int32_t>(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(now) >> 32));
}
