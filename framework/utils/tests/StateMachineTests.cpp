/*
 * Drives a state machine with states that write each call into a shared journal, so the tests
 * check the order of the callbacks as well as their number. Requesting a change unloads the
 * current state and loads the next one at once; exit, enter and the change notification wait for
 * the Update in which the delay has run out. A state defined under a key is a prototype that is
 * cloned for each change, while a state handed over with the request is used itself. The later
 * tests key states by run-time type, and the last one replaces a state from inside its own load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/StateMachine.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace StateMachineTests {

using namespace Lanternfold::Utils;

// Writes "<name>#<instance>.<call>" for each call into a shared journal.
class Recorded : public IState {
 public:
  // Makes a prototype, instance 0. The journal is not owned and has to outlive the state.
  Recorded(std::string name, std::vector<std::string>* journal) : _name(std::move(name)), _journal(journal) {}
  void OnStateLoad() override { Note("load"); }
  void OnStateUnload() override { Note("unload"); }
  void OnStateEnter() override { Note("enter"); }
  void OnStateExit() override { Note("exit"); }
  void Update() override { Note("update"); }
  void FixedUpdate() override { Note("fixed"); }
  std::unique_ptr<IState> Clone() const override {
    // Clone is const, yet it can count because the counter sits behind a pointer. Each prototype
    // counts its own clones from 1, so the first clones of a and b are a#1 and b#1.
    return std::make_unique<Recorded>(_name, _journal, ++*_clones);
  }
  int Instance() const { return _instance; }

  // Public because make_unique in Clone has to reach it. A clone starts with a counter of its own
  // at zero.
  Recorded(std::string name, std::vector<std::string>* journal, int instance)
      : _name(std::move(name)), _journal(journal), _instance(instance) {}

 private:
  void Note(const char* call) { _journal->push_back(_name + "#" + std::to_string(_instance) + "." + call); }
  std::string _name;
  std::vector<std::string>* _journal;
  int _instance = 0;  // 0 for the prototype
  std::shared_ptr<int> _clones = std::make_shared<int>(0);
};

// None is what LastStateType gives before there was an earlier state. No test defines a state
// under it, so a change to it is refused.
enum class Key { None = 0, A = 1, B = 2, C = 3 };
using Journal = std::vector<std::string>;
using Machine = StateMachine<std::string, Key, Recorded>;

struct Fixture : testing::Test {
  // Declared before the machine and so destroyed after it, since the machine's states keep a raw
  // pointer to it.
  Journal journal;
  Machine machine;
  std::vector<Key> changes;
  Fixture() {
    // Only A and B are defined here. C is left to the tests, which define it or hand over a state
    // for it.
    machine.DefineState(Key::A, std::make_unique<Recorded>("a", &journal));
    machine.DefineState(Key::B, std::make_unique<Recorded>("b", &journal));
    // Journalling the notification too fixes its place among the calls: after enter and before the
    // first update.
    machine.StateChanged.Add([this](Key k) {
      changes.push_back(k);
      journal.push_back("changed");
    });
  }
  // Returns the journal and leaves it empty, so each check sees only the calls made since the last
  // one.
  Journal Take() { return std::exchange(journal, {}); }
};
using StateMachineCalls = Fixture;

TEST_F(StateMachineCalls, FirstChangeThenASwitchThenDispose) {
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_TRUE(machine.ChangeToState(Key::A, 0));
  EXPECT_TRUE(machine.IsInTransition());
  EXPECT_EQ(Take(), (Journal{"a#1.load"}));
  machine.Update(0.1f);
  EXPECT_EQ(Take(), (Journal{"a#1.enter", "changed", "a#1.update"})) << "no exit or unload the first time";
  EXPECT_EQ(machine.CurrentStateType(), Key::A);
  EXPECT_EQ(machine.LastStateType(), Key::None);
  EXPECT_FALSE(machine.IsInTransition());

  machine.ChangeToState(Key::B, 0);
  EXPECT_EQ(Take(), (Journal{"a#1.unload", "b#1.load"})) << "at the request";
  machine.Update(0.1f);
  EXPECT_EQ(Take(), (Journal{"a#1.exit", "b#1.enter", "changed", "b#1.update"})) << "at the switch";
  EXPECT_EQ(machine.LastStateType(), Key::A);
  EXPECT_EQ(changes, (std::vector<Key>{Key::A, Key::B}));
  machine.FixedUpdate();
  EXPECT_EQ(Take(), (Journal{"b#1.fixed"}));

  machine.ChangeToState(Key::A, 5);  // pending when disposed: dropped without calls
  // Discards what the request itself wrote, so that the next check sees the calls of Dispose
  // alone.
  Take();
  machine.Dispose();
  EXPECT_EQ(Take(), (Journal{"b#1.unload", "b#1.exit"}));
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_FALSE(machine.IsInTransition());
  // An update after Dispose has no state to call and writes nothing.
  machine.Update(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineCalls, ADelaySwitchesOnceTheUpdatesReachIt) {
  machine.ChangeToState(Key::A, 0);
  machine.Update(0);
  machine.ChangeToState(Key::B, 1.0f);
  machine.Update(0.4f);
  machine.Update(0.4f);
  EXPECT_EQ(machine.CurrentStateType(), Key::A);
  EXPECT_TRUE(machine.IsInTransition());
  // The delay is measured by summing the update times: 0.4 + 0.4 = 0.8 is short of 1.0, and this
  // update brings it to 1.2.
  machine.Update(0.4f);
  EXPECT_EQ(machine.CurrentStateType(), Key::B);

  // A pending state replaced by another is dropped without calls.
  machine.ChangeToState(Key::A, 1);
  // B is current already, but asking for it again is still a full switch, from b#1 to the new
  // clone b#2. The clone of A that was pending gets neither enter nor exit.
  machine.ChangeToState(Key::B, 1);
  Take();
  // An update that exactly equals the delay is enough to switch.
  machine.Update(1);
  EXPECT_EQ(Take(), (Journal{"b#1.exit", "b#2.enter", "changed", "b#2.update"}));
}

TEST_F(StateMachineCalls, EachChangeByKeyEntersAFreshClone) {
  std::vector<int> instances;
  for (int i = 0; i < 3; ++i) {
    machine.ChangeToState(Key::A, 0);
    machine.Update(0);
    ASSERT_NE(machine.CurrentState(), nullptr);
    instances.push_back(machine.CurrentState()->Instance());  // 0 would be the prototype
  }
  EXPECT_EQ(instances, (std::vector<int>{1, 2, 3}));
  auto own = std::make_unique<Recorded>("own", &journal);
  // Kept because own is empty after the move. Finding the same address in the machine shows that a
  // given state is not cloned.
  Recorded* given = own.get();
  EXPECT_TRUE(machine.ChangeToState(Key::C, std::move(own), 0)) << "a given state needs no definition";
  machine.Update(0);
  EXPECT_EQ(machine.CurrentState(), given);
  EXPECT_EQ(machine.CurrentStateType(), Key::C);
}

TEST_F(StateMachineCalls, TransitionsFromTheCurrentStateWinAndUnknownsChangeNothing) {
  // One trigger with two definitions: this one holds from any state, the next one only from A.
  // From A it leads to C; from C, which has no definition of its own, it falls back to B.
  machine.DefineTransition("next", Key::B);
  machine.DefineTransition(Key::A, "next", Key::C);
  machine.DefineState(Key::C, std::make_unique<Recorded>("c", &journal));
  machine.ChangeToState(Key::A, 0);
  machine.Update(0);
  EXPECT_TRUE(machine.ChangeToStateWithTransition("next", 0));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), Key::C) << "defined for a";
  EXPECT_TRUE(machine.ChangeToStateWithTransition("next", 0));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), Key::B) << "from any state";

  Take();
  // Neither the trigger "back" nor a state under None is defined. The lookup has to fail before
  // the current state is touched, or it would be left unloaded with nothing to follow it.
  EXPECT_FALSE(machine.ChangeToStateWithTransition("back", 0));
  EXPECT_FALSE(machine.ChangeToState(Key::None, 0));
  EXPECT_TRUE(Take().empty()) << "no unload, no load";
  EXPECT_FALSE(machine.IsInTransition());

  // The machine is in B now, so the replaced definition would have led back to B instead of A.
  machine.DefineTransition("next", Key::A);  // defining again replaces
  EXPECT_TRUE(machine.ChangeToStateWithTransition("next", 0));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), Key::A);
}

TEST(StateMachineTransition, EqualityHashAndText) {
  using T = Machine::StateTransition;
  EXPECT_EQ(T("go", Key::A), T("go", Key::A));
  EXPECT_NE(T("go", Key::A), T("go", Key::B));
  EXPECT_NE(T("go", Key::A), T("stop", Key::A));
  // Pins the hash to the exclusive or of the hashes of trigger and key.
  EXPECT_EQ(T("go", Key::A).GetHashCode(), std::hash<std::string>{}("go") ^ std::hash<Key>{}(Key::A));
  // An enum key is printed as its number, so B gives 2; a type key is printed as its dotted full
  // name, as below.
  EXPECT_EQ(T("go", Key::B).ToString(), "go,2");
  EXPECT_EQ(
      (StateMachine<int, const Engyn::TypeInfo*, Recorded>::StateTransition(7, &Engyn::TypeOf<Recorded>())
           .ToString()),
      "7,StateMachineTests.Recorded");
}

// States keyed by their types.
struct Idle : Recorded {
  explicit Idle(Journal* j, int instance = 0) : Recorded("idle", j, instance) {}
  // Passes on the public journal field because the base's pointer is private. A clone gets that
  // base pointer but leaves its own field null, so only the prototype can be cloned usefully.
  std::unique_ptr<IState> Clone() const override { return std::make_unique<Idle>(journal, 1); }
  // Must be set by hand before the state is defined: Clone hands it to the new state, which writes
  // through it.
  Journal* journal = nullptr;
};
struct Walk : Recorded {
  explicit Walk(Journal* j, int instance = 0) : Recorded("walk", j, instance) {}
  std::unique_ptr<IState> Clone() const override { return std::make_unique<Walk>(journal, 1); }
  Journal* journal = nullptr;
};

TEST(TypedStateMachine, ShortcutsKeyStatesByType) {
  Journal journal;
  // Without further template arguments the keys are pointers to type information.
  StateMachine<std::string> machine;
  auto idle = std::make_unique<Idle>(&journal);
  idle->journal = &journal;
  machine.DefineState(std::move(idle));  // under its own run-time type
  auto walk = std::make_unique<Walk>(&journal);
  walk->journal = &journal;
  machine.DefineState<Walk>(std::move(walk));
  machine.DefineTransition<Idle, Walk>("go");
  // With a single type the transition holds from any state and leads to that type, so "stop" works
  // from Walk below.
  machine.DefineTransition<Idle>("stop");

  EXPECT_TRUE(machine.ChangeToState<Idle>(0));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), &Engyn::TypeOf<Idle>());
  EXPECT_NE(dynamic_cast<Idle*>(machine.CurrentState()), nullptr);
  // Triggers are compared whole: "stop" is defined, "stop-walking" is not.
  EXPECT_FALSE(machine.ChangeToStateWithTransition("stop-walking", 0));
  EXPECT_TRUE(machine.ChangeToStateWithTransition("go", 0));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), &Engyn::TypeOf<Walk>());
  EXPECT_EQ(machine.LastStateType(), &Engyn::TypeOf<Idle>());
  EXPECT_FALSE(machine.ChangeToStateWithTransition("go", 0)) << "defined from Idle only";
  EXPECT_TRUE(machine.ChangeToStateWithTransition("stop", 0));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), &Engyn::TypeOf<Idle>());

  // The object is an Idle but is filed under Walk, and CurrentStateType reports the key, not the
  // type of the object.
  EXPECT_TRUE(machine.ChangeToState<Walk>(std::make_unique<Idle>(&journal, 9), 0))
      << "any state under a type";
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), &Engyn::TypeOf<Walk>());
  // The lookup wants the exact type, so the definitions for Idle and Walk do not answer for their
  // base.
  EXPECT_FALSE(machine.ChangeToState<Recorded>(0)) << "nothing defined under the base";
}

// A state that asks for another change while it loads, the case that would free it mid-call.
class Redirect : public Recorded {
 public:
  Redirect(Journal* j, StateMachine<std::string, Key, Recorded>* m) : Recorded("redirect", j, 1), _m(m) {}
  void OnStateLoad() override {
    Recorded::OnStateLoad();
    // Replaces this pending state while its own OnStateLoad is still on the call stack.
    _m->ChangeToState(Key::B, 0);
    // Reads the name and journal of this object after the replacement, so the machine has to keep
    // it alive until the call returns. The journal's unload entry comes from this line and not
    // from the machine.
    Recorded::OnStateUnload();  // still alive after it was replaced
  }

 private:
  StateMachine<std::string, Key, Recorded>* _m;
};

TEST_F(StateMachineCalls, AStateReplacedDuringItsOwnCallStaysAliveUntilTheCallEnds) {
  EXPECT_TRUE(machine.ChangeToState(Key::C, std::make_unique<Redirect>(&journal, &machine), 0));
  // b#1.load stands between the two redirect entries because the inner request loads B before it
  // returns.
  EXPECT_EQ(Take(), (Journal{"redirect#1.load", "b#1.load", "redirect#1.unload"}));
  machine.Update(0);
  EXPECT_EQ(machine.CurrentStateType(), Key::B);
}

}  // namespace StateMachineTests
