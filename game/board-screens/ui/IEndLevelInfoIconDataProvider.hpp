#pragma once
#include <cstdint>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}

enum class EndLevelInfoIconPosition : int32_t { LEFT = 0, RIGHT = 1 };

// A feature's info icon in the level-complete popup: shown on its side when active. Every
// provider is bound in the services as a list.
class IEndLevelInfoIconDataProvider {
 public:
  virtual ~IEndLevelInfoIconDataProvider() = default;
  virtual bool IsActive() const = 0;
  virtual EndLevelInfoIconPosition Position() const = 0;
  virtual Engyn::Ref<Engyn::SceneObject> IconTemplate() const = 0;
};
