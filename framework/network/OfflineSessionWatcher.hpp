#pragma once
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connectivity {

// The watcher while no back end is configured: every session is offline and never changes.
class OfflineSessionWatcher : public Engyn::Object, public ISessionWatcher {
 public:
  Engyn::Event<SessionMode>& SessionChange() override { return _sessionChange; }
  SessionMode Session() const override { return SessionMode::Offline; }
  void RestartIfNeeded() override {}

 private:
  Engyn::Event<SessionMode> _sessionChange;
};

}  // namespace Lanternfold::Connectivity
