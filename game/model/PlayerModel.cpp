#include "game/model/PlayerModel.hpp"

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferItemDisplayData.hpp"

PlayerModel::PlayerModel() : _rewardStackStates(std::make_shared<PlayerModelRewardStackStates>()) {}

PlayerModel::~PlayerModel() = default;

void PlayerModel::SetRewardStackStates(std::shared_ptr<PlayerModelRewardStackStates> states) {
  _rewardStackStates = states ? std::move(states) : std::make_shared<PlayerModelRewardStackStates>();
}

void PlayerModel::InitServiceDependencies() {
  _productDataProvider = RootServices::TryResolve<IGameProductProvider>();
}

void PlayerModel::OnPurchaseComplete(const ResourcePool& reward, const std::string& packId) {
  if (_productDataProvider) {
    for (const auto& product : _productDataProvider->ProductData()) {
      if (product.Product.Id != packId) continue;
      auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(product.DisplayData);
      if (offer && offer->OneTime) _oneTimeOffersBought.push_back(offer->OfferId);
      break;
    }
  }
  QPResourcesUtils::GiveRewardOrPayCost(*this, reward, true, nullptr, "store", packId, "", false);
}
