/*
 * Supplies seeds for shuffles that were given none, from one process-wide source guarded by a
 * mutex, or from the steady clock while that source is empty.
 */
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

}  // namespace

ListExtensions::SeedSource ListExtensions::SetSeedSource(SeedSource source) {
  std::lock_guard lock(SourceMutex());
  return std::exchange(Source(), std::move(source));
}

int32_t ListExtensions::NextUnseededSeed() {
  SeedSource source;
  {
    // Copied under the lock and called after it is released, so a source may itself call
    // SetSeedSource without deadlock.
    std::lock_guard lock(SourceMutex());
    source = Source();
  }
  if (source) return source();
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  // Folds the upper half into the lower: a count of 0x500000003 gives 3 ^ 5 = 6.
  return static_cast<int32_t>(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(now) >> 32));
}
