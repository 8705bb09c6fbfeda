// The framework's executor: restriction, hierarchy walks, switched-off receivers, throwing
// handlers, records of the wrong kind and nested deliveries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/input/EngynCopyExecuteEvents.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/ui-utils/IRestrictEventHandler.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace Lanternfold::EventSystems::Tests {

using namespace Engyn;
using Exec = EngynCopyExecuteEvents;

// Collects the console while it lives.
struct LogCapture {
  // Declared before the scope, which is initialized from it; members are built in declaration
  // order and destroyed in reverse, so the redirection ends while the sink still exists.
  std::shared_ptr<CollectingLogSink> sink = std::make_shared<CollectingLogSink>();
  Testing::ScopedLogSink scope{sink};
  std::string Text() const {
    std::string out;
    for (const auto& e : sink->Entries()) out += e.message + "\n";
    return out;
  }
};

// Shared by all handlers and living for the whole process, so the fixture has to empty it before
// each test.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Taker : public Behaviour, public IPointerClickHandler, public IEndScrollHandler, public IMoveHandler {
  ENGYN_TYPE(Taker, (Behaviour))
 public:
  bool throws = false;
  // Runs inside the handler, which lets a test deliver another event while the first is still
  // under way.
  std::function<void()> then;
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnEndScroll(PointerEventData&) override { Note("endscroll"); }
  void OnMove(AxisEventData&) override { Note("move"); }

 private:
  void Note(const char* what) {
    // Noted before anything else happens, so a handler that throws still leaves its entry, and a
    // nested delivery is journaled after the event that caused it.
    Journal().push_back(GetSceneObject().Name() + "." + what);
    if (then) then();
    if (throws) throw std::runtime_error("handler failed");
  }
};

class Refuser : public Behaviour, public Utils::IRestrictEventHandler {
  ENGYN_TYPE(Refuser, (Behaviour))
 public:
  bool refuses = true;
  const TypeInfo* only = nullptr;  // the one kind refused, or every kind
  using IRestrictEventHandler::RestrictsEvent;
  // With refuses off nothing is restricted. With it on, a null only restricts every kind, and
  // otherwise the type asked about has to equal it.
  bool RestrictsEvent(const TypeInfo& kind) const override { return refuses && (!only || *only == kind); }
};

struct Executor : ::testing::Test {
  Executor() {
    static TypeRegistry registry;
    // A static initializer runs once per process, so the types are registered a single time
    // however many tests build this fixture. The comma expression ends in true just to give the
    // flag a value.
    static bool done = (RegisterEventsTypes(registry), Utils::RegisterUiUtilsTypes(registry),
                        RegisterInputTypes(registry), true);
    (void)done;
    Journal().clear();
    root = SceneObject::Create("Root");
    parent = SceneObject::Create("Parent", root->GetTransform());
    child = SceneObject::Create("Child", parent->GetTransform());
  }
  // Joins the entries with spaces and empties the journal, so an expectation sees just what
  // happened since the previous call.
  std::string Take() {
    std::string s;
    for (const auto& e : Journal()) s += (s.empty() ? "" : " ") + e;
    Journal().clear();
    return s;
  }
  // Declared first so that it exists before the scene objects and is destroyed after the
  // references to them.
  HeadlessHost host;
  PointerEventData pointer{nullptr};
  Ref<SceneObject> root, parent, child;
};

TEST_F(Executor, ARestrictingObjectCountsAsHavingNoReceivers) {
  parent->AddComponent<Taker>();
  child->AddComponent<Taker>();
  auto refuser = child->AddComponent<Refuser>();

  // The search climbs: the refusing child is passed over although it has a Taker, and its parent
  // is found.
  EXPECT_TRUE(Exec::GetEventHandler<IPointerClickHandler>(child) == parent);
  // Execute does not climb, so the same restriction leaves it with nobody to call.
  EXPECT_FALSE(Exec::Execute<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()));
  EXPECT_TRUE(Exec::ExecuteHierarchy<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()) ==
              parent);
  // A single entry for both calls shows that the failed Execute reached no handler.
  EXPECT_EQ(Take(), "Parent.click");
  EXPECT_TRUE(Exec::IsEventRestricted<IPointerClickHandler>(*child));
  EXPECT_FALSE(Exec::IsEventRestricted<IPointerClickHandler>(*parent));

  // The kind is passed on: a restriction of one kind leaves the others.
  refuser->only = &TypeOf<IEndScrollHandler>();
  EXPECT_TRUE(Exec::Execute<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()));
  EXPECT_FALSE(Exec::Execute<IEndScrollHandler>(child, pointer, Exec::endScrollHandler()));
  EXPECT_EQ(Take(), "Child.click");

  refuser->refuses = false;
  // The Refuser is still attached, but it no longer refuses, so the child is found before its
  // parent.
  EXPECT_TRUE(Exec::GetEventHandler<IPointerClickHandler>(child) == child);
}

