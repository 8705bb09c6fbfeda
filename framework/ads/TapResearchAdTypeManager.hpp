#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/ads/BaseAdTypeManager.hpp"
#include "framework/ads/IOfferWallAdTypeManager.hpp"
#include "framework/ads/ISurveyNetwork.hpp"

namespace Lanternfold::Ads {

// The survey wall: its state follows the placement the survey network hands back; a dismissed
// wall asks for a fresh placement. The network pushes rewards by itself.
class TapResearchAdTypeManager : public BaseAdTypeManager, public IOfferWallAdTypeManager {
 public:
  static constexpr int32_t NonTestDevicePlacementCode = 2;
  static constexpr int32_t NonSupportedCountryPlacementCode = 4;
  static constexpr int32_t IgnoredPlacementCode = -1;
  static constexpr const char* NonTestDeviceError =
      "TapResearch: The app is in test mode but this isn't a test device";

  explicit TapResearchAdTypeManager(std::shared_ptr<ISurveyNetwork> network);

  const std::string& PlacementId() const { return _placementId; }
  void SetPlacementId(std::string placementId) { _placementId = std::move(placementId); }
  const std::optional<TRPlacement>& CurrentPlacement() const { return _placement; }

  void GetRewards(const std::string&) override {}
  GetRewardsSuccessEvent& GetRewardsSuccess() override { return _getRewardsSuccess; }
  ErrorEvent& GetRewardsError() override { return _getRewardsError; }

 protected:
  void ProviderInit(const std::string& appKey) override;
  void ProviderShow(const std::string& placement) override;
  AdState DefaultState() override;

 private:
  void InitPlacement();
  void OnPlacementReady(const TRPlacement& placement);
  void OnOpened(const TRPlacement& placement);
  void OnDismissed(const TRPlacement& placement);
  void OnReward(const TRReward& reward);

  std::shared_ptr<ISurveyNetwork> _network;
  std::string _placementId;
  std::optional<TRPlacement> _placement;
  bool _initialised = false;  // a switched-off or not yet enabled wall hears nothing
  GetRewardsSuccessEvent _getRewardsSuccess;
  ErrorEvent _getRewardsError;
  Engyn::Subscription _ready, _opened, _dismissed, _reward;
};

}  // namespace Lanternfold::Ads
