/*
 * Supplies the three-component vector arithmetic that the circular buffer template asks of its
 * subclasses.
 */
#pragma once
#include "framework/utils/CircularBuffer.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Lanternfold::Utils {

// Measures by Euclidean length; averages component-wise.
class Vector3CircularBuffer : public CircularBuffer<Engyn::Vector3> {
 public:
  explicit Vector3CircularBuffer(int size) : CircularBuffer<Engyn::Vector3>(size) {}
  using CircularBuffer<Engyn::Vector3>::Add;

 protected:
  Engyn::Vector3 Zero() const override { return Engyn::Vector3::zero(); }
  float Magnitude(const Engyn::Vector3& a) const override { return a.Magnitude(); }
  // Hides the base's Add functions by name, so without the using declaration above they could not
  // be called on this class.
  Engyn::Vector3 Add(const Engyn::Vector3& a, const Engyn::Vector3& b) const override { return a + b; }
  Engyn::Vector3 Divide(const Engyn::Vector3& a, float b) const override { return a / b; }
};

}  // namespace Lanternfold::Utils
