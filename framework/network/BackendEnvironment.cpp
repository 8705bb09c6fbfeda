#include "framework/network/BackendEnvironment.hpp"

#include "framework/network/EnvironmentSettings.hpp"

namespace Lanternfold::Network {

BackendEnvironment::BackendEnvironment(const std::vector<Environment>& envs,
                                       std::shared_ptr<IBackendEnvironmentStorage> storage,
                                       std::vector<std::string> dynamicEnvironmentUrls,
                                       std::string dynamicEnvironmentEndpointPattern)
    : _storage(std::move(storage)),
      _dynamicEnvironmentUrls(std::move(dynamicEnvironmentUrls)),
      _dynamicEnvironmentEndpointPattern(std::move(dynamicEnvironmentEndpointPattern)) {
  for (const auto& env : envs)
    if (!GetEnvironment(env.Name)) _environments.push_back(env);
}

std::optional<Environment> BackendEnvironment::GetEnvironment(const std::string& name) const {
  for (const auto& env : _environments)
    if (env.Name == name) return env;
  return std::nullopt;
}

Environment BackendEnvironment::GetEnvironment() const {
  if (Engyn::Ref<EnvironmentSettings> settings = EnvironmentSettings::Instance()) {
    if (const std::string& forced = settings->EnvironmentUrl(); !forced.empty())
      return Environment{ForcedEnvironmentName, forced, EnvironmentType::Development};
  }
  if (_storage) {
    if (auto selected = _storage->Selected(); selected && !selected->empty()) {
      if (auto env = GetEnvironment(*selected)) return *env;
    }
    if (std::string def = _storage->Default(); !def.empty())
      return GetEnvironment(def).value_or(Environment{});
  }
  return Environment{};
}

std::optional<std::string> BackendEnvironment::GetUrl() const {
  Environment env = GetEnvironment();
  if (env.Name.empty() && env.Url.empty()) return std::nullopt;
  return env.Url;
}

std::optional<std::string> BackendEnvironment::GetUrl(const std::string& name) const {
  if (auto env = GetEnvironment(name)) return env->Url;
  return std::nullopt;
}

}  // namespace Lanternfold::Network
