/*
 * Keeps the id of the latest offer started as the one due, and pushes the store popup for it when
 * asked. The offer events write and clear the due id; the display check compares it with the offer
 * the manager presents and with the last one shown; a display then moves it from due to shown.
 * Both public calls first make sure that the services are resolved and the events are heard, so
 * either may come before the first frame.
 */
#include "game/store/ui/OfferPopupUIHandler.hpp"

#include "framework/network/ISessionWatcher.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void OfferPopupUIHandler::Initialize() {
  if (_initialized) return;
  // Until the offers are installed (or the root has started) it asks again at the next use.
  _offerManager = RootServices::TryResolve<OfferManager>();
  if (!_offerManager) return;
  // Set only once the manager is found, so the events are subscribed to a single time. The stack
  // and the session watcher get no second lookup after this.
  _initialized = true;
  _stackController = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  _sessionWatcher = RootServices::TryResolve<Lanternfold::Connectivity::ISessionWatcher>();
  // The manager is a service of the whole run, as this handler is; both end with the app.
  _started =
      _offerManager->OnNewOfferStarted().Subscribe([this](const OfferManager::RunningOfferData& started) {
        // One id is kept, so a newer offer replaces one still waiting.
        _offerToShow = started.ProductData.Product.Id;
      });
  _stopped =
      _offerManager->OnRunningOfferStopped().Subscribe([this](const OfferManager::RunningOfferData& stopped) {
        // The end of some other offer leaves the due one waiting.
        if (stopped.ProductData.Product.Id == _offerToShow) _offerToShow.clear();
      });
}

std::string OfferPopupUIHandler::PresentedOfferId() const {
  if (!_offerManager) return {};
  const auto presented = _offerManager->GetLatestTriggeredOfferProductData();
  return presented ? presented->Product.Id : std::string();
}

bool OfferPopupUIHandler::CanDisplayPopup() {
  Initialize();
  // No session watcher counts as offline.
  if (!_sessionWatcher || _sessionWatcher->Session() != Lanternfold::Connectivity::SessionMode::Online)
    return false;
  if (!_offerManager || !_offerManager->HasRunningOffer()) return false;
  const std::string id = PresentedOfferId();
  // The empty check is needed: after a display the due id is empty, so an empty presented id would
  // match it and also differ from the last one shown.
  return !id.empty() && id == _offerToShow && id != _lastOfferShown;
}

Engyn::Ref<StorePopupController> OfferPopupUIHandler::DisplayPopup(ShopOpeningSource openingSource) {
  Initialize();
  if (!CanDisplayPopup()) return {};
  // Marked as shown before the push, so a check made while the popup is being set up already
  // answers no.
  _lastOfferShown = PresentedOfferId();
  _offerToShow.clear();
  SoundPlayer::Play("btn_shop");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack;
  if (_stackController)
    stack = Engyn::Ref<Lanternfold::GUIControl::UIStackController>(_stackController.get());
  if (!stack) stack = UIStackControllerExtension::MainScreenStack();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, StorePopupController::LoadOfferPrefab(),
      [openingSource](StorePopupController& popup) { popup.Init(openingSource); });
}
