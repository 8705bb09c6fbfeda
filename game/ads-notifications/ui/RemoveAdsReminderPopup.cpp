/*
 * Shows one store offer that removes ads and lets the player buy or dismiss it. Init has to come
 * before the popup appears: it injects the services and finds the product, and OnAppearing takes
 * the popup away again if there is no product or ads are already removed. OnStart then fills in
 * the price and the reward widgets. The two buttons end the popup in different ways: closing runs
 * the caller's close action, while buying hands the stack over to the purchase blocker. The flags
 * _closing and _purchasing keep repeated presses from doing either twice.
 */
#include "game/ads-notifications/ui/RemoveAdsReminderPopup.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/GameStoreTrackingSource.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
using ResourceType = QPResourcesUtils::ResourceType;

void RemoveAdsReminderPopup::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RemoveAdsReminderPopup>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Optional, so each of these may be null and is checked before use.
  d.Field(&RemoveAdsReminderPopup::_productProvider, OptionalDependency());
  d.Field(&RemoveAdsReminderPopup::_purchaseHandler, OptionalDependency());
  d.Field(&RemoveAdsReminderPopup::_playerModel, OptionalDependency());
  d.Field(&RemoveAdsReminderPopup::_boundStack, OptionalDependency());
}

Engyn::Ref<RemoveAdsReminderPopup> RemoveAdsReminderPopup::LoadPrefab() {
  return Engyn::Resources::Load<RemoveAdsReminderPopup>(TemplateName);
}

void RemoveAdsReminderPopup::Init(std::function<void()> onClose, const std::string& shopOfferId) {
  _onClose = std::move(onClose);
  Lanternfold::Dependency::Services::Inject(*this);
  // Cleared first, so a repeated Init with an unknown id doesn't go on offering the earlier
  // product.
  _hasProduct = false;
  if (!_productProvider || shopOfferId.empty()) return;
  for (const auto& data : _productProvider->ProductData())
    if (data.Product.Id == shopOfferId) {
      // A copy: the price shown and the id bought come from this one lookup, even if the
      // provider's list changes meanwhile.
      _productData = data;
      _hasProduct = true;
      return;
    }
}

// The stack that holds it, else the bound one.
Engyn::Ref<UIStackController> RemoveAdsReminderPopup::Stack() {
  if (auto holder = UIStackControllerExtension::StackOf(*this)) return holder;
  return _boundStack ? Engyn::Ref<UIStackController>(_boundStack.get()) : Engyn::Ref<UIStackController>();
}

void RemoveAdsReminderPopup::OnAwake() {
  UIViewController::OnAwake();
  if (_closeButton) {
    // Old listeners go first, so that one press means one call.
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &RemoveAdsReminderPopup::OnPressClose));
  }
  if (_buyButton) {
    _buyButton->OnClick().RemoveAllListeners();
    _buyButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &RemoveAdsReminderPopup::OnPressBuy));
  }
}

void RemoveAdsReminderPopup::OnAppearing() {
  UIViewController::OnAppearing();
  // The raw amount: a timed removal still running does not stop the offer of the real one.
  const bool adsRemoved = _playerModel && _playerModel->Resources().Get(ResourceType::NO_ADS) > 0;
  // Without a player model ads count as not removed, and the offer goes ahead if its product was
  // found.
  if (!adsRemoved && _hasProduct) return;
  Lanternfold::Base::Log::e(adsRemoved ? AdsDisabledError : MissingProductError);
  auto stack = Stack();
  // Off the stack (which destroys it), so the view under it shows again; a copy on no stack is
  // only hidden: its maker still holds it.
  if (!stack || !stack->RemoveScreen(Engyn::Ref<UIViewController>(this))) HideImmediate(false);
}

void RemoveAdsReminderPopup::OnStart() {
  UIViewController::OnStart();
  if (!_hasProduct) return;
  if (_priceText) _priceText->SetText(_productData.Product.FormattedPrice);
  FillRewards();
}

void RemoveAdsReminderPopup::FillRewards() {
  if (!_rewardsContainer) return;
  // Runs from the last child to the first, because detaching a child shifts those behind it: three
  // children go as 2, 1, 0. Detaching before the destroy also takes them out of ChildCount, which
  // the limit below relies on.
  for (int i = _rewardsContainer->ChildCount(); i-- > 0;) {
    Engyn::SceneObject& child = _rewardsContainer->GetChild(i).GetSceneObject();
    child.GetTransform().SetParent(nullptr, false);
    Engyn::Destroy(&child);
  }
  auto display = _productData.DisplayData;
  std::shared_ptr<IResourcesReward> reward = display ? display->Reward : nullptr;
  if (!reward || !_rewardWidgetPrefab) return;
  for (const auto& [name, amount] : reward->Resources()) {
    // Counts the widgets really in the container, so a failed instantiation uses up no place. With
    // five resources that all get a widget, the loop stops at the fifth.
    if (_rewardsContainer->ChildCount() >= kMaxRewards) break;
    Engyn::Ref<SimpleResourceWidget> widget =
        Engyn::Instantiate(_rewardWidgetPrefab, _rewardsContainer.Get(), false);
    if (!widget) continue;
    const ResourceType type = QPResourcesUtils::ResourceNameToType(name);
    widget->Setup(type, name, amount, SimpleResourceWidget::Format::None);
    // Moves it ahead of widgets already placed: gold followed by NO_ADS is shown as NO_ADS, gold.
    if (type == ResourceType::NO_ADS) widget->GetSceneObject().GetTransform().SetAsFirstSibling();
    widget->GetSceneObject().SetActive(true);
  }
}

void RemoveAdsReminderPopup::OnPressClose() {
  if (_closing) return;
  // Set before the close action runs, so a Close() made from inside that action returns at once
  // instead of starting over.
  _closing = true;
  if (auto onClose = std::move(_onClose)) onClose();
  // The base version by name: this class's own Close leads back to OnPressClose, where the flag
  // would stop it and the popup would stay.
  UIViewController::Close();
  SoundPlayer::Play("btn_close");
}

// Once: the blocker takes this popup's place.
void RemoveAdsReminderPopup::OnPressBuy() {
  if (_purchasing || _closing || !_hasProduct) return;
  auto stack = Stack();
  // Checked before _purchasing is set, so a press that finds no stack can be repeated.
  if (!stack) return;
  _purchasing = true;
  // Handler and id are held locally, so neither depends on this popup's life once the blocker has
  // replaced it.
  std::shared_ptr<IGameStorePurchaseHandler> handler = _purchaseHandler;
  const std::string productId = _productData.Product.Id;
  PurchaseBlockerController::SwitchTopAndBuy(stack, _purchaseBlockerPrefab, handler, productId,
                                             GameStoreTrackingSource::RemoveAdsReminderPopup, {});
}
