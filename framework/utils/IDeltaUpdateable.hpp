#pragma once

namespace Lanternfold::Utils {

// Ticked by the update scheduler with the elapsed amount: seconds for `IDeltaUpdateable<>`
// (float), milliseconds or ticks for `IDeltaUpdateable<int>`, by the registration's mode.
template <class T = float>
class IDeltaUpdateable {
 public:
  virtual ~IDeltaUpdateable() = default;
  virtual void Update(T elapsed) = 0;
};

}  // namespace Lanternfold::Utils
