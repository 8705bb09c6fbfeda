/*
 * Carries out what an offer does to other offers when its time runs out. OfferManager::StopOffer
 * calls Offer::Finished, which triggers the list holding these actions. Two of them edit the
 * player's unlocked offers, which LockedRule reads; the third writes to the store history. Each
 * marks the player changed after its edit, and does nothing to the data once the player is gone.
 */
#include "game/store/OfferActions.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/StoreHistory.hpp"

void UnlockOfferAction::LaunchAction() const {
  if (auto player = _playerModel.lock()) {
    player->Store.AddLocallyUnlockedOffer(_offerId);
    player->MarkChanged();
  }
}

void RemoveUnlockOfferAction::LaunchAction() const {
  if (auto player = _playerModel.lock()) {
    player->Store.RemoveLocallyUnlockedOffer(_offerId);
    player->MarkChanged();
  }
}

void StartOfferCooldownAction::LaunchAction() const {
  auto player = _playerModel.lock();
  // Parsed from the configuration, which the container does not build, and run by the manager.
  auto manager = Lanternfold::Dependency::Services::Find<OfferManager>();
  // DoWithOffer calls back before it returns, so the lambda may capture locals by reference. The
  // flag also stays false when the manager, player or history is missing, and the same message is
  // then logged.
  bool found = false;
  if (manager && player && player->GetStoreHistory())
    manager->DoWithOffer(_offerId,
                         [&](const Offer& offer) {
                           found = true;
                           player->GetStoreHistory()->StartCooldown(offer);
                           player->MarkChanged();
                         },
                         {});
  if (!found)
    Lanternfold::Base::Log::e("trying to start offer cooldown : " + _offerId +
                              ", but the offer doesn't exists");
}

template <class A>
std::shared_ptr<OfferAction> OfferTargetActionParser<A>::Parse(
    const Lanternfold::Attributes::AttrDic& valueAsDic) const {
  return std::make_shared<A>(valueAsDic.GetValue("offer")->ToString(), _playerModel);
}

// Parse is defined in this source file, so each action type needs its instantiation here; a new
// one without it fails to link.
template class OfferTargetActionParser<UnlockOfferAction>;
template class OfferTargetActionParser<RemoveUnlockOfferAction>;
template class OfferTargetActionParser<StartOfferCooldownAction>;
