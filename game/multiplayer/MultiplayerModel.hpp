#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "platform/engyn/core/Color.hpp"

// The duels' configuration (the "multiplayer" table) and their boards: the level manager's
// "multiplayer" tab, received by the handler this model registers while it is built.
class MultiplayerModel : public Engyn::Object {
 public:
  class MultiplayerLevelDataHandler : public LevelManager::LevelDataHandler {
   public:
    explicit MultiplayerLevelDataHandler(MultiplayerModel& owner) : _owner(owner) {}
    void HandleData(const Lanternfold::Attributes::AttrDic& attr) override;

   private:
    MultiplayerModel& _owner;
  };

  // Without a level manager no boards arrive.
  MultiplayerModel(const Lanternfold::Attributes::AttrDic& configuration, LevelManager* levelManager);

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Table() const { return _table; }
  // The duel boards of the loaded language; empty until the tab arrives.
  const std::shared_ptr<LevelModelCollection>& Levels() const { return _levels; }
  const std::shared_ptr<MultiplayerLevelDataHandler>& DataHandler() const { return _dataHandler; }
  // Whether the duel mode is on; off until duels are played.
  bool Active() const { return false; }
  // The colours of the local player and of the opponent on duel boards: the table's
  // "player_color" and "opponent_color" (HTML colours), leaf green and brick without them.
  const Engyn::Color& PlayerColor() const { return _playerColor; }
  const Engyn::Color& OpponentColor() const { return _opponentColor; }
  static constexpr Engyn::Color DefaultPlayerColor{0.30588236f, 0.6039216f, 0.35686275f, 1.f};
  static constexpr Engyn::Color DefaultOpponentColor{0.7058824f, 0.30588236f, 0.30588236f, 1.f};

  // The colour tier of an extra-score value: the index of the last threshold of the function's
  // tiers ("collectibles_mult_tiers" for Mult, "collectibles_sum_tiers" otherwise) that the value
  // reaches; -1 below the first or without tiers.
  int32_t GetTierIndex(int32_t scoreValue, ExtraScoreCollectibleModel::Function collectibleType) const;
  const std::vector<int32_t>& SumTiers() const { return _sumTiers; }
  const std::vector<int32_t>& MultTiers() const { return _multTiers; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _table;
  std::shared_ptr<LevelModelCollection> _levels;
  std::shared_ptr<MultiplayerLevelDataHandler> _dataHandler;
  Engyn::Color _playerColor = DefaultPlayerColor;
  Engyn::Color _opponentColor = DefaultOpponentColor;
  std::vector<int32_t> _sumTiers;
  std::vector<int32_t> _multTiers;
};
