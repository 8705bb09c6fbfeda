// The typed event processor and the script-event bus: one event to 20 handlers (goal 2 us, the
// snapshots copied only when the registrations changed), and a script event parsed and
// dispatched (goal 5 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/lifecycle/EventProcessor.hpp"
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"

using namespace Lanternfold;

namespace {

// The smallest useful event: one number, so that the handlers' own work hardly shows beside the
// dispatch.
struct Tick : Engyn::Object {
  int Value = 0;
};

// Runs twice, with the constructor's flag off and on, as the "derived" argument shows. Every
// handler adds the event's value of 1, so one event raises sum by 20.
void BM_OneEventToTwentyHandlers(benchmark::State& state) {
  Lifecycle::EventProcessor<> processor(state.range(0) != 0);
  int sum = 0;
  // Holds the registrations for as long as the loop runs.
  std::vector<Engyn::Subscription> tokens;
  // All handlers have the same owner, &sum, so the key made from i is what tells the 20
  // registrations apart.
  for (int i = 0; i < 20; ++i)
    tokens.push_back(processor.RegisterHandler<Tick>(Engyn::Action<const Tick&>::Keyed(
        &sum, std::to_string(i), [&sum](const Tick& t) { sum += t.Value; })));
  Tick tick;
  tick.Value = 1;
  for (auto _ : state) benchmark::DoNotOptimize(processor.Process(tick));
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_OneEventToTwentyHandlers)->ArgName("derived")->Arg(0)->Arg(1);

// The baseline of the above: the engine's event with 20 handlers.
void BM_EngineEventTwentyHandlers(benchmark::State& state) {
  Engyn::Event<const Tick&> event;
  int sum = 0;
  for (int i = 0; i < 20; ++i) event.Add([&sum](const Tick& t) { sum += t.Value; });
  Tick tick;
  tick.Value = 1;
  for (auto _ : state) event.Raise(tick);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EngineEventTwentyHandlers);

struct LogAction : Engyn::Object {
  std::string Type;
};

// Turns the raw arguments of "action.log" into a LogAction. The name given to the base class has
// to match the one passed to Process below, or this parser isn't chosen.
class LogParser : public ScriptEvents::BaseScriptEventParser<LogAction> {
 public:
  LogParser() : BaseScriptEventParser("action.log") {}

 protected:
  LogAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    LogAction a;
    // Relies on the data being a dictionary with a "type" entry, which the arguments built in the
    // benchmark provide.
    a.Type = data->AsDic()->GetValue("type")->ToString();
    return a;
  }
};

// Argument 0 sends an event that has no parser here, heard by name; argument 1 sends "action.log",
// which goes through LogParser to the typed handler. The same three handlers are registered in
// both cases, so the two figures can be compared.
void BM_ScriptEventParsedAndDispatched(benchmark::State& state) {
  ScriptEvents::ScriptEventProcessor processor;
  processor.RegisterParser(std::make_shared<LogParser>());
  int heard = 0;
  auto all = processor.RegisterHandler(ScriptEvents::ScriptEventHandler(
      [&heard](const std::string&, const ScriptEvents::ScriptArgs&) { ++heard; }));
  auto named = processor.RegisterHandler(
      "event.gui.controller_awake",
      ScriptEvents::ScriptEventArgsHandler([&heard](const ScriptEvents::ScriptArgs&) { ++heard; }));
  // Typed handlers are registered on the inner action processor, not on the script one. Adding the
  // length of Type, 5 for "error", makes the parsed text count in the result.
  auto typed = processor.ActionProcessor()->RegisterHandler<LogAction>(Engyn::Action<const LogAction&>(
      [&heard](const LogAction& a) { heard += static_cast<int>(a.Type.size()); }));
  // The JSON text is read once, before the loop. What is timed as parsing is the step from these
  // attributes to a LogAction.
  const auto args = Attributes::JsonAttrParser().ParseString(R"({"type":"error","message":"m"})");
  const bool parsed = state.range(0) != 0;
  for (auto _ : state) processor.Process(parsed ? "action.log" : "event.gui.controller_awake", args);
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ScriptEventParsedAndDispatched)->ArgName("parsed")->Arg(0)->Arg(1);

}  // namespace
