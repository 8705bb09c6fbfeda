#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/scene/PartList.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class Engine;
class SceneObject;

// A loaded scene: its root objects in order. Made and dropped by the engine.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex, int handle, bool persistent);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  // Place in the build list; -1 for scenes made at run time.
  int BuildIndex() const { return _buildIndex; }
  int Handle() const { return _handle; }
  // The pseudo-scene of objects kept across scene loads.
  bool IsPersistent() const { return _persistent; }
  size_t RootCount() const { return _roots.size(); }
  std::vector<Ref<SceneObject>> GetRootObjects() const;
  const PartList<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }
  Engine& GetEngine() const { return *_engine; }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Transform;
  Engine* _engine;
  std::string _name;
  int _buildIndex;
  int _handle;
  bool _persistent;
  PartList<std::shared_ptr<SceneObject>> _roots;
};

}  // namespace Engyn
