/*
 * Enters the installer as a plain type and the overlay as a scene component, which takes a
 * different call with an extra argument.
 */
#include "framework/ads/AdsTypes.hpp"

#include "framework/ads/AdsInstaller.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Ads {

void RegisterAdsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<AdsInstaller>(registry, "orlath");
  Engyn::RegisterComponent<FakeAdOverlayController>(registry, 0, "orlath");
}

}  // namespace Lanternfold::Ads
