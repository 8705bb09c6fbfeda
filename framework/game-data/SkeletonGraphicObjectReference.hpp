#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"

namespace Engyn {
class SkeletonGraphic;
}

namespace Lanternfold::GameData::Extensions {

// A reference to a template whose root holds the UI skeleton component. The component belongs
// to the UI engine, which the data does not link: the code that calls Get() includes its header
// ("platform/engyn/anim/SkeletonGraphic.hpp").
class SkeletonGraphicObjectReference : public EngynObjectReference<Engyn::SkeletonGraphic> {
 public:
  SkeletonGraphicObjectReference() = default;
  explicit SkeletonGraphicObjectReference(std::string path) : EngynObjectReference(std::move(path)) {}
};

}  // namespace Lanternfold::GameData::Extensions
