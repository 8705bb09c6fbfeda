#pragma once
#include "framework/utils/QuadTreeRect.hpp"
#include "framework/utils/SynchronizedEvent.hpp"

namespace Lanternfold::Utils {

// An element of a QuadTree: it reports its bounds and raises BoundsChanged (with itself as the
// sender) after they changed. Trees subscribe and unsubscribe from any thread and move the
// object under their own lock when it raises, so an object must not hold a lock of its own
// while it raises the event, and Bounds() must be safe to call from another thread.
class IQuadObject {
 public:
  virtual ~IQuadObject() = default;
  virtual QuadTreeRect Bounds() const = 0;
  virtual SynchronizedEvent<IQuadObject*>& BoundsChanged() = 0;
};

}  // namespace Lanternfold::Utils
