#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IAdsReminderConfigProvider;
class IGameProductProvider;
class OfferManager;
class PlayerModel;
class PlayerModelRewardStackStates;
class ResourcePool;
class SpinningWheelPlayerModel;
class StoreHistory;
struct PlayerInitData;
struct ProductData;

// The player's part of the store: one-time offers bought, offers unlocked on this device, the
// spinning wheel, the reward stacks claimed and the purchase history.
class PlayerStoreSection {
 public:
  explicit PlayerStoreSection(PlayerModel& player);
  PlayerStoreSection(const PlayerStoreSection&) = delete;
  PlayerStoreSection& operator=(const PlayerStoreSection&) = delete;

  void Init(PlayerInitData& data);
  // Keeps the services the store reads from the root.
  void ResolveServices();

  // Records a one-time offer as bought and gives the reward.
  void OnPurchaseComplete(const ResourcePool& reward, const std::string& packId);
  void ClearStoreOffers(const std::vector<::ProductData>& data, std::vector<::ProductData>& list) const;
  int32_t GetOneTimeOffersAvailable() const;

  const std::vector<std::string>& OneTimeOffersBought() const { return _oneTimeOffersBought; }
  // An insertion-ordered set: AddLocallyUnlockedOffer ignores an id already present.
  const std::vector<std::string>& LocallyUnlockedOffers() const { return _locallyUnlockedOffers; }
  void AddLocallyUnlockedOffer(std::string_view offerId);
  void RemoveLocallyUnlockedOffer(std::string_view offerId);
  const std::shared_ptr<SpinningWheelPlayerModel>& SpinningWheelData() const { return _spinningWheelData; }
  PlayerModelRewardStackStates& RewardStackStates() { return *_rewardStackStates; }
  // A null record is replaced by an empty one.
  void SetRewardStackStates(std::shared_ptr<PlayerModelRewardStackStates> states);
  const std::shared_ptr<::StoreHistory>& GetStoreHistory() const { return _storeHistory; }
  // Not saved: the store was opened from the top bar in this run.
  bool StoreSown = false;

 private:
  PlayerModel& _player;
  std::vector<std::string> _oneTimeOffersBought;
  std::vector<std::string> _locallyUnlockedOffers;
  std::shared_ptr<SpinningWheelPlayerModel> _spinningWheelData;
  std::shared_ptr<PlayerModelRewardStackStates> _rewardStackStates;
  std::shared_ptr<::StoreHistory> _storeHistory;
  std::shared_ptr<IGameProductProvider> _productDataProvider;
  std::shared_ptr<IAdsReminderConfigProvider> _adsReminderConfigProvider;
  std::shared_ptr<::OfferManager> _offerManager;
};
