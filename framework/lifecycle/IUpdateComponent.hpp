#pragma once
namespace Lanternfold::Lifecycle {

// Updated every frame while the lifecycle runs.
class IUpdateComponent {
 public:
  virtual ~IUpdateComponent() = default;
  virtual void Update(float dt) = 0;
};

}  // namespace Lanternfold::Lifecycle
