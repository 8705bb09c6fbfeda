#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/progression/ui/VanityItemVisualState.hpp"
#include "game/progression/ui/VanityListCellData.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class SubscriptionsFeatureStatus;
class SubscriptionsManager;
class VanityConfirmationPopupController;
class VanityManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// A cosmetics cell's taps: the chosen item does nothing, an unlocked one is chosen, a locked one
// is bought after a confirmation (the store opens when the wallet does not cover it) or explained
// by the subscription offer. The purchase takes the item shown when the confirmation opened, and
// waits on the screen, never on this cell, which may be recycled meanwhile.
class VanityItemInputController : public Engyn::Behaviour,
                                  public IVanityCellVisualsModifier,
                                  public IVanityItemDataHandlerVisualState,
                                  public IVanityItemDataHandlerUnlockType {
  ENGYN_TYPE(VanityItemInputController, (Engyn::Behaviour))
 public:
  static constexpr const char* PurchaseSource = "purchase";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<VanityItemInputController>& d);

  void Init();
  void ModifyVisuals(const VanityListCellData& data) override;
  void HandleData(VanityItemVisualState state) override;
  void HandleData(VanityItem::UnlockTypes unlockType) override;
  virtual std::string GetPreviewImage() const = 0;

  void OnItemClick();
  void HandleUnlockAttempt();
  void ActivateItem();
  void DisplayPurchaseConfirmationPopup();
  void DisplaySubscriptionPopup();
  // Buys `item` once `popup` has left the stack.
  void OnPurchaseConfirm(const Engyn::Ref<VanityConfirmationPopupController>& popup,
                         std::shared_ptr<VanityItem> item);

  const std::shared_ptr<VanityItem>& Item() const { return _item; }
  VanityItemVisualState State() const { return _itemState; }
  // The confirmation this cell opened, while it is up.
  Engyn::Ref<VanityConfirmationPopupController> Confirmation() const;

 private:
  // What the purchase needs once the popup has gone: no part of the cell.
  struct Purchase {
    std::shared_ptr<VanityManager> Manager;
    std::shared_ptr<VanityItem> Item;
    Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> Stack;
    void TryPurchase() const;
    void DisplayShop() const;
  };
  Engyn::Ref<Engyn::Behaviour> WaitingHost();
  static void WaitThenPurchase(const Engyn::Ref<Engyn::Behaviour>& host,
                               const Engyn::Ref<VanityConfirmationPopupController>& popup,
                               const Purchase& purchase);

  Engyn::Ref<Engyn::Button> _button;
  bool _initialized = false;
  std::shared_ptr<VanityItem> _item;
  VanityItemVisualState _itemState = VanityItemVisualState::LOCKED;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  VanityItem::UnlockTypes _unlockType = VanityItem::UnlockTypes::UnlockByDefault;
  std::shared_ptr<VanityManager> _vanityManager;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  Engyn::WeakRef<VanityConfirmationPopupController> _confirmation;
};

// A tile cell's taps; the tile's filled picture is the confirmation's preview.
class CustomTileInputController : public VanityItemInputController,
                                  public IVanityItemDataHandlerDerivedType<CustomTile> {
  ENGYN_TYPE(CustomTileInputController, (VanityItemInputController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  void HandleData(const std::shared_ptr<CustomTile>& tile) override;
  using VanityItemInputController::HandleData;
  std::string GetPreviewImage() const override { return _previewImage; }

 private:
  std::string _previewImage;
};
