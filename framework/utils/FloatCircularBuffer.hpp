/*
 * Supplies the float arithmetic that CircularBuffer<float> takes from its overrides: zero,
 * magnitude, sum and quotient.
 */
#pragma once
#include <cmath>

#include "framework/utils/CircularBuffer.hpp"

namespace Lanternfold::Utils {

class FloatCircularBuffer : public CircularBuffer<float> {
 public:
  explicit FloatCircularBuffer(int size) : CircularBuffer<float>(size) {}
  using CircularBuffer<float>::Add;

 protected:
  float Zero() const override { return 0; }
  float Magnitude(const float& a) const override { return std::fabs(a); }
  // Declaring this Add would hide the inherited overloads of that name without the
  // using-declaration above.
  float Add(const float& a, const float& b) const override { return a + b; }
  float Divide(const float& a, float b) const override { return a / b; }
};

}  // namespace Lanternfold::Utils
