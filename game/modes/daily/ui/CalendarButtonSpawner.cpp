#include "game/modes/daily/ui/CalendarButtonSpawner.hpp"

#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

const Engyn::Ref<CalendarButtonController>& CalendarButtonSpawner::Spawn() {
  if (_button || !_calendarButtonPrefab || !_buttonArea) return _button;
  _button = Engyn::Instantiate(_calendarButtonPrefab, &_buttonArea->GetTransform(), false);
  if (!_button) return _button;
  Engyn::Transform& t = _button->GetTransform();
  t.SetLocalScale({1.f, 1.f, 1.f});
  t.SetLocalPosition({0.f, 0.f, 0.f});
  if (auto rect = _button->GetSceneObject().GetComponent<Engyn::RectTransform>())
    rect->SetSizeDelta({_buttonArea->GetRect().width, _buttonArea->GetRect().height});
  return _button;
}

void CalendarButtonSpawner::Start() {
  if (_button) return;
  // Nobody asked for it before its screen started: set up here, or it would answer no press and
  // show neither its lock nor its alert.
  if (Spawn()) _button->OnAppeared();
}
