#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/ads/AsyncLoadBaseAdTypeManager.hpp"
#include "framework/ads/IMediationNetwork.hpp"
#include "framework/ads/IOfferWallAdTypeManager.hpp"

namespace Lanternfold::Ads {

// The offer wall: the network keeps it ready and answers credit requests.
class OfferWallAdTypeManager : public AsyncLoadBaseAdTypeManager, public IOfferWallAdTypeManager {
 public:
  static constexpr const char* CreditsKey = "credits";
  static constexpr const char* UnreadableCreditsError = "The offer wall's credits could not be read";

  explicit OfferWallAdTypeManager(std::shared_ptr<IMediationNetwork> network);

  void GetRewards(const std::string& placement) override;
  GetRewardsSuccessEvent& GetRewardsSuccess() override { return _getRewardsSuccess; }
  ErrorEvent& GetRewardsError() override { return _getRewardsError; }

  // The credits of a network answer: "credits" as a whole decimal number in text; none when the
  // key is missing or its text is no such number.
  static std::optional<int32_t> ReadCredits(const Attributes::AttrPtr<Attributes::AttrDic>& answer);

 protected:
  void ProviderInit(const std::string& appKey) override;
  void ProviderShow(const std::string& placement) override;
  void TrackShow(const std::string& placement) override;
  void TrackShowFailure(const std::string& placement, const std::string& error) override;

 private:
  void OnCredited(const Attributes::AttrPtr<Attributes::AttrDic>& answer);
  void OnCreditsFailed(const std::string& error);

  std::shared_ptr<IMediationNetwork> _network;
  std::string _rewardsPlacement;
  GetRewardsSuccessEvent _getRewardsSuccess;
  ErrorEvent _getRewardsError;
  Engyn::Subscription _opened, _closed, _showFailed, _credited, _creditsFailed;
};

}  // namespace Lanternfold::Ads
