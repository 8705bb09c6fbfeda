/*
 * Plays one toast at a time: the text floats up while its canvas group fades in and out.
 * ShowNotification sets a flag that makes it ignore further calls, and the end of the fade-out
 * clears it.
 */
#include "game/shell/ui/GameNotificationController.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace tween = Engyn::tween;

void GameNotificationController::Awake() {
  Super::Awake();
  if (!_notificationText)
    _notificationText = GetSceneObject().GetComponentInChildren<Lanternfold::Locale::LocalizedTextMesh>(true);
  if (!_textGroup) {
    _textGroup = GetSceneObject().GetComponent<Engyn::CanvasGroup>();
    if (!_textGroup) _textGroup = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  }
}

void GameNotificationController::ShowNotification(const std::string& localizeTextKey) {
  if (_notificationBeingSeen) return;
  if (_notificationText) _notificationText->SetTextKey(localizeTextKey);
  _notificationBeingSeen = true;
  Engyn::Transform& transform = GetTransform();
  // Stops leftover movement, so every toast rises from the same origin.
  tween::Kill(&transform);
  transform.SetLocalPosition({0.f, 0.f, 0.f});
  tween::LocalPosition(transform, {0.f, kRise, 0.f}, kRiseTime)->SetEase(Engyn::Ease::OutExpo);
  if (!_textGroup) return;
  tween::Kill(_textGroup.Get());
  _textGroup->SetAlpha(0.f);
  tween::Fade(*_textGroup, 1.f, kFadeTime);
  // Held weakly, as the toast may be gone when the tween ends.
  Engyn::WeakRef<GameNotificationController> self(Engyn::Ref<GameNotificationController>(this));
  // Starts at 1.2 s and lasts 0.3 s, ending with the 1.5 s rise.
  tween::Fade(*_textGroup, 0.f, kFadeTime)->SetDelay(kFadeOutDelay).OnComplete([self] {
    if (auto toast = self.Lock()) toast->_notificationBeingSeen = false;
  });
}
