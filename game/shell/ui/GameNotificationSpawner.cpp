#include "game/shell/ui/GameNotificationSpawner.hpp"

#include "framework/locale/LocalizedTextBase.hpp"
#include "game/shell/ui/AutoDestroy.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

void GameNotificationSpawner::ShowNotification(const std::string& localizeTextKey) {
  if (!_notificationTemplate) return;
  if (auto current = _current.Lock()) Engyn::Destroy(current.Get());
  Engyn::Transform& parent = _container ? *_container : GetTransform();
  Engyn::Ref<Engyn::SceneObject> toast = Engyn::Instantiate(_notificationTemplate, &parent, false);
  if (!toast) return;
  toast->SetActive(true);
  if (auto text = toast->GetComponentInChildren<Lanternfold::Locale::LocalizedTextBase>(true))
    text->SetTextKey(localizeTextKey);
  toast->AddComponent<AutoDestroy>()->StartCountdown(kDisplayDuration);
  _current = Engyn::WeakRef<Engyn::SceneObject>(toast);
  ++_shownCount;
}
