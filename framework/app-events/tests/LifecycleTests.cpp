/*
 * Checks how platform notices become app events on the desktop and iOS components, how priority
 * lists order and hold their actions, and what still works after Dispose. A Recorder writes each
 * moment it hears into one log, so both the set of notices and their order are compared. The
 * launch preference and the current preferences, app and native plugins are process-wide: tests
 * that depend on them set them before creating LanternfoldAppEvents and reset them through scopes
 * or by hand. The PriorityLists tests use FakeAppEvents and need no host.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/app-events/EngynAppEvents.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/app-events/IosAppEvents.hpp"
#include "framework/app-events/LanternfoldAppEvents.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/plugins/FakeNativePlugins.hpp"

namespace {

using namespace Lanternfold::AppEvents;

// Recording listeners on the moments of one IAppEvents.
struct Recorder {
  // The listeners capture this, so a recorder must not move after Listen and must outlive whatever
  // can still send notices.
  std::vector<std::string> log;
  void Listen(IAppEvents& events) {
    events.WillGoBackground().Add(0, [this] { log.push_back("background"); });
    events.WasOnBackground().Add(0, [this] { log.push_back("back"); });
    events.AddWasCovered(Engyn::Action<>([this] { log.push_back("covered"); }));
    events.AddReceivedMemoryWarning(Engyn::Action<>([this] { log.push_back("memory"); }));
    events.AddOpenedFromSource(Engyn::Action<const AppSource&>(
        [this](const AppSource& s) { log.push_back("source " + s.ToString()); }));
  }
};

// Drops the current preferences on entry and on exit, so a launch preference stored by one test
// cannot change the source seen in the next.
struct ScopedPrefs {
  ScopedPrefs() { Engyn::Prefs::SetCurrent(nullptr); }
  ~ScopedPrefs() { Engyn::Prefs::SetCurrent(nullptr); }
};

TEST(EngynAppEvents, TheFirstFrameAnnouncesTheLaunchPreferenceOrTheEngynSource) {
  struct Case {
    const char* pref;  // none when null
    std::string announced;
  };
  for (const Case& c : std::vector<Case>{{nullptr, "others://localhost/?type=engyn"},
                                         {"", "others://localhost/?type=engyn"},
                                         {"mossglyphs://localhost/?lf_origin=push_notification",
                                          "mossglyphs://localhost/?lf_origin=push_notification"},
                                         {"lf_origin=widget&slot=3", "widget://localhost/?slot=3"}}) {
    SCOPED_TRACE(c.pref ? c.pref : "none");
    ScopedPrefs prefs;
    if (c.pref) Engyn::Prefs::Current().SetString(EngynAppEvents::SourceApplicationKey, c.pref);
    Recorder r;  // outlives the host, whose end sends the quit notice
    Engyn::HeadlessHost host;
    auto events = std::make_shared<LanternfoldAppEvents>();
    r.Listen(*events);
    // Before the first frame the source is the default one, whatever the preference holds; the
    // preference shows only in what that frame announces.
    EXPECT_EQ(events->Source()->ToString(), "others://localhost/?type=engyn") << "made at creation";
    host.Step();
    // A second frame shows that the source is announced once and not at each frame.
    host.Step();
    EXPECT_EQ(r.log, std::vector<std::string>{"source " + c.announced});
    EXPECT_EQ(events->Source()->ToString(), c.announced);
  }
}

TEST(EngynAppEvents, FocusCoversPauseAndResumeRunTheBackgroundListsAndTheSourceIsAnnouncedOnce) {
  ScopedPrefs prefs;
  Recorder r;
  Engyn::HeadlessHost host;
  auto events = std::make_shared<LanternfoldAppEvents>();
  r.Listen(*events);
  host.Step();
  // Losing and regaining the focus together give a single "covered" and leave the background lists
  // alone; only the pause and resume run those.
  host.Input().Focus(false);
  host.Input().Focus(true);
  host.Input().Pause(true);
  host.Input().Pause(false);
  host.Step();
  EXPECT_EQ(r.log, (std::vector<std::string>{"source others://localhost/?type=engyn", "covered", "background",
                                             "back"}));
}

TEST(EngynAppEvents, AResumeBeforeTheFirstFrameAnnouncesTheSourceThenTheFrameDoesNotAgain) {
  ScopedPrefs prefs;
  Recorder r;
  Engyn::HeadlessHost host;
  auto events = std::make_shared<LanternfoldAppEvents>();
  r.Listen(*events);
  // A resume with no pause before it, sent straight to the engine. It runs the "back" list first
  // and then announces the source, so the frame that follows has nothing left to announce.
  host.GetEngine().SendApplicationPause(false);
  host.Step();
  EXPECT_EQ(r.log, (std::vector<std::string>{"back", "source others://localhost/?type=engyn"}));
}

TEST(PriorityLists, PerLevelListenersAreToldEachLevelBeforeItsActionsAndKeepALevelWhoseLastActionWent) {
  FakeAppEvents events;
  std::vector<std::string> log;
  // An action taking an int is a listener for levels, not an entry at a priority: it is called
  // with each level's number just before the actions of that level.
  events.WillGoBackground().Add(
      Engyn::Action<int>([&](int p) { log.push_back("level " + std::to_string(p)); }));
  // This list has no actions and therefore no levels, so its listener hears nothing even though
  // the list is triggered.
  events.GameWasLoaded().Add(Engyn::Action<int>([&](int p) { log.push_back("never " + std::to_string(p)); }));
  // Kept in a variable because Remove needs the same action again to find its entry.
  Engyn::Action<> at25([&] { log.push_back("25"); });
  events.WillGoBackground().Add(0, [&] { log.push_back("0"); });
  events.WillGoBackground().Add(25, at25);
  events.WillGoBackground().Add(-1000, [&] { log.push_back("-1000"); });
  events.TriggerWillGoBackground();
  events.TriggerGameWasLoaded();
  EXPECT_EQ(log, (std::vector<std::string>{"level 25", "25", "level 0", "0", "level -1000", "-1000"}));
  log.clear();
  events.WillGoBackground().Remove(at25);
  events.TriggerWillGoBackground();
  // Level 25 has lost its only action but is still a level, so the listener hears "level 25" with
  // nothing after it.
  EXPECT_EQ(log, (std::vector<std::string>{"level 25", "level 0", "0", "level -1000", "-1000"}));
}

TEST(PriorityLists, AnActionAddedDuringARunWaitsForTheNextRun) {
  FakeAppEvents events;
  std::vector<std::string> log;
  bool added = false;
  events.GameWillRestart().Add(0, [&] {
    log.push_back("first");
    // exchange returns the old value, so the first run sees false and adds, and later runs see
    // true. Without it, every run would add one more entry.
    if (!std::exchange(added, true)) events.GameWillRestart().Add(10, [&] { log.push_back("added"); });
  });
  events.TriggerGameWillRestart();
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  log.clear();
  events.TriggerGameWillRestart();
  // Priority 10 puts the new action ahead of the one that added it: it was sorted into its level
  // and not just appended.
  EXPECT_EQ(log, (std::vector<std::string>{"added", "first"}));
}

// The will-go-background order of the whole app, with an action per service priority.
TEST(PriorityLists, WillGoBackgroundRunsTheServicesFromTheHighestPriorityDown) {
  FakeAppEvents events;
  std::vector<int> ran;
  // INT32_MAX together with negative values also guards the comparison: ordering by subtraction
  // would overflow on INT32_MAX - (-1000).
  for (int p : {0, -1000, 1, -25, INT32_MAX, -100, 100, -50})
    events.WillGoBackground().Add(p, [&ran, p] { ran.push_back(p); });
  events.TriggerWillGoBackground();
  EXPECT_EQ(ran, (std::vector<int>{INT32_MAX, 100, 1, 0, -25, -50, -100, -1000}));
}

TEST(AppEventsDispose, TheComponentKeepsQuitListenersAndTheSourceTheWrapperThenIgnoresEverything) {
  ScopedPrefs prefs;
  std::vector<std::string> log;
  Engyn::HeadlessHost host;
  auto events = std::make_shared<LanternfoldAppEvents>();
  host.Step();
  events->AddApplicationQuit(Engyn::Action<>([&] { log.push_back("quit"); }));
  events->AddWasCovered(Engyn::Action<>([&] { log.push_back("covered"); }));
  events->GameWasLoaded().Add(0, [&] { log.push_back("loaded"); });
  // First stage: only the component is disposed. Its quit listener still runs, while the covered
  // and loaded listeners stay silent and the source can still be read.
  events->Component()->Dispose();
  events->TriggerApplicationQuit();
  events->TriggerGameWasLoaded();
  host.Input().Focus(true);
  EXPECT_EQ(log, std::vector<std::string>{"quit"});
  EXPECT_TRUE(events->Source());

  // Second stage: the wrapper itself is disposed. The log stays at one "quit", so the earlier
  // listener is not called again and the late one is not taken on.
  events->Dispose();
  events->AddApplicationQuit(Engyn::Action<>([&] { log.push_back("late"); }));
  events->TriggerApplicationQuit();
  events->TriggerMemoryWarning();
  events->TriggerGameWasLoaded();
  EXPECT_EQ(log, std::vector<std::string>{"quit"});
  EXPECT_FALSE(events->Source());
  EXPECT_EQ(&events->WillGoBackground(), &events->GameWillRestart());
  EXPECT_EQ(&events->WasOnBackground(), &events->MainTutorialFinished());
}

TEST(IosAppEvents, StatusTextsBecomeMomentsByThePreviousStatus) {
  struct Case {
    std::vector<const char*> statuses;
    std::vector<std::string> expected;
  };
  // Case does not matter, as "active" shows. What ACTIVE means depends on the status before it:
  // straight after WILLGOBACKGROUND it is "covered", after WILLGOFOREGROUND it announces the
  // source, and after BACKGROUND or another ACTIVE it gives nothing. Only the UPDATEDSOURCE case
  // announces the stored push preference; the others announce an empty source, logged as "source
  // ".
  const std::vector<Case> cases = {
      {{"active"}, {"source "}},
      {{"WillGoBackground", "ACTIVE"}, {"background", "covered"}},
      {{"WILLGOBACKGROUND", "BACKGROUND", "WILLGOFOREGROUND", "ACTIVE"}, {"background", "back", "source "}},
      {{"UPDATEDSOURCE", "ACTIVE"}, {"source push://localhost/"}},
      {{"MEMORYWARNING", "ACTIVE", "ACTIVE"}, {"memory", "source "}},
      {{"BACKGROUND", "ACTIVE"}, {}},
  };
  auto plugins = std::make_shared<Engyn::Plugins::FakeNativePlugins>();
  auto previous = Engyn::Plugins::NativePlugins::Set(plugins);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statuses.front());
    ScopedPrefs prefs;
    Engyn::Prefs::Current().SetString(EngynAppEvents::SourceApplicationKey, "lf_origin=push_notification");
    Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
    Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::IPhonePlayer);
    Recorder r;
    Engyn::HeadlessHost host;
    auto events = std::make_shared<LanternfoldAppEvents>();
    auto ios = Engyn::RefCast<IosAppEvents>(events->Component());
    ASSERT_TRUE(ios);
    r.Listen(*events);
    // Statuses are passed in directly and the host is not stepped, so nothing a first frame would
    // do can mix into the log.
    for (const char* s : c.statuses) ios->OnStatus(s);
    EXPECT_EQ(r.log, c.expected);
  }
  // One fake serves all the cases and collects their calls, so only the first call is checked. It
  // hands the native side the name of the scene object that is to receive the statuses.
  EXPECT_EQ(plugins->Calls().front(), "LFEngynAppEvents_Init|Lanternfold.AppEvents.IosAppEvents");
  Engyn::Plugins::NativePlugins::Set(previous);
}

TEST(IosAppEvents, AnUnknownStatusFailsAndTheFirstFrameFlushes) {
  auto plugins = std::make_shared<Engyn::Plugins::FakeNativePlugins>();
  auto previous = Engyn::Plugins::NativePlugins::Set(plugins);
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::IPhonePlayer);
  Engyn::HeadlessHost host;
  auto events = std::make_shared<LanternfoldAppEvents>();
  auto ios = Engyn::RefCast<IosAppEvents>(events->Component());
  ASSERT_TRUE(ios);
  EXPECT_EQ(ios->GetSceneObject().Name(), "Lanternfold.AppEvents.IosAppEvents");
  // On iOS the source is empty at creation, unlike the desktop's default one.
  EXPECT_TRUE(events->Source()->Empty());
  EXPECT_THROW(ios->OnStatus("SLEEPING"), Engyn::ArgumentError);
  host.Step();
  // The exact list shows one call at creation and one at the first frame; the rejected status
  // added none.
  EXPECT_EQ(plugins->Calls(),
            (std::vector<std::string>{"LFEngynAppEvents_Init|Lanternfold.AppEvents.IosAppEvents",
                                      "LFEngynAppEvents_Flush"}));
  Engyn::Plugins::NativePlugins::Set(previous);
}

}  // namespace
