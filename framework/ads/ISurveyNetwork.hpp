/*
 * Describes a survey network as calls going out and events coming back. A caller configures the
 * key and the user, then asks for a placement and gets it through PlacementReady; that placement
 * is what ShowSurveyWall takes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Ads {

// One placement of the survey network.
struct TRPlacement {
  std::string placementIdentifier;
  bool isSurveyWallAvailable = false;
  int32_t placementCode = 0;
};

struct TRReward {
  std::string placementIdentifier;
  int32_t rewardAmount = 0;
};

struct SurveyNetworkEvents {
  Engyn::Event<const TRPlacement&> PlacementReady;
  Engyn::Event<const TRPlacement&> SurveyWallOpened;
  Engyn::Event<const TRPlacement&> SurveyWallDismissed;
  // Comes without a request: the interface has no call that asks for rewards.
  Engyn::Event<const TRReward&> RewardReceived;
};

// The survey-wall network: only these calls and events are relied on.
class ISurveyNetwork {
 public:
  virtual ~ISurveyNetwork() = default;
  virtual SurveyNetworkEvents& Events() = 0;

  virtual void Configure(const std::string& appKey) = 0;
  virtual void SetUniqueUserIdentifier(const std::string& playerId) = 0;
  virtual void InitPlacement(const std::string& placementId) = 0;
  virtual void ShowSurveyWall(const TRPlacement& placement) = 0;
};

}  // namespace Lanternfold::Ads
