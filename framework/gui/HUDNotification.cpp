/*
 * Runs one notice's life as a countdown. Show sets the text and restarts the clock, Update turns
 * the time left into an alpha, and Hide raises Finished when it runs out. The listener must then
 * deactivate the object, or the next Update would raise Finished again.
 */
#include "framework/gui/HUDNotification.hpp"

#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::GUIControl {

Engyn::Ref<Engyn::TextLabel> HUDNotification::Text() {
  // The flag is set even when a part is missing, so the search runs only once.
  if (!_partsFound) {
    _partsFound = true;
    _text = GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
    _canvasGroup = GetComponent<Engyn::CanvasGroup>();
  }
  return _text;
}

Engyn::Ref<Engyn::CanvasGroup> HUDNotification::Group() {
  Text();
  return _canvasGroup;
}

void HUDNotification::Show(const std::string& text, const Engyn::Color& color, float duration) {
  if (Engyn::Ref<Engyn::TextLabel> label = Text()) {
    label->SetText(text);
    label->SetColor(color);
  }
  _remainingTime = _totalTime = duration;
  SetAlpha(0.f);
}

void HUDNotification::Hide() {
  SetAlpha(0.f);
  Finished.Raise(*this);
}

void HUDNotification::Update() {
  _remainingTime -= Engyn::Time::deltaTime();
  if (_remainingTime <= 0.f) {
    Hide();
    return;
  }
  float alpha = 1.f;
  // With a duration of 2, fade-in covers 2 down to 1.7 seconds left: at 1.85 alpha is 1 - 0.15 /
  // 0.3 = 0.5. At 0.15 left, fade-out also gives 0.5.
  if (_remainingTime >= _totalTime - FadeInTime) {
    alpha = 1.f - (_remainingTime - (_totalTime - FadeInTime)) / FadeInTime;
  } else if (_remainingTime <= FadeOutTime) {
    alpha = _remainingTime / FadeOutTime;
  }
  SetAlpha(alpha);
}

void HUDNotification::SetAlpha(float alpha) {
  if (Engyn::Ref<Engyn::CanvasGroup> group = Group()) group->SetAlpha(alpha);
}

}  // namespace Lanternfold::GUIControl
