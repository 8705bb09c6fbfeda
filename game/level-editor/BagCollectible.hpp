/*
 * Holds a bag's tries, reward kind and reward quantity, and writes them as one JSON object for a
 * board position. The values come from a panel button's settings and can be copied back to them,
 * so the button and the bag can each be refreshed from the other.
 */
#pragma once
#include "game/level-editor/ICollectible.hpp"

namespace LevelEditor {

// A bag with a reward: {"bag":{"pos":[r,c],"tries":n,"reward":{"Gold"|"CurrentLevelTravelPoints":q}}}.
class BagCollectible : public ICollectible {
 public:
  BagCollectible(int32_t tries, LevelEditor::BagType bagType, int32_t rewardQuantity)
      : _bagType(bagType), _rewardQuantity(rewardQuantity), _tries(tries) {}
  CollectibleType Type() const override { return CollectibleType::Bag; }
  Engyn::Color GridColor() const override { return {0.65f, 0.29f, 0.27f, 1.f}; }
  // Appends to what sb already holds and adds no separator after itself. With 3 tries and 50 Gold
  // the text after the position is ,"tries":3,"reward":{"Gold":50}}} where the three closing
  // braces end the reward, the bag and the outer object.
  void AppendData(std::string& sb, Engyn::Vector2Int pos) const override {
    sb += "{\"bag\":{";
    AppendPos(sb, pos);
    sb += ",\"tries\":" + std::to_string(_tries) + ",\"reward\":{\"" + ToString(_bagType) +
          "\":" + std::to_string(_rewardQuantity) + "}}}";
  }
  void SetCollectibleButtonController(CollectibleButtonSettings& buttonController) const override {
    buttonController.Tries = _tries;
    buttonController.BagType = _bagType;
    buttonController.RewardQuantity = _rewardQuantity;
  }
  // The reverse of SetCollectibleButtonController. A new field needs a line in both, or it is lost
  // on the way through the button.
  void UpdateData(const CollectibleButtonSettings& buttonController) override {
    _tries = buttonController.Tries;
    _bagType = buttonController.BagType;
    _rewardQuantity = buttonController.RewardQuantity;
  }
  // Inside the class the plain name BagType means this method, so the enum is written with its
  // namespace.
  LevelEditor::BagType BagType() const { return _bagType; }
  int32_t RewardQuantity() const { return _rewardQuantity; }
  int32_t Tries() const { return _tries; }

 private:
  LevelEditor::BagType _bagType;
  int32_t _rewardQuantity;
  int32_t _tries;
};

}  // namespace LevelEditor
