#pragma once
#include <string>

namespace Lanternfold::Hardware {

// Facts of the installed app.
class IAppInfo {
 public:
  virtual ~IAppInfo() = default;
  virtual std::string SeedId() = 0;
  virtual std::string Id() = 0;
  virtual std::string StoreId() = 0;
  // The build number, in decimal.
  virtual std::string Version() = 0;
  // The version name shown to players.
  virtual std::string ShortVersion() = 0;
  // Language code of the device's locale (lower-case ISO 639, such as es or zh); "" when none.
  virtual std::string Language() = 0;
  // Country code of the device's locale (upper-case ISO 3166, such as ES or TW); may be "".
  virtual std::string Country() = 0;
};

}  // namespace Lanternfold::Hardware
