/*
 * Keeps the player's store state: one-time offers bought, reward stack claims, store history and
 * locally unlocked offers. Init loads it from the init data and ResolveServices looks up the
 * product, ads reminder and offer services, any of which may be missing. A purchase records a
 * one-time offer and then gives the reward; the recorded ids later decide which offers are listed
 * or counted. Changes to saved state made here mark the player as changed.
 */
#include "game/model/PlayerStoreSection.hpp"

#include <algorithm>

#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"

using Type = QPResourcesUtils::ResourceType;

PlayerStoreSection::PlayerStoreSection(PlayerModel& player)
    : _player(player), _rewardStackStates(std::make_shared<PlayerModelRewardStackStates>()) {}

void PlayerStoreSection::Init(PlayerInitData& d) {
  _oneTimeOffersBought = std::move(d.OneTimeOffersBought);
  _spinningWheelData = std::move(d.PlayerModelSpinningWheel);
  // Through the setter, so a null record becomes an empty one; this also marks the player changed
  // during loading.
  SetRewardStackStates(std::move(d.RewardStackStates));
  _storeHistory = std::move(d.StoreHistory);
  _locallyUnlockedOffers.clear();
  // Added one by one so that repeated ids collapse: "a", "b", "a" leaves "a", "b".
  for (const auto& id : d.LocallyEnabledOffers) AddLocallyUnlockedOffer(id);
  StoreSown = false;
}

void PlayerStoreSection::ResolveServices() {
  _productDataProvider = RootServices::TryResolve<IGameProductProvider>();
  _adsReminderConfigProvider = RootServices::TryResolve<IAdsReminderConfigProvider>();
  _offerManager = RootServices::TryResolve<::OfferManager>();
}

void PlayerStoreSection::OnPurchaseComplete(const ResourcePool& reward, const std::string& packId) {
  // Tried again here in case ResolveServices has not run or found no provider then.
  if (!_productDataProvider) _productDataProvider = RootServices::TryResolve<IGameProductProvider>();
  if (_productDataProvider) {
    for (const auto& product : _productDataProvider->ProductData()) {
      // The purchase is matched by product id, but what gets recorded is the offer id of its
      // display data.
      if (product.Product.Id != packId) continue;
      auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
      if (offer && offer->OneTime) {
        _oneTimeOffersBought.push_back(offer->OfferId);
        _player.MarkChanged();
      }
      // Only the first product with this id is considered, whether or not it is a one-time offer.
      break;
    }
  }
  // Runs even when no provider or matching product was found: the reward does not depend on the
  // catalogue.
  QPResourcesUtils::GiveRewardOrPayCost(_player, reward, true, EconomyTracking::FromRoot(), "store", packId,
                                        "", false);
}

// Appends the products that may be shown to the list, in their original order; entries already in
// the list stay.
void PlayerStoreSection::ClearStoreOffers(const std::vector<::ProductData>& data,
                                          std::vector<::ProductData>& list) const {
  // An empty id means no pack is singled out, and the check on it below is skipped.
  std::string removeAdsPack =
      _adsReminderConfigProvider ? _adsReminderConfigProvider->ShopOfferId() : std::string();
  for (const auto& product : data) {
    if (!product.DisplayData) continue;
    bool keep = false;
    switch (product.DisplayData->ProductType) {
      case StoreProductType::STORE_ITEM:
        keep = true;
        break;
      case StoreProductType::OFFER_ITEM: {
        auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
        // An offer is dropped only if it is both one-time and already bought; a repeatable offer
        // stays after a purchase.
        keep = !(offer && offer->OneTime &&
                 std::find(_oneTimeOffersBought.begin(), _oneTimeOffersBought.end(), offer->OfferId) !=
                     _oneTimeOffersBought.end());
        break;
      }
      case StoreProductType::TIMED_OFFER_ITEM:
        // Without an offer manager no timed offer is shown.
        keep = std::dynamic_pointer_cast<TimedOfferItemDisplayData>(product.DisplayData) && _offerManager &&
               _offerManager->HasRunningOffer(product.Product.Id);
        break;
      default:
        keep = false;
    }
    // Applied after the type rules, so it can drop a product they kept: the remove-ads pack goes
    // once the player holds NO_ADS.
    if (keep && !removeAdsPack.empty() && product.Product.Id == removeAdsPack &&
        _player.Resources().Get(Type::NO_ADS) > 0)
      keep = false;
    if (keep) list.push_back(product);
  }
}

int32_t PlayerStoreSection::GetOneTimeOffersAvailable() const {
  // Counts 0 until a provider has been resolved; being const, this method does not look one up
  // itself.
  if (!_productDataProvider) return 0;
  int32_t count = 0;
  for (const auto& product : _productDataProvider->ProductData()) {
    if (!product.DisplayData || product.DisplayData->ProductType != StoreProductType::OFFER_ITEM) continue;
    auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
    if (offer && std::find(_oneTimeOffersBought.begin(), _oneTimeOffersBought.end(), offer->OfferId) ==
                     _oneTimeOffersBought.end())
      ++count;
  }
  return count;
}

void PlayerStoreSection::SetRewardStackStates(std::shared_ptr<PlayerModelRewardStackStates> states) {
  // Keeps the pointer non-null, as the constructor does.
  _rewardStackStates = states ? std::move(states) : std::make_shared<PlayerModelRewardStackStates>();
  _player.MarkChanged();
}

void PlayerStoreSection::AddLocallyUnlockedOffer(std::string_view offerId) {
  // An id already present changes nothing, so the player is not marked changed.
  if (std::find(_locallyUnlockedOffers.begin(), _locallyUnlockedOffers.end(), offerId) !=
      _locallyUnlockedOffers.end())
    return;
  _locallyUnlockedOffers.emplace_back(offerId);
  _player.MarkChanged();
}

void PlayerStoreSection::RemoveLocallyUnlockedOffer(std::string_view offerId) {
  // The erased count serves as the condition: an unknown id erases 0 and leaves the player
  // unmarked.
  if (std::erase_if(_locallyUnlockedOffers, [&](const std::string& id) { return id == offerId; }))
    _player.MarkChanged();
}
