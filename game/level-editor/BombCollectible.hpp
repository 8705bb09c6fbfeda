/*
 * Holds the number of tries of a bomb, writes it with a board position as JSON, and exchanges it
 * with a panel button's settings.
 */
#pragma once
#include "game/level-editor/ICollectible.hpp"

namespace LevelEditor {

// A bomb that explodes after a number of tries: {"bomb":{"pos":[r,c],"tries":n}}.
class BombCollectible : public ICollectible {
 public:
  explicit BombCollectible(int32_t tries) : _tries(tries) {}
  CollectibleType Type() const override { return CollectibleType::Bomb; }
  Engyn::Color GridColor() const override { return {0.58f, 0.58f, 0.58f, 1.f}; }
  // Appends without a separator. With 5 tries the text after the position is ,"tries":5}} which
  // closes the bomb and the outer object.
  void AppendData(std::string& sb, Engyn::Vector2Int pos) const override {
    sb += "{\"bomb\":{";
    AppendPos(sb, pos);
    sb += ",\"tries\":" + std::to_string(_tries) + "}}";
  }
  // Sets only Tries; the button's bag type and reward quantity keep their values.
  void SetCollectibleButtonController(CollectibleButtonSettings& buttonController) const override {
    buttonController.Tries = _tries;
  }
  void UpdateData(const CollectibleButtonSettings& buttonController) override {
    _tries = buttonController.Tries;
  }
  int32_t Tries() const { return _tries; }

 private:
  int32_t _tries;
};

}  // namespace LevelEditor
