#pragma once
#include <string>

#include "framework/hardware/IAppInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The app facts of iOS: the keychain's seed id, and the app id, build number, version name,
// language and country asked of the native plug-in library (IosHardwareBridge) once, at
// construction. Off iOS the native calls fail ("Only iOS Supported"), and so does the
// construction, after the seed id.
class IosAppInfo : public Engyn::Object, public IAppInfo {
 public:
  explicit IosAppInfo(std::string storeId);

  std::string SeedId() override { return _seedId; }
  std::string Id() override { return _id; }
  std::string StoreId() override { return _storeId; }
  std::string Version() override { return _version; }
  std::string ShortVersion() override { return _shortVersion; }
  std::string Language() override { return _language; }
  std::string Country() override { return _country; }
  std::string ToString() const override;

 private:
  std::string _seedId, _id, _storeId, _version, _shortVersion, _language, _country;
};

}  // namespace Lanternfold::Hardware
