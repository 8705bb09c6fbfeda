#pragma once
namespace Lanternfold::Lifecycle {

// Started once setup has finished.
class IStartComponent {
 public:
  virtual ~IStartComponent() = default;
  virtual void Start() = 0;
};

}  // namespace Lanternfold::Lifecycle
