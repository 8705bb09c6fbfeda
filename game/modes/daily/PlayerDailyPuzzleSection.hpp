#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/PlayerKeysSection.hpp"
#include "platform/engyn/core/Object.hpp"

class PlayerDailyPuzzleModel;

// The daily puzzle's saved state, three keys of the player document each at its own place: the
// puzzle in progress ("saved_daily_puzzle"), the finished puzzles by date id
// ("finished_daily_puzzles") and the month's claimed chests ("daily_puzzle_progression"). Every
// read makes a new model of them, which the player reaches as
// `player.Features.GetPlayerDailyPuzzleModel()`.
class PlayerDailyPuzzleSection : public Engyn::Object, public PlayerKeysSection {
 public:
  static constexpr const char* kSavedKey = "saved_daily_puzzle";
  static constexpr const char* kFinishedKey = "finished_daily_puzzles";

  PlayerDailyPuzzleSection();
  ~PlayerDailyPuzzleSection() override;

  // The month's chests, the key every save writes.
  std::string_view Key() const override;
  // Reads the three keys (any may be missing), then the month check of the model; the month's
  // chests come from the game model's daily puzzles, found in the services.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  // The puzzle in progress when there is one, the finished puzzles always, the month's chests when
  // there is a model.
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  // The model of the last read; none before the first.
  const std::shared_ptr<PlayerDailyPuzzleModel>& Model() const { return _model; }
  // A model made elsewhere (a player set up without a save), kept in place of the read one.
  void SetModel(std::shared_ptr<PlayerDailyPuzzleModel> model);

 private:
  std::shared_ptr<PlayerDailyPuzzleModel> _model;
};
