#pragma once
#include <functional>
#include <memory>

#include "game/level-editor/ICollectible.hpp"

namespace LevelEditor {

// What a panel button of one kind makes from its settings: bombs and bags; other kinds get none.
class CollectibleFactory {
 public:
  using Factory = std::function<std::shared_ptr<ICollectible>(const CollectibleButtonSettings&)>;
  static Factory For(CollectibleType type);
};

}  // namespace LevelEditor
