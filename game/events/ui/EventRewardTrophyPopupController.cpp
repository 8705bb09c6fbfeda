/*
 * Gives the player the trophy of a finished level event and then shows it. Setup stores the trophy
 * and marks the record before it touches the picture, so the reward does not depend on loading or
 * animation. Once the picture has loaded, it grows and fades in, and the effect is switched on
 * when the fade ends. Closing works once and tells the listeners of PopupClosed.
 */
#include "game/events/ui/EventRewardTrophyPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"

void EventRewardTrophyPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventRewardTrophyPopupController>& d) {
  d.Field(&EventRewardTrophyPopupController::_playerEvents, Lanternfold::Dependency::OptionalDependency());
}

Engyn::Ref<EventRewardTrophyPopupController> EventRewardTrophyPopupController::LoadPrefab() {
  return Engyn::Resources::Load<EventRewardTrophyPopupController>(TemplateName);
}

// Called from both OnLoad and Setup, so the order in which they run does not matter.
void EventRewardTrophyPopupController::InjectOnce() {
  if (_injected) return;
  _injected = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void EventRewardTrophyPopupController::OnLoad() {
  UIViewController::OnLoad();
  InjectOnce();
  if (!_closeButton) return;
  Engyn::WeakRef<EventRewardTrophyPopupController> self(Engyn::Ref<EventRewardTrophyPopupController>(this));
  // Cleared first, so loading again does not leave two listeners on the button.
  _closeButton->OnClick().RemoveAllListeners();
  _closeButton->OnClick().AddListener([self] {
    if (auto popup = self.Lock()) popup->Close();
  });
}

void EventRewardTrophyPopupController::Setup(const std::shared_ptr<LevelEventModel>& levelEvent,
                                             const std::shared_ptr<PlayerEventLevelsModel>& record) {
  InjectOnce();
  // Without an event or a record, nothing is awarded and the popup stays as it was loaded.
  if (!levelEvent || !record) return;
  // The trophy is won before it is seen: a popup left early, or a crash, never gives it twice.
  if (_playerEvents) _playerEvents->AddTrophy(levelEvent->EventTrophy);
  // The inserter that queued this popup reads the flag to know that it is done.
  record->Rewarded = true;

  if (_trophyEffect) _trophyEffect->SetActive(false);
  if (!_trophyImage) return;
  _trophyImage->GetSceneObject().SetActive(true);
  // The object is active but the image is off, so no blank picture shows before OnTrophyLoaded
  // turns it on.
  _trophyImage->SetEnabled(false);
  Engyn::WeakRef<EventRewardTrophyPopupController> self(Engyn::Ref<EventRewardTrophyPopupController>(this));
  LoadEventPicture(levelEvent->EventTrophy, _trophyImage, [self] {
    if (auto popup = self.Lock()) popup->OnTrophyLoaded();
  });
}

void EventRewardTrophyPopupController::OnTrophyLoaded() {
  if (!_trophyImage) return;
  _trophyImage->SetEnabled(true);
  auto& transform = _trophyImage->GetSceneObject().GetTransform();
  // With the default of 0.3, the trophy grows from 0.3 to full size in half a second, in step with
  // the fade.
  transform.SetLocalScale({_startingScale, _startingScale, _startingScale});
  Engyn::tween::LocalScale(transform, 1.f, kAppearSeconds);
  Engyn::Color color = _trophyImage->GetColor();
  color.a = 0.f;
  _trophyImage->SetColor(color);
  Engyn::WeakRef<Engyn::SceneObject> effect(_trophyEffect);
  Engyn::tween::Fade(*_trophyImage, 1.f, kAppearSeconds)->OnComplete([effect] {
    if (auto shown = effect.Lock()) shown->SetActive(true);
  });
}

void EventRewardTrophyPopupController::Close() {
  if (_closed) return;
  _closed = true;
  SoundPlayer::Play("btn_close");
  // Raised before the base closes the view, so listeners run while the popup is still open.
  PopupClosed.Raise();
  UIViewController::Close();
}
