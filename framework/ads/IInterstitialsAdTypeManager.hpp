/*
 * Gives interstitials a type of their own, with nothing beyond loading on request.
 */
#pragma once
#include "framework/ads/IExplicitLoadAdTypeManager.hpp"

namespace Lanternfold::Ads {

class IInterstitialsAdTypeManager : public virtual IExplicitLoadAdTypeManager {};

}  // namespace Lanternfold::Ads
