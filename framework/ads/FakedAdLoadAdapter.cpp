/*
 * Answers a load from an availability flag, at once if the ad is there and otherwise after a wait.
 * _wait marks the load in progress: the flag turning true or the timeout, whichever comes first,
 * clears it, so a load is not answered twice.
 */
#include "framework/ads/FakedAdLoadAdapter.hpp"

#include <utility>

#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"

namespace Lanternfold::Ads {

FakedAdLoadAdapter::FakedAdLoadAdapter(std::shared_ptr<IAsyncAdAvailability> availability,
                                       std::shared_ptr<Utils::ICoroutineRunner> runner, float timeout)
    : _availability(std::move(availability)), _runner(std::move(runner)), _timeout(timeout) {
  _subscription = _availability->AdAvailabilityChanged().Subscribe(
      [this](bool available) { OnAvailabilityChanged(available); });
}

// The delayed call is bound to `this`, so it must not fire after destruction.
FakedAdLoadAdapter::~FakedAdLoadAdapter() {
  if (_wait && _runner) _runner->StopCoroutine(_wait);
}

void FakedAdLoadAdapter::Load(const std::string&) {
  if (_wait) {
    if (_delegate) _delegate->LoadFailed(LoadInProgressError);
    return;
  }
  if (_availability->IsAvailable()) {
    if (_delegate) _delegate->LoadFinished();
    return;
  }
  if (!_runner) return;
  _wait = Utils::EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(
      *_runner, Engyn::Action<>::Bind(this, &FakedAdLoadAdapter::OnTimeout), _timeout);
}

void FakedAdLoadAdapter::OnAvailabilityChanged(bool available) {
  // With no load waiting there is nobody to answer; a later Load reads the flag itself.
  if (!available || !_wait) return;
  if (_runner) _runner->StopCoroutine(_wait);
  // Cleared before the delegate is told, or a Load from its handler would be refused as already in
  // progress.
  _wait = {};
  if (_delegate) _delegate->LoadFinished();
}

void FakedAdLoadAdapter::OnTimeout() {
  // Runs as the wait's last step: the wait is over, so it is forgotten rather than stopped.
  if (!_wait) return;
  _wait = {};
  if (!_delegate) return;
  if (_availability->IsAvailable())
    _delegate->LoadFinished();
  else
    _delegate->LoadFailed(TimeoutError);
}

}  // namespace Lanternfold::Ads
