#include "game/store/ui/OfferPopupUIHandler.hpp"

#include "framework/network/ISessionWatcher.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void OfferPopupUIHandler::Initialize() {
  if (_initialized) return;
  _initialized = true;
  _offerManager = RootServices::TryResolve<OfferManager>();
  _sessionWatcher = RootServices::TryResolve<Lanternfold::Connectivity::ISessionWatcher>();
}

bool OfferPopupUIHandler::CanDisplayPopup() {
  Initialize();
  if (!_sessionWatcher || _sessionWatcher->Session() != Lanternfold::Connectivity::SessionMode::Online)
    return false;
  const std::string id = PresentedOfferId();
  if (!_offerManager || id.empty() || !_offerManager->HasRunningOffer(id)) return false;
  return id == _offerToShow && id != _lastOfferShown;
}

Engyn::Ref<StorePopupController> OfferPopupUIHandler::DisplayPopup(ShopOpeningSource openingSource) {
  Initialize();
  if (!CanDisplayPopup()) return {};
  _lastOfferShown = PresentedOfferId();
  _offerToShow.clear();
  SoundPlayer::Play("btn_shop");
  auto stack = UIStackControllerExtension::MainScreenStack();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, StorePopupController::LoadOfferPrefab(),
      [openingSource](StorePopupController& popup) { popup.Init(openingSource); });
}
