/*
 * Connects the base actions to both processors: Load registers parsers that turn script events
 * into records, and handlers that receive those records. A run-script record becomes a Script held
 * in _running until it finishes, a log record goes to the log, and a wait record becomes a
 * coroutine that later posts its inner action. Dispose undoes the handlers, scripts and waits.
 */
#include "framework/script-events/ScriptBridge.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/LogActionParser.hpp"
#include "framework/script-events/RunScriptActionParser.hpp"
#include "framework/script-events/Script.hpp"
#include "framework/script-events/WaitActionParser.hpp"

namespace Lanternfold::ScriptEvents {

namespace {

using Processor = Lifecycle::IEventProcessor<>;

// The parameters are taken by value because the coroutine outlives the call that made it. The weak
// pointers keep a suspended wait from prolonging the life of the processor or the wait list.
template <class PendingWaits>
Engyn::Routine WaitThenProcess(float seconds, std::shared_ptr<Engyn::Object> action,
                               std::weak_ptr<Processor> processor, std::weak_ptr<PendingWaits> waits,
                               int id) {
  co_yield Engyn::WaitForSeconds{seconds};
  auto pending = waits.lock();
  if (!pending) co_return;  // the bridge was disposed meanwhile
  // The entry goes before the action is processed, so a handler that disposes the bridge does not
  // stop the routine it is running in.
  std::erase_if(pending->routines, [id](const auto& entry) { return entry.first == id; });
  if (auto target = processor.lock(); target && action) target->Process(*action);
}

}  // namespace

ScriptBridge::ScriptBridge(
    std::shared_ptr<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>> scriptParser,
    std::shared_ptr<Utils::ICoroutineRunner> runner)
    : _scriptParser(std::move(scriptParser)), _runner(std::move(runner)) {}

ScriptBridge::~ScriptBridge() {
  Dispose();
}

void ScriptBridge::Load(IScriptEventProcessor& scriptProcessor, const std::shared_ptr<Processor>& processor) {
  _processor = processor;
  if (processor) {
    _handlers.push_back(processor->RegisterHandler<RunScriptAction>(
        Engyn::Action<const RunScriptAction&>::Bind(this, &ScriptBridge::OnRunScriptAction)));
    _handlers.push_back(processor->RegisterHandler<LogAction>(
        Engyn::Action<const LogAction&>::Bind(this, &ScriptBridge::OnLogAction)));
    _handlers.push_back(processor->RegisterHandler<WaitAction>(
        Engyn::Action<const WaitAction&>::Bind(this, &ScriptBridge::OnWaitAction)));
  }
  // Kept as a plain pointer, so the script processor must stay alive until Dispose clears it.
  _scriptProcessor = &scriptProcessor;
  scriptProcessor.RegisterParser(std::make_shared<RunScriptActionParser>(_scriptParser));
  scriptProcessor.RegisterParser(std::make_shared<LogActionParser>());
  scriptProcessor.RegisterParser(std::make_shared<WaitActionParser>(&scriptProcessor));
}

void ScriptBridge::Dispose() {
  // All three handlers go: a disposed bridge must not run scripts or start waits.
  _handlers.clear();
  _running.clear();
  if (_waits) {
    // The list is moved out and _waits released before any routine is stopped. A wait that still
    // resumes fails its lock and ends, and OnWaitAction refuses new ones.
    std::vector<std::pair<int, Engyn::Routine>> routines = std::move(_waits->routines);
    _waits.reset();
    if (_runner)
      for (const auto& [id, routine] : routines) _runner->StopCoroutine(routine);
  }
  _scriptProcessor = nullptr;
}

void ScriptBridge::OnRunScriptAction(const RunScriptAction& action) {
  if (!_scriptProcessor || !action.Script) return;
  auto script = std::make_shared<Script>(_scriptProcessor, *action.Script);
  // Stored before Run, because an empty script finishes inside Run and its callback must find the
  // entry to erase.
  _running.push_back(script);
  // The callback captures a plain pointer, used only for comparison; a shared one would make the
  // script own itself through its finished callback.
  script->Run(Engyn::Action<>([this, ran = script.get()] {
    std::erase_if(_running, [ran](const std::shared_ptr<Script>& s) { return s.get() == ran; });
  }));
}

void ScriptBridge::OnLogAction(const LogAction& action) {
  const std::string text =
      Utils::Format("{0} - {1}", action.Message, action.Object ? action.Object->ToString() : std::string());
  switch (action.Type) {
    case Engyn::LogType::Error:
      Base::Log::e(text, action.Object.get());
      break;
    case Engyn::LogType::Warning:
      Base::Log::w(text, action.Object.get());
      break;
    default:
      Base::Log::i(text, action.Object.get());
      break;
  }
}

void ScriptBridge::OnWaitAction(const WaitAction& action) {
  if (!_waits || !_runner) return;
  const int id = _waits->nextId++;
  Engyn::Routine routine =
      WaitThenProcess<PendingWaits>(action.Seconds, action.Action, _processor, _waits, id);
  // Recorded before the start, so a routine that gets as far as its erase during StartCoroutine
  // still finds its id.
  _waits->routines.emplace_back(id, routine);
  _runner->StartCoroutine(routine);
}

}  // namespace Lanternfold::ScriptEvents
