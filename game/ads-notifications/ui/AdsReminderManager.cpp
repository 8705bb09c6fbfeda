/*
 * Decides whether the popup offering the removal of ads is due, and pushes it onto the screen
 * stack. TryShowAdsReminder runs through its conditions and hands over to ShowPopup, which sets up
 * the view, reports the opening and schedules the next reminder. The schedule lives in the
 * player's reminder model, which is looked up at each use, while the stack controller may be found
 * late and is then kept.
 */
#include "game/ads-notifications/ui/AdsReminderManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/ads-notifications/ui/RemoveAdsReminderPopup.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Utils::TimeUtils;

// Null arguments are accepted and handled at use: without a player, configuration or product
// provider no reminder is shown, without a tracker no event is sent, and a missing stack is looked
// up in ShowPopup.
AdsReminderManager::AdsReminderManager(
    std::shared_ptr<PlayerModel> playerModel,
    std::shared_ptr<Lanternfold::GUIControl::UIStackController> stackController,
    std::shared_ptr<IAdsReminderConfigProvider> configProvider,
    std::shared_ptr<Lanternfold::ServerSync::IEventTracker> eventTracker,
    std::shared_ptr<IGameProductProvider> productProvider)
    : _configProvider(std::move(configProvider)),
      _eventTracker(std::move(eventTracker)),
      _playerModel(std::move(playerModel)),
      _productProvider(std::move(productProvider)),
      _stackController(std::move(stackController)) {}

// The player's section, else the registered one (a player model made before the installer ran).
PlayerAdsReminderModel* AdsReminderManager::ReminderModel() const {
  // The returned pointer doesn't own the model; the player or the service registry has to keep it
  // alive while it is used.
  if (_playerModel)
    if (auto* section = _playerModel->Section<PlayerAdsReminderModel>()) return section;
  return Lanternfold::Dependency::Services::Find<PlayerAdsReminderModel>().get();
}

Engyn::Ref<Engyn::SceneObject> AdsReminderManager::TryShowAdsReminder(std::function<void()> onCloseAction) {
  if (!_playerModel || !_configProvider) return {};
  if (QPResourcesUtils::GetResource(_playerModel.get(), QPResourcesUtils::ResourceType::NO_ADS) > 0)
    return {};
  PlayerAdsReminderModel* reminder = ReminderModel();
  // Only asks whether a reminder is due; the schedule is moved on later, in ShowPopup, so a
  // refusal further down leaves it due.
  if (!reminder || !reminder->CheckMustShowReminder(TimeUtils::Timestamp())) return {};
  const auto& products = _productProvider;
  const std::string offerId = _configProvider->ShopOfferId();
  if (!products || offerId.empty()) return {};
  ::Product product;
  // The product's contents aren't used: finding it is the proof that the offer is on sale.
  if (!products->TryGetProduct(offerId, product)) return {};
  return ShowPopup(std::move(onCloseAction), true);
}

// Reads the configuration unchecked, so the caller must have made sure there is one, as
// TryShowAdsReminder does.
Engyn::Ref<Engyn::SceneObject> AdsReminderManager::ShowPopup(std::function<void()> onCloseAction,
                                                             bool updateReminder) {
  Engyn::Ref<RemoveAdsReminderPopup> prefab = RemoveAdsReminderPopup::LoadPrefab();
  // Made before the screens when the configuration asked for it first.
  if (!_stackController)
    _stackController = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>();
  if (!prefab || !_stackController) return {};
  const std::string offerId = _configProvider->ShopOfferId();
  auto popup = UIStackControllerExtension::InstantiateAndPushView<RemoveAdsReminderPopup>(
      *_stackController, prefab,
      [&](RemoveAdsReminderPopup& view) {
        // The lambda captures by reference and moves onCloseAction out, so it must run during the
        // push and no more than once.
        view.Init(std::move(onCloseAction), offerId);
        if (_eventTracker)
          _eventTracker->TrackEvent(_kEventPopupOpen,
                                    Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(),
                                    nullptr);
        // The time is stored as an absolute moment: at timestamp 1000 with a period of 3600, the
        // next reminder is set for 4600. The number of ads is passed on as configured.
        if (updateReminder)
          if (PlayerAdsReminderModel* reminder = ReminderModel())
            reminder->SetReminder(TimeUtils::Timestamp() + _configProvider->TimeBetweenAdsReminder(),
                                  _configProvider->AmountAdsBetweenAdsReminder());
      },
      true);
  if (!popup) return {};
  return Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject());
}
