/*
 * Applies a clip to an object tree and calls the clip's timed events. Sample evaluates each curve
 * at one time and hands the value to Apply, which writes it to the matching property. FireEvents
 * is separate and works on a span of time. The clip keeps no playback position, so the player must
 * track time, wrap or clamp it, and pass both calls the right values.
 */
#include "platform/engyn/anim/AnimationClip.hpp"

#include <cmath>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

namespace {
constexpr EnumName kWrapNames[] = {{"Once", 0}, {"Loop", 1}, {"ClampForever", 2}};
// The numbers must follow the order of ClipProperty. Apply also relies on that order, as it
// subtracts enumerators to find an axis or colour channel.
constexpr EnumName kPropertyNames[] = {
    {"LocalPositionX", 0},    {"LocalPositionY", 1}, {"LocalPositionZ", 2},  {"AnchoredPositionX", 3},
    {"AnchoredPositionY", 4}, {"SizeDeltaX", 5},     {"SizeDeltaY", 6},      {"LocalScaleX", 7},
    {"LocalScaleY", 8},       {"LocalScaleZ", 9},    {"LocalRotationZ", 10}, {"ColorR", 11},
    {"ColorG", 12},           {"ColorB", 13},        {"ColorA", 14},         {"CanvasGroupAlpha", 15},
    {"Active", 16},           {"Enabled", 17},
};

// Writes one value, leaving the property's other components as they are. A curve whose target
// lacks the needed part, such as a graphic or canvas group, does nothing.
void Apply(Transform& t, const ClipCurve& c, float v) {
  using P = ClipProperty;
  // Null for a plain Transform, which makes the anchored position and size curves no-ops there.
  auto* rt = dynamic_cast<RectTransform*>(&t);
  switch (c.property) {
    case P::LocalPositionX:
    case P::LocalPositionY:
    case P::LocalPositionZ: {
      Vector3 p = t.LocalPosition();
      // The offset from X is the axis index: LocalPositionY gives 1 - 0 = 1, which is y.
      p[static_cast<int>(c.property) - static_cast<int>(P::LocalPositionX)] = v;
      t.SetLocalPosition(p);
      break;
    }
    case P::AnchoredPositionX:
    case P::AnchoredPositionY:
      if (rt) {
        Vector2 p = rt->AnchoredPosition();
        (c.property == P::AnchoredPositionX ? p.x : p.y) = v;
        rt->SetAnchoredPosition(p);
      }
      break;
    case P::SizeDeltaX:
    case P::SizeDeltaY:
      if (rt) {
        Vector2 s = rt->SizeDelta();
        (c.property == P::SizeDeltaX ? s.x : s.y) = v;
        rt->SetSizeDelta(s);
      }
      break;
    case P::LocalScaleX:
    case P::LocalScaleY:
    case P::LocalScaleZ: {
      Vector3 s = t.LocalScale();
      s[static_cast<int>(c.property) - static_cast<int>(P::LocalScaleX)] = v;
      t.SetLocalScale(s);
      break;
    }
    case P::LocalRotationZ: {
      Vector3 e = t.LocalEulerAngles();
      e.z = v;
      t.SetLocalEulerAngles(e);
      break;
    }
    case P::ColorR:
    case P::ColorG:
    case P::ColorB:
    case P::ColorA:
      if (Ref<Graphic> g = t.GetSceneObject().GetComponent<Graphic>()) {
        Color col = g->GetColor();
        // Same order as the enumerators: ColorB gives 13 - 11 = 2, the blue channel.
        float* ch[] = {&col.r, &col.g, &col.b, &col.a};
        *ch[static_cast<int>(c.property) - static_cast<int>(P::ColorR)] = v;
        g->SetColor(col);
      }
      break;
    case P::CanvasGroupAlpha:
      if (Ref<CanvasGroup> g = t.GetSceneObject().GetComponent<CanvasGroup>()) g->SetAlpha(v);
      break;
    case P::Active: {
      bool on = v > 0.5f;
      // Set on a change only, as sampling repeats the same value over many frames.
      if (t.GetSceneObject().ActiveSelf() != on) t.GetSceneObject().SetActive(on);
      break;
    }
    case P::Enabled:
      if (const TypeInfo* type = TypeRegistry::Find(c.type)) {
        Ref<Component> comp = t.GetSceneObject().GetComponent(*type);
        if (auto* b = dynamic_cast<Behaviour*>(comp.Get()); b && comp) {
          bool on = v > 0.5f;
          if (b->Enabled() != on) b->SetEnabled(on);
        }
      }
      break;
  }
}
}  // namespace

std::span<const EnumName> EngynEnumNames(WrapMode*) {
  return kWrapNames;
}
std::span<const EnumName> EngynEnumNames(ClipProperty*) {
  return kPropertyNames;
}

float AnimationClip::Length() const {
  return length > 0.f && std::isfinite(length) ? length : 0.f;
}

// Curves run in list order, so of two that drive the same property the later one wins. The time
// goes to the curves as given, without clamping to the length.
void AnimationClip::Sample(Transform& root, float time) const {
  for (const ClipCurve& c : curves) {
    Transform* t = &root;
    Ref<Transform> found;
    if (!c.path.empty()) {
      found = root.Find(c.path);
      if (!found) continue;
      t = found.Get();
    }
    Apply(*t, c, c.curve.Evaluate(time));
  }
}

// Events are called in list order, not sorted by time. The open start lets consecutive spans meet
// without calling an event twice: with spans 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the
// first.
bool AnimationClip::FireEvents(Behaviour& player, float from, float to, bool includeFrom) const {
  if (events.empty()) return true;
  SceneObject& object = player.GetSceneObject();
  // Lets the loop notice that an event has destroyed the player before touching it again.
  Ref<Behaviour> self{&player};
  for (const ClipEvent& e : events) {
    if (!(includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to))) continue;
    // "Type.Method" goes to that component of the object, "Method" to the first that lists it.
    Object* target = nullptr;
    Ref<Component> holder;
    std::string_view method = e.method;
    // Splits at the last dot, so a type name may itself contain dots.
    size_t dot = method.rfind('.');
    for (const Ref<Component>& c : object.GetComponents<Component>()) {
      if (!c) continue;
      if (dot != std::string_view::npos) {
        const TypeInfo* t = TypeRegistry::Find(method.substr(0, dot));
        if (t && t->IsInstance(c.Get())) {
          holder = c;
          break;
        }
      } else if (FindMethod(c->GetType(), method)) {
        holder = c;
        break;
      }
    }
    target = holder ? static_cast<Object*>(holder.Get()) : static_cast<Object*>(&player);
    InvokeMethod(*target, method, e.argument);
    // Checked after every call, because any event may destroy or disable the player. Callers must
    // stop on false.
    if (!self || !player.IsActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace Engyn
