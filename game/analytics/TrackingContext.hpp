#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}
class PlayerModel;
class SavingAnimalModel;

// What every part of the analytics works with: the player whose facts are tracked and the event
// tracker they go to (none: nothing is sent), with the fields several events share.
class TrackingContext {
 public:
  using AttrDicPtr = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

  TrackingContext(std::shared_ptr<PlayerModel> player,
                  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _player(std::move(player)), _tracker(std::move(tracker)) {}

  const std::shared_ptr<PlayerModel>& Player() const { return _player; }
  const std::shared_ptr<Lanternfold::ServerSync::IEventTracker>& Tracker() const { return _tracker; }

  // Sends the event when there is a tracker.
  void Track(const char* eventName, AttrDicPtr data) const;
  // The player's highest level not completed; 0 without a player.
  int32_t MaxLevel() const;
  // Base64 of the user id, the level and the campaign language.
  std::string LevelUid(int64_t level) const;
  // The rescue collection's current region; empty when none.
  std::string CurrentRegionId() const;
  const SavingAnimalModel* SavingAnimal() const;

  // The signed-in user's id in decimal ("0" when none).
  static std::string UserIdText();
  static std::string Base64Of(const std::string& text);
  // Within the 32-bit range, saturated: the low 32 bits would turn a large earning into a spending.
  static int32_t Saturated(int64_t amount);
  // {key: inner}.
  static AttrDicPtr Wrapped(const char* key, AttrDicPtr inner);

 private:
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
