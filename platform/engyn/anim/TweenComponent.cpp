/*
 * Turns the component's fields into one tween and keeps it in `_tween`. Awake builds it paused
 * through Make, Start plays it when asked to, and Play and Restart go through Ensure, which builds
 * another when the held one is no longer active. The fields are read only while a tween is being
 * built, so a later change to them shows up in the next tween and not in the current one. Pause,
 * Rewind and Complete act on a tween already held and never build one.
 */
#include "platform/engyn/anim/TweenComponent.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

namespace {
constexpr EnumName kEaseNames[] = {
    {"Linear", 0},        {"InSine", 1},     {"OutSine", 2},      {"InOutSine", 3},
    {"InQuad", 4},        {"OutQuad", 5},    {"InOutQuad", 6},    {"InCubic", 7},
    {"OutCubic", 8},      {"InOutCubic", 9}, {"InQuart", 10},     {"OutQuart", 11},
    {"InOutQuart", 12},   {"InQuint", 13},   {"OutQuint", 14},    {"InOutQuint", 15},
    {"InExpo", 16},       {"OutExpo", 17},   {"InOutExpo", 18},   {"InCirc", 19},
    {"OutCirc", 20},      {"InOutCirc", 21}, {"InElastic", 22},   {"OutElastic", 23},
    {"InOutElastic", 24}, {"InBack", 25},    {"OutBack", 26},     {"InOutBack", 27},
    {"InBounce", 28},     {"OutBounce", 29}, {"InOutBounce", 30}, {"OutQuellanBounce", 31},
    {"Flash", 32}};
constexpr EnumName kLoopNames[] = {{"Restart", 0}, {"Yoyo", 1}};
// Make indexes this table with the numeric value of `kind` for its error text, so the rows must
// stay in the order of the TweenKind enumerators.
constexpr EnumName kKindNames[] = {{"Move", 0},          {"LocalMove", 1},      {"AnchorPos", 2},
                                   {"Scale", 3},         {"Rotate", 4},         {"Fade", 5},
                                   {"Color", 6},         {"PunchPosition", 7},  {"PunchScale", 8},
                                   {"PunchRotation", 9}, {"ShakePosition", 10}, {"ShakeRotation", 11}};

// Lets `to` be shorter than the kind needs: with {3, 4} the third component reads as the fallback
// instead of running past the end.
float At(const std::vector<float>& v, size_t i, float fallback = 0.f) {
  return i < v.size() ? v[i] : fallback;
}
Vector3 Vec(const std::vector<float>& v) {
  return {At(v, 0), At(v, 1), At(v, 2)};
}
}  // namespace

std::span<const EnumName> EngynEnumNames(Ease*) {
  return kEaseNames;
}
std::span<const EnumName> tween::EngynEnumNames(tween::LoopType*) {
  return kLoopNames;
}
std::span<const EnumName> EngynEnumNames(TweenKind*) {
  return kKindNames;
}

