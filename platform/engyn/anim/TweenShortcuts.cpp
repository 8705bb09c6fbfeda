/*
 * Builds tweens for properties of scene components by binding the generic tween factories to a
 * getter and a setter. Value tweens pass plain functions next to a weak pointer, while punches,
 * jumps, shakes and paths use closures that lock a weak pointer on each call and do nothing once
 * the component is gone. Each builder then hands its tween to Target, which records the component
 * on it.
 */
#include "platform/engyn/anim/TweenShortcuts.hpp"

#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn::tween {

// Setters hold the component weakly: a tween never keeps its target's memory alive, and its
// frame step kills it once the target is gone, before any setter runs.
namespace {
template <class C>
std::weak_ptr<EngineObject> Weak(C& c) {
  // The cast to a const reference picks the const shared_from_this, so const has to be taken off
  // again before a setter can use the object. The component must already be owned by a shared_ptr
  // when a shortcut is called.
  return std::const_pointer_cast<EngineObject>(static_cast<const EngineObject&>(c).shared_from_this());
}
// Gives null when the memory is gone, when the object is of another type, and also when it is
// marked destroyed while some other owner still holds it. The lock ends with this call, so use the
// returned pointer at once and do not store it.
template <class C>
C* Alive(const std::weak_ptr<EngineObject>& w) {
  auto p = w.lock();
  return p && !p->IsDestroyed() ? static_cast<C*>(dynamic_cast<C*>(p.get())) : nullptr;
}
// The object a shortcut's plain functions are given is the component it was made for.
template <class C>
C& As(EngineObject& o) {
  // The downcast is unchecked. It holds because each caller names the same type here as it passed
  // to Weak, so the two must be changed together.
  return static_cast<C&>(o);
}
// Keeps the concrete pointer type, so a shortcut can return a Tweener, PunchTweener or PathTweener
// without casting back.
template <class P>
P Target(P tween, const EngineObject& target) {
  tween->SetTarget(&target);
  return tween;
}

// Getter and setter pairs of a transform's vectors, holding it weakly.
using Get3 = std::function<Vector3()>;
using Set3 = std::function<void(const Vector3&)>;
// Both closures share one weak pointer. A dead transform reads as zero and ignores writes, so the
// tween code that calls them needs no check of its own.
template <class R, class W>
std::pair<Get3, Set3> Access(Transform& t, R read, W write) {
  auto w = Weak(t);
  return {[w, read] {
            auto* x = Alive<Transform>(w);
            return x ? Vector3(read(*x)) : Vector3{};
          },
          [w, write](const Vector3& v) {
            if (auto* x = Alive<Transform>(w)) write(*x, v);
          }};
}
std::pair<Get3, Set3> LocalPositionOf(Transform& t) {
  return Access(
      t, [](Transform& x) { return x.LocalPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}
std::pair<Get3, Set3> PositionOf(Transform& t) {
  return Access(
      t, [](Transform& x) { return x.Position(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}
std::pair<Get3, Set3> LocalEulerOf(Transform& t) {
  return Access(
      t, [](Transform& x) { return x.LocalEulerAngles(); },
      [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); });
}
}  // namespace

// The simple shortcuts read and write through plain functions on the component held weakly:
// taking one again from the pool allocates nothing (a button's tint starts on every hover).
std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform& rt, const Vector2& to, float d) {
  // The two lambdas must stay free of captures, since only then do they convert to plain function
  // pointers. The component reaches them as the argument instead.
  return Target(
      To(
          Weak(rt), [](EngineObject& o) { return As<RectTransform>(o).AnchoredPosition(); },
          [](EngineObject& o, const Vector2& v) { As<RectTransform>(o).SetAnchoredPosition(v); }, to, d),
      rt);
}

std::shared_ptr<Tweener<Vector2>> SizeDelta(RectTransform& rt, const Vector2& to, float d) {
  return Target(To(
                    Weak(rt), [](EngineObject& o) { return As<RectTransform>(o).SizeDelta(); },
                    [](EngineObject& o, const Vector2& v) { As<RectTransform>(o).SetSizeDelta(v); }, to, d),
                rt);
}

std::shared_ptr<Tweener<Vector3>> LocalScale(Transform& t, const Vector3& to, float d) {
  return Target(To(
                    Weak(t), [](EngineObject& o) { return As<Transform>(o).LocalScale(); },
                    [](EngineObject& o, const Vector3& v) { As<Transform>(o).SetLocalScale(v); }, to, d),
                t);
}

std::shared_ptr<Tweener<Vector3>> LocalScale(Transform& t, float to, float d) {
  return LocalScale(t, Vector3{to, to, to}, d);
}

std::shared_ptr<Tweener<Vector3>> LocalPosition(Transform& t, const Vector3& to, float d) {
  return Target(To(
                    Weak(t), [](EngineObject& o) { return As<Transform>(o).LocalPosition(); },
                    [](EngineObject& o, const Vector3& v) { As<Transform>(o).SetLocalPosition(v); }, to, d),
                t);
}

std::shared_ptr<Tweener<Vector3>> Position(Transform& t, const Vector3& to, float d) {
  return Target(To(
                    Weak(t), [](EngineObject& o) { return As<Transform>(o).Position(); },
                    [](EngineObject& o, const Vector3& v) { As<Transform>(o).SetPosition(v); }, to, d),
                t);
}

// The tween runs on the three Euler angles as a vector and not on a quaternion, so each axis is
// blended on its own.
std::shared_ptr<Tweener<Vector3>> LocalRotation(Transform& t, const Vector3& to, float d) {
  return Target(
      To(
          Weak(t), [](EngineObject& o) { return As<Transform>(o).LocalEulerAngles(); },
          [](EngineObject& o, const Vector3& v) { As<Transform>(o).SetLocalEulerAngles(v); }, to, d),
      t);
}

std::shared_ptr<Tweener<float>> Fade(CanvasGroup& group, float to, float d) {
  return Target(To(
                    Weak(group), [](EngineObject& o) { return As<CanvasGroup>(o).Alpha(); },
                    [](EngineObject& o, const float& a) { As<CanvasGroup>(o).SetAlpha(a); }, to, d),
                group);
}

std::shared_ptr<Tweener<float>> Fade(Graphic& graphic, float to, float d) {
  return Target(To(
                    Weak(graphic), [](EngineObject& o) { return As<Graphic>(o).GetColor().a; },
                    [](EngineObject& o, const float& a) {
                      Graphic& g = As<Graphic>(o);
                      // The colour is read afresh on each write and only its alpha replaced, so
                      // changes other code makes to red, green and blue during the fade survive.
                      Engyn::Color c = g.GetColor();
                      c.a = a;
                      g.SetColor(c);
                    },
                    to, d),
                graphic);
}

// Writes all four channels, alpha included. If a Fade runs on the same graphic, whichever of the
// two is stepped later in the frame decides the alpha.
std::shared_ptr<Tweener<Engyn::Color>> Color(Graphic& graphic, const Engyn::Color& to, float d) {
  return Target(To(
                    Weak(graphic), [](EngineObject& o) { return As<Graphic>(o).GetColor(); },
                    [](EngineObject& o, const Engyn::Color& c) { As<Graphic>(o).SetColor(c); }, to, d),
                graphic);
}

std::shared_ptr<PunchTweener> PunchPosition(Transform& t, const Vector3& strength, float d, int vibrato,
                                            float elasticity) {
  // The closures copy this weak pointer. Capturing `t` by reference would leave them dangling if
  // the tween outlived the transform.
  auto w = Weak(t);
  return Target(Punch(
                    [w] {
                      auto* x = Alive<Transform>(w);
                      return x ? x->LocalPosition() : Vector3{};
                    },
                    [w](const Vector3& v) {
                      if (auto* x = Alive<Transform>(w)) x->SetLocalPosition(v);
                    },
                    strength, d, vibrato, elasticity),
                t);
}

std::shared_ptr<PunchTweener> PunchScale(Transform& t, const Vector3& strength, float d, int vibrato,
                                         float elasticity) {
  // For a dead transform the getter answers scale zero, but that value is not applied, because the
  // setter locks the same weak pointer and skips the write.
  auto w = Weak(t);
  return Target(Punch(
                    [w] {
                      auto* x = Alive<Transform>(w);
                      return x ? x->LocalScale() : Vector3{};
                    },
                    [w](const Vector3& v) {
                      if (auto* x = Alive<Transform>(w)) x->SetLocalScale(v);
                    },
                    strength, d, vibrato, elasticity),
                t);
}

std::shared_ptr<PunchTweener> PunchRotation(Transform& t, const Vector3& strength, float d, int vibrato,
                                            float elasticity) {
  auto w = Weak(t);
  return Target(Punch(
                    [w] {
                      auto* x = Alive<Transform>(w);
                      return x ? x->LocalEulerAngles() : Vector3{};
                    },
                    [w](const Vector3& v) {
                      if (auto* x = Alive<Transform>(w)) x->SetLocalEulerAngles(v);
                    },
                    strength, d, vibrato, elasticity),
                t);
}

std::shared_ptr<JumpTweener> Jump(Transform& t, const Vector3& to, float power, int bounces, float d) {
  // This choice of accessors is all that separates Jump from LocalJump, so `to` must be in the
  // matching space. Under an unrotated, unscaled parent at x = 10, world x = 12 is reached with 12
  // here and with 2 there.
  auto [get, set] = PositionOf(t);
  return Target(tween::Jump(std::move(get), std::move(set), to, power, bounces, d), t);
}

std::shared_ptr<JumpTweener> LocalJump(Transform& t, const Vector3& to, float power, int bounces, float d) {
  auto [get, set] = LocalPositionOf(t);
  return Target(tween::Jump(std::move(get), std::move(set), to, power, bounces, d), t);
}

std::shared_ptr<ShakeTweener> Shake(Transform& t, ShakeOf of, const ShakeSettings& settings) {
  // Any value other than Rotation falls to the local position. `of` is passed on as well, so the
  // accessors picked here must agree with the quantity the shake is told it moves.
  auto [get, set] = of == ShakeOf::Rotation ? LocalEulerOf(t) : LocalPositionOf(t);
  return Target(tween::Shake(std::move(get), std::move(set), of, settings), t);
}

// Path is given no getter, so the tween cannot read where the transform stands through these
// functions. The route comes from `points`, and each closure writes in world space.
std::shared_ptr<PathTweener> MovePath(Transform& t, std::vector<Vector3> points, float d, PathType type,
                                      int resolution, bool faceAlong) {
  auto w = Weak(t);
  // Stays empty without `faceAlong`, which leaves Path with no function for turning the mover.
  std::function<void(const Vector3&)> face;
  if (faceAlong)
    face = [w](const Vector3& dir) {
      if (auto* x = Alive<Transform>(w)) x->SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
    };
  auto path = Path(
      std::move(points), d, type,
      [w](const Vector3& p) {
        if (auto* x = Alive<Transform>(w)) x->SetPosition(p);
      },
      std::move(face), resolution);
  // Set in every case and not just with `faceAlong`, so that look-ahead asked for on the returned
  // tween has a way to write the rotation.
  path->SetRotationSetter([w](const Quaternion& q) {
    if (auto* x = Alive<Transform>(w)) x->SetRotation(q);
  });
  return Target(std::move(path), t);
}

}  // namespace Engyn::tween
