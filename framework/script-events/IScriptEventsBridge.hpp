#pragma once
#include <memory>

#include "framework/lifecycle/IEventProcessor.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::ScriptEvents {

class IScriptEventProcessor;

// A module that plugs its named events into the script-event bus. The processor calls Load
// once, when it registers the bridge. The processors own their bridges, so a bridge keeps the
// typed processor weakly.
class IScriptEventsBridge : public virtual Engyn::IDisposable {
 public:
  virtual void Load(IScriptEventProcessor& scriptProcessor,
                    const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) = 0;
};

}  // namespace Lanternfold::ScriptEvents
