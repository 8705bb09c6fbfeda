/*
 * Keeps a fixed ring of notice objects and reuses them in turn. Setup makes them inactive;
 * ShowNotification starts the one at the ring index, advances the index and lays out the active
 * ones again. When a notice raises Finished, the controller lowers its count and deactivates the
 * object. Notification data must be set before Setup, and Setup must run before anything is shown.
 */
#include "framework/gui/HUDNotificationsController.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "framework/gui/HUDNotification.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::GUIControl {

namespace {
// C++ remainders keep the sign of the dividend, so -1 % 3 is -1; adding n gives 2, a valid slot.
int FloorMod(int a, int n) {
  int r = a % n;
  return r < 0 ? r + n : r;
}
}  // namespace

void HUDNotificationsController::Setup() {
  const HudNotificationsData& data = _notificationsData;
  // Both checks come before anything is torn down, so a failed second set-up leaves the earlier
  // notices working.
  if (!data.NotificationPrefab) throw Engyn::ArgumentNullError(NullPrefabText);
  // The slot ring divides by the count.
  if (data.MaxConcurrentNotifications < 1)
    throw Engyn::ArgumentError("MaxConcurrentNotifications must be at least 1.");

  // A second set-up replaces the notices of the first.
  StopListening();
  for (const auto& old : _notifications)
    if (old) Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&old->GetSceneObject()));
  _notifications.clear();
  _notificationIndex = 0;
  _activeNotifications = 0;

  _canvas = GetComponent<Engyn::Canvas>();
  SetCanvasEnabled(true);
  for (int i = 0; i < data.MaxConcurrentNotifications; ++i) {
    Engyn::Ref<HUDNotification> notice = Engyn::Instantiate(data.NotificationPrefab, &GetTransform(), false);
    if (Engyn::Ref<Engyn::RectTransform> rt = notice->GetComponent<Engyn::RectTransform>())
      Base::RectTransformExtensions::Stretch(*rt);
    // An inactive notice gets no Update, so its countdown does not run before it is shown.
    notice->GetSceneObject().SetActive(false);
    notice->Finished +=
        Engyn::Action<HUDNotification&>::Bind(this, &HUDNotificationsController::OnNotificationFinished);
    _notifications.push_back(notice);
  }
  if (!_notifications.empty()) {
    // Told once: such notices still show, without their text or without fading.
    if (!_notifications.front()->Text()) Base::Log::e("The HUD notification template has no TextLabel.");
    if (!_notifications.front()->Group()) Base::Log::e("The HUD notification template has no CanvasGroup.");
  }
  SetCanvasEnabled(false);
  _firstNotificationPosition = {0.f, data.FirstNotificationHeight, 0.f};
  _lastNotificationPosition = {0.f, data.LastNotificationHeight, 0.f};
}

void HUDNotificationsController::ShowNotification(const std::string& text) {
  ShowNotification(text, Engyn::Color::white());
}

void HUDNotificationsController::ShowNotification(const std::string& text, const Engyn::Color& color) {
  const int count = static_cast<int>(_notifications.size());
  if (count == 0) {
    Base::Log::e("HUDNotificationsController: ShowNotification before Setup; \"" + text + "\" is not shown.");
    return;
  }
  if (_activeNotifications == 0) SetCanvasEnabled(true);
  Engyn::Ref<HUDNotification> notice = _notifications[static_cast<size_t>(_notificationIndex)];
  if (notice) {
    notice->GetSceneObject().SetActive(true);
    notice->Show(text, color, _notificationsData.NotificationDuration);
  }
  _notificationIndex = (_notificationIndex + 1) % count;
  // When the ring is full, the new notice takes over a slot that was already counted, so the count
  // stays at the ring's size.
  _activeNotifications = std::min(count, _activeNotifications + 1);

  // Walks back from the newest notice, which is one behind the advanced index. With 3 slots, index
  // 1 and 2 active, it visits slots 0 and 2.
  for (int k = 0; k < _activeNotifications; ++k) {
    const Engyn::Ref<HUDNotification>& slot =
        _notifications[static_cast<size_t>(FloorMod(_notificationIndex - 1 - k, count))];
    if (!slot) continue;
    // Spreads the slots evenly: with 3 slots t is 0, 0.5 and 1, so heights of 100 and 300 give y
    // of -100, -200 and -300. A single slot sits midway, which also avoids dividing by zero.
    float t = count < 2 ? 0.5f : static_cast<float>(k) / static_cast<float>(count - 1);
    slot->GetTransform().SetLocalPosition(
        Engyn::Vector3::Lerp(-_firstNotificationPosition, -_lastNotificationPosition, t));
  }
}

void HUDNotificationsController::OnNotificationFinished(HUDNotification& notification) {
  _activeNotifications = std::max(0, _activeNotifications - 1);
  if (_activeNotifications == 0) SetCanvasEnabled(false);
  notification.GetSceneObject().SetActive(false);
}

void HUDNotificationsController::SetCanvasEnabled(bool enabled) {
  // Without a canvas on this object, only the notices' own active state controls what is seen.
  if (_canvas) _canvas->SetEnabled(enabled);
}

void HUDNotificationsController::StopListening() {
  // Removal works because an action bound to the same object and method equals the one added in
  // Setup.
  auto handler =
      Engyn::Action<HUDNotification&>::Bind(this, &HUDNotificationsController::OnNotificationFinished);
  for (const auto& notice : _notifications)
    if (notice) notice->Finished -= handler;
}

void HUDNotificationsController::OnDestroy() {
  // The notices hold a handler bound to this object, so it is taken off before the controller goes
  // away.
  StopListening();
}

}  // namespace Lanternfold::GUIControl
