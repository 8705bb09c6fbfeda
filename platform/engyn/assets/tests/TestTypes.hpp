/*
 * Gives the tests a set of assets and components that between them hold the kinds of field a data
 * file can carry: numbers, text, enums, structs, lists and references. Each type names its stored
 * fields in a Fields template, which a visitor walks with a key and a reference to the member, so
 * one listing can serve reading and writing alike. Members left out of Fields are runtime state
 * that the tests look at. RegisterTestTypes has to run before a data file naming one of these
 * types is read.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "platform/engyn/core/PersistentEvent.hpp"

#include "platform/engyn/assets/AssetTypes.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Component and asset types the fixture files use.
namespace Lanternfold::Tests {

enum class Mode { Slow = 0, Fast = 1 };
// The unused pointer parameter lets overload resolution pick the names for an enum, so a caller
// needs no value of it. The array is static because the returned span only points at it.
inline std::span<const Engyn::EnumName> EngynEnumNames(Mode*) {
  static const Engyn::EnumName names[] = {{"Slow", 0}, {"Fast", 1}};
  return names;
}
// A name missing from the array below has no text form, so a new value needs an entry in both
// places.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
inline std::span<const Engyn::EnumName> EngynEnumNames(Difficulty*) {
  static const Engyn::EnumName names[] = {{"Easy", 0}, {"Normal", 1}, {"Hard", 2}};
  return names;
}

struct Limits {
  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
  int32_t min = 0;
  int32_t max = 0;
  bool operator==(const Limits&) const = default;
};

class GameSettings : public Engyn::ScriptableObject {
  ENGYN_TYPE(GameSettings, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Lives", Lives);
    v("Speed", Speed);
    v("Title", Title);
    // The member ends in an underscore because it cannot share the name of its type here; the
    // stored key stays "Difficulty". "Limits" is handled the same way.
    v("Difficulty", Difficulty_);
    v("Spawn", Spawn);
    v("Tint", Tint);
    v("Levels", Levels);
    v("Limits", Limits_);
    v("Stages", Stages);
    v("Seed", Seed);
    v("Fallback", Fallback);
    v("Prefab", Prefab);
    v("Notes", Notes);
  }
  int32_t Lives = 1;
  float Speed = 1.f;
  std::string Title;
  Difficulty Difficulty_ = Difficulty::Normal;
  Engyn::Vector3 Spawn;
  Engyn::Color32 Tint;
  std::vector<int32_t> Levels;
  Limits Limits_;
  std::vector<Limits> Stages;
  // Unsigned 64 bits, so it can hold values above 2^53, where a double no longer tells
  // neighbouring whole numbers apart.
  uint64_t Seed = 0;
  // A reference to the same type, so settings can form chains or point back at themselves.
  Engyn::Ref<GameSettings> Fallback;
  Engyn::Ref<Engyn::SceneObject> Prefab;
  Engyn::Ref<Engyn::TextAsset> Notes;

  int enabled = 0;   // runtime: OnEnable calls
  int disabled = 0;  // and OnDisable calls
  bool hadFallbackWhenDisabled = false;

 protected:
  void OnEnable() override { ++enabled; }
  void OnDisable() override {
    ++disabled;
    // A Ref to a destroyed object reads as empty, so this records whether the fallback was still
    // alive when this asset was disabled.
    hadFallbackWhenDisabled = static_cast<bool>(Fallback);
  }
};

class Icon : public Engyn::Behaviour {
  ENGYN_TYPE(Icon, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_text", _text);
    v("_color", _color);
  }
  std::string _text;
  Engyn::Color _color = Engyn::Color::white();
  // Shared by all icons in the process and not reset here, so a test has to set it or compare it
  // with an earlier reading.
  static inline int awakened = 0;

 protected:
  void Awake() override { ++awakened; }
};

class Button : public Engyn::Behaviour {
  ENGYN_TYPE(Button, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_caption", _caption);
    v("_icon", _icon);
  }
  std::string _caption;
  Engyn::Ref<Icon> _icon;
};

// Covers references to a scene object, a transform, components and an asset, next to a float and
// an enum stored through its names.
class Mover : public Engyn::Behaviour {
  ENGYN_TYPE(Mover, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_speed", _speed);
    v("_mode", _mode);
    v("_self", _self);
    v("_target", _target);
    v("_icon", _icon);
    v("_second", _second);
    v("_settings", _settings);
    v("_widget", _widget);
    v("_widgetButton", _widgetButton);
    v("_closeButton", _closeButton);
  }
  float _speed = 0.f;
  Mode _mode = Mode::Slow;
  Engyn::Ref<Engyn::SceneObject> _self;
  Engyn::Ref<Engyn::Transform> _target;
  Engyn::Ref<Icon> _icon;
  Engyn::Ref<Icon> _second;
  Engyn::Ref<GameSettings> _settings;
  Engyn::Ref<Engyn::SceneObject> _widget;
  Engyn::Ref<Button> _widgetButton;
  Engyn::Ref<Button> _closeButton;
};

// A stored call, as buttons keep theirs.
class Clicker : public Engyn::Behaviour {
  ENGYN_TYPE(Clicker, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("onClick", onClick);
    v("_count", _count);
  }
  // Offers the method under a name, as Fields does for members, so that a stored call can refer to
  // it by text.
  template <class M>
  static void Methods(M& m) {
    m("Ring", &Clicker::Ring);
  }
  void Ring() { ++_count; }
  Engyn::PersistentEvent<> onClick;
  // The count is a stored field, so calls to Ring add to whatever number was restored.
  int32_t _count = 0;
};

class SpriteHolder : public Engyn::Behaviour {
  ENGYN_TYPE(SpriteHolder, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_sprite", _sprite);
    v("_texture", _texture);
  }
  Engyn::Ref<Engyn::Sprite> _sprite;
  Engyn::Ref<Engyn::Texture2D> _texture;
};

// The function is inline, so its statics are shared by every source file that includes this
// header: one registry, filled once, however many fixtures call it. `registry` comes before `done`
// because the lambda fills it.
inline void RegisterTestTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterType<GameSettings>(registry, "tests");
    Engyn::RegisterComponent<Icon>(registry, 0, "tests");
    Engyn::RegisterComponent<Button>(registry, 0, "tests");
    Engyn::RegisterComponent<Mover>(registry, 0, "tests");
    Engyn::RegisterComponent<SpriteHolder>(registry, 0, "tests");
    Engyn::RegisterComponent<Clicker>(registry, 0, "tests");
    Engyn::RegisterAssetTypes(registry);
    return true;
  }();
  (void)done;
}

}  // namespace Lanternfold::Tests
