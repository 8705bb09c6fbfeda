#pragma once
#include <functional>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The suggested-upgrade popup: its shop button answers true, its close button and the back key
// false. Whatever is pressed, the caller hears at most one answer.
class SuggestedUpgradePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(SuggestedUpgradePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  using GoToShop = std::function<void(bool goToShop)>;

  Engyn::Ref<Engyn::Button> _shopButton;
  Engyn::Ref<Engyn::Button> _closeButton;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_shopButton", _shopButton);
    v("_closeButton", _closeButton);
  }

  void Init(GoToShop goToShop) { _goToShop = std::move(goToShop); }
  void OpenShop();
  void ClosePopup();
  // The back key.
  void Close() override;
  // Hides the popup; answers false when nothing has answered yet, so the loading sequence
  // behind it does not wait for ever.
  void DefaultButtonBehaviour();

  void OnAwake() override;

 private:
  void Answer(bool goToShop);

  GoToShop _goToShop;
};
