#pragma once
#include <cmath>
#include <cstdint>

#include "framework/utils/CircularBuffer.hpp"

namespace Lanternfold::Utils {

// Sums wrap at 32 bits; averages truncate toward zero.
class IntCircularBuffer : public CircularBuffer<int32_t> {
 public:
  explicit IntCircularBuffer(int size) : CircularBuffer<int32_t>(size) {}
  using CircularBuffer<int32_t>::Add;

 protected:
  int32_t Zero() const override { return 0; }
  float Magnitude(const int32_t& a) const override { return std::fabs(static_cast<float>(a)); }
  int32_t Add(const int32_t& a, const int32_t& b) const override {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
  int32_t Divide(const int32_t& a, float b) const override {
    return a / static_cast<int32_t>(b);  // b is a sample count, at least 1
  }
};

}  // namespace Lanternfold::Utils
