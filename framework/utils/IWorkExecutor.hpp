#pragma once
#include <functional>

namespace Lanternfold::Utils {

// Runs posted work items, each exactly once, on threads of its own (or, in tests, when told).
class IWorkExecutor {
 public:
  virtual ~IWorkExecutor() = default;
  virtual void Post(std::function<void()> work) = 0;
};

}  // namespace Lanternfold::Utils
