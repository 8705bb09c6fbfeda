#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ads/IAdTypeManager.hpp"
#include "framework/base/IPlayerData.hpp"

namespace Lanternfold::Ads {

// The common state machine: every state-changing step runs only in the states its check
// accepts (a silent skip otherwise), and every step is tracked as "ads_<type>.<event>".
class BaseAdTypeManager : public virtual IAdTypeManager {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  BaseAdTypeManager(std::string typeName, std::string provider);
  ~BaseAdTypeManager() override = default;
  BaseAdTypeManager(const BaseAdTypeManager&) = delete;
  BaseAdTypeManager& operator=(const BaseAdTypeManager&) = delete;

  void SetEnable(bool enable) override { _enable = enable; }
  bool Enable() const { return _enable; }
  AdState State() const override { return _state; }
  AdStateChangedEvent& StateChanged() override { return _stateChanged; }
  void Show(const std::string& placement) override;
  ErrorEvent& ShowError() override { return _showError; }

  // Only from UNINITIALIZED and only when enabled: INITIALIZING, the network, then the rest state.
  void Init(const std::string& appKey, TrackEventDelegate track,
            std::shared_ptr<Base::IPlayerData> playerData);

  // "ads_<type>", the events' prefix and the key of their own data.
  const std::string& TrackingPrefix() const { return _prefix; }

 protected:
  virtual void ProviderInit(const std::string& appKey) = 0;
  virtual void ProviderShow(const std::string& placement) = 0;
  virtual AdState DefaultState() = 0;
  virtual void TrackShow(const std::string& placement);
  virtual void TrackShowFailure(const std::string& placement, const std::string& error);

  void SetState(AdState state);
  // Runs `run` only when the current state passes `check`.
  template <class F>
  void AssertState(const AdStateCheck& check, F&& run) {
    if (check(_state)) run();
  }
  void ShowStarted();
  void ShowFinished();
  void ShowFailed(const std::string& error);
  // No placement: "" leaves "placement" out.
  void TrackEvent(const std::string& eventName, const std::string& placement,
                  const Parameters& parameters = {});

  const std::shared_ptr<Base::IPlayerData>& PlayerData() const { return _playerData; }
  const std::string& ShowPlacement() const { return _showPlacement; }
  void SetShowPlacement(std::string placement) { _showPlacement = std::move(placement); }

 private:
  std::string _provider;
  std::string _prefix;
  std::shared_ptr<Base::IPlayerData> _playerData;
  bool _enable = false;
  AdState _state = AdState::UNINITIALIZED;
  AdStateChangedEvent _stateChanged;
  std::string _showPlacement;
  ErrorEvent _showError;
  TrackEventDelegate _track;
};

// State checks of the guarded operations.
inline AdStateCheck IsState(AdState state) {
  return [state](AdState s) { return s == state; };
}
inline AdStateCheck IsEither(AdState a, AdState b) {
  return [a, b](AdState s) { return s == a || s == b; };
}

}  // namespace Lanternfold::Ads
