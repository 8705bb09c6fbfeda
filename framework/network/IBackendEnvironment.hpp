#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/Environment.hpp"
#include "framework/network/IBackendEnvironmentStorage.hpp"

namespace Lanternfold::Network {

// The back ends the app knows and the one in use, chosen anew on every query.
class IBackendEnvironment {
 public:
  virtual ~IBackendEnvironment() = default;
  virtual const std::vector<Environment>& Environments() const = 0;
  // Always none: no dynamic environments are built.
  virtual std::optional<std::vector<Environment>> DynEnvironments() const = 0;
  virtual const std::shared_ptr<IBackendEnvironmentStorage>& Storage() const = 0;
  // The current environment's URL; none when no environment matched.
  virtual std::optional<std::string> GetUrl() const = 0;
  virtual std::optional<std::string> GetUrl(const std::string& name) const = 0;
  // The current environment (the empty one when none matched).
  virtual Environment GetEnvironment() const = 0;
  virtual std::optional<Environment> GetEnvironment(const std::string& name) const = 0;
};

}  // namespace Lanternfold::Network
