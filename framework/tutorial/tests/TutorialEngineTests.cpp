/*
 * Drives single tutorials and the tutorial manager through their states and checks what their
 * observers hear, which triggers are started or reset, and what the model stores. The first half
 * builds a Tutorial directly and calls Start, Run, Update and Reset on it. The second half uses a
 * fixture that serves as the manager's config and model source and steps a real scheduler by hand,
 * so one Frame call is one poll. Hand-completed flags stand in for triggers and step actions, and
 * a recorder turns the callbacks into text lines. Tests empty the recorder before the event they
 * check, because its log otherwise also holds the lines from the setup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/tutorial/NoConditionTutorialComponent.hpp"
#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialFactory.hpp"
#include "framework/tutorial/TutorialManager.hpp"
#include "framework/tutorial/TutorialManagerModel.hpp"
#include "framework/tutorial/tests/TutorialTestSupport.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace TutorialTest;
using State = Tutorial::StateType;
using Log = std::vector<std::string>;
using ManagerConfig = Lanternfold::Tutorial::TutorialManagerConfig;
using PlainModel = Lanternfold::Tutorial::TutorialManagerModel;

// One tutorial "t" with a flag trigger (or none) and two flag steps "a" and "b".
struct One {
  // Member initializers run before this body, so the flags and the recorder already exist here.
  // `steps` may be at most 2, the size of both `names` and `actions`. Without a trigger the flag
  // is still created, but the tutorial never sees it.
  explicit One(bool withTrigger = true, int steps = 2) {
    std::vector<std::shared_ptr<TutorialStepConfig>> configs;
    const char* names[] = {"a", "b"};
    for (int i = 0; i < steps; ++i) configs.push_back(Step(names[i], actions[i]));
    // The config is a temporary that dies at the end of this statement. The flags live on because
    // this struct shares them, which lets a test complete a trigger or step later.
    tutorial = std::make_shared<Tutorial>(*Config("t", withTrigger ? trigger : nullptr, configs));
    tutorial->AddObserver(recorder);
  }
  std::shared_ptr<Flag> trigger = std::make_shared<Flag>();
  // Indexed like the steps: actions[0] completes "a" and actions[1] completes "b".
  std::shared_ptr<Flag> actions[2] = {std::make_shared<Flag>(), std::make_shared<Flag>()};
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<Tutorial> tutorial;
};

TEST(Tutorial, TransitionsTellTheirObserversInOrder) {
  struct Case {
    const char* name;
    bool withTrigger;
    int steps;
    std::function<void(One&)> before;  // brings the tutorial to the row's state
    std::function<void(One&)> event;
    State to;
    Log told;
  };
  auto start = [](One& o) { o.tutorial->Start(); };
  // Needs a row with a trigger and at least one step. With no steps, the same Update would
  // complete the tutorial instead of leaving it running.
  auto running = [](One& o) {
    o.tutorial->Start();
    o.trigger->done = true;
    o.tutorial->Update(0.1f);
  };
  auto update = [](One& o) { o.tutorial->Update(0.1f); };
  const std::vector<Case> cases = {
      {"stopped, start with a trigger", true, 2, nullptr, start, State::Waiting, {}},
      {"stopped, start without a trigger",
       false,
       2,
       nullptr,
       start,
       State::Running,
       {"t triggered", "t checkpoint a", "t started a"}},
      {"waiting, no steps",
       true,
       0,
       start,
       [](One& o) {
         // With no steps there is nothing to run, so the tutorial goes straight from Waiting to
         // Completed, and observers hear only the completion, with no "triggered" line.
         o.trigger->done = true;
         o.tutorial->Update(0.1f);
       },
       State::Completed,
       {"t completed"}},
      {"stopped, run to a later step",
       true,
       2,
       nullptr,
       [](One& o) { o.tutorial->Run("b"); },
       State::Running,
       {"t triggered", "t checkpoint b", "t started b"}},
      {"waiting, trigger completes",
       true,
       2,
       start,
       [](One& o) {
         o.trigger->done = true;
         o.tutorial->Update(0.1f);
       },
       State::Running,
       {"t triggered", "t checkpoint a", "t started a"}},
      {"waiting, start again", true, 2, start, start, State::Waiting, {}},
      {"waiting, run",
       true,
       2,
       start,
       [](One& o) { o.tutorial->Run("a"); },
       State::Running,
       {"t triggered", "t checkpoint a", "t started a"}},
      {"running, step completes",
       true,
       2,
       running,
       [](One& o) {
         // A single Update both ends "a" and starts "b". The new step's checkpoint is told between
         // the two.
         o.actions[0]->done = true;
         o.tutorial->Update(0.1f);
       },
       State::Running,
       {"t ended a", "t checkpoint b", "t started b"}},
      {"running, last step completes",
       true,
       1,
       running,
       [](One& o) {
         o.actions[0]->done = true;
         o.tutorial->Update(0.1f);
       },
       State::Completed,
       {"t ended a", "t completed"}},
      {"running, start", true, 2, running, start, State::Waiting, {}},
      {"running, reset", true, 2, running, [](One& o) { o.tutorial->Reset(); }, State::Stopped, {"t reset"}},
      {"waiting, reset", true, 2, start, [](One& o) { o.tutorial->Reset(); }, State::Stopped, {"t reset"}},
      {"completed, start",
       true,
       0,
       [update](One& o) {
         // Brings a tutorial without steps to Completed. Its trigger flag stays done, yet the
         // following Start ends in Waiting: Start arms the trigger and leaves the polling to
         // Update. Nothing is told, as completion has dropped the recorder.
         o.tutorial->Start();
         o.trigger->done = true;
         update(o);
       },
       start,
       State::Waiting,
       {}},
  };
  for (const Case& c : cases) {
    One o(c.withTrigger, c.steps);
    if (c.before) c.before(o);
    // Throws away the lines written by `before`, so that `told` lists only what the event itself
    // causes.
    o.recorder->Take();
    // Taken after `before`, which may itself have started or reset the trigger. The checks below
    // look at the difference made by the event.
    const int triggerStarts = o.trigger->starts, triggerResets = o.trigger->resets;
    c.event(o);
    EXPECT_EQ(o.tutorial->State(), c.to) << c.name;
    EXPECT_EQ(o.recorder->Take(), c.told) << c.name;
    EXPECT_EQ(o.tutorial->Completed(), c.to == State::Completed) << c.name;
    const std::string name = c.name;
    // Rows are picked by their name, so renaming one of them in the table without changing it here
    // silently skips this check.
    if (name == "waiting, trigger completes" || name == "waiting, run") {
      EXPECT_EQ(o.trigger->resets, triggerResets + 1) << name << ": the trigger is reset";
    }
    // Covers a first start as well as starts from Running and Completed. "waiting, start again" is
    // left out because its trigger was already started by `before`.
    if (c.to == State::Waiting && name != "waiting, start again") {
      EXPECT_EQ(o.trigger->starts, triggerStarts + 1) << name << ": the trigger is started";
    }
  }
}

TEST(Tutorial, ACompletedTutorialDropsItsObservers) {
  One o(false, 1);
  o.tutorial->Start();
  o.actions[0]->done = true;
  // Zero elapsed time is enough: the step ends because its action is done, not because time has
  // passed.
  o.tutorial->Update(0);
  ASSERT_TRUE(o.tutorial->Completed());
  o.recorder->Take();
  // Reset on a waiting or running tutorial writes "t reset", as the table above shows, so an empty
  // log here proves that the recorder is no longer attached.
  o.tutorial->Reset();
  EXPECT_TRUE(o.recorder->log.empty()) << "nobody is told after the completion";
}

TEST(Tutorial, RunAnswers) {
  struct Case {
    const char* before;
    const char* step;
    bool answer;
  };
  const std::vector<Case> cases = {
      {"", "", true}, {"", "nope", false}, {"b", "b", true}, {"b", "a", false}, {"b", "", false},
  };
  for (const Case& c : cases) {
    One o;
    // A row with an empty `before` skips this and asks a tutorial that was never started. In the
    // other rows "b" is already running: asking for "b" again answers true, while going back to
    // "a" is refused.
    if (*c.before) {
      ASSERT_TRUE(o.tutorial->Run(c.before));
    }
    EXPECT_EQ(o.tutorial->Run(c.step), c.answer) << c.before << " then '" << c.step << "'";
  }
  One none(true, 0);
  EXPECT_FALSE(none.tutorial->Run("")) << "no steps";
  // Being disabled outranks the rest: Start leaves the tutorial Stopped although no trigger holds
  // it back, and Run refuses a step that exists.
  auto disabled = Config("off", nullptr, {Step("a", nullptr)});
  disabled->_enabled = false;
  Tutorial off(*disabled);
  off.Start();
  EXPECT_FALSE(off.Run("a"));
  EXPECT_EQ(off.State(), State::Stopped);
}

TEST(Tutorial, AStepThatCompletesAtOnceStillTakesAFrameAndAJumpReportsOneCheckpoint) {
  // "a" and "c" are checkpoints, "b" and "d" are not. No step has an action, so each is ready to
  // end at the next Update after it started.
  auto config =
      Config("t", nullptr,
             {Step("a", nullptr), Step("b", nullptr, false), Step("c", nullptr), Step("d", nullptr, false)});
  Tutorial t(*config);
  auto recorder = std::make_shared<Recorder>();
  t.AddObserver(recorder);
  t.Start();
  EXPECT_EQ(recorder->Take(), (Log{"t triggered", "t checkpoint a", "t started a"}));
  // Ends "a" and starts "b", but does not go on to end "b" in the same call, although it has
  // nothing to wait for. "b" is no checkpoint, so no checkpoint line appears.
  t.Update(0);
  EXPECT_EQ(recorder->Take(), (Log{"t ended a", "t started b"}));
  // Jumps over "c" without starting it. "c" is still reported, being the nearest checkpoint at or
  // before "d", so progress is not lost by the jump.
  ASSERT_TRUE(t.Run("d"));
  EXPECT_EQ(recorder->Take(), (Log{"t ended b", "t checkpoint c", "t started d"}));
}

// The manager over a plain configuration and model, on a real scheduler stepped by hand.
struct Manager : ::testing::Test, ITutorialManagerConfigSource, ITutorialManagerModelSource {
  Manager() {
    queue = std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
    factory->SetCommandQueue(queue);
    manager->_scheduler = scheduler;
    // An aliasing pointer built on an empty owner: it points at this fixture but owns nothing. An
    // ordinary shared_ptr here would try to delete the fixture, which the test framework already
    // destroys.
    manager->_configSource = std::shared_ptr<ITutorialManagerConfigSource>(std::shared_ptr<void>(), this);
    manager->_modelSource = std::shared_ptr<ITutorialManagerModelSource>(std::shared_ptr<void>(), this);
    manager->_tutorialFactory = factory;
    manager->AddObserver(recorder);
  }
  // Hands out whatever the member holds at the moment of the call, so a test can swap `config` or
  // `model` and have the manager pick it up when it next asks.
  std::shared_ptr<ITutorialManagerConfig> TutorialManagerConfig() const override { return config; }
  std::shared_ptr<ITutorialManagerModel> TutorialManagerModel() const override { return model; }
  void Frame(float dt = 0.1f) { scheduler->Update(dt, dt); }
  // Returns the very object stored in the config list, so a caller can still change `_enabled` or
  // `_repeatable` before the manager reads it.
  std::shared_ptr<TutorialConfig> Add(const std::string& name, std::shared_ptr<ITutorialComponent> trigger,
                                      std::vector<std::shared_ptr<TutorialStepConfig>> steps) {
    config->_tutorials.push_back(Config(name, std::move(trigger), std::move(steps)));
    return config->_tutorials.back();
  }
  // Names in the order of the manager's own list, which the tests compare with the order of the
  // Add calls.
  std::vector<std::string> Built() const {
    std::vector<std::string> names;
    for (const auto& t : manager->Tutorials()) names.push_back(t->Name());
    return names;
  }

  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue;
  // The alias is needed: inside this fixture the names TutorialManagerConfig and
  // TutorialManagerModel mean the member functions above, not the types.
  std::shared_ptr<ManagerConfig> config = std::make_shared<ManagerConfig>();
  std::shared_ptr<PlainModel> model = std::make_shared<PlainModel>();
  std::shared_ptr<Lanternfold::Utils::UpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::UpdateScheduler>();
  std::shared_ptr<TutorialFactory> factory = std::make_shared<TutorialFactory>();
  std::shared_ptr<TutorialManager> manager = std::make_shared<TutorialManager>();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(Manager, DefaultTutorialsTriggerOnTheFirstFrameAndAdvanceOneStepPerFrame) {
  auto first = Add("first", std::make_shared<NoConditionTutorialComponent>(),
                   {Step("a", nullptr), Step("b", nullptr)});
  manager->Start();
  // Start only arms the trigger. Even a trigger without a condition waits for the first poll.
  EXPECT_TRUE(recorder->Take().empty());
  Frame();
  EXPECT_TRUE(manager->HasActive());
  EXPECT_EQ(recorder->Take(), (Log{"first triggered", "first checkpoint a", "first started a"}));
  // Frame by frame: the first triggers and starts "a", the second ends "a" and starts "b", the
  // third ends "b" and completes the tutorial. The checkpoint is in the model as soon as "b"
  // starts.
  Frame();
  EXPECT_EQ(model->GetTutorialCheckpoint("first"), "b");
  Frame();
  EXPECT_FALSE(manager->HasActive());
  EXPECT_TRUE(model->HasCompletedTutorial("first"));
  EXPECT_TRUE(Built().empty()) << "the finished tutorial leaves the lists";
}

TEST_F(Manager, ATutorialWithoutStepsCompletesWithoutBecomingActive) {
  auto trigger = std::make_shared<Flag>();
  Add("empty", trigger, {});
  auto other = std::make_shared<Flag>();
  Add("other", other, {Step("a", nullptr)});
  manager->Start();
  trigger->done = true;
  Frame();
  EXPECT_EQ(recorder->Take(), (Log{"empty completed"}));
  EXPECT_FALSE(manager->HasActive());
  EXPECT_TRUE(model->HasCompletedTutorial("empty"));
  // Differs from a tutorial that was active when it finished, which is taken out of the list at
  // once.
  EXPECT_EQ(Built(), (std::vector<std::string>{"empty", "other"})) << "stays, idle, until the next start";
  EXPECT_EQ(other->resets, 0) << "no other tutorial is reset";
}

TEST_F(Manager, StartBuildsWhatMayRunAndResumesCheckpointsWithoutTheirTrigger) {
  // Four cases: "done" is completed and not repeatable, so it is not built; "again" is completed
  // but repeatable, so it is; "off" is built but, being disabled, ignores its checkpoint;
  // "resumed" starts at "b" although its trigger never completes.
  Add("done", nullptr, {Step("a", nullptr)})->_repeatable = false;
  Add("again", std::make_shared<Flag>(), {Step("a", nullptr)});
  auto disabled = Add("off", nullptr, {Step("a", nullptr)});
  disabled->_enabled = false;
  Add("resumed", std::make_shared<Flag>(),
      {Step("a", std::make_shared<Flag>()), Step("b", std::make_shared<Flag>())});
  model->AddCompletedTutorial("done");
  model->AddCompletedTutorial("again");
  model->SetTutorialCheckpoint("off", "a");
  model->SetTutorialCheckpoint("resumed", "b");
  manager->Start();
  EXPECT_EQ(Built(), (std::vector<std::string>{"again", "off", "resumed"}));
  EXPECT_EQ(recorder->Take(), (Log{"resumed triggered", "resumed checkpoint b", "resumed started b"}));
  EXPECT_EQ(manager->ActiveTutorial()->Name(), "resumed");
}

// Both tutorials resume during Start, in config order, and the later one, "B", ends up active. "A"
// loses its running state and needs its trigger once "B" is finished.
TEST_F(Manager, SeveralCheckpointsLeaveTheLastActiveAndReArmTheOthersWhenItCompletes) {
  auto triggerA = std::make_shared<Flag>();
  auto actionB = std::make_shared<Flag>();
  Add("A", triggerA, {Step("a1", nullptr), Step("a2", std::make_shared<Flag>())});
  Add("B", std::make_shared<Flag>(), {Step("b1", actionB)});
  model->SetTutorialCheckpoint("A", "a2");
  model->SetTutorialCheckpoint("B", "b1");
  manager->Start();
  EXPECT_EQ(manager->ActiveTutorial()->Name(), "B");
  // Drops the lines written while both tutorials resumed; only the end of "B" matters below.
  recorder->Take();
  actionB->done = true;
  Frame();
  EXPECT_EQ(recorder->Take(), (Log{"B ended b1", "B completed"}));
  EXPECT_FALSE(manager->HasActive()) << "A waits for its trigger again";
  EXPECT_EQ(Built(), (std::vector<std::string>{"A"}));
  triggerA->done = true;
  Frame();
  EXPECT_EQ(manager->ActiveTutorial()->Name(), "A");
}

TEST_F(Manager, OfTwoTriggersCompletingInOneFrameTheFirstStartsAndTheOtherWaits) {
  auto one = std::make_shared<Flag>(), two = std::make_shared<Flag>();
  auto action = std::make_shared<Flag>();
  Add("one", one, {Step("a", action)});
  Add("two", two, {Step("a", nullptr)});
  manager->Start();
  one->done = two->done = true;
  Frame();
  EXPECT_EQ(manager->ActiveTutorial()->Name(), "one");
  // "two" leaves the manager's observers before its reset, so the manager's observers do not hear it.
  EXPECT_EQ(recorder->Take(), (Log{"one triggered", "one checkpoint a", "one started a"}));
  // Baseline for the re-arming check, since "two" was already started once by the manager's Start.
  const int twoStarts = two->starts;
  action->done = true;
  Frame();
  EXPECT_EQ(two->starts, twoStarts + 1) << "re-armed once the active one completes";
  // Resetting a Flag does not clear `done`, so the re-armed trigger of "two" still counts as
  // complete and fires at the next poll. Re-arming and triggering therefore take two frames.
  Frame();
  EXPECT_EQ(manager->ActiveTutorial()->Name(), "two");
}

TEST_F(Manager, TheSaveFlagsGateWhatIsReadAndWritten) {
  for (bool save : {false, true}) {
    config->_tutorials.clear();
    config->_saveCompletedTutorials = config->_saveTutorialCheckpoints = save;
    model = std::make_shared<PlainModel>();
    model->AddCompletedTutorial("old");
    model->SetTutorialCheckpoint("kept", "b");
    Add("old", nullptr, {Step("a", nullptr)})->_repeatable = false;
    Add("kept", std::make_shared<Flag>(), {Step("a", nullptr), Step("b", std::make_shared<Flag>())});
    Add("new", std::make_shared<Flag>(), {Step("x", nullptr)});
    // The second round finds the manager still running from the first. Disposing it makes Start
    // build everything anew from the replaced model and the refilled config.
    manager->Dispose();
    manager->Start();
    // With saving off the stored completion is ignored and "old" is built first. With saving on it
    // is skipped and the front is "kept".
    EXPECT_EQ(Built().front() == "old", !save) << save;
    EXPECT_EQ(manager->HasCompletedTutorial("old"), save) << save;
    EXPECT_EQ(manager->ActiveTutorial() && manager->ActiveTutorial()->Name() == "kept", save)
        << save << ": the checkpoint resumes only when read";
    model->SetTutorialCheckpoint("new", "");
    // Force-completing goes through the same flag: with saving off, the model does not learn of
    // it.
    manager->ForceComplete("new");
    EXPECT_EQ(model->HasCompletedTutorial("new"), save) << save;
  }
}

TEST_F(Manager, ConfigurationFaultsLeaveTheManagerStoppedAndUnscheduled) {
  struct NullFactory : Engyn::Object, ITutorialFactory {
    std::shared_ptr<ITutorial> Create(const ITutorialConfig&) override { return nullptr; }
  };
  struct Case {
    const char* message;
    std::function<void(Manager&)> setup;
  };
  const std::vector<Case> cases = {
      {"Could not load tutorial config", [](Manager& m) { m.config = nullptr; }},
      {"tutorial manager does not have a tutorial factory",
       [](Manager& m) { m.manager->_tutorialFactory = nullptr; }},
      {"tutorial was not created from tutorial config",
       [](Manager& m) { m.manager->_tutorialFactory = std::make_shared<NullFactory>(); }},
      {"tutorial without name", [](Manager& m) { m.Add("", nullptr, {}); }},
      {"multiple tutorials with name 'twice'",
       [](Manager& m) {
         m.Add("twice", std::make_shared<Flag>(), {});
         m.Add("twice", nullptr, {});
       }},
  };
  for (const Case& c : cases) {
    // The manager is shared by all rows, so config and factory are put back before each fault is
    // set up. "fine" is a valid entry placed ahead of the faulty ones, to show that a partly read
    // config does not leave it polled.
    config = std::make_shared<ManagerConfig>();
    auto fine = std::make_shared<Flag>();
    Add("fine", fine, {Step("a", nullptr)});
    manager->_tutorialFactory = factory;
    c.setup(*this);
    // Caught by hand so that the exact message can be compared, not just the exception type.
    try {
      manager->Start();
      ADD_FAILURE() << c.message << ": no error";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(manager->Running()) << c.message;
    // A manager that is scheduled polls a waiting trigger within two frames, as the disposal test
    // below relies on. Zero updates here thus means that the failed Start left nothing on the
    // scheduler.
    Frame();
    Frame();
    EXPECT_EQ(fine->updates, 0) << c.message << ": not polled";
  }
}

TEST_F(Manager, RunForceCompleteAndForceAdd) {
  auto action = std::make_shared<Flag>();
  Add("t", std::make_shared<Flag>(), {Step("a", nullptr), Step("b", action)})->_repeatable = false;
  Add("u", std::make_shared<Flag>(), {Step("a", nullptr)})->_repeatable = false;
  EXPECT_FALSE(manager->Run("missing", "a")) << "starts the manager, then finds nothing";
  EXPECT_TRUE(manager->Running());
  EXPECT_FALSE(manager->Run("t", "nope"));
  // Run needs no completed trigger: the flag of "t" is never done. It also skips "a" and goes
  // straight to "b".
  EXPECT_TRUE(manager->Run("t", "b"));
  EXPECT_TRUE(manager->Run("t", "b")) << "the active step";
  EXPECT_FALSE(manager->Run("u", "a")) << "another tutorial is active";

  EXPECT_TRUE(manager->ForceComplete("u"));
  // The first call took "u" out of the list, so the second finds nothing to complete.
  EXPECT_FALSE(manager->ForceComplete("u"));
  EXPECT_TRUE(model->HasCompletedTutorial("u"));
  EXPECT_EQ(Built(), (std::vector<std::string>{"t"}));
  EXPECT_TRUE(manager->ForceComplete("t"));
  EXPECT_TRUE(manager->HasActive()) << "force-completing neither stops it nor clears the active one";

  // Rebuilds from the model, where both tutorials are now marked as completed. This also gets rid
  // of "t", which was still active.
  manager->Dispose();
  manager->Start();
  EXPECT_TRUE(Built().empty()) << "both finished and not repeatable";
  auto readd = Config("u", std::make_shared<Flag>(), {Step("a", nullptr)});
  // Overrides the completion mark: it is erased from the model and the tutorial joins the list
  // without another Start.
  manager->ForceAddTutorial(*readd);
  EXPECT_FALSE(model->HasCompletedTutorial("u"));
  EXPECT_EQ(Built(), (std::vector<std::string>{"u"}));
}

TEST_F(Manager, HasCompletedTutorialIsTrueForATutorialThatCanNeverRun) {
  Add("pending", std::make_shared<Flag>(), {Step("a", nullptr)});
  Add("off", std::make_shared<Flag>(), {Step("a", nullptr)})->_enabled = false;
  // The manager is never started in this test, so the answers come from config and model alone.
  // False means that the tutorial may still run; disabled and unknown names answer true.
  EXPECT_FALSE(manager->HasCompletedTutorial("pending"));
  EXPECT_TRUE(manager->HasCompletedTutorial("off"));
  EXPECT_TRUE(manager->HasCompletedTutorial("unknown"));
  model->AddCompletedTutorial("pending");
  EXPECT_TRUE(manager->HasCompletedTutorial("pending"));
}

TEST_F(Manager, ADisposedManagerIsUnscheduledAndHoldsNoTutorial) {
  auto trigger = std::make_shared<Flag>();
  Add("t", trigger, {Step("a", nullptr)});
  manager->Start();
  ASSERT_TRUE(manager->Running());
  Frame();
  Frame();
  EXPECT_GT(trigger->updates, 0);
  manager->Dispose();
  EXPECT_FALSE(manager->Running());
  EXPECT_TRUE(Built().empty());
  // Read after Dispose. The test keeps its own handle to the trigger, so the counter can still be
  // read once the manager has let go of the tutorial.
  const int updates = trigger->updates;
  Frame();
  Frame();
  EXPECT_EQ(trigger->updates, updates);
}

}  // namespace
