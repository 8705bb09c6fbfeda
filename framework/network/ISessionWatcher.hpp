#pragma once
#include "framework/network/SessionMode.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Connectivity {

// Whether this game session talks to the back end; services that refuse to work offline ask it.
class ISessionWatcher {
 public:
  virtual ~ISessionWatcher() = default;
  // Raised with the new mode when Session changes to a different value.
  virtual Engyn::Event<SessionMode>& SessionChange() = 0;
  virtual SessionMode Session() const = 0;
  // Restarts the game when an offline session should give way to a real login.
  virtual void RestartIfNeeded() = 0;
};

}  // namespace Lanternfold::Connectivity
