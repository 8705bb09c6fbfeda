#pragma once
#include "framework/utils/PriorityAction.hpp"

namespace Lanternfold::Network {

// The two app events the native transport follows: leaving the foreground and coming back.
// The app's events (above this folder) provide them.
class IBackgroundEvents {
 public:
  virtual ~IBackgroundEvents() = default;
  virtual Utils::PriorityAction<>& WillGoBackground() = 0;
  virtual Utils::PriorityAction<>& WasOnBackground() = 0;
};

}  // namespace Lanternfold::Network
