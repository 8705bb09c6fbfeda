#pragma once
#include <memory>
#include <string>

#include "framework/ads/IAsyncAdAvailability.hpp"
#include "framework/ads/IExplicitAdLoader.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Ads {

// Turns a network that keeps its ads ready by itself into loads on request: a load finishes
// when the ad is (or becomes) available, and fails after `timeout` real seconds otherwise.
class FakedAdLoadAdapter : public IExplicitAdLoader {
 public:
  static constexpr const char* LoadInProgressError = "There's another load in progress";
  static constexpr const char* TimeoutError = "Timeout while trying to load";

  FakedAdLoadAdapter(std::shared_ptr<IAsyncAdAvailability> availability,
                     std::shared_ptr<Utils::ICoroutineRunner> runner, float timeout);
  ~FakedAdLoadAdapter() override;
  FakedAdLoadAdapter(const FakedAdLoadAdapter&) = delete;
  FakedAdLoadAdapter& operator=(const FakedAdLoadAdapter&) = delete;

  void SetDelegate(IAdLoadDelegate* loadDelegate) override { _delegate = loadDelegate; }
  void Load(const std::string& placement) override;
  bool IsWaiting() const { return static_cast<bool>(_wait); }

 private:
  void OnAvailabilityChanged(bool available);
  void OnTimeout();

  std::shared_ptr<IAsyncAdAvailability> _availability;
  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  float _timeout;
  Engyn::Routine _wait;
  IAdLoadDelegate* _delegate = nullptr;  // the manager that owns this adapter
  Engyn::Subscription _subscription;
};

}  // namespace Lanternfold::Ads