tween::TweenPtr TweenComponent::Make() {
  Component* c = target ? target.Get() : nullptr;
  SceneObject& self = GetSceneObject();
  // A target that is itself a Transform is used directly, any other component lends the transform
  // of its object, and without a target this object's own is used.
  auto transform = [&]() -> Transform* {
    if (auto* t = dynamic_cast<Transform*>(c)) return t;
    return c ? &c->GetTransform() : &self.GetTransform();
  };
  const Vector3 v = Vec(to);
  tween::TweenPtr t;
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::LocalMove: {
      Transform* x = transform();
      const bool local = kind == TweenKind::LocalMove;
      // A relative end is fixed here, when the tween is built, and not when it starts: at x = 2
      // with `to` x = 3 the end is 5, even if the object moves before Play.
      Vector3 end = relative ? (local ? x->LocalPosition() : x->Position()) + v : v;
      t = local ? tween::LocalPosition(*x, end, duration) : tween::Position(*x, end, duration);
      break;
    }
    case TweenKind::AnchorPos: {
      auto* rt = dynamic_cast<RectTransform*>(transform());
      if (!rt) break;
      Vector2 end{v.x, v.y};
      if (relative) end = rt->AnchoredPosition() + end;
      t = tween::AnchorPos(*rt, end, duration);
      break;
    }
    case TweenKind::Scale: {
      Transform* x = transform();
      // A single number scales all axes alike: {2} becomes (2, 2, 2), where Vec alone gives (2, 0,
      // 0) and would flatten the object.
      Vector3 end = to.size() == 1 ? Vector3{v.x, v.x, v.x} : v;
      if (relative) end = x->LocalScale() + end;
      t = tween::LocalScale(*x, end, duration);
      break;
    }
    case TweenKind::Rotate: {
      Transform* x = transform();
      t = tween::LocalRotation(*x, relative ? x->LocalEulerAngles() + v : v, duration);
      break;
    }
    case TweenKind::Fade: {
      auto* group = dynamic_cast<CanvasGroup*>(c);
      auto* graphic = dynamic_cast<Graphic*>(c);
      // This object is searched only when no target is set, the canvas group before the graphic. A
      // target of another type matches neither and ends in the error below.
      if (!c) {
        group = self.GetComponent<CanvasGroup>().Get();
        if (!group) graphic = self.GetComponent<Graphic>().Get();
      }
      if (group)
        t = tween::Fade(*group, relative ? group->Alpha() + v.x : v.x, duration);
      else if (graphic)
        t = tween::Fade(*graphic, relative ? graphic->GetColor().a + v.x : v.x, duration);
      break;
    }
    case TweenKind::Color: {
      auto* graphic = c ? dynamic_cast<Graphic*>(c) : self.GetComponent<Graphic>().Get();
      if (!graphic) break;
      Engyn::Color end{At(to, 0), At(to, 1), At(to, 2), At(to, 3, 1.f)};
      if (relative) {
        const Engyn::Color& s = graphic->GetColor();
        // Alpha is read again with a fallback of 0. `end.a` defaults to 1 so that an absolute {r,
        // g, b} ends opaque, but adding that 1 would change the alpha of a relative colour that
        // names none.
        end = {s.r + end.r, s.g + end.g, s.b + end.b, s.a + At(to, 3)};
      }
      t = tween::Color(*graphic, end, duration);
      break;
    }
    case TweenKind::PunchPosition:
      t = tween::PunchPosition(*transform(), v, duration);
      break;
    case TweenKind::PunchScale:
      t = tween::PunchScale(*transform(), v, duration);
      break;
    case TweenKind::PunchRotation:
      t = tween::PunchRotation(*transform(), v, duration);
      break;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation: {
      const Vector3 strength = to.size() == 1 ? Vector3{v.x, v.x, v.x} : v;
      t = tween::Shake(*transform(),
                       kind == TweenKind::ShakeRotation ? tween::ShakeOf::Rotation : tween::ShakeOf::Position,
                       tween::ShakeSettings(duration, strength));
      break;
    }
  }
  if (!t) {
    Debug::LogError(std::string("TweenComponent: no target for a ") +
                        std::string(kKindNames[static_cast<int>(kind)].name) + " tween",
                    this);
    return nullptr;
  }
  t->SetDelay(delay);
  if (!curve.empty())
    t->SetEase(AnimationCurve(curve));
  else
    t->SetEase(ease);
  t->SetLoops(loops, loopMode);
  if (!id.empty()) t->SetId(id);
  t->SetAutoKill(killOnComplete);
  t->Pause();
  // The tween held in `_tween` owns these callbacks, so a strong reference in them would form a
  // cycle and keep the component alive.
  WeakRef<TweenComponent> weak(Ref<TweenComponent>{this});
  t->OnStart([weak] {
    if (Ref<TweenComponent> s = weak.Lock()) s->_started.Raise();
  });
  t->OnComplete([weak] {
    if (Ref<TweenComponent> s = weak.Lock()) s->_completed.Raise();
  });
  return t;
}

bool TweenComponent::Ensure() {
  // A finished tween may still be held here though it is inactive, so the pointer alone is not
  // enough. A rebuilt relative tween counts from the current value: a move of +3 from 0, played
  // again after it was killed, ends at 6.
  if (!_tween || !_tween->IsActive()) _tween = Make();
  return _tween != nullptr;
}

void TweenComponent::Awake() {
  _tween = Make();
}

void TweenComponent::Start() {
  if (playOnStart) Play();
}

void TweenComponent::OnDestroy() {
  // Other code can share the tween through GetTween, so dropping this pointer alone would not stop
  // it.
  if (_tween) _tween->Kill();
  _tween.reset();
}

// When no tween can be built, each call tries again and logs the error again.
void TweenComponent::Play() {
  if (Ensure()) _tween->Play();
}

void TweenComponent::Pause() {
  if (_tween) _tween->Pause();
}

void TweenComponent::Restart() {
  if (Ensure()) _tween->Restart();
}

void TweenComponent::Rewind() {
  if (_tween && _tween->IsActive()) _tween->Rewind();
}

void TweenComponent::Complete() {
  if (_tween && _tween->IsActive()) _tween->Complete();
}

bool TweenComponent::IsPlaying() const {
  return _tween && _tween->IsPlaying();
}

}  // namespace Engyn
