/*
 * Connects the player's wallet, the model that composes wheels and the callers that show one. Each
 * game load leads to InitWheel, which checks the daily reward. GenerateNewRewards composes a
 * wheel, keeps it in _list and announces it; draws then take entries from that list, so they need
 * a composition first. Drawing pays nothing out: GiveReward is a separate step that grants the
 * entry and takes the ticket.
 */
#include "game/store/SpinningWheelManager.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/PlayerStoreSection.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"

using Lanternfold::AppEvents::AppEventsHook;
using Lanternfold::AppEvents::IAppEvents;

SpinningWheelManager::SpinningWheelManager(Services services)
    : _playerModel(std::move(services.Player)),
      _gameModel(std::move(services.Game)),
      _rewardedAdsManager(std::move(services.Ads)),
      _subscriptionsFeatureStatus(std::move(services.Status)) {
  _inUse.Subscriptions = std::move(services.Subscriptions);
  _inUse.Economy = std::move(services.Economy);
  _inUse.Saver = std::move(services.Saver);
  // Goes through the setter and not the initializer list, because the setter also hooks InitWheel
  // to the game load.
  SetAppEvents(std::move(services.AppEvents));
}

const SpinningWheelManager::InUse& SpinningWheelManager::Used() {
  // Repeated at each use, so a service that was not there at an earlier call can still be picked
  // up.
  Lanternfold::Dependency::Services::Inject(_inUse);
  return _inUse;
}

void SpinningWheelManager::SetAppEvents(std::shared_ptr<IAppEvents> appEvents) {
  _loadedHook.Reset();
  _appEvents = std::move(appEvents);
  // Null app events are accepted: the old hook is gone and no new one is made.
  if (_appEvents)
    _loadedHook = AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, kGameLoadedPriority, _life.Guard(),
                                [this] { InitWheel(); });
}

std::shared_ptr<SpinningWheelModel> SpinningWheelManager::Model() const {
  return _gameModel ? _gameModel->SpinningWheelModel() : nullptr;
}

void SpinningWheelManager::InitWheel() {
  if (!_playerModel || !Model()) return;
  const auto& data = _playerModel->Store.SpinningWheelData();
  if (!data) return;
  auto onNewDay = [this] {
    if (_subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsEnabled() && Used().Subscriptions)
      Used().Subscriptions->OnANewDay();
  };
  // Saved at once, so a restart on the same day cannot grant it again.
  if (data->CheckDailyRewardDate(*_playerModel, ActiveTicket(), Tracking(), onNewDay) && Used().Saver)
    Used().Saver->SaveGame();
}

ResourceType SpinningWheelManager::GetTicketType(const SpinningWheelTheme& theme) const {
  return QPResourcesUtils::ResourceNameToType(theme.Cost());
}

bool SpinningWheelManager::CanSpin(const SpinningWheelTheme& theme) {
  // One ticket is enough, as GiveReward takes one per spin: a player with 1 may spin and is left
  // with 0.
  return _playerModel && QPResourcesUtils::GetResource(_playerModel.get(), GetTicketType(theme)) > 0;
}

bool SpinningWheelManager::CanWatchAd() {
  // An active subscription rules ads out even when some remain for the day.
  if (_subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsSubscriptionActive()) return false;
  return _rewardedAdsManager && _rewardedAdsManager->GetRemainingAds(AdsSource::DailyReward) > 0;
}

SpinningWheelThemePtr SpinningWheelManager::ActiveTheme() {
  auto model = Model();
  // Without a model this is a default theme and not null, so ActiveTicket can dereference the
  // result.
  return model ? model->GetActiveTheme() : std::make_shared<const SpinningWheelTheme>();
}

ResourceType SpinningWheelManager::ActiveTicket() {
  return GetTicketType(*ActiveTheme());
}

void SpinningWheelManager::GenerateNewRewards(const SpinningWheelTheme& theme, int32_t rewardSlots) {
  auto model = Model();
  // Without a model an empty wheel is stored, so _list is set either way and the event below can
  // dereference it.
  _list = model ? model->GetWheelData(theme.RewardsId(), rewardSlots) : SpinningWheelList();
  _rewardsUpdated.Raise(*_list);
}

SpinningWheelEntryPtr SpinningWheelManager::NextReward() {
  if (!_list) {
    Lanternfold::Base::Log::e(NoWheelText);
    return nullptr;
  }
  return _list->Get();
}

void SpinningWheelManager::GetRandomRewardFromThePool() {
  SpinningWheelEntryPtr entry = NextReward();
  // Raised even when there was no wheel to draw from, so listeners must expect a null entry.
  _drawCompleted.Raise(entry);
}

void SpinningWheelManager::GiveReward(const SpinningWheelTheme& theme, const SpinningWheelEntryPtr& reward) {
  if (!reward || !_playerModel) return;
  // The choice between base and alternative is made now, not at the draw: if the player has
  // received the base reward in between, the alternative is paid.
  QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, reward->Reward(_playerModel.get()), true, Tracking(),
                                        SpinningWheelCategory, "", "", false);
  // The wallet refuses to go below 0: without a ticket nothing is taken or tracked.
  QPResourcesUtils::ModifyResourceTracked(*_playerModel, GetTicketType(theme), -1, Tracking(),
                                          SpinningWheelCategory, "", "");
}
