/*
 * Keeps a map button in step with one live-ops feature. Init binds the feature's component, loads
 * its pictures and subscribes to its state; OnAppeared then decides whether the button shows at
 * all. State changes from the subscription and the state read in OnAppeared both pass through
 * OnUpdateScheduleState, which stores the value that HasNotification reads. The countdown runs
 * apart from this: Update polls the component about once a second. Init must come before
 * OnAppeared, which otherwise hides the object.
 */
#include "game/map/ui/FeatureMapButtonController.hpp"

#include "game/model/DateUtils.hpp"
#include "game/shell/ShowSpinner.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Scene objects take the plain overload above; components land here and switch the object they sit
// on. Both skip an unset reference.
template <class C>
void SetActive(const Engyn::Ref<C>& component, bool active) {
  if (component) component->GetSceneObject().SetActive(active);
}

}  // namespace

Engyn::Ref<FeatureMapButtonController> FeatureMapButtonController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<FeatureMapButtonController>()
                : Engyn::Ref<FeatureMapButtonController>();
}

void FeatureMapButtonController::Init(std::shared_ptr<IFeatureIconComponent> iconComponent) {
  _featureIconComponent = std::move(iconComponent);
  // The old subscription goes before the null check, so a button rebound to no component stops
  // following its former feature.
  _stateChanged = {};
  if (!_featureIconComponent) return;
  IFeatureIconComponent& icon = *_featureIconComponent;
  // A feature without a name of its own keeps the name its column gave the button.
  if (const std::string name = icon.IconGameObjectName(); !name.empty()) GetSceneObject().SetName(name);
  SetActive(_button, false);
  // A blank picture name keeps the template's picture.
  if (const std::string iconAsset = icon.IconAsset(); !IsBlank(iconAsset))
    TextureLoadManager::LoadTexture(iconAsset, _background, ShowSpinner::FALSE);
  if (const std::string ribbonAsset = icon.RibbonAsset(); !IsBlank(ribbonAsset))
    TextureLoadManager::LoadTexture(ribbonAsset, _ribbon, ShowSpinner::FALSE);
  if (_ribbonText) _ribbonText->SetTextKey(icon.RibbonTextTid().Value());
  UpdateTimer();
  // The handler holds the button weakly, so a state change that comes after the button is gone
  // does nothing.
  Engyn::WeakRef<FeatureMapButtonController> self(Engyn::Ref<FeatureMapButtonController>(this));
  _stateChanged = icon.UpdateState.Subscribe([self](FeatureIconState state) {
    if (auto button = self.Lock()) button->OnUpdateScheduleState(state);
  });
}

void FeatureMapButtonController::OnAppeared() {
  if (_button && _featureIconComponent && _featureIconComponent->IsActive() &&
      _featureIconComponent->IsUnlocked()) {
    SetActive(_button, false);
    SetActive(_positionText, false);
    GetSceneObject().SetActive(true);
    SetActive(_button, true);
    if (_buttonAnimation) _buttonAnimation->Play();
    _featureIconComponent->OnAppeared();
    // Comes after the button was switched on, because a finished feature has to switch it off
    // again.
    OnUpdateScheduleState(_featureIconComponent->State());
    return;
  }
  GetSceneObject().SetActive(false);
}

void FeatureMapButtonController::OnUpdateScheduleState(FeatureIconState state) {
  _state = state;
  // Each state starts from the same base, with the collect icon off, the timer on and the tween
  // rewound, so nothing lingers from a ready-to-collect state.
  SetActive(_iconCollect, false);
  SetActive(_timerContainer, true);
  if (_iconTweenAnimation) _iconTweenAnimation->Rewind();
  if (state == FeatureIconState::FEATURE_FINISHED) {
    // The ribbon keeps its last text. A later state change does not bring the button back;
    // OnAppeared does.
    SetActive(_button, false);
    return;
  }
  // FEATURE_INACTIVE_READY_TO_COLLECT, for example, plays the tween, shows the collect icon, hides
  // the timer and takes the collect text.
  const bool toCollect = state == FeatureIconState::FEATURE_ACTIVE_READY_TO_COLLECT ||
                         state == FeatureIconState::FEATURE_INACTIVE_READY_TO_COLLECT;
  if (toCollect) {
    if (_iconTweenAnimation) _iconTweenAnimation->Play();
    SetActive(_iconCollect, true);
  }
  if (state == FeatureIconState::FEATURE_INACTIVE_READY_TO_COLLECT) SetActive(_timerContainer, false);
  if (_ribbonText && _featureIconComponent) {
    const IFeatureIconComponent& icon = *_featureIconComponent;
    const Tid key = toCollect                            ? icon.RibbonTextCollectTid()
                    : state == FeatureIconState::PREVIEW ? icon.RibbonTextPreviewTid()
                                                         : icon.RibbonTextTid();
    _ribbonText->SetTextKey(key.Value());
  }
}

void FeatureMapButtonController::UpdateTimer() {
  if (!_featureIconComponent || !_featureIconComponent->IsActive() || !_timerTextField) return;
  const IFeatureIconComponent& icon = *_featureIconComponent;
  if (icon.IsScheduleInPreview())
    _timerTextField->SetText(DateUtils::GetLocalizedTimeWithTypes(icon.RemainingSchedulePreviewSeconds()));
  else if (icon.IsScheduleRunning())
    _timerTextField->SetText(DateUtils::GetLocalizedTimeWithTypes(icon.RemainingScheduleSeconds()));
}

// With frames of 0.4 s the sum goes 0.4, 0.8, 1.2: the third frame refreshes the text, and the sum
// restarts from 0, not from 0.2.
void FeatureMapButtonController::Update() {
  _lastUpdateTimeText += Engyn::Time::deltaTime();
  if (_lastUpdateTimeText >= kTimerRefreshSeconds && _featureIconComponent) {
    _lastUpdateTimeText = 0.f;
    UpdateTimer();
  }
}

void FeatureMapButtonController::OnClick() {
  if (_featureIconComponent) _featureIconComponent->OpenFeaturePopup();
}

// Reads the stored state, which is PREVIEW until the first update, so there is no notification
// before that.
bool FeatureMapButtonController::HasNotification() {
  return _state == FeatureIconState::FEATURE_ACTIVE_READY_TO_COLLECT ||
         _state == FeatureIconState::FEATURE_INACTIVE_READY_TO_COLLECT;
}

// A locked feature still counts when it has a reward to collect.
bool FeatureMapButtonController::IsDisplaying() {
  return _button && _featureIconComponent && _featureIconComponent->IsActive() &&
         (_featureIconComponent->IsUnlocked() || _featureIconComponent->IsRewardToCollect());
}
