/*
 * Fixes the generic object reference to 2D textures; the path is handed to the base class, which
 * does the loading.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace Lanternfold::GameData {

// A reference to a 2D texture.
class Texture2DReference : public EngynObjectReference<Engyn::Texture2D> {
 public:
  Texture2DReference() = default;
  explicit Texture2DReference(std::string path) : EngynObjectReference(std::move(path)) {}
};

}  // namespace Lanternfold::GameData
