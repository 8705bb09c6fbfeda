/*
 * Reads the app facts once while constructing and serves the stored copies afterwards, so a later
 * change of the device's locale does not show in an existing object.
 */
#include "framework/hardware/IosAppInfo.hpp"

#include <utility>

#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/IosHardwareBridge.hpp"
#include "framework/storage/KeychainItem.hpp"

namespace Lanternfold::Hardware {

IosAppInfo::IosAppInfo(std::string storeId)
    : _seedId(Storage::KeychainItem::SeedId()),
      _id(IosHardwareBridge::LFEngynHardwareGetAppId()),
      _storeId(std::move(storeId)),
      _version(IosHardwareBridge::LFEngynHardwareGetAppVersion()),
      _shortVersion(IosHardwareBridge::LFEngynHardwareGetAppShortVersion()),
      _language(IosHardwareBridge::LFEngynHardwareGetAppLanguage()),
      _country(IosHardwareBridge::LFEngynHardwareGetAppCountry()) {}

// The cast is needed because the interface's getters are not const; here they only copy members,
// so the object stays unchanged.
std::string IosAppInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<IosAppInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
