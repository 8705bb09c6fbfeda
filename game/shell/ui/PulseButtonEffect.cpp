/*
 * Plays a short flash over a button by fading and enlarging an overlay graphic. SetUp runs once,
 * from Awake or from the first DoPulse, whichever comes first, and builds a paused sequence that
 * every pulse restarts. The overlay's object is active just for the length of a pulse, and its
 * completion hides it again. A button image that carries a Button also triggers the pulse when the
 * pointer enters it.
 */
#include "game/shell/ui/PulseButtonEffect.hpp"

#include <utility>

#include "game/shell/ui/ComponentExtensions.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void PulseButtonEffect::Awake() {
  if (!_isSetUp) SetUp();
}

void PulseButtonEffect::SetUp() {
  // Set before the early return, so a widget without any graphic does not repeat the search on
  // each pulse.
  _isSetUp = true;
  _myImage = _highlight ? _highlight : GetComponent<Engyn::Graphic>();
  if (!_myImage) return;
  Engyn::SceneObject& overlay = _myImage->GetSceneObject();
  _myRectTransform = overlay.GetComponent<Engyn::RectTransform>();
  overlay.SetActive(false);

  // The overlay takes the button's tint but its own alpha, so the flash starts at the same
  // strength whatever the button's transparency.
  Engyn::Color color = _buttonImage ? _buttonImage->GetColor() : _myImage->GetColor();
  color.a = _alphaValue;
  _myImage->SetColor(color);
  if (_buttonImage)
    if (auto* image = dynamic_cast<Engyn::Image*>(_myImage.Get()))
      image->SetSprite(_buttonImage->GetSprite());

  _pulseAnim = Engyn::tween::MakeSequence();
  _pulseAnim->Append(Engyn::tween::Fade(*_myImage, 0.f, _pulseDuration));
  // Joined, not appended, so scale and fade run together: by default alpha goes 0.5 to 0 while
  // scale goes to 1.5, both in 0.3 s.
  if (_myRectTransform)
    _pulseAnim->Join(Engyn::tween::LocalScale(*_myRectTransform, kPulseScale, _pulseDuration));
  _pulseAnim->SetId(kPulseId);
  // Keeps the finished sequence alive, since DoPulse restarts this same one.
  _pulseAnim->SetAutoKill(false);
  _pulseAnim->SetTarget(this);
  Engyn::Ref<Engyn::SceneObject> overlayRef(&overlay);
  _pulseAnim->OnComplete([overlayRef] {
    if (overlayRef) overlayRef->SetActive(false);
  });
  // Set-up must not flash the button, so the sequence waits for DoPulse.
  _pulseAnim->Pause();

  if (_buttonImage && _buttonImage->GetComponent<Engyn::Button>()) {
    Engyn::Ref<Engyn::EventTrigger> trigger =
        ComponentExtensions::GetOrAddComponent<Engyn::EventTrigger>(*_buttonImage);
    Engyn::Ref<PulseButtonEffect> self(this);
    if (trigger)
      AddEvent(*trigger, Engyn::EventTriggerType::PointerEnter,
               Engyn::Action<Engyn::BaseEventData&>::Keyed(this, "pulse", [self](Engyn::BaseEventData&) {
                 if (self) self->DoPulse();
               }));
  }
}

void PulseButtonEffect::AddEvent(Engyn::EventTrigger& eventTrigger, Engyn::EventTriggerType type,
                                 Engyn::Action<Engyn::BaseEventData&> action) {
  Engyn::EventTrigger::Entry entry;
  entry.type = type;
  entry.action.AddListener(std::move(action));
  eventTrigger.entries.push_back(std::move(entry));
}

void PulseButtonEffect::DoPulse() {
  if (!_isSetUp) SetUp();
  if (!_myImage || !_pulseAnim) return;
  // A pulse may interrupt another one halfway, so alpha and scale go back to their start and the
  // overlay is shown before the restart.
  Engyn::Color color = _myImage->GetColor();
  color.a = _alphaValue;
  _myImage->SetColor(color);
  if (_myRectTransform) _myRectTransform->SetLocalScale(Engyn::Vector3::one());
  _myImage->GetSceneObject().SetActive(true);
  _pulseAnim->Restart();
}

bool PulseButtonEffect::IsPulsing() const {
  return _pulseAnim && _pulseAnim->IsPlaying();
}

void PulseButtonEffect::OnDestroy() {
  // The sequence targets this component and does not kill itself, so it has to be ended here.
  if (_pulseAnim) _pulseAnim->Kill();
  _pulseAnim.reset();
}
