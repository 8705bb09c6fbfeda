#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/IBackendEnvironment.hpp"
#include "framework/network/IBackendEnvironmentStorage.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// The registered environments (the first of a name wins) and the current one, chosen anew on
// every query: the build's forced URL ("Forced", Development), else the selected one when it is
// registered, else the default one, else the empty one.
class BackendEnvironment : public Engyn::Object, public IBackendEnvironment {
 public:
  static constexpr const char* ForcedEnvironmentName = "Forced";

  // The dynamic URLs and their pattern are carried and not used.
  BackendEnvironment(const std::vector<Environment>& envs,
                     std::shared_ptr<IBackendEnvironmentStorage> storage,
                     std::vector<std::string> dynamicEnvironmentUrls = {},
                     std::string dynamicEnvironmentEndpointPattern = {});

  const std::shared_ptr<IBackendEnvironmentStorage>& Storage() const override { return _storage; }
  const std::vector<Environment>& Environments() const override { return _environments; }
  std::optional<std::vector<Environment>> DynEnvironments() const override { return std::nullopt; }
  std::optional<std::string> GetUrl() const override;
  std::optional<std::string> GetUrl(const std::string& name) const override;
  Environment GetEnvironment() const override;
  std::optional<Environment> GetEnvironment(const std::string& name) const override;

 private:
  std::vector<Environment> _environments;
  std::shared_ptr<IBackendEnvironmentStorage> _storage;
  std::vector<std::string> _dynamicEnvironmentUrls;
  std::string _dynamicEnvironmentEndpointPattern;
};

}  // namespace Lanternfold::Network
