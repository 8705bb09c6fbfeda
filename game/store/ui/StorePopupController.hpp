#pragma once
#include <cstdint>

#include "framework/gui/UIViewController.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The store popup, a full-screen view: for now its close button and why it was opened. The
// catalogue, the purchases and the offer variant come with the store.
class StorePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(StorePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
#define MG_SHOP_OPENING_SOURCE_VALUES(X) \
  X(TOP_BAR, 0)                          \
  X(POWER_UP_BUTTON, 1)                  \
  X(LIVES_POPUP, 2)                      \
  X(TIMED_OFFER_BUTTON, 3)               \
  X(ON_LEVEL_START, 4)                   \
  X(TIMED_OFFER_POPUP, 5)                \
  X(VANITY_SCREEN, 6)                    \
  X(PAY_OR_VIDEO, 7)
  ORLATH_DESCRIBED_NESTED_ENUM(ShopOpeningSource, int32_t, MG_SHOP_OPENING_SOURCE_VALUES)
#undef MG_SHOP_OPENING_SOURCE_VALUES

  static constexpr const char* TemplateName = "StorePopup";
  static constexpr const char* OfferTemplateName = "OfferPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_closeButton", _closeButton);
  }

  // The controller of the "StorePopup" template; none when the template or its controller is
  // missing.
  static Engyn::Ref<StorePopupController> LoadPrefab();
  // The same for the offer variant, "OfferPopup" (it comes with the offers).
  static Engyn::Ref<StorePopupController> LoadOfferPrefab();
  // A copy pushed on the screen stack (the bound one, else the scene's screens) and set up with
  // the opening source; none without a stack or template.
  static Engyn::Ref<StorePopupController> Open(ShopOpeningSource openingSource);

  // Records why the store was opened (the opening's tracking comes with the store's events).
  void Init(ShopOpeningSource openingSource);
  // None until Init.
  const ShopOpeningSource* OpeningSource() const {
    return _hasSource ? &_openingSource : nullptr;
  }
  const Engyn::Ref<Engyn::Button>& CloseButton() const {
    return _closeButton;
  }

  // Hides the popup, then raises OnClose.
  void Close() override;

  Engyn::Event<> OnClose;

 protected:
  void OnAwake() override;

 private:
  Engyn::Ref<Engyn::Button> _closeButton;
  ShopOpeningSource _openingSource = ShopOpeningSource::TOP_BAR;
  bool _hasSource = false;
  bool _closing = false;
};
