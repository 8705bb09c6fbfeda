/*
 * Forwards track actions raised by scripts to the event tracker. Load registers the parser that
 * produces the action and the handler that receives it; OnTrackAction then passes name and
 * arguments on. Dispose ends the subscription.
 */
#include "framework/server-sync/ServerEventsBridge.hpp"

#include <utility>

#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/server-sync/ServerTrackActionParser.hpp"

namespace Lanternfold::ServerSync {

ServerEventsBridge::ServerEventsBridge(std::shared_ptr<IEventTracker> tracker)
    : _tracker(std::move(tracker)) {}

ServerEventsBridge::~ServerEventsBridge() {
  // The handler is bound to a raw this, so the subscription must end before the object does.
  Dispose();
}

void ServerEventsBridge::Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
                              const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) {
  _processor = processor;
  if (processor)
    _handler = processor->RegisterHandler<ServerTrackAction>(
        Engyn::Action<const ServerTrackAction&>::Bind(this, &ServerEventsBridge::OnTrackAction));
  scriptProcessor.RegisterParser(std::make_shared<ServerTrackActionParser>());
}

void ServerEventsBridge::Dispose() {
  _handler.Reset();
}

void ServerEventsBridge::OnTrackAction(const ServerTrackAction& action) {
  // Without a tracker the action is dropped silently.
  if (_tracker) _tracker->TrackSystemEvent(action.Name, action.Arguments, nullptr);
}

}  // namespace Lanternfold::ServerSync
