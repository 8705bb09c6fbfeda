/*
 * Keeps one generator state for the whole process, created on first use. Both Range overloads and
 * Value draw through NextUInt, so they share one sequence, and restoring a saved state replays it.
 */
#include "platform/engyn/core/Random.hpp"

namespace Engyn {

namespace {
Random::State& S() {
  static Random::State state = [] {
    Random::State s{123456789u, 362436069u, 521288629u, 88675123u};
    return s;
  }();
  return state;
}
}  // namespace

void Random::InitState(int32_t seed) {
  // Spread the seed over the four words (MT-style initialisation), never all zero.
  uint32_t x = static_cast<uint32_t>(seed);
  State s;
  s.s0 = x;
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s3 = 1;
  S() = s;
}

Random::State Random::GetState() {
  return S();
}
void Random::SetState(const State& state) {
  S() = state;
}

uint32_t Random::NextUInt() {
  State& s = S();
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span can exceed int32_t: -2147483648 to 2147483647 spans
  // 4294967295.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() {
  // 23 bits fit a float exactly, so both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}

float Random::Range(float min, float maxInclusive) {
  return min + (maxInclusive - min) * Value();
}

}  // namespace Engyn
