#pragma once

namespace Lanternfold::ScenesManagement {

// Told each new progress value of a scene load, between 0 and 1.
class IProgressHandler {
 public:
  virtual ~IProgressHandler() = default;
  virtual void UpdateProgress(float progress) = 0;
};

}  // namespace Lanternfold::ScenesManagement