TEST_F(Executor, OnlyTheFirstRestrictingComponentAnswers) {
  child->AddComponent<Taker>();
  // The first Refuser allows the event and the second would refuse it. The click goes through, so
  // the second one's answer does not count.
  child->AddComponent<Refuser>()->refuses = false;
  child->AddComponent<Refuser>();
  EXPECT_TRUE(Exec::Execute<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()));
}

TEST_F(Executor, InactiveObjectsAndSwitchedOffComponentsGetNothing) {
  auto a = child->AddComponent<Taker>();
  a->SetEnabled(false);
  EXPECT_FALSE(Exec::Execute<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()));
  // Switched on again so that the inactive object is the sole reason for the next refusals.
  a->SetEnabled(true);
  child->SetActive(false);
  EXPECT_FALSE(Exec::Execute<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()));
  EXPECT_FALSE(Exec::ShouldSendToComponent<IPointerClickHandler>(*a));
  EXPECT_EQ(Take(), "");
  // A null target is answered with false, not with an exception.
  EXPECT_FALSE(Exec::Execute<IPointerClickHandler>(Ref<SceneObject>(), pointer, Exec::pointerClickHandler()));
}

TEST_F(Executor, AThrowingHandlerIsLoggedAndTheNextComponentStillGetsTheEvent) {
  LogCapture log;
  child->AddComponent<Taker>()->throws = true;
  child->AddComponent<Taker>();
  // The result says that a receiver was found, not that it succeeded, so it is true even though
  // the first handler threw.
  EXPECT_TRUE(Exec::Execute<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()));
  EXPECT_EQ(Take(), "Child.click Child.click");
  EXPECT_NE(log.Text().find("handler failed"), std::string::npos);
}

TEST_F(Executor, ARecordOfTheWrongKindIsLoggedWithItsText) {
  LogCapture log;
  child->AddComponent<Taker>();
  BaseEventData base(nullptr);
  // The child has a move handler, so the result is true, but the record is no AxisEventData. The
  // check fails before OnMove is called, which is why the journal stays empty and the error shows
  // up in the log.
  EXPECT_TRUE(Exec::Execute<IMoveHandler>(child, base, Exec::moveHandler()));
  EXPECT_EQ(Take(), "");
  EXPECT_NE(
      log.Text().find("Invalid type: Engyn.BaseEventData passed to event expecting Engyn.AxisEventData"),
      std::string::npos)
      << log.Text();
  // Called directly, the same check throws to its caller, as no executor is there to log it.
  EXPECT_THROW(Exec::ValidateEventData<PointerEventData>(base), ArgumentError);
}

TEST_F(Executor, AMissingResultListFails) {
  try {
    Exec::GetEventList<IPointerClickHandler>(child.Get(), nullptr);
    FAIL();
  } catch (const ArgumentError& e) {
    // The text has to carry both the reason and the name of the parameter.
    EXPECT_NE(std::string(e.what()).find("Results array is null"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("results"), std::string::npos);
  }
}

TEST_F(Executor, AHandlerThatDeliversMeanwhileLeavesTheOuterWalkIntact) {
  // Inner has no handler of its own, so the nested delivery must climb to InnerParent and does a
  // hierarchy walk of its own inside the outer one.
  auto inner = SceneObject::Create("Inner", SceneObject::Create("InnerParent")->GetTransform());
  inner->GetTransform().Parent()->GetSceneObject().AddComponent<Taker>();
  auto outer = child->AddComponent<Taker>();
  child->AddComponent<Taker>();
  // Capturing by reference works because the delivery runs and ends within this test body.
  outer->then = [&] {
    EXPECT_TRUE(Exec::ExecuteHierarchy<IPointerClickHandler>(inner, pointer, Exec::pointerClickHandler()));
  };
  EXPECT_TRUE(Exec::ExecuteHierarchy<IPointerClickHandler>(child, pointer, Exec::pointerClickHandler()) ==
              child);
  // The nested click lands between the child's two Takers, and the second Taker still gets its
  // turn afterwards.
  EXPECT_EQ(Take(), "Child.click InnerParent.click Child.click");
  std::vector<Ref<SceneObject>> chain;
  Exec::GetEventChain(child.Get(), chain);
  // The chain begins with the object itself and runs upwards: Child, Parent, Root.
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_TRUE(chain[2] == root);
}

}  // namespace Lanternfold::EventSystems::Tests
