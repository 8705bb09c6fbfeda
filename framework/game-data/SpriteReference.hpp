/*
 * Fixes the generic object reference to sprites; the path is handed to the base class, which does
 * the loading.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"
#include "platform/engyn/assets/Sprite.hpp"

namespace Lanternfold::GameData {

// A reference to a sprite.
class SpriteReference : public EngynObjectReference<Engyn::Sprite> {
 public:
  SpriteReference() = default;
  explicit SpriteReference(std::string path) : EngynObjectReference(std::move(path)) {}
};

}  // namespace Lanternfold::GameData
