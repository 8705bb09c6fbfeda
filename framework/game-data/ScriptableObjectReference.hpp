#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "framework/game-data/CachedEngynObjectReference.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GameData {

// A reference to a configuration or other data asset, kept once loaded.
template <class T>
class ScriptableObjectReference : public CachedEngynObjectReference<T> {
  static_assert(std::is_base_of_v<Engyn::ScriptableObject, T>, "a data asset kind");

 public:
  ScriptableObjectReference() = default;
  explicit ScriptableObjectReference(std::string path) : CachedEngynObjectReference<T>(std::move(path)) {}
};

}  // namespace Lanternfold::GameData
