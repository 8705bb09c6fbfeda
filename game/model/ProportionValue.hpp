#pragma once
#include <cstddef>
#include <utility>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"

// A value with the probability of choosing it.
template <class T>
struct ProportionValue {
  double Proportion = 0;
  T Value;

  static ProportionValue Create(double proportion, T value) { return {proportion, std::move(value)}; }

  // Draws r in [0, 1) and walks the entries in order, choosing the first whose proportion exceeds
  // what is left of r. Weights that add up to 1 but for binary rounding (at most 1e-9 short) give
  // the last entry with a positive weight; clearly short weights throw.
  template <class Collection>
  static const T& ChooseByRandom(const Collection& collection) {
    return ChooseWith(collection, static_cast<double>(Engyn::Random::NextUInt()) / 4294967296.0);
  }

  template <class Collection>
  static const T& ChooseWith(const Collection& collection, double r) {
    constexpr double kRoundingSlack = 1e-9;
    double total = 0;
    const ProportionValue* lastPositive = nullptr;
    for (const auto& entry : collection) {
      if (entry.Proportion > r) return entry.Value;
      r -= entry.Proportion;
      total += entry.Proportion;
      if (entry.Proportion > 0) lastPositive = &entry;
    }
    if (lastPositive && total >= 1.0 - kRoundingSlack) return lastPositive->Value;
    throw Engyn::InvalidOperationError("The proportions in the collection do not add up to 1");
  }
};
