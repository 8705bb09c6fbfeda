#pragma once
#include <memory>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A live-ops feature's button, on the map's left column and among the title's side buttons: its
// pictures, ribbon and countdown follow the feature's icon state; a press opens its popup.
class FeatureMapButtonController : public BaseMainButtonController {
  ENGYN_TYPE(FeatureMapButtonController, (BaseMainButtonController))
 public:
  static constexpr const char* kTemplateName = "FeatureCommonMapButton";
  static constexpr float kTimerRefreshSeconds = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_background", _background);
    v("_ribbon", _ribbon);
    v("_ribbonText", _ribbonText);
    v("_timerTextField", _timerTextField);
    v("_timerContainer", _timerContainer);
    v("_iconCollect", _iconCollect);
    v("_iconTweenAnimation", _iconTweenAnimation);
    v("_buttonAnimation", _buttonAnimation);
    v("_positionText", _positionText);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClick", &FeatureMapButtonController::OnClick);
  }

  // The button template from the resources; none when it or its component is missing.
  static Engyn::Ref<FeatureMapButtonController> LoadPrefab();

  // Binds the button to its feature (hidden until it appears) and follows the feature's state.
  void Init(std::shared_ptr<IFeatureIconComponent> iconComponent);
  // Shown only for an active, unlocked feature; otherwise this component's object is hidden.
  void OnAppeared() override;
  bool HasNotification() override;
  bool IsDisplaying() override;

  void OnUpdateScheduleState(FeatureIconState state);
  // The countdown of the preview, else of the running period; left as it is otherwise.
  void UpdateTimer();
  void OnClick();

  // The feature's state as the button last followed it.
  FeatureIconState State() const { return _state; }
  const std::shared_ptr<IFeatureIconComponent>& IconComponent() const { return _featureIconComponent; }

 protected:
  void Update() override;
  void OnDestroy() override { _stateChanged = {}; }

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::Image> _ribbon;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _ribbonText;
  Engyn::Ref<Engyn::TextLabel> _timerTextField;
  Engyn::Ref<Engyn::SceneObject> _timerContainer;
  Engyn::Ref<Engyn::Image> _iconCollect;
  Engyn::Ref<Engyn::TweenComponent> _iconTweenAnimation;
  Engyn::Ref<Engyn::LegacyAnimation> _buttonAnimation;
  Engyn::Ref<Engyn::TextLabel> _positionText;

  std::shared_ptr<IFeatureIconComponent> _featureIconComponent;
  FeatureIconState _state = FeatureIconState::PREVIEW;
  float _lastUpdateTimeText = 0.f;
  Engyn::Subscription _stateChanged;
};
