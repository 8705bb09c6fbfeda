#pragma once
#include <string>

#include "game/level-editor/CollectibleButtonSettings.hpp"
#include "game/level-editor/CollectibleType.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector2Int.hpp"

namespace LevelEditor {

// An item the designer puts on a letter of the editor's grid.
class ICollectible {
 public:
  virtual ~ICollectible() = default;
  virtual CollectibleType Type() const = 0;
  virtual Engyn::Color GridColor() const = 0;
  // Appends the item's JSON object, without blanks, "pos" written [row,column] (pos x is the column).
  virtual void AppendData(std::string& sb, Engyn::Vector2Int pos) const = 0;
  // Copies the item's settings into a panel button's, and back.
  virtual void SetCollectibleButtonController(CollectibleButtonSettings& buttonController) const = 0;
  virtual void UpdateData(const CollectibleButtonSettings& buttonController) = 0;

 protected:
  static void AppendPos(std::string& sb, Engyn::Vector2Int pos) {
    sb += "\"pos\":[" + std::to_string(pos.y) + "," + std::to_string(pos.x) + "]";
  }
};

}  // namespace LevelEditor
