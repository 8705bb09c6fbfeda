/*
 * Fixes the generic object reference to text assets; the path is handed to the base class, which
 * does the loading.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"
#include "platform/engyn/assets/TextAsset.hpp"

namespace Lanternfold::GameData {

// A reference to a text asset.
class TextAssetReference : public EngynObjectReference<Engyn::TextAsset> {
 public:
  TextAssetReference() = default;
  explicit TextAssetReference(std::string path) : EngynObjectReference(std::move(path)) {}
};

}  // namespace Lanternfold::GameData
