#pragma once
#include "framework/app-events/BaseAppEvents.hpp"

namespace Lanternfold::AppEvents {

// The component of platforms without notices: the lists run only through the triggers.
class EmptyAppEvents : public BaseAppEvents {
  ENGYN_TYPE(EmptyAppEvents, (BaseAppEvents))
};

}  // namespace Lanternfold::AppEvents
