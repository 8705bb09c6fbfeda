#pragma once
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/store/ui/OfferCountdown.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

class OfferManager;

// The title's side button of the presented timed offer: its icon and countdown while it runs,
// hidden once the countdown ends or no timed offer is presented; a tap opens the offer popup.
class TimedOfferButtonWidget : public BaseMainButtonController {
  ENGYN_TYPE(TimedOfferButtonWidget, (BaseMainButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_fxContainer", _fxContainer);
    v("_fxTemplate", _fxTemplate);
    v("_offerIcon", _offerIcon);
    v("_timeLeftCounter", _timeLeftCounter);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClick", &TimedOfferButtonWidget::OnClick);
  }

  // Pushes the offer popup opened from the button, plays "btn_close" then "btn_shop" and tracks
  // the tap.
  void OnClick();
  bool HasNotification() override { return false; }
  // An offer runs and the presented one is a timed offer.
  bool IsDisplaying() override;
  void OnAppeared() override { Refresh(); }
  void OnButtonStateChange() override;

  const Engyn::Ref<CounterComponent>& TimeLeftCounter() const { return _timeLeftCounter; }
  const Engyn::Ref<Engyn::Image>& OfferIcon() const { return _offerIcon; }
  const Engyn::Ref<Engyn::RectTransform>& CurrentFx() const { return _currentFx; }

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override { _countdown.Stop(); }

 private:
  void ResolveServices();
  void Refresh();
  void Hide();

  Engyn::Ref<Engyn::RectTransform> _currentFx;
  Engyn::Ref<Engyn::Transform> _fxContainer;
  Engyn::Ref<Engyn::RectTransform> _fxTemplate;
  Engyn::Ref<Engyn::Image> _offerIcon;
  std::shared_ptr<OfferManager> _offerManager;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Ref<CounterComponent> _timeLeftCounter;
  OfferCountdown _countdown;
  Engyn::Subscription _offerStopped;
  bool _refreshing = false;
};
