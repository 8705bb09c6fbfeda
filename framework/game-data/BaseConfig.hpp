#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "framework/game-data/BaseConfigsCollection.hpp"

namespace Lanternfold::GameData {

// One piece of a game's configuration: registered under its identifier by the root
// BaseGameConfig, saved and loaded as a SerializedConfig record.
class BaseConfig : public BaseConfigsCollection {
  ENGYN_TYPE(BaseConfig, (BaseConfigsCollection))
 public:
  BaseConfig() = default;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_dateModified", _dateModified);
    v("_identifier", _identifier);
    v("_uuid", _uuid);
  }

  // UTC ticks (100 ns since 0001-01-01) of the last edit.
  int64_t DateModified() const { return _dateModified; }
  const std::string& Identifier() const { return _identifier; }
  void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
  const std::string& Uuid() const { return _uuid; }
  void SetUuid(std::string uuid) { _uuid = std::move(uuid); }

  // The name lists show for the configuration.
  virtual std::string ListNiceName() const { return Identifier(); }
  // Called once the whole configuration is registered.
  virtual void Init() {}

  // Stamps the configuration with the device's current UTC time.
  void UpdateModifiedData();

 protected:
  int64_t _dateModified = 0;
  std::string _identifier;
  std::string _uuid;
};

}  // namespace Lanternfold::GameData
