/*
 * Gives a level event's map its own look by overriding the map's modifier hooks. The hooks that
 * return a value answer at once, and the others pass a picture, colour or scale to the action they
 * are given. All of them draw on three shared objects set at construction, and keep no state of
 * their own between calls.
 */
#pragma once
#include <memory>

#include "game/modes/IMapModifier.hpp"

class IGameSocialUserManager;
class LevelEventModel;
class PlayerEventLevelsModel;

// A level event's map look: the event's node, path-end, portrait and timer pictures and colours,
// the player on the level after the record's, and no invented players or reminders.
class EventLevelMapModifier : public IMapModifier {
 public:
  // Any of the three may be null: without an event no pictures or colours are given, without a
  // record the player is on no level, and without social users names are empty.
  EventLevelMapModifier(std::shared_ptr<LevelEventModel> event,
                        std::shared_ptr<PlayerEventLevelsModel> record,
                        std::shared_ptr<IGameSocialUserManager> socialUsers = nullptr)
      : _event(std::move(event)), _record(std::move(record)), _socialUsers(std::move(socialUsers)) {}

  void DoWithNodeLevelImage(NodeState, const LevelModelShared&, TextAction action) override;
  void DoWithEndPathImage(TextAction action) override;
  bool NeedToHideComingSoonText() override { return true; }
  void DoWithButtomImagePressed(NodeState, const LevelModelShared&, TextAction action) override;
  void DoWithPortraitContainerImage(TextAction action) override;
  void DoWithTimerBackground(TextAction action) override;
  void DoWithNodeColor(NodeState state, ColorAction action) override;
  void DoWithNodeScale(const LevelModelShared&, std::function<void(float)> action) override;
  void DoWithTimerColor(ColorAction action) override;
  void DoIfPlayer(int32_t levelNumber, const std::string& language, std::function<void()> isPlayerAction,
                  std::function<void()> noPlayerAction) override;
  // Returns without touching the image.
  bool TryDisplayFakeUser(int32_t, const std::string&, Engyn::Image&) override { return false; }
  bool ShowGameTypeReminders() override { return false; }
  std::string GetUserName(int32_t levelNumber, const std::string& language, bool forceFB) override;
  bool TryDisplayNextFakeUser(int32_t, Engyn::Image&, int32_t& userLevel) override;
  bool TryDisplayPreviousFakeUser(int32_t, Engyn::Image&, int32_t& userLevel) override;

  // The player stands on the level after the record's.
  bool IsPlayerInLevel(int32_t levelNumber, const std::string& language) const;

 private:
  // Read afresh on each call, so a change to the event's visual settings counts from the next
  // question on.
  std::shared_ptr<LevelEventModel> _event;
  // The level is not copied either: when the record advances, the player's node moves with it.
  std::shared_ptr<PlayerEventLevelsModel> _record;
  std::shared_ptr<IGameSocialUserManager> _socialUsers;
};
