#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"
#include "platform/engyn/scene/Ref.hpp"

class TriviaFeatureModel;

// The trivia question's view: its tiles live in the questions panel's back board when it has one.
class TriviaGameModeView : public GameModeView {
 public:
  using GameModeView::GameModeView;
  Engyn::Ref<Engyn::RectTransform> BackBoard() const override;
  void SetBackBoard(Engyn::Ref<Engyn::RectTransform> backBoard) { _backBoard = std::move(backBoard); }

 private:
  Engyn::Ref<Engyn::RectTransform> _backBoard;
};

// The rules of a trivia question: no bonus words, offensive words refused, no timed hint, video
// power-up, travel score, piggy bank, tile changes, auto interstitial or board tutorial, no extra
// time on a continue, and leaving after the first question asks first.
class TriviaGameModeManager : public GameModeManager {
 public:
  using Callback = std::function<void()>;
  // What the rules use of the board screen; each may be empty (no confirmation, no tracking).
  struct Services {
    std::shared_ptr<const TriviaFeatureModel> Feature;
    // The board screen's question index.
    std::function<int32_t()> QuestionIndex;
    // Asks whether to leave on question `index`; runs `leave` when the player confirms.
    std::function<void(int32_t index, Callback leave)> ConfirmExit;
    // Tracks the level's end as a player's quit.
    Callback TrackQuit;
  };

  explicit TriviaGameModeManager(BoardModel& board) : TriviaGameModeManager(board, Services{}) {}
  TriviaGameModeManager(BoardModel& board, Services services)
      : _view(board), _services(std::move(services)) {}

  // The board sets them once the factory has made the rules.
  void SetServices(Services services) { _services = std::move(services); }
  GameModeView& View() override { return _view; }
  TriviaGameModeView& TriviaView() { return _view; }
  bool AcceptBonusWords() const override { return false; }
  bool CollectBonusWords() const override { return false; }
  bool HandleOffensiveWords() const override { return true; }
  ::WordRuleSet WordRules() const override { return WordRuleSet::Trivia(); }
  bool IsTimedHintAllowed() const override { return false; }
  bool IsVideoAdsPowerUpAllowed() const override { return false; }
  bool IsHighlightLastWordAllowed() const override { return false; }
  bool IsTilesModificationAllowed() const override { return false; }
  bool IsPiggyContributionAllowed() const override { return false; }
  bool IsTravelScoreAllowed() const override { return false; }
  bool AutoPlayInterstitialVideoAllowed() const override { return false; }
  bool IsBoardTutorialAllowed() const override { return false; }
  int32_t TimeLeftRedSeconds() const override;
  int32_t TimeLeftWarningSfxSeconds() const override;
  int32_t GetExtraTimeAfterReplaying() const override { return 0; }
  // From the second question on, a player's quit asks first; the quit is tracked, then the action runs.
  void QuitLevel(bool playerDriven, const std::function<void()>& onQuitLevel) override;

 private:
  TriviaGameModeView _view;
  Services _services;
};
