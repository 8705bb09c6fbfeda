#pragma once
#include <functional>
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "platform/engyn/core/Object.hpp"

class IGameProductProvider;
class PlayerModel;
class PlayerAdsReminderModel;

// Offers the removal of ads after an interstitial: never to a player without ads, at most once per
// configured period and only after the configured number of further ads, and only while the store
// sells the remove-ads offer.
class AdsReminderManager : public Engyn::Object, public IAdsReminderManager {
 public:
  static constexpr const char* _kEventPopupOpen = "adsreminderpopup.open";

  AdsReminderManager(std::shared_ptr<PlayerModel> playerModel,
                     std::shared_ptr<Lanternfold::GUIControl::UIStackController> stackController,
                     std::shared_ptr<IAdsReminderConfigProvider> configProvider,
                     std::shared_ptr<Lanternfold::ServerSync::IEventTracker> eventTracker,
                     std::shared_ptr<IGameProductProvider> productProvider);

  // The popup pushed, or none (ads removed, not due, no offer on sale, no template).
  Engyn::Ref<Engyn::SceneObject> TryShowAdsReminder(std::function<void()> onCloseAction) override;

 private:
  PlayerAdsReminderModel* ReminderModel() const;
  Engyn::Ref<Engyn::SceneObject> ShowPopup(std::function<void()> onCloseAction, bool updateReminder);

  std::shared_ptr<IAdsReminderConfigProvider> _configProvider;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _eventTracker;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<IGameProductProvider> _productProvider;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
};
