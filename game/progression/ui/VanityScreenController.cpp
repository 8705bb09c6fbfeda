/*
 * Drives the cosmetics screen from its opening to its closing. Init injects the services, reports
 * the opening, wires the info button, fills the grid and subscribes to subscription activation,
 * which runs DisplayTiles again so the badge and the tiles follow the new state. DisplayTiles
 * takes the tiles from the configuration, and Display sorts them and hands them to the list
 * controller. OnStart opens the tutorial popup if the player's history lacks it. The subscription
 * ends when the screen disappears or is destroyed.
 */
#include "game/progression/ui/VanityScreenController.hpp"

#include <algorithm>

#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/IVanityTrackingManager.hpp"
#include "game/progression/VanityConfig.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void VanityScreenController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<VanityScreenController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Every service is optional, so each use below tests for a missing one, and the screen still
  // opens with whatever is there.
  d.Field(&VanityScreenController::_breadcrumbManager, OptionalDependency());
  d.Field(&VanityScreenController::_vanityManager, OptionalDependency());
  d.Field(&VanityScreenController::_vanityTracking, OptionalDependency());
  d.Field(&VanityScreenController::_subscriptionsFeatureStatus, OptionalDependency());
  d.Field(&VanityScreenController::_subscriptionsManager, OptionalDependency());
  d.Field(&VanityScreenController::_playerModel, OptionalDependency());
  // Held weakly, so the screen does not keep the stack alive; DisplayTutorialPopup locks it for
  // the push.
  d.WeakField(&VanityScreenController::_stackController, OptionalDependency());
}

Engyn::Ref<VanityScreenController> VanityScreenController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(TemplateName);
  return prefab ? prefab->GetComponent<VanityScreenController>() : Engyn::Ref<VanityScreenController>();
}

void VanityScreenController::Inject() {
  // Both Init and OnStart come here, and whichever runs first fills the fields.
  if (_injected) return;
  _injected = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void VanityScreenController::Init(VanityTrackingScreenSource source) {
  Inject();
  if (_breadcrumbManager) _breadcrumbManager->Log("[VanityScreenController] Init");
  if (_vanityTracking) _vanityTracking->ScreenOpen(source);
  if (_infoButton) {
    // Cleared first so that a repeated Init leaves one listener, and one click opens one popup.
    // This also drops listeners added elsewhere.
    _infoButton->OnClick().RemoveAllListeners();
    _infoButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &VanityScreenController::DisplayTutorialPopup));
  }
  DisplayTiles();
  // Any earlier subscription ends here, even when there is no status service to subscribe to
  // again.
  _subscriptionActivation.Reset();
  if (_subscriptionsFeatureStatus)
    _subscriptionActivation = _subscriptionsFeatureStatus->OnSubscriptionActivation.Subscribe(
        Engyn::Action<>::Bind(this, &VanityScreenController::DisplayTiles));
}

void VanityScreenController::DisplayTiles() {
  // Without the status service the player counts as not subscribed, and the badge is hidden.
  const bool discounted = _subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsSubscriptionActive();
  if (_vanityDiscountBadge) _vanityDiscountBadge->SetActive(discounted);
  if (discounted && _vanityDiscountText) {
    auto key = _vanityDiscountText->GetLocalizedTextKey();
    if (key) {
      // DisplayTiles can run many times on the same text; without the clearing, each run would add
      // another value behind the old ones.
      key->ClearParams();
      key->AddParamValue(_subscriptionsManager ? _subscriptionsManager->Config().VanityDiscount : 0.0);
      _vanityDiscountText->SetLocalizedTextKey(key);
    }
  }
  Items tiles;
  // Without a manager or its configuration the list stays empty but is still displayed, which
  // clears the grid and sets the title.
  if (_vanityManager && _vanityManager->Config())
    tiles.assign(_vanityManager->Config()->Tiles.begin(), _vanityManager->Config()->Tiles.end());
  Display(tiles, TilesTitleTid);
}

void VanityScreenController::Display(const Items& items, const std::string& titleTid) {
  // The whole sorted list is passed on; the list controller uses the manager to leave out items
  // that are neither active nor unlocked.
  if (_vanityListController) _vanityListController->Init(GetOrderedDisplayList(items), _vanityManager);
  if (_scrollTitle) _scrollTitle->SetTextKey(titleTid);
}

VanityScreenController::Items VanityScreenController::GetOrderedDisplayList(const Items& items) {
  // Sorted as a copy, so the caller's list keeps its own order.
  Items ordered = items;
  // Stable, with the id last: equal orders keep one place from one opening to the next.
  VanityConfig::SortByDisplayOrder(ordered);
  return ordered;
}

void VanityScreenController::OnStart() {
  UIViewController::OnStart();
  Inject();
  CheckTutorialPopup();
}

void VanityScreenController::CheckTutorialPopup() {
  const auto& history = _playerModel ? _playerModel->TutorialPopupsHistory() : nullptr;
  // Without a player model or its history, nothing opens by itself; the info button still works.
  if (!history || history->HasAlreadyVisitedPopup(VanityTutorialPopupController::HistoryId)) return;
  // Marked first: the popup opens by itself once per player, even when it cannot open now.
  history->VisitPopup(VanityTutorialPopupController::HistoryId);
  DisplayTutorialPopup();
}

void VanityScreenController::DisplayTutorialPopup() {
  // Played for the info button and for the automatic opening alike, before it is known whether the
  // popup can be pushed.
  SoundPlayer::Play("btn_close");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  Engyn::Ref<VanityTutorialPopupController> prefab = VanityTutorialPopupController::LoadPrefab();
  if (stack && prefab) UIStackControllerExtension::InstantiateAndPushView(*stack, prefab, {}, true);
}

void VanityScreenController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}

void VanityScreenController::OnDisappeared() {
  // After this an activation no longer refills the grid; only another Init subscribes again.
  _subscriptionActivation.Reset();
  if (_breadcrumbManager) _breadcrumbManager->Log("[VanityScreenController] OnDisappeared");
  UIViewController::OnDisappeared();
}

void VanityScreenController::OnDestroyed() {
  // Covers a screen destroyed without having disappeared; after OnDisappeared there is nothing
  // left to drop.
  _subscriptionActivation.Reset();
  UIViewController::OnDestroyed();
}

Engyn::Ref<VanityTutorialPopupController> VanityTutorialPopupController::LoadPrefab() {
  return Engyn::Resources::Load<VanityTutorialPopupController>(TemplateName);
}

void VanityTutorialPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
