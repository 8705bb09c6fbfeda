#pragma once
#include "framework/game-loading/ICustomerSupportService.hpp"

namespace Lanternfold::Support {

// The support desk the settings popup opens: its help pages, as the customer-support service
// shows them, so one binding serves both.
class IHelpshift : public GameLoading::ICustomerSupportService {};

}  // namespace Lanternfold::Support
