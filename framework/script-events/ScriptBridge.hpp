#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/script-events/LogAction.hpp"
#include "framework/script-events/RunScriptAction.hpp"
#include "framework/script-events/Script.hpp"
#include "framework/script-events/WaitAction.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// The bridge of the base actions: "action.base.run_script", "action.log" and "action.wait".
// Running scripts are held by the listeners of their steps, not by the bridge. A wait holds
// its action until the time has passed; Dispose cancels the waits, so nothing is posted after.
class ScriptBridge : public Engyn::Object, public IScriptEventsBridge {
 public:
  ScriptBridge(std::shared_ptr<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>> scriptParser,
               std::shared_ptr<Utils::ICoroutineRunner> runner);
  ~ScriptBridge() override;
  ScriptBridge(const ScriptBridge&) = delete;
  ScriptBridge& operator=(const ScriptBridge&) = delete;

  void Load(IScriptEventProcessor& scriptProcessor,
            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) override;
  void Dispose() override;

  void OnRunScriptAction(const RunScriptAction& action);
  void OnLogAction(const LogAction& action);
  void OnWaitAction(const WaitAction& action);

 private:
  struct PendingWaits {
    int nextId = 0;
    std::vector<std::pair<int, Engyn::Routine>> routines;
  };

  std::weak_ptr<Lifecycle::IEventProcessor<>> _processor;
  IScriptEventProcessor* _scriptProcessor = nullptr;
  std::shared_ptr<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>> _scriptParser;
  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  std::shared_ptr<PendingWaits> _waits = std::make_shared<PendingWaits>();
  std::vector<Engyn::Subscription> _handlers;
  // The scripts it runs, held until they finish or the bridge is disposed.
  std::vector<std::shared_ptr<Script>> _running;
};

}  // namespace Lanternfold::ScriptEvents
