// The executor, the event system's module rule and selection, and enter/exit along a hierarchy.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engyn/events/BaseInputModule.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/tests/EventsTestSupport.hpp"

namespace {

using namespace EventsTests;

// Records its label before it destroys or throws, so a click that ends in an exception still
// leaves its entry in the journal. The tests can then tell a receiver that was called and failed
// from one that was never called.
class Clicker : public Behaviour, public IPointerClickHandler {
  ENGYN_TYPE(Clicker, (Behaviour))
 public:
  std::string label;
  bool throws = false;
  Ref<SceneObject> destroyOnClick;
  void OnPointerClick(PointerEventData&) override {
    Recorder::Journal().push_back(label);
    if (destroyOnClick) DestroyImmediate(destroyOnClick);
    if (throws) throw std::runtime_error("boom");
  }
};

// A widget that takes input only while it says so, and records what reached it.
class GatedWidget : public Behaviour,
                    public IPointerClickHandler,
                    public IPointerEnterHandler,
                    public IInputGate {
  ENGYN_TYPE(GatedWidget, (Behaviour))
 public:
  bool accepts = true;
  bool AcceptsInput() const override { return accepts; }
  void OnPointerClick(PointerEventData&) override { Recorder::Journal().push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { Recorder::Journal().push_back("enter"); }
};

// Members are built before the constructor body runs, so the host already exists when the types
// are registered. The journal is one static list shared by the whole process. Without the clear,
// entries of an earlier test would show up in the strings compared here. Handles local to a test
// body are gone before the host is destroyed with the fixture.
struct Fixture : ::testing::Test {
  Fixture() {
    RegisterTypes();
    Recorder::Journal().clear();
  }
  HeadlessHost host;
};

using Executor = Fixture;

// Four receivers sit on one object: the first throws, the second is switched off, and the other
// two are plain. The expected "a b c" shows that component order is kept, that "off" is passed
// over, and that the exception from "a" does not stop "b" and "c".
TEST_F(Executor, ReceiversInComponentOrderSkippingOffOnesAndSurvivingThrows) {
  Ref<SceneObject> o = SceneObject::Create("O");
  Ref<Clicker> a = o->AddComponent<Clicker>(), off = o->AddComponent<Clicker>(),
               b = o->AddComponent<Clicker>();
  Ref<Clicker> c = o->AddComponent<Clicker>();
  a->label = "a";
  a->throws = true;
  off->label = "off";
  off->SetEnabled(false);
  b->label = "b";
  c->label = "c";
  PointerEventData data(nullptr);
  const EventExecutor& exec = EventExecutor::Plain();

  // The result tells whether the object had a receiver, not whether each handler succeeded: it is
  // true here although "a" throws. The exception goes to the log instead of to the caller.
  EXPECT_TRUE(exec.Execute<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler));
  EXPECT_EQ(Joined(Recorder::Journal()), "a b c");
  EXPECT_TRUE(host.Log().Contains(LogType::Exception, "boom"));

  // A handler that destroys the object of a later receiver: that receiver is skipped.
  Recorder::Journal().clear();
  Ref<SceneObject> p = SceneObject::Create("P");
  Ref<SceneObject> victim = SceneObject::Create("Victim");
  Ref<Clicker> first = p->AddComponent<Clicker>();
  first->label = "first";
  Ref<Clicker> second = p->AddComponent<Clicker>();
  second->label = "second";
  first->destroyOnClick = victim;
  EXPECT_TRUE(exec.Execute<IPointerClickHandler>(p, data, &EventExecutor::pointerClickHandler));
  EXPECT_EQ(Joined(Recorder::Journal()), "first second");
  EXPECT_TRUE(victim == nullptr);

  // Inactive objects and missing targets take nothing.
  Recorder::Journal().clear();
  o->SetActive(false);
  // All of its Clickers are still attached, and three of them enabled, so the false result comes
  // from the inactive object alone.
  EXPECT_FALSE(exec.Execute<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler));
  EXPECT_FALSE(
      exec.Execute<IPointerClickHandler>(Ref<SceneObject>(), data, &EventExecutor::pointerClickHandler));
  EXPECT_TRUE(Recorder::Journal().empty());
}

