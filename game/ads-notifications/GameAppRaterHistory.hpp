#pragma once
#include <cstdint>
#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "game/ads-notifications/RateAction.hpp"
#include "platform/engyn/core/Object.hpp"

// When the game last asked for a rating, how it ended, and the first-time levels since, kept in
// the "volatile" storage under "rate_history". A stored value of the wrong kind reads 0 (None for
// the action, also outside 0 to 3) and is never thrown on.
class GameAppRaterHistory : public Engyn::Object {
 public:
  static constexpr const char* StorageKey = "rate_history";
  static constexpr const char* LastTimeKey = "rate_last_time";
  static constexpr const char* LastActionKey = "rate_last_action";
  static constexpr const char* LevelsKey = "rate_levels_last_rate";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameAppRaterHistory>& d) {
    d.Property(&GameAppRaterHistory::AppEvents, &GameAppRaterHistory::SetAppEvents,
               Lanternfold::Dependency::OptionalDependency());
    d.Field(&GameAppRaterHistory::_storage, Lanternfold::Dependency::OptionalDependency("volatile"));
  }

  GameAppRaterHistory() = default;
  explicit GameAppRaterHistory(std::shared_ptr<Lanternfold::Attributes::IAttrStorage> storage)
      : _storage(std::move(storage)) {}
  ~GameAppRaterHistory() override;

  int64_t LastRateTimestamp = 0;
  RateAction LastRateAction = RateAction::None;
  int32_t LevelsSinceLastRate = 0;

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the game-was-loaded handler (priority 0, the load) to the new app events.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> events);

  void Save();
  void Load();
  // Loads once when nothing was loaded or saved yet.
  void EnsureLoaded() {
    if (!_loaded) Load();
  }
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize() const;
  void Deserialize(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  void OnLevelCompleted();
  void OnPrompted(int64_t timestamp, RateAction actionTaken);
  bool FirstTimePromptedDone() const { return LastRateTimestamp > 0; }

 private:
  Engyn::Action<> LoadedAction() { return Engyn::Action<>::Bind(this, &GameAppRaterHistory::Load); }

  bool _loaded = false;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::Attributes::IAttrStorage> _storage;
};
