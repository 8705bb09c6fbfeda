/*
 * Carries commands from scripts to the command queue and the queue's responses back to scripts. An
 * action event reaches OnCommandAction, which queues a command; the queue's response event reaches
 * OnCommandResponse, which raises a script event. SetQueue and Load may come in either order, but
 * responses are passed on only once both have run.
 */
#include "framework/server-sync/ServerSyncBridge.hpp"

#include <utility>

#include "framework/base/Log.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/ServerCommandActionParser.hpp"

namespace Lanternfold::ServerSync {

namespace {
constexpr const char* LogTag = "ServerSyncBridge";
constexpr const char* ResponseKey = "ServerSyncBridge.CommandResponse";
}  // namespace

ServerSyncBridge::~ServerSyncBridge() {
  Dispose();
}

void ServerSyncBridge::Listen(bool on) {
  if (!_queue) return;
  // Adding and removing build separate handler objects around a new lambda each time; the shared
  // owner and ResponseKey are what identify them as the same handler.
  auto handler = CommandResponseEvent::Handler::Keyed(
      this, ResponseKey,
      [this](const Command& command, const Attributes::AttrPtr<Attributes::Attr>& response) {
        OnCommandResponse(command, response);
      });
  if (on)
    _queue->CommandResponse().Add(handler);
  else
    _queue->CommandResponse().Remove(handler);
}

void ServerSyncBridge::SetQueue(std::shared_ptr<ICommandQueue> queue) {
  // Must run before the assignment, while _queue is still the old queue.
  Listen(false);
  _queue = std::move(queue);
  Listen(true);
}

void ServerSyncBridge::Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
                            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) {
  _processor = processor;
  if (processor)
    _handler = processor->RegisterHandler<ServerCommandAction>(
        Engyn::Action<const ServerCommandAction&>::Bind(this, &ServerSyncBridge::OnCommandAction));
  scriptProcessor.RegisterParser(std::make_shared<ServerCommandActionParser>());
  scriptProcessor.RegisterSerializer(std::make_shared<ServerCommandResponseEventSerializer>());
  _loaded = true;
}

void ServerSyncBridge::Dispose() {
  _handler.Reset();
  _loaded = false;
  Listen(false);
}

void ServerSyncBridge::OnCommandAction(const ServerCommandAction& action) {
  // The size is tested before the insert, so the set stops growing at MaxLoggedNames, and a name
  // already in it is not logged again.
  if (!action.Arguments) {
    // A command without its arguments would reach the back end as something else: refused.
    if (_refusedNames.size() < MaxLoggedNames && _refusedNames.insert(action.Name).second)
      Base::Log::e(LogTag, "Server command action without a dictionary of arguments dropped: " + action.Name);
    return;
  }
  if (!_queue) return;
  // The queued command gets its own copy of the arguments, apart from the action's.
  _queue->Add(std::make_shared<Command>(action.Name, action.Arguments->Clone(), false, true), nullptr);
}

void ServerSyncBridge::OnCommandResponse(const Command& command,
                                         const Attributes::AttrPtr<Attributes::Attr>& response) {
  if (!_loaded) return;
  // The processor is held weakly and may be gone by the time a response arrives.
  auto processor = _processor.lock();
  if (!processor) return;
  ServerCommandResponseEvent event;
  // The event needs a shared pointer but only a reference is given, so the command is copied.
  event.Command = std::make_shared<Command>(command);
  event.Response = response;
  processor->Process(event);
}

}  // namespace Lanternfold::ServerSync
