#pragma once
namespace Lanternfold::Lifecycle {

// Cleaned up when the lifecycle ends.
class ICleanupComponent {
 public:
  virtual ~ICleanupComponent() = default;
  virtual void Cleanup() = 0;
};

}  // namespace Lanternfold::Lifecycle
