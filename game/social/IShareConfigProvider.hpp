#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Action.hpp"

// The share settings of the configuration, read at each game load.
class IShareConfigProvider {
 public:
  virtual ~IShareConfigProvider() = default;
  virtual bool UseConfigLink() const = 0;
  virtual const std::string& ConfigLink() const = 0;
  virtual const std::string& ImageUrl() const = 0;
  virtual const std::string& AppsFlyerChannel() const = 0;
  // Also the campaign a friendship link must carry.
  virtual const std::string& AppsFlyerCampaign() const = 0;
  virtual int32_t MultiInviteGoal() const = 0;
  // Raised after the settings were read.
  virtual Engyn::Event<>& Loaded() = 0;
};
