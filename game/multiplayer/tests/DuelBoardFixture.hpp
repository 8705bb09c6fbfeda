#pragma once
// A duel board without a screen: a six-word level on the board's model, words entered through
// the model's operations, the frame and intro events raised by hand, and the match managers'
// services over a "multiplayer" table.
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/TileState.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/multiplayer/IDuelBoard.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"

namespace DuelTest {

inline std::shared_ptr<LevelModel> LevelOf(const std::vector<std::string>& rows) {
  std::string json = R"({"data":{"letters":["a"],"board":[)";
  for (size_t r = 0; r < rows.size(); ++r) {
    json += r ? ",[" : "[";
    for (size_t c = 0; c < rows[r].size(); ++c)
      json += std::string(c ? "," : "") + "\"" + (rows[r][c] == '.' ? "" : std::string(1, rows[r][c])) + "\"";
    json += "]";
  }
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(json + "]}}")->AsDic();
  return std::make_shared<LevelModel>(*data, 0, -10, nullptr, std::nullopt);
}

// "cats", "ropes" and "monk" along rows 0, 2 and 4; "car", "sue" and "sun" down columns 0, 3
// and 4.
inline std::vector<std::string> SixWordRows() {
  return {"cats..", "a..u..", "ropes.", "....u.", "..monk"};
}

class ModelDuelBoard : public IDuelBoard {
 public:
  explicit ModelDuelBoard(std::shared_ptr<LevelModel> level) : _level(std::move(level)) {
    _model.SetBoard(BoardModel::BuildPlainBoard(*_level), _level);
  }

  BoardModel* Model() override { return _gone ? nullptr : &_model; }
  void Validate(const std::string& word, bool userWritten) override {
    (void)userWritten;
    const WordData* data = _level->GetWord(word);
    if (_gone || !data || _model.IsWordAlreadyFound(word)) return;
    _model.AddWordFound(word);
    _model.RevealWordTiles(*data);
    Entered.push_back(word);
    _onWordFound.Raise(*data);
    if (_model.LevelCompleteValidator().CheckLevelCompleted()) LevelWin();
  }
  void LevelWin() override {
    if (_won) return;
    _won = true;
    if (const auto& mode = _model.GameModeManager())
      mode->LaunchEndLevelSuccess([this] { ++Victories; });
    else
      ++Victories;
  }
  void TrackLevelEnd(BoardResult result, QuitReason reason) override { Tracked.push_back({result, reason}); }
  ExtraScoreItems ExtraScoreCollectibles() override { return Items; }
  void CollectExtraScore(Position position) override { Collected.push_back(position); }
  Engyn::Event<const WordData&>& OnWordFound() override { return _onWordFound; }
  Engyn::Event<>& OnIntroAnimationsEnded() override { return _onIntro; }
  Engyn::Event<float>& OnSceneUpdate() override { return _onFrame; }

  void EndIntro() { _onIntro.Raise(); }
  void Frame(float seconds) { _onFrame.Raise(seconds); }
  void Go() { _gone = true; }
  void ClearMode() { _model.SetGameModeManager(nullptr); }
  const std::shared_ptr<LevelModel>& Level() const { return _level; }
  const WordData& Word(const std::string& word) const { return *_level->GetWord(word); }

  ExtraScoreItems Items;
  std::vector<Position> Collected;
  std::vector<std::string> Entered;
  std::vector<std::pair<BoardResult, QuitReason>> Tracked;
  int Victories = 0;

 private:
  std::shared_ptr<LevelModel> _level;
  BoardModel _model;
  Engyn::Event<const WordData&> _onWordFound;
  Engyn::Event<> _onIntro;
  Engyn::Event<float> _onFrame;
  bool _won = false;
  bool _gone = false;
};

// Globals rows of the bot tuning: every word weighs at least the base importance.
inline std::string BotTable(const std::string& extraRows = "") {
  return R"({"globals": [
    {"key": "ai_known_letters_importance", "value": 2},
    {"key": "ai_word_length_importance", "value": 3},
    {"key": "ai_base_word_importance", "value": 1},
    {"key": "ai_first_letter_importance", "value": 4},
    {"key": "ai_best_choice_multiplier", "value": 2},
    {"key": "fun_defeat_count_deactivate_threshold", "value": 4},
    {"key": "fun_time_factor_min", "value": 1},
    {"key": "fun_time_factor_max", "value": 1},
    {"key": "fun_accelerate_bot_timer", "value": 20},
    {"key": "fun_accelerate_bot_value", "value": 0.9})" +
         extraRows + "]}";
}

// A world, its six-word board and a match against the bot, with the services a manager takes.
struct DuelMatch {
  explicit DuelMatch(const std::string& table = BotTable()) : world(table) {
    match = std::make_shared<MatchInfo>(world.player);
    match->PlayWithBot(false);
    board = std::make_shared<ModelDuelBoard>(LevelOf(SixWordRows()));
  }
  // The model holds its mode, which holds this board: the cycle is cut here.
  ~DuelMatch() {
    board->Go();
    board->ClearMode();
  }
  MultiplayerGameManager::Services Services(std::shared_ptr<IDuelPopups> popups = nullptr) {
    return {board, match, world.game->MultiplayerModel(), world.duels, std::move(popups), nullptr};
  }
  // Makes the manager the board's mode.
  template <class Manager>
  std::shared_ptr<Manager> Make(std::shared_ptr<IDuelPopups> popups = nullptr) {
    auto manager = std::make_shared<Manager>(Services(std::move(popups)));
    board->Model()->SetGameModeManager(manager);
    return manager;
  }

  DuelWorld world;
  std::shared_ptr<MatchInfo> match;
  std::shared_ptr<ModelDuelBoard> board;
};

}  // namespace DuelTest