// Both Clickers are on O and "a" runs first, destroying O with "b" on it. The journal holds only
// "a", yet the call still reports true because a receiver was reached.
TEST_F(Executor, HandlerDestroyingALaterReceiverOnTheSameObject) {
  Ref<SceneObject> o = SceneObject::Create("O");
  Ref<Clicker> a = o->AddComponent<Clicker>();
  a->label = "a";
  Ref<SceneObject> holder = SceneObject::Create("Holder", o->GetTransform());
  // A destroys the whole object: the receivers taken before the call are skipped once dead.
  a->destroyOnClick = o;
  Ref<Clicker> b = o->AddComponent<Clicker>();
  b->label = "b";
  PointerEventData data(nullptr);
  EXPECT_TRUE(
      EventExecutor::Plain().Execute<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler));
  EXPECT_EQ(Joined(Recorder::Journal()), "a");
}

// Restriction hook handed to an executor: true means that this object must not get this kind. Both
// conditions have to hold, so Locked can still receive other kinds and other objects can still
// receive clicks.
bool WithholdClicksFromLocked(const SceneObject& o, const TypeInfo& kind) {
  return o.Name() == "Locked" && kind == TypeOf<IPointerClickHandler>();
}

// Leaf has no Clicker, so delivery has to climb. The plain executor stops at Locked, the nearest
// parent that handles clicks, while the restricted one treats Locked as if it had no handler and
// goes on to Top.
TEST_F(Executor, HierarchyDeliveryAndRestrictionHook) {
  Ref<SceneObject> top = SceneObject::Create("Top");
  Ref<SceneObject> locked = SceneObject::Create("Locked", top->GetTransform());
  Ref<SceneObject> leaf = SceneObject::Create("Leaf", locked->GetTransform());
  top->AddComponent<Clicker>()->label = "top";
  locked->AddComponent<Clicker>()->label = "locked";
  PointerEventData data(nullptr);

  const EventExecutor& plain = EventExecutor::Plain();
  EXPECT_EQ(
      plain.ExecuteHierarchy<IPointerClickHandler>(leaf, data, &EventExecutor::pointerClickHandler).Get(),
      locked.Get());
  // Only looks up who would handle the event and calls nobody, which is why it leaves no entry in
  // the journal compared at the end.
  EXPECT_EQ(plain.GetEventHandler<IPointerClickHandler>(leaf).Get(), locked.Get());

  static constexpr EventExecutor restricted(&WithholdClicksFromLocked);
  EXPECT_EQ(restricted.GetEventHandler<IPointerClickHandler>(leaf).Get(), top.Get());
  EXPECT_FALSE(restricted.Execute<IPointerClickHandler>(locked, data, &EventExecutor::pointerClickHandler));
  EXPECT_EQ(restricted.ExecuteHierarchy<IPointerClickHandler>(leaf, data, &EventExecutor::pointerClickHandler)
                .Get(),
            top.Get());
  // Just two calls reach a handler: the plain hierarchy delivery gives "locked" and the restricted
  // one gives "top". The lookups and the refused Execute add nothing.
  EXPECT_EQ(Joined(Recorder::Journal()), "locked top");
  // Other kinds are not withheld.
  EXPECT_FALSE(restricted.IsEventRestricted<IPointerEnterHandler>(*locked));
}

