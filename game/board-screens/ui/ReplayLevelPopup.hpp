#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"

class BaseBoardController;
class HintManager;
class TimedHintManager;

// The second chance of a bomb or timed level, shown by activating its object. For now it keeps
// its kind and the board's answers; the price and the buttons come with the popup's own screen.
class ReplayLevelPopup : public Engyn::Behaviour {
  ENGYN_TYPE(ReplayLevelPopup, (Engyn::Behaviour))
 public:
  struct ReplayKind {
    const char* TitleKey;
    const char* GoldCostKey;
    const char* ExtraKey;
    const char* TrackingSubcategory;
  };
  static constexpr ReplayKind Bomb{"replay_popup_title", "replay_level_gold_cost", "replay_level_extra_tries",
                                   "bomb_level"};
  static constexpr ReplayKind Time{"replay_popup_time_title", "replay_time_level_gold_cost",
                                   "replay_time_level_extra_time", "time_level"};

  void InitReplayBomb(std::function<void()> no, std::function<void()> yes,
                      std::shared_ptr<HintManager> hintManager,
                      std::shared_ptr<TimedHintManager> timedHintManager, BaseBoardController* baseBoard);
  void InitReplayTime(std::function<void()> no, std::function<void()> yes,
                      std::shared_ptr<HintManager> hintManager,
                      std::shared_ptr<TimedHintManager> timedHintManager, BaseBoardController* baseBoard);

  const std::string& TrackingRepeatSubcategory() const { return _trackingRepeatSubcategory; }
  const std::string& TitleKey() const { return _titleKey; }
  BaseBoardController* BaseBoard() const { return _baseBoard; }

 private:
  void Init(const ReplayKind& kind, std::function<void()> no, std::function<void()> yes,
            std::shared_ptr<HintManager> hintManager, std::shared_ptr<TimedHintManager> timedHintManager,
            BaseBoardController* baseBoard);

  std::function<void()> _noPressed;
  std::function<void()> _yesPressed;
  std::shared_ptr<HintManager> _hintManager;
  std::shared_ptr<TimedHintManager> _timedHintManager;
  // The board screen holds both this popup and the board.
  BaseBoardController* _baseBoard = nullptr;
  std::string _titleKey;
  std::string _trackingRepeatSubcategory;
};
