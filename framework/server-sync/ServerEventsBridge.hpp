/*
 * Declares the link between script track actions and the event tracker. The tracker comes in at
 * construction, the processor at Load, and Dispose undoes the handler registration.
 */
#pragma once
#include <memory>

#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/server-sync/ServerTrackAction.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

class IEventTracker;

// Lets scripts track system events: "action.server.track".
class ServerEventsBridge : public Engyn::Object, public ScriptEvents::IScriptEventsBridge {
 public:
  explicit ServerEventsBridge(std::shared_ptr<IEventTracker> tracker);
  ~ServerEventsBridge() override;

  void Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) override;
  void Dispose() override;

  void OnTrackAction(const ServerTrackAction& action);

 private:
  std::shared_ptr<IEventTracker> _tracker;
  // Held weakly, so the bridge does not keep the processor alive.
  std::weak_ptr<Lifecycle::IEventProcessor<>> _processor;
  // Keeps the registration made in Load until Dispose resets it.
  Engyn::Subscription _handler;
};

}  // namespace Lanternfold::ServerSync
