#pragma once

namespace Lanternfold::Utils {

// Ticked by the update scheduler.
class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void Update() = 0;
};

}  // namespace Lanternfold::Utils
