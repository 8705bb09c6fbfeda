#pragma once
#include <memory>
#include <set>
#include <string>

#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/server-sync/ServerCommandAction.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

class ICommandQueue;

// Lets scripts send commands ("action.server.command") and hear every response of the queue
// ("event.server.command_response").
class ServerSyncBridge : public Engyn::Object, public ScriptEvents::IScriptEventsBridge {
 public:
  // Distinct names of refused actions that are logged; later ones are dropped silently.
  static constexpr size_t MaxLoggedNames = 64;

  ServerSyncBridge() = default;
  ~ServerSyncBridge() override;
  ServerSyncBridge(const ServerSyncBridge&) = delete;
  ServerSyncBridge& operator=(const ServerSyncBridge&) = delete;

  const std::shared_ptr<ICommandQueue>& Queue() const { return _queue; }
  // Moves the response handler from the old queue to the new one.
  void SetQueue(std::shared_ptr<ICommandQueue> queue);

  void Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) override;
  void Dispose() override;

  void OnCommandAction(const ServerCommandAction& action);
  void OnCommandResponse(const Command& command, const Attributes::AttrPtr<Attributes::Attr>& response);

 private:
  void Listen(bool on);

  std::shared_ptr<ICommandQueue> _queue;
  std::weak_ptr<Lifecycle::IEventProcessor<>> _processor;
  bool _loaded = false;
  Engyn::Subscription _handler;
  std::set<std::string> _refusedNames;
};

}  // namespace Lanternfold::ServerSync
