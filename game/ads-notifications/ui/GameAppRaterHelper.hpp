#pragma once
#include <memory>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/rating/IAppRater.hpp"
#include "game/ads-notifications/GameAppRaterConfig.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/RateAction.hpp"
#include "game/ads-notifications/ui/RateUIFlowHelper.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The game's rules for asking a store rating: a minimum level, then after each prompt a cooldown in
// time and in first-time levels (a longer pair once the player went to the store).
class GameAppRaterHelper : public Engyn::Object {
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameAppRaterHelper>& d) {
    // Optional: containers made without the framework's rating installer (screen tests) lack it.
    d.Field(&GameAppRaterHelper::_appRater, Lanternfold::Dependency::OptionalDependency());
    d.Field(&GameAppRaterHelper::_config, Lanternfold::Dependency::RequiredDependency());
    d.Field(&GameAppRaterHelper::_history, Lanternfold::Dependency::RequiredDependency());
    d.Field(&GameAppRaterHelper::_playerData, Lanternfold::Dependency::OptionalDependency());
    d.Field(&GameAppRaterHelper::_flowHelper, Lanternfold::Dependency::OptionalDependency());
    d.Initializer(&GameAppRaterHelper::Init);
  }

  GameAppRaterHelper() = default;
  struct Parts {
    std::shared_ptr<Lanternfold::Rating::IAppRater> AppRater;
    std::shared_ptr<GameAppRaterConfig> Config;
    std::shared_ptr<GameAppRaterHistory> History;
    std::shared_ptr<Lanternfold::Base::IPlayerData> PlayerData;
    std::shared_ptr<RateUIFlowHelper> FlowHelper;
  };
  explicit GameAppRaterHelper(Parts parts)
      : _appRater(std::move(parts.AppRater)),
        _config(std::move(parts.Config)),
        _history(std::move(parts.History)),
        _playerData(std::move(parts.PlayerData)),
        _flowHelper(std::move(parts.FlowHelper)) {
    Init();
  }

  bool IsRateReady() const;
  bool IsCooldownActive() const;
  // From the end-level popups: true unless the level was a replay.
  virtual void OnLevelCompleted(bool firstTimeCompleted);
  // The popup shown, or none.
  Engyn::Ref<UIViewController> TryDisplayRate();
  void PrepareNextRatePrompt(RateAction actionTaken);

  Engyn::Event<>& OnRateStarted() { return _onRateStarted; }
  Engyn::Event<>& OnRateDone() { return _onRateDone; }

 private:
  void Init();

  std::shared_ptr<Lanternfold::Rating::IAppRater> _appRater;
  std::shared_ptr<GameAppRaterConfig> _config;
  std::shared_ptr<GameAppRaterHistory> _history;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<RateUIFlowHelper> _flowHelper;
  Engyn::Event<> _onRateStarted;
  Engyn::Event<> _onRateDone;
  Liveness _life;
};
