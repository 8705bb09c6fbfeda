/*
 * At Start, instantiates the calendar button under the button area, resets its local scale and
 * position, and sizes it to the area; with no prefab or area, nothing is spawned.
 */
#include "game/map/ui/CalendarButtonSpawner.hpp"

#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void CalendarButtonSpawner::Start() {
  if (!_calendarButtonPrefab || !_buttonArea) return;
  _button = Engyn::Instantiate(_calendarButtonPrefab, &_buttonArea->GetTransform(), false);
  if (!_button) return;
  Engyn::Transform& t = _button->GetTransform();
  t.SetLocalScale({1.f, 1.f, 1.f});
  t.SetLocalPosition({0.f, 0.f, 0.f});
  if (auto rect = _button->GetSceneObject().GetComponent<Engyn::RectTransform>())
    rect->SetSizeDelta({_buttonArea->GetRect().width, _buttonArea->GetRect().height});
}
