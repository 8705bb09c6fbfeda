#pragma once
#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/utils/IDeltaUpdateable.hpp"

namespace Lanternfold::Tutorial {

// A component that wants the unscaled frame time while it is the running trigger or action.
class IUpdateableTutorialComponent : public virtual ITutorialComponent,
                                     public Utils::IDeltaUpdateable<float> {};

}  // namespace Lanternfold::Tutorial
