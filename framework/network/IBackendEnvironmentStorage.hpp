#pragma once
#include <optional>
#include <string>

#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// Which environment is the default, and which one this device selected.
class IBackendEnvironmentStorage {
 public:
  virtual ~IBackendEnvironmentStorage() = default;
  virtual std::string Default() const = 0;
  virtual std::optional<std::string> Selected() const = 0;
  virtual void SetSelected(std::optional<std::string> name) = 0;
};

// The default environment in a debug build, the production one otherwise; nothing is selected.
class DefaultBackendEnvironmentStorage : public Engyn::Object, public IBackendEnvironmentStorage {
 public:
  DefaultBackendEnvironmentStorage(std::string productionName, std::string defaultName, bool debugBuild)
      : _default(debugBuild ? std::move(defaultName) : std::move(productionName)) {}
  std::string Default() const override { return _default; }
  std::optional<std::string> Selected() const override { return std::nullopt; }
  void SetSelected(std::optional<std::string>) override {}

 private:
  std::string _default;
};

}  // namespace Lanternfold::Network
