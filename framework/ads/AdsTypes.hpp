/*
 * Fixes the event and callback signatures that the ad managers, loaders and networks share. A
 * state event carries the old state first and the new one second, the order in which SetState
 * raises it, while an availability event carries only the new value. AdStateCheck is the predicate
 * AssertState consults before running a step.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ads/AdState.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Ads {

using AdStateChangedEvent = Engyn::Event<AdState, AdState>;
using AdAvailabilityChangedEvent = Engyn::Event<bool>;
using AdStateCheck = std::function<bool(AdState)>;
using ErrorEvent = Engyn::Event<const std::string&>;
using GetRewardsSuccessEvent = Engyn::Event<int32_t>;
using GiveRewardEvent = Engyn::Event<const std::string&>;
using TrackEventDelegate = std::function<void(
    std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&, Base::ErrorDelegate)>;

// Registers the module's types for data files (the installer, the desktop overlay).
void RegisterAdsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Ads
