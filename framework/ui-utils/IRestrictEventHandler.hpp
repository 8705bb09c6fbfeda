#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

// A component that may withhold input events from its own object. The event executor asks the
// object's first such component with the handler kind of the event about to be delivered.
class IRestrictEventHandler {
 public:
  virtual ~IRestrictEventHandler() = default;
  virtual bool RestrictsEvent(const Engyn::TypeInfo& handlerKind) const = 0;

  template <class T>
  bool RestrictsEvent() const {
    return RestrictsEvent(Engyn::TypeOf<T>());
  }
};

}  // namespace Lanternfold::Utils