// The executor decides once whether a receiver takes input: a refusing gate gets no acting kind,
// whatever its handlers check, still counts as a receiver (the click does not go to the parent),
// and still gets hover.
TEST_F(Executor, AGateRefusingInputGetsNoActingKindButKeepsTheEventAndItsHover) {
  Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->AddComponent<Clicker>()->label = "parent";
  Ref<SceneObject> o = SceneObject::Create("Widget", parent->GetTransform());
  Ref<GatedWidget> widget = o->AddComponent<GatedWidget>();
  PointerEventData data(nullptr);
  const EventExecutor& plain = EventExecutor::Plain();

  widget->accepts = false;
  // True although OnPointerClick is not called: the refusing widget still counts as the receiver.
  // Were this false, the hierarchy call below would climb on and click Parent.
  EXPECT_TRUE(plain.Execute<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler));
  EXPECT_EQ(plain.ExecuteHierarchy<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler).Get(),
            o.Get());
  EXPECT_TRUE(plain.Execute<IPointerEnterHandler>(o, data, &EventExecutor::pointerEnterHandler));
  // One entry after three calls: both clicks were held back, and "parent" is missing because the
  // climb ended at the widget. The journal is not cleared afterwards, so the last check expects
  // "enter click".
  EXPECT_EQ(Joined(Recorder::Journal()), "enter");

  widget->accepts = true;
  EXPECT_TRUE(plain.Execute<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler));
  EXPECT_EQ(Joined(Recorder::Journal()), "enter click");
}

// The click handler kind needs a PointerEventData but is given the plain base record. The mismatch
// is found before the handler runs, so the journal stays empty, and it is logged as an exception
// while Execute still returns true.
TEST_F(Executor, WrongRecordKindIsLoggedNotThrown) {
  Ref<SceneObject> o = SceneObject::Create("O");
  o->AddComponent<Clicker>()->label = "a";
  BaseEventData data(nullptr);
  EXPECT_TRUE(
      EventExecutor::Plain().Execute<IPointerClickHandler>(o, data, &EventExecutor::pointerClickHandler));
  EXPECT_TRUE(Recorder::Journal().empty());
  EXPECT_TRUE(host.Log().Contains(
      LogType::Exception,
      "Invalid type: Engyn.BaseEventData passed to event expecting Engyn.PointerEventData"));
}

// A module that records the event system's calls.
class ProbeModule : public BaseInputModule {
  ENGYN_TYPE(ProbeModule, (BaseInputModule))
 public:
  std::string label;
  bool wants = false;
  bool supported = true;
  bool IsModuleSupported() const override { return supported; }
  // The base conditions must hold as well, so setting wants does not by itself make a module
  // eligible.
  bool ShouldActivateModule() const override { return BaseInputModule::ShouldActivateModule() && wants; }
  void ActivateModule() override { Recorder::Journal().push_back(label + ".activate"); }
  void DeactivateModule() override { Recorder::Journal().push_back(label + ".deactivate"); }
  void Process() override { Recorder::Journal().push_back(label + ".process"); }
  void UpdateModule() override { ++updates; }
  int updates = 0;
  using BaseInputModule::HandlePointerExitAndEnter;
};

using EventSystemRules = Fixture;

// Follows the choice of module over five frames. A frame that changes the current module only
// deactivates the old one and activates the new one, and processing starts in the next frame.
// Labels have to be set before the first step, since they are read when a call is recorded.
TEST_F(EventSystemRules, ModuleChoiceAndProcessing) {
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  Ref<EventSystem> system = es->AddComponent<EventSystem>();
  Ref<ProbeModule> a = es->AddComponent<ProbeModule>(), b = es->AddComponent<ProbeModule>();
  a->label = "a";
  b->label = "b";
  b->supported = false;
  EXPECT_EQ(EventSystem::Current(), system.Get());

  host.Step();  // none wants to: the first supported one, without processing in this frame
  host.Step();
  EXPECT_EQ(Joined(Recorder::Journal()), "a.activate a.process");
  EXPECT_EQ(a->updates, 2);
  // The unsupported module is updated as often as the active one: updates go to both modules,
  // processing only to the current one.
  EXPECT_EQ(b->updates, 2);

  Recorder::Journal().clear();
  b->supported = true;
  b->wants = true;
  // In the first of these frames "b" replaces "a" and neither is processed, and in the second "b"
  // is processed. That is why two steps give three entries and no "a.process".
  host.Step();
  host.Step();
  EXPECT_EQ(Joined(Recorder::Journal()), "a.deactivate b.activate b.process");

  // The current module switched off: the next supported one takes over.
  Recorder::Journal().clear();
  // Still supported and still wanting activation, "b" loses its place only by being disabled. "a"
  // takes over although its own wants is false, as it did in the first frame.
  b->SetEnabled(false);
  host.Step();
  EXPECT_EQ(Joined(Recorder::Journal()), "b.deactivate a.activate");
}

