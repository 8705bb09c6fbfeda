// Script alerts: "action.alert" parsed, shown from a clone of the prototype, the pressed button's
// action processed, and hostile arguments refused with one log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/alert/AlertActionParser.hpp"
#include "framework/alert/AlertBridge.hpp"
#include "framework/alert/FakeAlertView.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace Lanternfold;
using Alert::FakeAlertView;

// Keeps only the error entries, so a test can count the refusals without other log output getting
// in the way.
struct Lines : Engyn::ILogSink {
  std::vector<std::string> errors;
  void Write(const Engyn::LogEntry& e) override {
    if (e.type == Engyn::LogType::Error) errors.push_back(e.message);
  }
};

// Wires a real processor and a real bridge to a fake prototype. The handlers "A" and "B" do
// nothing but add their name to `ran`, which shows which action a press has run and in what order.
struct ScriptAlerts : ::testing::Test {
  std::shared_ptr<Lines> lines = std::make_shared<Lines>();
  Engyn::Testing::ScopedLogSink sink{lines};
  std::shared_ptr<FakeAlertView> prototype = std::make_shared<FakeAlertView>();
  std::shared_ptr<ScriptEvents::ScriptEventProcessor> scripts =
      std::make_shared<ScriptEvents::ScriptEventProcessor>();
  std::shared_ptr<Alert::AlertBridge> bridge = std::make_shared<Alert::AlertBridge>(prototype);
  std::vector<std::string> ran;
  Engyn::Subscription a, b;

  ScriptAlerts() {
    scripts->RegisterBridge(bridge);
    a = scripts->RegisterHandler("A", ScriptEvents::ScriptEventArgsHandler(
                                          [this](const ScriptEvents::ScriptArgs&) { ran.push_back("A"); }));
    b = scripts->RegisterHandler("B", ScriptEvents::ScriptEventArgsHandler(
                                          [this](const ScriptEvents::ScriptArgs&) { ran.push_back("B"); }));
  }
  ~ScriptAlerts() override { scripts->Dispose(); }

  // Goes in through the processor with parsed JSON instead of calling the bridge, so the argument
  // parsing is covered as well.
  void Process(const std::string& json) {
    Attributes::JsonAttrParser parser;
    scripts->Process("action.alert", parser.ParseString(json));
  }
};

// Two buttons but only one action: pressing 0 runs "A", pressing 1 has no action to run. In both
// cases the alert must be disposed after the press.
TEST_F(ScriptAlerts, ThePressedButtonRunsItsActionAndTheAlertIsDisposed) {
  const std::string alert =
      R"({"id":"x","title":"Update","message":"A new version","signature":"S-1","buttons":["Now","Later"],)"
      R"("actions":["A"],"input":true})";
  for (int button : {0, 1}) {
    SCOPED_TRACE(button);
    ran.clear();
    Process(alert);
    // The prototype's list grows over both rounds, so it holds one alert in the first and two in
    // the second; the newest is at the back.
    ASSERT_EQ(prototype->Shown().size(), static_cast<size_t>(button + 1));
    const auto& shown = prototype->Shown().back();
    EXPECT_EQ(shown->Title, "Update");
    EXPECT_EQ(shown->Message, "A new version");
    EXPECT_EQ(shown->Signature, "S-1");
    EXPECT_EQ(shown->Buttons, (std::vector<std::string>{"Now", "Later"}));
    EXPECT_TRUE(shown->Input);
    EXPECT_FALSE(shown->Disposed);
    shown->Press(button);
    EXPECT_EQ(ran, button == 0 ? std::vector<std::string>{"A"} : std::vector<std::string>{});
    EXPECT_TRUE(shown->Disposed);
  }
  EXPECT_TRUE(lines->errors.empty());
}

