#pragma once
#include <optional>
#include <string>

#include "framework/hardware/DeviceLocale.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The app facts of the engine's own platforms. Every fact may be set; unset ones come from the
// engine (id, version name), the clock (build number) and the environment's locale (language and
// country, read once and kept).
class EngynAppInfo : public Engyn::Object, public IAppInfo {
 public:
  EngynAppInfo() = default;
  // A locale source other than the process environment (tests).
  explicit EngynAppInfo(DeviceLocale::GetEnv getEnv) : _getEnv(std::move(getEnv)) {}

  std::string SeedId() override { return _seedId.value_or(std::string()); }
  std::string Id() override;
  std::string StoreId() override { return _storeId.value_or(std::string()); }
  // Unset: the current UTC time as "yyMMddHHmm", made anew at each read.
  std::string Version() override;
  std::string ShortVersion() override;
  std::string Language() override;
  std::string Country() override;

  void SetSeedId(std::string v) { _seedId = std::move(v); }
  void SetId(std::string v) { _id = std::move(v); }
  void SetStoreId(std::string v) { _storeId = std::move(v); }
  void SetVersion(std::string v) { _version = std::move(v); }
  void SetShortVersion(std::string v) { _shortVersion = std::move(v); }
  void SetLanguage(std::string v) { _language = std::move(v); }
  void SetCountry(std::string v) { _country = std::move(v); }

 private:
  void ReadLocale();

  DeviceLocale::GetEnv _getEnv;
  std::optional<std::string> _seedId, _id, _storeId, _version, _shortVersion, _language, _country;
};

}  // namespace Lanternfold::Hardware
