#pragma once

namespace Lanternfold::Hardware {

// Small jobs that need the operating system.
class INativeUtils {
 public:
  virtual ~INativeUtils() = default;
  // Opens the store page where the app can be upgraded.
  virtual void OpenUpgrade() = 0;
};

}  // namespace Lanternfold::Hardware