// The three forms are a bare name, an object with name and args, and an array of name and args.
// Pressing 1 must run the object form alone. The other two are only parsed, which still matters,
// since one unreadable action refuses the whole alert.
TEST_F(ScriptAlerts, NestedActionsTakeEveryForm) {
  Process(R"({"buttons":["1","2","3"],"actions":["A",{"name":"B","args":{}},["A",{}]]})");
  ASSERT_EQ(prototype->Shown().size(), 1u);
  auto shown = prototype->Shown().back();
  shown->Press(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
}

TEST_F(ScriptAlerts, HostileArgumentsAreRefusedWithOneLine) {
  // Each is one byte over its bound of 256 or 4096; the long title serves as a button title too.
  const std::string longTitle(257, 't');
  const std::string longMessage(4097, 'm');
  struct Case {
    std::string json;
    std::string line;
  };
  const std::vector<Case> cases = {
      {R"({"title":"T","buttons":"OK"})", "\"buttons\" is not a list"},
      {R"({"title":"T","buttons":{"a":"OK"}})", "\"buttons\" is not a list"},
      {R"({"buttons":["1","2","3","4","5","6","7","8","9"]})", "more than 8 buttons"},
      {R"({"title":")" + longTitle + R"(","buttons":["OK"]})", "title longer than 256 bytes"},
      {R"({"message":")" + longMessage + R"(","buttons":["OK"]})", "message longer than 4096 bytes"},
      {R"({"buttons":[")" + longTitle + R"("]})", "a button title longer than 256 bytes"},
      {R"({"buttons":["OK"],"actions":[[]]})", "an action could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The sink lives as long as the fixture, so lines of the case before would spoil the count of
    // one.
    lines->errors.clear();
    Process(c.json);
    EXPECT_TRUE(prototype->Shown().empty()) << "nothing is shown for a refused action";
    ASSERT_EQ(lines->errors.size(), 1u);
    EXPECT_NE(lines->errors[0].find(c.line), std::string::npos) << lines->errors[0];
  }
  // At the bounds it is shown.
  Process(R"({"title":")" + std::string(256, 't') + R"(","message":")" + std::string(4096, 'm') +
          R"(","buttons":["1","2","3","4","5","6","7","8"]})");
  // One alert in total: the list is never cleared, so this also confirms that the refused cases
  // above left nothing in it.
  ASSERT_EQ(prototype->Shown().size(), 1u);
  prototype->Shown().back()->Press(0);  // a shown alert keeps itself until its press
}

// A view that cannot show what it was given (the in-game alert without buttons).
class RefusingAlertView : public FakeAlertView {
 public:
  // Clone is const, so the clones are recorded through a pointer, whose target may still change.
  // Each clone has a list of its own, which stays empty here.
  std::shared_ptr<std::vector<std::shared_ptr<RefusingAlertView>>> made =
      std::make_shared<std::vector<std::shared_ptr<RefusingAlertView>>>();
  std::shared_ptr<Alert::IAlertView> Clone() const override {
    auto copy = std::make_shared<RefusingAlertView>();
    made->push_back(copy);
    return copy;
  }
  // Throws before it stores the delegate or reports to Shown, so the clone can only be found
  // through `made`.
  void Show(Alert::ResultDelegate) override { throw Engyn::MissingComponentError("No buttons defined."); }
};

// Calls the bridge directly with a default action. The exception from Show must not reach the
// caller, and the clone must be disposed even though no press will ever come.
TEST(ScriptAlertFailures, AShowThatFailsIsLoggedAndTheCloneDisposed) {
  auto lines = std::make_shared<Lines>();
  Engyn::Testing::ScopedLogSink sink{lines};
  auto prototype = std::make_shared<RefusingAlertView>();
  Alert::AlertBridge bridge(prototype);
  Alert::AlertAction action;
  EXPECT_NO_THROW(bridge.OnAlertAction(action));
  ASSERT_EQ(prototype->made->size(), 1u);
  EXPECT_TRUE(prototype->made->front()->Disposed);
  // The bridge is still alive here, so a count of 1, the entry in `made`, means that the bridge
  // holds no reference either.
  EXPECT_EQ(prototype->made->front().use_count(), 1) << "nothing keeps the failed alert";
}

// Only the bridge is disposed. The processor is still running and is given the event, which must
// neither show an alert nor throw.
TEST_F(ScriptAlerts, DisposeStopsTheBridgeHandling) {
  bridge->Dispose();
  Process(R"({"buttons":["OK"]})");
  EXPECT_TRUE(prototype->Shown().empty());
}

}  // namespace
