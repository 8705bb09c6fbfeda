#pragma once
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class IMessageCenter;
}

// Refreshes the server inbox at a period while a screen wants it (unscaled time, once a frame
// has passed the period). Without a refresh given, the running system's inbox is asked.
class InboxManager : public Engyn::Object {
 public:
  using Refresh = std::function<void()>;

  InboxManager() = default;
  explicit InboxManager(Refresh refresh) : _refresh(std::move(refresh)) {}
  ~InboxManager() override;

  // Replaces a previous period; 0 or less stops it.
  void EnableAutoUpdate(float seconds);
  void DisableAutoUpdate();
  bool AutoUpdating() const { return _period > 0; }

 private:
  struct InUse : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d);
    std::shared_ptr<Lanternfold::ServerSync::IMessageCenter> Messages;
  };
  void OnFrame();
  void RefreshNow();

  Refresh _refresh;
  float _period = 0;
  double _due = 0;
  Engyn::Subscription _frames;
  Liveness _life;
};
