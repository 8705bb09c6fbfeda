#pragma once
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connectivity {

// For tests: a session mode set by hand (online at first), raising SessionChange on a change,
// and a count of RestartIfNeeded calls.
class FakeSessionWatcher : public Engyn::Object, public ISessionWatcher {
 public:
  explicit FakeSessionWatcher(SessionMode mode = SessionMode::Online) : _session(mode) {}

  Engyn::Event<SessionMode>& SessionChange() override { return _sessionChange; }
  SessionMode Session() const override { return _session; }
  void SetSession(SessionMode mode) {
    if (mode == _session) return;
    _session = mode;
    _sessionChange.Raise(mode);
  }
  void RestartIfNeeded() override { ++RestartRequests; }

  int RestartRequests = 0;

 private:
  SessionMode _session;
  Engyn::Event<SessionMode> _sessionChange;
};

}  // namespace Lanternfold::Connectivity
