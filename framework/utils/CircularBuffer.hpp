#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// The newest `size` samples of a quantity, with sums and averages over the newest of them.
// Subclasses give the element's arithmetic. No allocation after construction.
template <class T>
class CircularBuffer {
 public:
  explicit CircularBuffer(int size) {
    if (size < 1) throw Engyn::OutOfRangeError("A circular buffer needs a capacity of at least 1.");
    buffer.assign(static_cast<size_t>(size), T{});
  }
  virtual ~CircularBuffer() = default;

  int Count() const { return static_cast<int>(std::min<int64_t>(count, Capacity())); }
  // Forgets the samples; the slots keep their values until overwritten.
  void Reset() { count = 0; }
  void Add(const T& item) {
    buffer[static_cast<size_t>(count % Capacity())] = item;
    ++count;
  }
  // The slot of absolute position `index` (0 is the first sample after a reset).
  const T& GetItemAt(int index) const {
    if (index < 0) throw Engyn::IndexOutOfRangeError("Index was outside the bounds of the array.");
    return buffer[static_cast<size_t>(index % Capacity())];
  }

  float GetMagnitude() const { return GetMagnitude(Count()); }
  float GetMagnitude(int nSamples) const {
    int n = std::min(Count(), nSamples);
    float sum = 0;
    for (int i = 1; i <= n; ++i) sum += Magnitude(Newest(i));
    return sum;
  }
  float GetAverageMagnitude() const { return GetAverageMagnitude(Count()); }
  float GetAverageMagnitude(int nSamples) const {
    int n = std::min(Count(), nSamples);
    if (n <= 0) return 0;
    return GetMagnitude(n) / static_cast<float>(n);
  }
  T GetAverage() const { return GetAverage(Count()); }
  T GetAverage(int nSamples) const {
    int n = std::min(Count(), nSamples);
    if (n <= 0) return Zero();
    T sum = Zero();
    for (int i = 1; i <= n; ++i) sum = Add(sum, Newest(i));
    return Divide(sum, static_cast<float>(n));
  }

 protected:
  virtual T Zero() const = 0;
  virtual float Magnitude(const T& a) const = 0;
  virtual T Add(const T& a, const T& b) const = 0;
  virtual T Divide(const T& a, float b) const = 0;

  std::vector<T> buffer;
  int64_t count = 0;  // samples added since the last reset, not capped

 private:
  int64_t Capacity() const { return static_cast<int64_t>(buffer.size()); }
  // The i-th newest sample (1 = newest).
  const T& Newest(int i) const { return buffer[static_cast<size_t>((count - i) % Capacity())]; }
};

}  // namespace Lanternfold::Utils
