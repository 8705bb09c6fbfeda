#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"

namespace Lanternfold::GameData {

// A reference that keeps the asset once loaded, until that asset is destroyed.
template <class T>
class CachedEngynObjectReference : public EngynObjectReference<T> {
 public:
  CachedEngynObjectReference() = default;
  explicit CachedEngynObjectReference(std::string path) : EngynObjectReference<T>(std::move(path)) {}

  Engyn::Ref<T> Get() const override {
    if (!_reference) _reference = EngynObjectReference<T>::Get();
    return _reference;
  }

 private:
  mutable Engyn::Ref<T> _reference;  // not stored
};

}  // namespace Lanternfold::GameData
