/*
 * Supplies the two-component vector arithmetic that the circular buffer template asks of its
 * subclasses.
 */
#pragma once
#include "framework/utils/CircularBuffer.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Lanternfold::Utils {

// Measures by Euclidean length; averages component-wise.
class Vector2CircularBuffer : public CircularBuffer<Engyn::Vector2> {
 public:
  explicit Vector2CircularBuffer(int size) : CircularBuffer<Engyn::Vector2>(size) {}
  using CircularBuffer<Engyn::Vector2>::Add;

 protected:
  Engyn::Vector2 Zero() const override { return Engyn::Vector2::zero(); }
  float Magnitude(const Engyn::Vector2& a) const override { return a.Magnitude(); }
  // This overload would hide the base's Add functions by name; the using declaration above keeps
  // them callable on this class.
  Engyn::Vector2 Add(const Engyn::Vector2& a, const Engyn::Vector2& b) const override { return a + b; }
  Engyn::Vector2 Divide(const Engyn::Vector2& a, float b) const override { return a / b; }
};

}  // namespace Lanternfold::Utils
