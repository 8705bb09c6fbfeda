/*
 * Keeps a kind's state in step with the network's availability flag. Changes arrive through the
 * subscription, and DefaultState reads the flag itself, which makes up for changes ignored during
 * initialisation or a show.
 */
#include "framework/ads/AsyncLoadBaseAdTypeManager.hpp"

namespace Lanternfold::Ads {

AsyncLoadBaseAdTypeManager::AsyncLoadBaseAdTypeManager(std::string typeName,
                                                       std::shared_ptr<IAsyncAdAvailability> availability)
    : BaseAdTypeManager(std::move(typeName), "ultra"), _availability(std::move(availability)) {
  _subscription = _availability->AdAvailabilityChanged().Subscribe(
      [this](bool available) { OnAvailabilityChanged(available); });
}

AsyncLoadBaseAdTypeManager::~AsyncLoadBaseAdTypeManager() = default;

AdState AsyncLoadBaseAdTypeManager::DefaultState() {
  return _availability->IsAvailable() ? AdState::AVAILABLE : AdState::LOADING;
}

void AsyncLoadBaseAdTypeManager::OnAvailabilityChanged(bool available) {
  const AdState s = State();
  // In the other states the change is dropped: moving an ad from SHOWING to LOADING would make
  // ShowFinished's state check fail.
  if (s != AdState::IDLE && s != AdState::LOADING && s != AdState::AVAILABLE) return;
  SetState(available ? AdState::AVAILABLE : AdState::LOADING);
}

}  // namespace Lanternfold::Ads
