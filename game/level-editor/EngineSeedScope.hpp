#pragma once
#include <cstdint>

#include "game/features/ListExtensions.hpp"
#include "platform/engyn/core/Random.hpp"

// While it lives, the shuffles that take no seed draw it from the engine's generator, so an editor
// run after InitState(seed) repeats. The generator itself goes on: the next run draws anew.
class EngineSeedScope {
 public:
  EngineSeedScope()
      : _previous(ListExtensions::SetSeedSource(
            [] { return static_cast<int32_t>(Engyn::Random::NextUInt() >> 1); })) {}
  ~EngineSeedScope() { ListExtensions::SetSeedSource(std::move(_previous)); }
  EngineSeedScope(const EngineSeedScope&) = delete;
  EngineSeedScope& operator=(const EngineSeedScope&) = delete;

 private:
  ListExtensions::SeedSource _previous;
};
