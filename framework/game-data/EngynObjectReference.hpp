#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReferenceParent.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameData {

// A reference to an engine asset of kind T, loaded from the resources on every Get().
template <class T>
class EngynObjectReference : public EngynObjectReferenceParent {
 public:
  EngynObjectReference() = default;
  explicit EngynObjectReference(std::string path) : EngynObjectReferenceParent(std::move(path)) {}

  // None when the path is empty or names no T.
  virtual Engyn::Ref<T> Get() const {
    if (IsEmpty()) return nullptr;
    return Engyn::Resources::Load<T>(Path);
  }
};

}  // namespace Lanternfold::GameData
