#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::AssetBundlesClient {

// A step-by-step load the manager updates every frame; a routine can wait for it.
class AssetBundleLoadOperation : public Engyn::Object {
 public:
  // True while it is not done.
  bool MoveNext() const { return !IsDone(); }
  void Reset() {}
  // True while it needs more frames.
  virtual bool Update() = 0;
  virtual bool IsDone() const = 0;

  // Empty while there is no error.
  const std::string& Error() const { return _error; }
  void SetError(std::string error) { _error = std::move(error); }

 protected:
  mutable std::string _error;
};

// Waits a frame at a time until the operation is done.
Engyn::Routine WaitFor(std::shared_ptr<AssetBundleLoadOperation> operation);

}  // namespace Lanternfold::AssetBundlesClient
