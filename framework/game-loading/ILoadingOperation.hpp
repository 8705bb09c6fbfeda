#pragma once
#include <string>

namespace Lanternfold::GameLoading {

// One step of the loading sequence.
class ILoadingOperation {
 public:
  virtual ~ILoadingOperation() = default;
  virtual float Progress() = 0;
  virtual std::string Message() const = 0;
  // Once, when the step becomes current.
  virtual void Start() = 0;
  // Every frame while current, with the frame time in seconds.
  virtual void Update(float elapsed) = 0;
  virtual bool HasFinished() const = 0;
};

}  // namespace Lanternfold::GameLoading
