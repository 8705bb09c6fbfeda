#pragma once
namespace Lanternfold::Lifecycle {

// Told the outcome of a cancellation.
class ICancelListener {
 public:
  virtual ~ICancelListener() = default;
  virtual void OnCancelled(bool successful) = 0;
};

}  // namespace Lanternfold::Lifecycle
