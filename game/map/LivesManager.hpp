#pragma once
#include <cstdint>
#include <memory>

#include "framework/utils/IUpdateable.hpp"
#include "game/map/ILivesDataProvider.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesManagerAdmin.hpp"
#include "platform/engyn/core/Object.hpp"

class ILivesConfigProvider;
class ILivesTrackingManager;
class LivesModel;
class PlayerModel;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

// The refilling lives: the wallet's "lives", one more every SecondsToRefill up to MaxLives,
// counted from the player's last refill time. It starts when the game has loaded and ticks every
// frame (unscaled game time) until the game restarts.
class LivesManager : public Engyn::Object,
                     public ILivesManager,
                     public ILivesManagerAdmin,
                     public ILivesDataProvider,
                     public Lanternfold::Utils::IUpdateable {
 public:
  static constexpr int32_t kGameWasLoadedPriority = 0;
  static constexpr int32_t kGameWillRestartPriority = 0;

  LivesManager(std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<ILivesConfigProvider> configModel,
               std::shared_ptr<ILivesTrackingManager> trackingManager,
               std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> updateScheduler,
               std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  ~LivesManager() override;
  LivesManager(const LivesManager&) = delete;
  LivesManager& operator=(const LivesManager&) = delete;

  // ILivesManager.
  bool CanPlay() const override { return CurrentLives() > 0; }
  void AddLive(LivesChangeSource source) override { AddLives(1, source); }
  void AddLives(int64_t amount, LivesChangeSource source) override;
  void FillLives(LivesChangeSource source) override;
  void SubtractLive(LivesChangeSource source) override { SubtractLives(1, source); }
  void SubtractLives(int64_t amount, LivesChangeSource source) override;

  // ILivesManagerAdmin: none has an effect.
  void SetLives(int64_t) override {}
  void SetMaxLives(int64_t) override {}
  void SetSecondsToRefill(int64_t) override {}
  void ResetMaxLives() override {}
  void ResetSecondsToRefill() override {}
  void ResetLastRefillTime() override {}
  void AlmostRefill() override {}

  // ILivesDataProvider.
  int64_t MaxLives() const override { return _maxLives; }
  int64_t CurrentLives() const override;
  int64_t SecondsToRefill() const override { return _secondsToRefill; }
  int64_t RemainingSecondsToRefill() const override { return _remainingSecondsToRefill; }
  int64_t NextRefillTimestamp() const override;
  Engyn::Event<>& OnLivesUpdated() override { return _onLivesUpdated; }

  // The values at the last change of the wallet.
  int64_t OldCurrentLives() const { return _oldCurrentLives; }
  int64_t OldMaxLives() const { return _oldMaxLives; }

  // Every frame: the remaining time, and a refill when it has run out.
  void Update() override;

 private:
  void OnGameWasLoaded();
  void OnGameWillRestart();
  void OnWalletModified();
  void Refill();
  void UpdateRemainingTime(int64_t now);
  LivesModel& Model();
  // The refill time the division uses: never below 1, whatever was configured.
  int64_t RefillStep() const { return _secondsToRefill < 1 ? 1 : _secondsToRefill; }

  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<ILivesConfigProvider> _configModel;
  std::shared_ptr<ILivesTrackingManager> _trackingManager;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  // The scheduler holds this, not the manager, which holds the scheduler.
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _ticks;
  // For a player model without lives data.
  std::shared_ptr<LivesModel> _ownModel;
  int64_t _maxLives = 0;
  int64_t _secondsToRefill = 1;
  int64_t _remainingSecondsToRefill = 0;
  int64_t _oldCurrentLives = 0;
  int64_t _oldMaxLives = 0;
  bool _walletSubscribed = false;
  Engyn::Event<> _onLivesUpdated;
};
