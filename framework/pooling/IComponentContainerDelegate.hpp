#pragma once
#include <memory>

namespace Lanternfold::Utils {

// Hears of the changes a ComponentContainer applies.
template <class T>
class IComponentContainerDelegate {
 public:
  virtual ~IComponentContainerDelegate() = default;
  // After a pending addition has been applied.
  virtual void OnAdded(const std::shared_ptr<T>& comp) = 0;
  // After a pending removal has been applied, before the component is disposed.
  virtual void OnRemoved(const std::shared_ptr<T>& comp) = 0;
};

}  // namespace Lanternfold::Utils