// Selecting One twice sends a single select. When the selection moves, the old object hears
// deselect before the new one hears select.
TEST_F(EventSystemRules, SelectionOrderSameObjectAndReentry) {
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  Ref<EventSystem> system = es->AddComponent<EventSystem>();
  Ref<SceneObject> one = SceneObject::Create("One"), two = SceneObject::Create("Two");
  one->AddComponent<Recorder>();
  two->AddComponent<Recorder>();

  system->SetSelectedObject(one);
  system->SetSelectedObject(one);
  system->SetSelectedObject(two);
  EXPECT_EQ(Joined(Recorder::Journal()), "One.select One.deselect Two.select");
  EXPECT_EQ(system->CurrentSelectedObject().Get(), two.Get());

  // A handler that selects again while a selection is sent: ignored with a warning.
  class Reselect : public Behaviour, public ISelectHandler {
   public:
    Ref<SceneObject> other;
    void OnSelect(BaseEventData& d) override { d.SetSelectedObject(other); }
  };
  Ref<SceneObject> three = SceneObject::Create("Three");
  three->AddComponent<Reselect>()->other = one;
  Recorder::Journal().clear();
  // OnSelect of Three asks for One while this call is still running. The inner request is dropped,
  // so Three stays selected and One gets no select. Three has no Recorder, which leaves
  // "Two.deselect" as the only entry.
  system->SetSelectedObject(three);
  EXPECT_EQ(system->CurrentSelectedObject().Get(), three.Get());
  EXPECT_EQ(Joined(Recorder::Journal()), "Two.deselect");
  EXPECT_TRUE(
      host.Log().Contains(LogType::Warning, "Attempting to select One while already selecting an object."));
  // The guard against nested selection must be lifted once the outer call ends, or each later
  // selection would be refused too.
  EXPECT_FALSE(system->AlreadySelecting());
}

// The event system remembers its selection and the pointer record its last press. Both still exist
// during the checks, so expired memory shows that neither of them holds on to a destroyed object.
TEST_F(EventSystemRules, ADestroyedSelectionOrLastPressKeepsNoObjectAlive) {
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  Ref<EventSystem> system = es->AddComponent<EventSystem>();
  Ref<SceneObject> chosen = SceneObject::Create("Chosen"), pressed = SceneObject::Create("Pressed");
  system->SetSelectedObject(chosen);
  PointerEventData d(nullptr);
  d.SetPointerPress(pressed);
  // Clearing the press moves the former object into LastPress, which is the reference under test.
  // The assertion after it stops the test if that setup did not take place.
  d.SetPointerPress(nullptr);
  ASSERT_EQ(d.LastPress().Get(), pressed.Get());
  // Weak pointers watch the memory without keeping it. The test's own handles are emptied below,
  // so they cannot be the reason for memory that stays alive.
  std::weak_ptr<EngineObject> selectedMemory = chosen.Owner(), pressedMemory = pressed.Owner();
  Destroy(chosen.Get());
  Destroy(pressed.Get());
  chosen = {};
  pressed = {};
  host.StepFrames(2);
  EXPECT_TRUE(system->CurrentSelectedObject() == nullptr);
  EXPECT_TRUE(d.LastPress() == nullptr);
  EXPECT_TRUE(selectedMemory.expired());
  EXPECT_TRUE(pressedMemory.expired());
}

TEST_F(EventSystemRules, FocusFollowsTheApp) {
  Ref<EventSystem> system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  // The focus change is scripted input, so a frame has to run before the event system's state is
  // read.
  host.Input().Focus(false);
  host.Step();
  EXPECT_FALSE(system->IsFocused());
  host.Input().Focus(true);
  host.Step();
  EXPECT_TRUE(system->IsFocused());
}

