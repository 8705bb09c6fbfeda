#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Methods.hpp"

namespace Engyn {

class Behaviour;
class Transform;

// What a clip does after its length.
enum class WrapMode : uint8_t { Once, Loop, ClampForever };
std::span<const EnumName> EngynEnumNames(WrapMode*);

// The properties a clip curve can drive, on the object at the curve's path.
enum class ClipProperty : uint8_t {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  AnchoredPositionX,
  AnchoredPositionY,
  SizeDeltaX,
  SizeDeltaY,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalRotationZ,  // Euler degrees about z
  ColorR,
  ColorG,
  ColorB,
  ColorA,  // the object's graphic
  CanvasGroupAlpha,
  Active,   // above 0.5: active
  Enabled,  // the component named by the curve's type; above 0.5: enabled
};
std::span<const EnumName> EngynEnumNames(ClipProperty*);

struct ClipCurve {
  std::string path;  // relative to the animated object; empty for itself
  ClipProperty property = ClipProperty::LocalPositionX;
  std::string type;  // for Enabled: the component type (full or short name)
  AnimationCurve curve;

  template <class V>
  void Fields(V& v) {
    v("path", path);
    v("property", property);
    v("type", type);
    v("curve", curve);
  }
};

// A method call at a time of the clip: "Type.Method" or "Method", through the method list.
struct ClipEvent {
  float time = 0.f;
  std::string method;
  MethodArgument argument;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("method", method);
    v("argument", argument);
  }
};

// Curves over properties of an object tree, and events, for a length of time. Stored as an
// .asset.json file.
class AnimationClip : public ScriptableObject {
  ENGYN_TYPE(AnimationClip, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("length", length);
    v("wrapMode", wrapMode);
    v("curves", curves);
    v("events", events);
  }

  // Puts every curve's value at `time` on the tree under `root`; paths that find nothing
  // are skipped.
  void Sample(Transform& root, float time) const;
  // Length with NaN and negatives as 0.
  float Length() const;
  // Calls the events in (from, to] ([from, to] with `includeFrom`): "Type.Method" on that
  // component of the player's object, "Method" on the first that lists it, else on the player.
  // False when a call destroyed or disabled the player (the rest are not called).
  bool FireEvents(Behaviour& player, float from, float to, bool includeFrom) const;

  float length = 1.f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
};

}  // namespace Engyn
