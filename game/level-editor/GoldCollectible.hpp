/*
 * Describes a gold coin to the editor through fixed answers, with no state of its own, so every
 * instance behaves alike.
 */
#pragma once
#include "game/level-editor/ICollectible.hpp"

namespace LevelEditor {

// A gold coin: {"resource":{"type":"gold","amount":1,"pos":[r,c]}}. It has no settings.
class GoldCollectible : public ICollectible {
 public:
  CollectibleType Type() const override { return CollectibleType::Gold; }
  Engyn::Color GridColor() const override { return {1.f, 0.99f, 0.32f, 1.f}; }
  void AppendData(std::string& sb, Engyn::Vector2Int pos) const override {
    sb += "{\"resource\":{\"type\":\"gold\",\"amount\":1,";
    // The row is written first, so x 3 and y 5 give "pos":[5,3].
    AppendPos(sb, pos);
    sb += "}}";
  }
  void SetCollectibleButtonController(CollectibleButtonSettings&) const override {}
  void UpdateData(const CollectibleButtonSettings&) override {}
};

}  // namespace LevelEditor