// Drives the hover method by hand and runs no frames, so the journal holds only what the Recorders
// on the five objects write.
TEST_F(EventSystemRules, EnterAndExitAlongTheHierarchy) {
  // Root > Panel > (A > A1, B)
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  Ref<ProbeModule> module = es->AddComponent<ProbeModule>();
  Ref<SceneObject> root = SceneObject::Create("Root");
  Ref<SceneObject> panel = SceneObject::Create("Panel", root->GetTransform());
  Ref<SceneObject> a = SceneObject::Create("A", panel->GetTransform());
  Ref<SceneObject> a1 = SceneObject::Create("A1", a->GetTransform());
  Ref<SceneObject> b = SceneObject::Create("B", panel->GetTransform());
  for (const auto& o : {root, panel, a, a1, b}) o->AddComponent<Recorder>();

  struct Case {
    Ref<SceneObject> target;
    const char* events;
    const char* hovered;
  };
  // The cases form a chain: each starts from the hover state the one before it left in data, so
  // their order matters. Entering runs from the root inward. Moving from A1 to B leaves the
  // innermost object first and stops below Panel, the common parent, whereas leaving to no target
  // follows the hovered list from the root.
  const Case cases[] = {
      {a1, "Root.enter Panel.enter A.enter A1.enter", "Root Panel A A1"},
      {b, "A1.exit A.exit B.enter", "Root Panel B"},  // sibling to sibling
      {panel, "B.exit", "Root Panel"},                // child to parent
      {a, "A.enter", "Root Panel A"},                 // parent to child
      {nullptr, "Root.exit Panel.exit A.exit", ""},   // to none
  };
  PointerEventData data(es->GetComponent<EventSystem>().Get());
  for (const Case& c : cases) {
    Recorder::Journal().clear();
    module->HandlePointerExitAndEnter(data, c.target.Get());
    EXPECT_EQ(Joined(Recorder::Journal()), c.events) << (c.target ? c.target->Name() : "none");
    std::vector<std::string> hovered;
    for (const auto& h : data.hovered) hovered.push_back(h->Name());
    EXPECT_EQ(Joined(hovered), c.hovered);
    EXPECT_EQ(data.pointerEnter.Get(), c.target.Get());
  }
}

// Pressing X again changes nothing, so LastPress stays null. Only a different object shifts the
// old one over: after Y is set, LastPress is X and PointerPress is Y.
TEST(PointerEventData, SettingAnotherPressedObjectKeepsTheLastOne) {
  HeadlessHost host;
  Ref<SceneObject> x = SceneObject::Create("X"), y = SceneObject::Create("Y");
  PointerEventData d(nullptr);
  d.SetPointerPress(x);
  d.SetPointerPress(x);
  EXPECT_TRUE(d.LastPress() == nullptr);
  d.SetPointerPress(y);
  EXPECT_EQ(d.LastPress().Get(), x.Get());
  EXPECT_EQ(d.PointerPress().Get(), y.Get());
  d.Use();
  EXPECT_TRUE(d.Used());
  d.Reset();
  EXPECT_FALSE(d.Used());
}

// Outside the dead zone the axis with the larger absolute value decides: {0.2, 0.9} gives Up and
// {-1, 0.5} gives Left. The short vector {0.1, 0.2} gives None, and so does a NaN component, even
// beside a full 1 on the other axis.
TEST(BaseInputModule, MoveDirectionWithDeadZone) {
  struct Case {
    float x, y;
    MoveDirection want;
  };
  const Case cases[] = {{0.1f, 0.2f, MoveDirection::None}, {1, 0.5f, MoveDirection::Right},
                        {-1, 0.5f, MoveDirection::Left},   {0.2f, 0.9f, MoveDirection::Up},
                        {0, -1, MoveDirection::Down},      {NAN, 1, MoveDirection::None}};
  for (const Case& c : cases)
    EXPECT_EQ(BaseInputModule::DetermineMoveDirection(c.x, c.y), c.want) << c.x << "," << c.y;
}

}  // namespace
