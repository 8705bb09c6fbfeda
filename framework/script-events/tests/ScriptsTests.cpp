/*
 * Checks scripts from the parsing of single conditions up to whole scripts started by a posted
 * event. ScriptFixture gives a processor and records the name of each event a listener hears, so
 * the order of steps can be compared as a list. BridgeFixture adds the script bridge, with a
 * coroutine runner on a headless host, and game time there advances as the host is stepped.
 * Failures that are logged instead of thrown are looked for in the host's log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/LogAction.hpp"
#include "framework/script-events/Script.hpp"
#include "framework/script-events/ScriptBridge.hpp"
#include "framework/script-events/ScriptConditionParser.hpp"
#include "framework/script-events/ScriptConditions.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "framework/script-events/WaitAction.hpp"
#include "framework/script-events/WaitActionParser.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::ScriptEvents {
namespace {

using Attributes::Attr;
using Attributes::AttrPtr;

AttrPtr<Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// Returns the message of what f throws, so exact texts can be compared; a missing throw gives "(no
// error)" and shows up as an ordinary mismatch.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

// The family the installer binds: without "all" and "none".
std::shared_ptr<ScriptConditionFamilyParser> InstalledParser() {
  return std::make_shared<ScriptConditionFamilyParser>(
      std::vector<std::shared_ptr<ScriptConditionChildParser>>{
          std::make_shared<FixedConditionParser>(), std::make_shared<NameConditionParser>(),
          std::make_shared<ArgumentsConditionParser>(), std::make_shared<AndConditionParser>(),
          std::make_shared<OrConditionParser>(), std::make_shared<NotConditionParser>()});
}

TEST(ScriptConditionParsing, EachKindMatchesAndPrintsAsWritten) {
  struct Case {
    const char* condition;
    const char* name;
    const char* args;  // nullptr: none
    bool matches;
    const char* text;
  };
  // Some rows fix rules that are easy to break: "all" matches even with the value false, name
  // patterns ignore case, "*" doesn't match an empty name, and an empty "and" matches while an
  // empty "or" doesn't. In the nested row "ac" fits "a?", and the "or" holds through its "not", as
  // "ac" isn't "ab". In the last row "ab" fits "a?" too, but the "not" fails and the "and" with
  // it.
  const Case cases[] = {
      {R"({"type": "fixed", "value": true})", "x", nullptr, true, "[FixedCondition:True]"},
      {R"({"type": "all", "value": false})", "x", nullptr, true, "[FixedCondition:True]"},
      {R"({"type": "none"})", "x", nullptr, false, "[FixedCondition:False]"},
      {R"({"type": "name", "value": "event.APP.*"})", "event.app.quit", nullptr, true,
       "[NameCondition:event.APP.*]"},
      {R"({"type": "name", "value": "*"})", "", nullptr, false, "[NameCondition:*]"},
      {R"({"type": "args", "value": {"a": 1}})", "x", R"({"a": 1})", true, "[ArgumentsCondition:{a = 1}]"},
      {R"({"type": "args", "value": {"a": 1}})", "x", R"({"a": 2})", false, "[ArgumentsCondition:{a = 1}]"},
      {R"({"type": "args", "value": {"a": 1}})", "x", nullptr, false, "[ArgumentsCondition:{a = 1}]"},
      {R"({"type": "and", "value": []})", "x", nullptr, true, "[AndCondition:]"},
      {R"({"type": "or", "value": []})", "x", nullptr, false, "[OrCondition:]"},
      {R"({"type": "not", "value": {"type": "fixed", "value": false}})", "x", nullptr, true,
       "[NotCondition:[FixedCondition:False]]"},
      {R"({"type": "and", "value": [{"type": "name", "value": "a?"}, {"type": "or", "value": [
           {"type": "fixed", "value": false}, {"type": "not", "value": {"type": "name", "value": "ab"}}]}]})",
       "ac", nullptr, true,
       "[AndCondition:[NameCondition:a?], [OrCondition:[FixedCondition:False], "
       "[NotCondition:[NameCondition:ab]]]]"},
      {R"({"type": "and", "value": [{"type": "name", "value": "a?"}, {"type": "not", "value": {"type": "name",
           "value": "ab"}}]})",
       "ab", nullptr, false, "[AndCondition:[NameCondition:a?], [NotCondition:[NameCondition:ab]]]"},
  };
  // The base set is used because the rows include "all" and "none", which InstalledParser lacks.
  auto parser = ScriptConditions::BaseParser();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    ScriptConditionPtr condition = parser->Parse(Json(c.condition));
    ASSERT_TRUE(condition) << c.condition;
    EXPECT_EQ(condition->Matches(c.name, c.args ? Json(c.args) : nullptr), c.matches) << c.condition;
    EXPECT_EQ(ScriptConditions::Text(condition), c.text);
  }
  EXPECT_EQ(parser->Parse(nullptr), nullptr) << "an absent condition is none";
  EXPECT_EQ(parser->Parse(Attr::InvalidValue()), nullptr) << "and so is an empty one";
}

TEST(ScriptConditionParsing, UnknownKindsMissingTypesWrongValuesAndDeepNestingFail) {
  struct Case {
    const char* condition;
    const char* error;
  };
  // The empty type is reported for a missing "type", for a nested condition that is just the
  // number 7, and for an "and" given a dictionary instead of a list. In the last row "fixed" reads
  // well without a value, and the error comes from the entry after it.
  const Case cases[] = {
      {R"({"type": "all"})", "No parser for type 'all' found."},
      {R"({"type": "none", "value": 1})", "No parser for type 'none' found."},
      {R"({"value": true})", "No parser for type '' found."},
      {R"({"type": "not", "value": 7})", "No parser for type '' found."},
      {R"({"type": "and", "value": {"type": "name"}})", "No parser for type '' found."},
      {R"({"type": "or", "value": [{"type": "fixed"}, {"type": "maybe"}]})",
       "No parser for type 'maybe' found."},
  };
  auto parser = InstalledParser();
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { (void)parser->Parse(Json(c.condition)); }), c.error);

  // Wraps a fixed condition in the given number of "not" conditions: nested(2) is a "not" of a
  // "not" of "fixed". MaxNesting wrappers must still parse and one more must throw.
  auto nested = [](int depth) {
    std::string text = R"({"type": "fixed", "value": true})";
    for (int i = 0; i < depth; ++i) text = R"({"type": "not", "value": )" + text + "}";
    return text;
  };
  EXPECT_TRUE(parser->Parse(Json(nested(ScriptConditions::MaxNesting))));
  EXPECT_THROW((void)parser->Parse(Json(nested(ScriptConditions::MaxNesting + 1))),
               Engyn::SerializationError);
  EXPECT_TRUE(parser->Parse(Json(nested(2)))) << "a failed parse leaves the nesting count as it was";
}

// A processor, with a listener of every event, and scripts over it.
struct ScriptFixture : ::testing::Test {
  // The order of these members matters. The listener in "all" uses the processor and writes to
  // "heard", so both must be made before it, and it is destroyed before them.
  ScriptEventProcessor processor;
  std::vector<std::string> heard;
  Engyn::Subscription all = processor.RegisterHandler(
      ScriptEventHandler([this](const std::string& name, const ScriptArgs&) { heard.push_back(name); }));

  std::shared_ptr<Script> Make(const std::string& steps) {
    // The script gets the bare address of the processor and must not outlive the fixture. A step
    // that can't be read gives an empty script here, not an exception, so a mistake in a test's
    // steps shows up as events that weren't posted.
    return std::make_shared<Script>(&processor, *ScriptModelParser().Parse(Json(steps)));
  }
};

TEST_F(ScriptFixture, StepsMoveForwardAndBackOnPostedEvents) {
  auto script = Make(R"([
      {"name": "one", "forward": {"type": "name", "value": "next"}},
      {"name": "two", "forward": {"type": "name", "value": "next"}, "backward": {"type": "name", "value": "back"}}])");
  std::vector<std::string> decisions;
  script->StepFinished = ScriptStep::Callback([&](Decision d, const std::string& name, const ScriptArgs&) {
    decisions.push_back((d == Decision::Forward ? "forward:" : "backward:") + name);
  });
  int finished = 0;
  EXPECT_EQ(script->CurrentStepNum(), -1);
  script->Run(Engyn::Action<>([&] { ++finished; }));
  EXPECT_EQ(script->CurrentStepNum(), 0);
  EXPECT_EQ(ErrorOf([&] { script->Run(); }), "Already running.");
  processor.Process("back", nullptr);
  EXPECT_EQ(script->CurrentStepNum(), 0) << "the first step has no backward condition";
  // Finishes the first step from within this call, and the second step's event is posted before
  // Process returns, so the step number can be checked at once.
  processor.Process("next", nullptr);
  EXPECT_EQ(script->CurrentStepNum(), 1);
  processor.Process("back", nullptr);
  EXPECT_EQ(script->CurrentStepNum(), 0);
  processor.Process("next", nullptr);
  processor.Process("next", nullptr);
  EXPECT_TRUE(script->IsFinished());
  EXPECT_EQ(finished, 1);
  // One entry for each finished step, not for each event: the first "back" is missing because step
  // 0 has no backward condition.
  EXPECT_EQ(decisions,
            (std::vector<std::string>{"forward:next", "backward:back", "forward:next", "forward:next"}));
  // "next" comes before "two" because the fixture's listener was registered before the step's. It
  // records the event first, and the step then reacts and posts the one that follows.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"one", "back", "next", "two", "back", "one", "next", "two", "next"}));

  heard.clear();
  script->Run(Engyn::Action<>([&] { ++finished; }));
  EXPECT_EQ(finished, 2) << "a finished script run again finishes again";
  EXPECT_TRUE(heard.empty()) << "without posting anything";
  script->Reset();
  EXPECT_EQ(script->CurrentStepNum(), -1);
}

TEST_F(ScriptFixture, AStepWithoutForwardConditionFinishesOnceItHasPostedAndResetStopsListening) {
  auto script =
      Make(R"([{"name": "a"}, {"name": "b"}, {"name": "c", "forward": {"type": "name", "value": "go"}}])");
  std::vector<std::string> names;
  script->StepFinished = ScriptStep::Callback([&](Decision, const std::string& name, const ScriptArgs& args) {
    names.push_back(name + (args ? "+" : ""));
  });
  // One call goes through "a" and "b", which have no forward condition to wait for, and stops at
  // "c", step number 2.
  script->Run();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
  // "a" and "b" ended without an event to report. "c" is still waiting, so it has no entry.
  EXPECT_EQ(names, (std::vector<std::string>{"", ""})) << "no name and no arguments";
  EXPECT_EQ(script->CurrentStepNum(), 2);
  script->Reset();
  EXPECT_EQ(script->CurrentStepNum(), -1);
  // This would match the condition of "c" if the reset had left its listener in place.
  processor.Process("go", nullptr);
  EXPECT_EQ(names.size(), 2u) << "a reset step no longer listens";
}

TEST_F(ScriptFixture, ABackwardConditionMatchingTheStepsOwnEventWaitsForALaterOne) {
  auto script = Make(R"([{"name": "ping", "forward": {"type": "name", "value": "never"},
                          "backward": {"type": "name", "value": "ping"}}])");
  int steps = 0;
  script->StepStarted = Engyn::Action<>([&] { ++steps; });
  // The step hears "ping" while still posting it, and its backward condition matches. It isn't
  // acted on because _eventRaised is set only once Process has returned; otherwise step 0 would go
  // back to itself, post again and recurse without end.
  script->Run();
  EXPECT_EQ(steps, 1) << "its own event did not send it back";
  processor.Process("ping", nullptr);
  EXPECT_EQ(steps, 2) << "a later one does: step 0 runs again";
  EXPECT_EQ(script->CurrentStepNum(), 0);
}

TEST_F(ScriptFixture, AScriptStopsListeningOnceNobodyHoldsIt) {
  // A weak pointer shows whether the script is gone without keeping it alive itself.
  std::weak_ptr<Script> weak;
  {
    auto script = Make(R"([{"name": "a", "forward": {"type": "name", "value": "go"}}, {"name": "b"}])");
    weak = script;
    script->Run();
  }
  EXPECT_TRUE(weak.expired()) << "its step's listener does not keep it";
  // A living script would finish "a" on this event and post "b"; here the last name heard is "go"
  // itself.
  processor.Process("go", nullptr);
  EXPECT_NE(heard.back(), "b");
  // The model has no steps, so it is the script that refuses the null processor, not the
  // constructor of a step.
  EXPECT_EQ(ErrorOf([] { Script(nullptr, ScriptModel()); }), "dispatcher");
}

// The bridge on a processor, with routines on a headless host.
struct BridgeFixture : ScriptFixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<Utils::ICoroutineRunner> runner;
  std::shared_ptr<ScriptBridge> bridge;

  BridgeFixture() {
    auto runnerObject = Engyn::SceneObject::Create("Runner");
    auto component = runnerObject->AddComponent<Utils::EngynUpdateRunner>();
    // Shares ownership with the component's owner while pointing at the component, so holding the
    // runner keeps that owner alive.
    runner = std::shared_ptr<Utils::ICoroutineRunner>(component.Owner(), component.Get());
    // Uses the installed conditions, without "all" and "none"; a test below relies on "all" being
    // unknown.
    bridge = std::make_shared<ScriptBridge>(std::make_shared<ScriptModelParser>(InstalledParser()), runner);
    processor.RegisterBridge(bridge);
    host.Step(0.1);
  }
  // The time scale is set through a static call and isn't part of the fixture, so a test that
  // leaves it at 0 would pause those after it.
  ~BridgeFixture() override { Engyn::Time::SetTimeScale(1.f); }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), name));
  }
};

TEST_F(BridgeFixture, AWaitPostsItsActionAfterTwoSecondsOfScaledTimeAndNotWhilePaused) {
  processor.Process(ScriptEventNames::Wait, Json(R"({"secs": 2, "action": {"name": "TooltipOpened"}})"));
  host.StepFrames(19, 0.1);
  EXPECT_EQ(Count("TooltipOpened"), 0) << "not at 1.9 s";
  host.Step(0.1);
  EXPECT_EQ(Count("TooltipOpened"), 1) << "at 2 s";
  // Three more seconds go by to show that a wait posts once and doesn't repeat.
  host.StepFrames(30, 0.1);
  EXPECT_EQ(Count("TooltipOpened"), 1);

  Engyn::Time::SetTimeScale(0.f);
  processor.Process(ScriptEventNames::Wait, Json(R"({"secs": 2, "action": {"name": "TooltipOpened"}})"));
  // Six seconds of frames at scale 0 add nothing to the wait, so it still needs its full 2 s: 19
  // frames of 0.1 s are too few, and the twentieth posts.
  host.StepFrames(60, 0.1);
  EXPECT_EQ(Count("TooltipOpened"), 1) << "paused time holds the wait";
  Engyn::Time::SetTimeScale(1.f);
  host.StepFrames(19, 0.1);
  EXPECT_EQ(Count("TooltipOpened"), 1);
  host.Step(0.1);
  EXPECT_EQ(Count("TooltipOpened"), 2) << "two seconds once time runs again";
}

TEST_F(BridgeFixture, ADisposedBridgePostsNothingAndWaitsAreData) {
  // One value below 0, one just over the limit of 86400, and a negative number written as text,
  // which is converted before the range is checked. None has an action, as "secs" is checked
  // first.
  for (const char* secs : {"-1", "86401", "\"-0.5\""})
    EXPECT_THROW(processor.Parse(ScriptEventNames::Wait, Json(std::string(R"({"secs": )") + secs + "}")),
                 Engyn::SerializationError)
        << secs;
  std::string chain = R"({"name": "done"})";
  // Counts from 0 up to and including MaxNesting, which puts 257 waits around "done", one more
  // than is allowed.
  for (int i = 0; i <= WaitActionParser::MaxNesting; ++i)
    chain = R"({"name": "action.wait", "args": {"secs": 0, "action": )" + chain + "}}";
  // Parse takes the name and the arguments apart, so the arguments of the outermost wait are
  // pulled out of the chain; that wait still counts as the first of the 257.
  EXPECT_THROW(processor.Parse(ScriptEventNames::Wait, Json(chain)->AsDic()->Get("args")),
               Engyn::SerializationError)
      << "a chain of waits is bounded";

  // The wait has 1 s to go when the processor is disposed. The 20 frames after it make 2 s, long
  // enough for "late" to be logged if the wait had gone on.
  processor.Process(ScriptEventNames::Wait,
                    Json(R"({"secs": 1, "action": ["action.log", {"type": "error", "msg": "late"}]})"));
  processor.Dispose();
  host.StepFrames(20, 0.1);
  EXPECT_FALSE(host.Log().Contains(Engyn::LogType::Error, "late"));
}

TEST_F(BridgeFixture, LogActionsWriteAtTheirLevel) {
  processor.Process(ScriptEventNames::Log, Json(R"({"type": "error", "msg": "boom"})"));
  EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error), std::vector<std::string>{"boom - "});
  EXPECT_EQ(heard, std::vector<std::string>{""}) << "the nameless event reaches the listeners first";
  // Plain text instead of a dictionary is taken as the message, at the ordinary Log level.
  auto parsed =
      std::dynamic_pointer_cast<LogAction>(processor.Parse(ScriptEventNames::Log, Json(R"("hello")")));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Type, Engyn::LogType::Log);
  EXPECT_EQ(parsed->Message, "hello");
  processor.Process(ScriptEventNames::Log, Json(R"("hello")"));
  processor.Process(ScriptEventNames::Log, Json(R"({"type": "warn", "msg": "careful"})"));
  // Three actions have been posted by now, and only "boom" was an error.
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 1u) << "only errors reach the error level";
  // A build may leave warnings out of its log, so the text is looked for only where they are kept.
  if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 3) {
    EXPECT_TRUE(host.Log().Contains(Engyn::LogType::Warning, "careful - "));
  }
}

TEST_F(BridgeFixture, AScriptThatFailsToParseRunsNothingAndLogsOneLine) {
  // Step "a" is readable, but "b" uses a condition the installed set doesn't know. That drops the
  // whole script, so "a" isn't posted either.
  processor.Process(ScriptEventNames::RunScript,
                    Json(R"([{"name": "a"}, {"name": "b", "forward": {"type": "all"}}])"));
  EXPECT_EQ(Count("a"), 0);
  const auto errors = host.Log().Messages(Engyn::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("No parser for type"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("all"), std::string::npos) << errors[0];

  std::string steps = "[";
  // Runs from 0 to 256 inclusive and so writes 257 steps, one over the limit, with a comma before
  // each but the first.
  for (int i = 0; i <= ScriptModelParser::MaxSteps; ++i)
    steps += std::string(i ? "," : "") + R"({"name": "s"})";
  processor.Process(ScriptEventNames::RunScript, Json(steps + "]"));
  EXPECT_EQ(Count("s"), 0) << "too many steps";
  // One line for each of the two failed scripts.
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 2u);
}

TEST_F(BridgeFixture, AThreeStepScriptFromItsFixtureRunsToItsEnd) {
  std::ifstream file(std::string(MG_TEST_DATA_DIR) + "/three-step-script.json");
  std::stringstream text;
  text << file.rdbuf();
  AttrPtr<Attr> steps = Json(text.str());
  // Parsed here just to log the steps; posting the script below has the bridge read the same data
  // again.
  const std::shared_ptr<ScriptModel> model = ScriptModelParser(InstalledParser()).Parse(steps);
  for (const auto& step : model->Steps) Base::Log::d("ScriptEvents", [&] { return step.ToString(); });

  processor.Process(ScriptEventNames::RunScript, steps);
  EXPECT_EQ(Count("tutorial.show_wheel"), 1);
  processor.Process("event.wheel.traced", nullptr);
  EXPECT_EQ(Count("tutorial.show_board"), 1);
  // Sends the script back from the board step, so the wheel event is posted a second time and
  // "traced" is needed again.
  processor.Process("event.wheel.cleared", nullptr);
  EXPECT_EQ(Count("tutorial.show_wheel"), 2) << "back to the first step";
  processor.Process("event.wheel.traced", nullptr);
  // Has the right name but the wrong word, so the script must stay where it is. With "moss" it
  // moves on, which shows that the condition looks at the arguments as well as the name.
  processor.Process("event.word.found", Json(R"({"word": "lichen"})"));
  EXPECT_EQ(Count("tutorial.done"), 0);
  processor.Process("event.word.found", Json(R"({"word": "moss"})"));
  EXPECT_EQ(Count("tutorial.done"), 1);
  // The steps were logged at debug level, which only the most detailed builds keep.
  if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 1) {
    EXPECT_TRUE(host.Log().Contains(Engyn::LogType::Log, "[ScriptStepModel: Event=tutorial.show_board"));
  }
}

}  // namespace
}  // namespace Lanternfold::ScriptEvents
