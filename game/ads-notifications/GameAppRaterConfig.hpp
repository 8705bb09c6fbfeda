#pragma once
#include <cstdint>
#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Object.hpp"

#include "game/model/ConfigModel.hpp"

// The game's rate rules from the configuration's globals, read each time the game was loaded. A
// missing key reads 0 or false; a value of the wrong kind reads the same, with one warning; a
// negative cooldown reads 0.
class GameAppRaterConfig : public Engyn::Object {
 public:
  struct Keys {
    static constexpr const char* MinLevel = "rate_min_level";
    static constexpr const char* CooldownTime = "rate_cooldown_time";
    static constexpr const char* CooldownTimeAppRated = "rate_cooldown_time_app_rated";
    static constexpr const char* CooldownLevels = "rate_cooldown_levels";
    static constexpr const char* CooldownLevelsAppRated = "rate_cooldown_levels_app_rated";
    static constexpr const char* UseOldSystem = "rate_use_old_system";
  };

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameAppRaterConfig>& d) {
    d.Field(&GameAppRaterConfig::_configModel, Lanternfold::Dependency::OptionalDependency());
    d.Property(&GameAppRaterConfig::AppEvents, &GameAppRaterConfig::SetAppEvents,
               Lanternfold::Dependency::OptionalDependency());
  }

  GameAppRaterConfig() = default;
  explicit GameAppRaterConfig(std::shared_ptr<ConfigModel> config) : _configModel(std::move(config)) {
    Read();
  }
  ~GameAppRaterConfig() override;

  int32_t MinLevel = 0;
  int64_t CooldownTime = 0;
  int64_t CooldownTimeAppRated = 0;
  int32_t CooldownLevels = 0;
  int32_t CooldownLevelsAppRated = 0;
  bool UseOldSystem = false;

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the game-was-loaded handler (priority 0) to the new app events.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> events);
  void Read();
  // Reads once when nothing was read yet (the helper made after the game was loaded).
  void EnsureRead() {
    if (!_read) Read();
  }

 private:
  Engyn::Action<> LoadedAction() { return Engyn::Action<>::Bind(this, &GameAppRaterConfig::Read); }

  bool _read = false;
  std::shared_ptr<ConfigModel> _configModel;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
};
