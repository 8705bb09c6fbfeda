#pragma once
#include <cstdint>
#include <memory>

class ResourcesCost;

// The lives' configuration.
class ILivesConfigProvider {
 public:
  virtual ~ILivesConfigProvider() = default;
  virtual int64_t MaxLivesConfig() const = 0;
  virtual int64_t SecondsToRefillConfig() const = 0;
  // The price of a full refill.
  virtual const std::shared_ptr<ResourcesCost>& RefillCost() const = 0;
};
