#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IPlayerProgressHooks.hpp"
#include "game/model/PlayerKeysSection.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class DailyGoalManager;
class DailyGoalProgressModel;
class LastSavingAnimalModel;
class PlayerModel;

// The player's daily goal, three keys of the player document: the goal in progress
// ("daily_goal_progress") and whether its toast and its unlock popup are still to show
// ("should_show_daily_goal_toast", "should_show_daily_goal_unlock"). A won level, and the pieces it
// adds to the animal in rescue, move the goal on.
class PlayerDailyGoalSection : public Engyn::Object, public PlayerKeysSection, public IPlayerProgressHooks {
 public:
  static constexpr const char* kKey = "daily_goal_progress";
  static constexpr const char* kToastKey = "should_show_daily_goal_toast";
  static constexpr const char* kUnlockPopupKey = "should_show_daily_goal_unlock";

  explicit PlayerDailyGoalSection(PlayerModel& player) : _player(player) {}
  PlayerDailyGoalSection(const PlayerDailyGoalSection&) = delete;
  PlayerDailyGoalSection& operator=(const PlayerDailyGoalSection&) = delete;

  // The player's section: the registered one, else one registered now (a player set up without
  // the game's installers starts without a goal).
  static PlayerDailyGoalSection& Of(PlayerModel& player);
  // The registered one; null when none is.
  static PlayerDailyGoalSection* Find(const PlayerModel& player);

  std::string_view Key() const override { return kKey; }
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  void OnPlayerInit() override;
  // Starts a goal when one can start, and checks a read goal's day.
  void OnServicesGiven() override;
  // A goal of completing levels counts the level.
  void OnLevelCompleting() override;
  // A goal can start once the level moved on.
  void OnLevelCompleted() override;

  bool DailyGoalInProgress() const;
  bool CanStartNewDailyGoal() const;
  bool StartNewDailyGoal();
  const std::shared_ptr<::DailyGoalProgressModel>& DailyGoalProgress() const { return _dailyGoalProgress; }
  void SetDailyGoalProgress(std::shared_ptr<::DailyGoalProgressModel> model);
  bool ShouldShowDailyGoalToastMsg = true;
  bool ShouldShowDailyGoalUnlockPopup = true;

 private:
  struct ReadState {
    std::shared_ptr<::DailyGoalProgressModel> progress;
    bool toast = true;
    bool unlockPopup = true;
  };

  std::shared_ptr<::DailyGoalManager> ResolveDailyGoalManager() const;
  // Goals of collecting pieces or completing animals count what the rescue's pieces brought.
  void ListenToTheRescue();
  void CountPieces(const LastSavingAnimalModel& last);

  PlayerModel& _player;
  std::shared_ptr<::DailyGoalProgressModel> _dailyGoalProgress;
  std::shared_ptr<::DailyGoalManager> _dailyGoalManager;
  std::optional<ReadState> _read;
  bool _checkDue = false;
  Engyn::Subscription _rescue;
};
