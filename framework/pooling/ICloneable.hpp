#pragma once
#include <memory>

namespace Lanternfold::Pooling {

// An object that can give a copy of itself. The virtual has its own name so that a class can
// keep a typed Clone() beside it.
class ICloneable {
 public:
  virtual ~ICloneable() = default;
  virtual std::shared_ptr<ICloneable> CloneObject() const = 0;
};

}  // namespace Lanternfold::Pooling
