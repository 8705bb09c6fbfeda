/*
 * Declares a popup whose widgets come from a template and whose data comes from Init. The expected
 * order is LoadPrefab, a copy of the template, Init on that copy, then the push on a stack.
 * HasProduct tells whether Init found the offer, and the popup shows no price and sells nothing
 * until it has.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/store/ProductData.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Declared only, since this header holds them just through shared pointers; the .cpp includes the
// full types.
class IGameProductProvider;
class IGameStorePurchaseHandler;
class PlayerModel;

// The reminder that ads can be removed for good: the no-ads offer's contents (at most four, the
// no-ads one first) and price, and its purchase through the blocker.
class RemoveAdsReminderPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RemoveAdsReminderPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "RemoveAdsReminderPopup";
  static constexpr int kMaxRewards = 4;
  static constexpr const char* AdsDisabledError =
      "Error when showing RemoveAdsReminderPopup: user already disabled ads";
  static constexpr const char* MissingProductError =
      "Error when showing RemoveAdsReminderPopup: Product doesnt exist";

  // Visits the base's fields first, then pairs each widget reference with the name it goes by. The
  // names are plain strings, so renaming a member doesn't rename its entry.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_priceText", _priceText);
    v("_purchaseBlockerPrefab", _purchaseBlockerPrefab);
    v("_rewardWidgetPrefab", _rewardWidgetPrefab);
    v("_rewardsContainer", _rewardsContainer);
    v("_buyButton", _buyButton);
    v("_closeButton", _closeButton);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RemoveAdsReminderPopup>& d);

  static Engyn::Ref<RemoveAdsReminderPopup> LoadPrefab();

  // Keeps the close action and looks the offer up among the store's products.
  void Init(std::function<void()> onClose, const std::string& shopOfferId);
  void OnPressClose();
  void OnPressBuy();
  // Sends a close from outside down the same path as the button, so the close action and the sound
  // aren't skipped.
  void Close() override { OnPressClose(); }

  bool HasProduct() const { return _hasProduct; }
  // Meaningful only while HasProduct() is true; after a failed lookup it is still empty or holds
  // the product of an earlier Init.
  const ::ProductData& Product() const { return _productData; }
  const Engyn::Ref<Engyn::TextLabel>& PriceText() const { return _priceText; }
  const Engyn::Ref<Engyn::Transform>& RewardsContainer() const { return _rewardsContainer; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnAppearing() override;

 private:
  void FillRewards();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> Stack();

  // Run by OnPressClose alone: neither a purchase nor the removal in OnAppearing calls it.
  std::function<void()> _onClose;
  Engyn::Ref<Engyn::TextLabel> _priceText;
  ::ProductData _productData;
  bool _hasProduct = false;
  Engyn::Ref<PurchaseBlockerController> _purchaseBlockerPrefab;
  Engyn::Ref<SimpleResourceWidget> _rewardWidgetPrefab;
  Engyn::Ref<Engyn::Transform> _rewardsContainer;
  Engyn::Ref<Engyn::Button> _buyButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  std::shared_ptr<IGameProductProvider> _productProvider;
  std::shared_ptr<IGameStorePurchaseHandler> _purchaseHandler;
  std::shared_ptr<PlayerModel> _playerModel;
  // Fallback for Stack(), used when no stack holds this popup.
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _boundStack;
  // Neither flag is ever set back, so a popup that has closed or started a purchase can't be used
  // for another round.
  bool _closing = false;
  bool _purchasing = false;
};
