#pragma once
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connectivity {

// The watcher of a start against a back end, until connectivity is watched: every session is
// online and never changes, so requests are sent and a failure shows as the request's own error.
class OnlineSessionWatcher : public Engyn::Object, public ISessionWatcher {
 public:
  Engyn::Event<SessionMode>& SessionChange() override { return _sessionChange; }
  SessionMode Session() const override { return SessionMode::Online; }
  void RestartIfNeeded() override {}

 private:
  Engyn::Event<SessionMode> _sessionChange;
};

}  // namespace Lanternfold::Connectivity
