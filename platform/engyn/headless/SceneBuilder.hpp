#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

// Describes a small object tree for tests:
//   auto root = Build("Board").Add<Grid>([](Grid& g) { g._size = 3; })
//                   .Child(Build("Cell").Active(false).Add<Cell>())
//                   .Spawn();
// Template() makes it as a template; Spawn() puts it into the active scene (or under a
// parent) in one go, so every Awake and OnEnable runs before any Start, as at a scene load.
// Setup functions run on the template, before any Awake.
class SceneBuilder {
 public:
  explicit SceneBuilder(std::string name) : _name(std::move(name)) {}

  SceneBuilder& Active(bool active) {
    _active = active;
    return *this;
  }
  SceneBuilder& Layer(int layer) {
    _layer = layer;
    return *this;
  }
  SceneBuilder& Tag(std::string tag) {
    _tag = std::move(tag);
    return *this;
  }
  SceneBuilder& LocalPosition(const Vector3& p) {
    _position = p;
    return *this;
  }
  template <class T>
  SceneBuilder& Add(std::function<void(T&)> setup = nullptr) {
    _components.push_back([setup](SceneObject& o) {
      Ref<T> c = o.AddComponent<T>();
      if (setup) setup(*c);
    });
    return *this;
  }
  SceneBuilder& Child(SceneBuilder child) {
    _children.push_back(std::move(child));
    return *this;
  }

  Ref<SceneObject> Template() const;
  Ref<SceneObject> Spawn(Transform* parent = nullptr) const;

 private:
  void Fill(SceneObject& o) const;

  std::string _name;
  bool _active = true;
  int _layer = 0;
  std::string _tag;
  Vector3 _position;
  std::vector<std::function<void(SceneObject&)>> _components;
  std::vector<SceneBuilder> _children;
};

inline SceneBuilder Build(std::string name) {
  return SceneBuilder(std::move(name));
}

}  // namespace Engyn
