#pragma once
#include <memory>

#include "framework/network/IConnectivityWatcher.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::UIComponents {

// Visible while the game is offline; a tap asks the connectivity watcher to reconnect.
// Without a watcher it hides itself for good.
class HUDSyncIndicator : public Engyn::Behaviour, public Engyn::IPointerUpHandler {
  ENGYN_TYPE(HUDSyncIndicator, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void OnPointerUp(Engyn::PointerEventData& eventData) override;
  const std::shared_ptr<Connectivity::IConnectivityWatcher>& Watcher() const { return _watcher; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnConnectivityChange(Connectivity::ConnectivityStatus status);

  std::shared_ptr<Connectivity::IConnectivityWatcher> _watcher;
  Engyn::Subscription _change;
};

}  // namespace Lanternfold::UIComponents
