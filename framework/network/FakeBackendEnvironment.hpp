#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/network/IBackendEnvironment.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// For tests: the current environment is whatever the test sets (the empty one at first).
class FakeBackendEnvironment : public Engyn::Object, public IBackendEnvironment {
 public:
  FakeBackendEnvironment() = default;
  explicit FakeBackendEnvironment(Environment current) : Current(std::move(current)) {}

  Environment Current;
  std::vector<Environment> Registered;
  std::shared_ptr<IBackendEnvironmentStorage> StorageValue;
  mutable int GetEnvironmentCalls = 0;

  const std::vector<Environment>& Environments() const override { return Registered; }
  std::optional<std::vector<Environment>> DynEnvironments() const override { return std::nullopt; }
  const std::shared_ptr<IBackendEnvironmentStorage>& Storage() const override { return StorageValue; }
  std::optional<std::string> GetUrl() const override {
    if (Current.Url.empty()) return std::nullopt;
    return Current.Url;
  }
  std::optional<std::string> GetUrl(const std::string& name) const override {
    if (auto env = GetEnvironment(name)) return env->Url;
    return std::nullopt;
  }
  Environment GetEnvironment() const override {
    ++GetEnvironmentCalls;
    return Current;
  }
  std::optional<Environment> GetEnvironment(const std::string& name) const override {
    for (const auto& env : Registered)
      if (env.Name == name) return env;
    return std::nullopt;
  }
};

}  // namespace Lanternfold::Network
