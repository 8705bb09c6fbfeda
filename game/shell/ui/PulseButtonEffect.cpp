#include "game/shell/ui/PulseButtonEffect.hpp"

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void PulseButtonEffect::Awake() {
  if (!_highlight) return;
  _defaultScale = _highlight->GetTransform().LocalScale();
  Engyn::Color c = _highlight->GetColor();
  c.a = 0.f;
  _highlight->SetColor(c);
}

void PulseButtonEffect::DoPulse() {
  if (!_highlight) return;
  if (_pulse) _pulse->Kill();
  Engyn::Transform& t = _highlight->GetTransform();
  t.SetLocalScale(_defaultScale);
  Engyn::Color c = _highlight->GetColor();
  c.a = 1.f;
  _highlight->SetColor(c);
  _pulse = Engyn::tween::MakeSequence();
  _pulse->Append(Engyn::tween::LocalScale(t, _defaultScale * _scale, _duration));
  _pulse->Join(Engyn::tween::Fade(*_highlight, 0.f, _duration));
  _pulse->SetTarget(this);
}

bool PulseButtonEffect::IsPulsing() const {
  return _pulse && _pulse->IsPlaying();
}

void PulseButtonEffect::OnDestroy() {
  if (_pulse) _pulse->Kill();
  _pulse.reset();
}
