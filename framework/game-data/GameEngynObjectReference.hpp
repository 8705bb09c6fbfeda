#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GameData {

// A reference to an object template (its root scene object).
class GameEngynObjectReference : public EngynObjectReference<Engyn::SceneObject> {
 public:
  GameEngynObjectReference() = default;
  explicit GameEngynObjectReference(std::string path) : EngynObjectReference(std::move(path)) {}
};

}  // namespace Lanternfold::GameData
