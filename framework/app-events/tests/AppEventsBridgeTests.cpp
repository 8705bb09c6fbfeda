/*
 * Checks how app moments turn into script events when the bridge links fake app events to the real
 * script-event processor. Service actions and event handlers write to one log, so a single
 * comparison covers the content and the order between them. Registering the bridge with the
 * processor is what makes it start listening: the tests look at moments before that, after it and
 * after Dispose.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsBridge.hpp"
#include "framework/app-events/AppEventsScriptEventSerializers.hpp"
#include "framework/app-events/AppEventsScriptEvents.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/script-events/ScriptEvent.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"

namespace {

using namespace Lanternfold::AppEvents;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::StaticAttrCast;
using Lanternfold::ScriptEvents::ScriptArgs;

// The real script-event processor with the bridge over fake app events, writing every named
// script event (and every typed event that has no name) into one log with the services' actions.
struct BridgeFixture {
  // Declared ahead of the subscriptions, so it is destroyed after them and their handlers do not
  // outlive it.
  std::vector<std::string> log;
  std::vector<ScriptArgs> arguments;
  std::shared_ptr<FakeAppEvents> events = std::make_shared<FakeAppEvents>();
  std::shared_ptr<AppEventsBridge> bridge = std::make_shared<AppEventsBridge>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  Engyn::Subscription all = processor->RegisterHandler(
      Lanternfold::ScriptEvents::ScriptEventHandler([this](const std::string& name, const ScriptArgs& args) {
        // Single values are printed after the name, so an empty value leaves a trailing space, as
        // in "event.app.quit ". A dictionary adds nothing here and is examined through arguments
        // instead.
        log.push_back(name + (args && args->IsValue() ? " " + args->ToString() : ""));
        // Grows only with handled events, while log also takes the actions and the typed handler,
        // so the two indexes match only as long as nothing else has logged.
        arguments.push_back(args);
      }));
  // The after-routines' event has no serializer and reaches the handler above without a name; this
  // typed handler is what shows its priority.
  Engyn::Subscription typed = processor->ActionProcessor()->RegisterHandler<AppAfterGameWasLoadedEvent>(
      Engyn::Action<const AppAfterGameWasLoadedEvent&>([this](const AppAfterGameWasLoadedEvent& e) {
        log.push_back("after " + std::to_string(e.Priority));
      }));

  explicit BridgeFixture(bool load = true) {
    // The bridge needs its events before it is registered, since loading is when it attaches to
    // them.
    bridge->SetAppEvents(events);
    if (load) processor->RegisterBridge(bridge);
  }
  void Action(Lanternfold::Utils::PriorityAction<>& list, int priority, std::string name) {
    list.Add(priority, [this, priority, name] { log.push_back(name + " " + std::to_string(priority)); });
  }
};

// The event of the after-routines is not among the nine, though it is still raised as a typed one.
TEST(AppEventsBridge, LoadRegistersTheNineSerializersInOrder) {
  BridgeFixture f;
  std::vector<std::string> names;
  for (const auto& s : f.processor->Serializers()) names.push_back(s->Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "event.app.will_go_background", "event.app.game_was_loaded", "event.app.game_will_restart",
                "event.app.level_was_loaded", "event.app.opened_from_source", "event.app.was_on_background",
                "event.app.was_covered", "event.app.memory_warning", "event.app.quit"}));
}

TEST(AppEventsBridge, AListsEventOfALevelComesJustBeforeThatLevelsActions) {
  BridgeFixture f;
  // Added out of order on purpose: the list runs from 100 down to -50, and the event of a level is
  // raised when that level is reached, not all of them up front.
  for (int p : {0, -50, 100, -25}) f.Action(f.events->WillGoBackground(), p, "save");
  f.events->TriggerWillGoBackground();
  EXPECT_EQ(f.log, (std::vector<std::string>{"event.app.will_go_background 100", "save 100",
                                             "event.app.will_go_background 0", "save 0",
                                             "event.app.will_go_background -25", "save -25",
                                             "event.app.will_go_background -50", "save -50"}));
}

// INT32_MAX as a priority checks that the largest value passes through unchanged, as 2147483647.
// The routine entry at priority 5 logs only after both loaded actions, and the catch-all handler
// hears its event before the typed one does.
TEST(AppEventsBridge, LoadedAndRestartEventsCarryTheirPrioritiesAndTheAfterRoutinesHandTheirTypedEvent) {
  BridgeFixture f;
  f.Action(f.events->GameWasLoaded(), -1000, "loaded");
  f.Action(f.events->GameWasLoaded(), INT32_MAX, "loaded");
  f.events->AfterGameWasLoaded().Add(5, [] { return Engyn::Routine(); });
  f.Action(f.events->GameWillRestart(), 0, "restart");
  f.events->TriggerGameWasLoaded();
  f.events->TriggerGameWillRestart();
  EXPECT_EQ(f.log, (std::vector<std::string>{"event.app.game_was_loaded 2147483647", "loaded 2147483647",
                                             "event.app.game_was_loaded -1000", "loaded -1000",
                                             "",  // no serializer: the catch-all handlers see no name
                                             "after 5", "event.app.game_will_restart 0", "restart 0"}));
}

// These events carry no priority after their names. The one for coming back is raised from an
// entry the bridge itself keeps in the WasOnBackground list, which is why its place depends on
// when it was added.
TEST(AppEventsBridge, ThePlainMomentsBecomeTheirEventsAndTheBridgesBackActionRunsInItsAddedPlace) {
  BridgeFixture f;
  f.Action(f.events->WasOnBackground(), 0, "back");  // added after the bridge's own action
  f.events->TriggerWasOnBackground();
  f.events->RaiseWasCovered();
  f.events->TriggerMemoryWarning();
  f.events->TriggerApplicationQuit();
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"event.app.was_on_background ", "back 0", "event.app.was_covered ",
                                      "event.app.memory_warning ", "event.app.quit "}));
}

TEST(AppEventsBridge, OpenedFromSourceCarriesTheUriTheSchemeAndTheParameters) {
  struct Case {
    std::string text, uri, scheme;
    std::vector<std::pair<std::string, std::string>> params;
  };
  // In the second row lf_origin turns into the scheme local and title is dropped. The URI keeps
  // its escapes, while the parameters are decoded: APP_EXTRA%3ADeeplink is found under
  // APP_EXTRA:Deeplink, with %2Fnewdailygoal read as /newdailygoal.
  for (const Case& c :
       std::vector<Case>{{"", "", "", {}},
                         {"lf_origin=local_notification&title=Hi&APP_EXTRA%3ADeeplink=%2Fnewdailygoal&b=2",
                          "local://localhost/?APP_EXTRA%3ADeeplink=%2Fnewdailygoal&b=2",
                          "local",
                          {{"APP_EXTRA:Deeplink", "/newdailygoal"}, {"b", "2"}}}}) {
    SCOPED_TRACE(c.text);
    BridgeFixture f;
    f.events->SetSource(AppSource(c.text));
    f.events->RaiseOpenedFromSource();
    ASSERT_EQ(f.log, std::vector<std::string>{"event.app.opened_from_source"});
    ASSERT_TRUE(f.arguments[0] && f.arguments[0]->IsDic());
    auto dic = StaticAttrCast<AttrDic>(f.arguments[0]);
    EXPECT_EQ(dic->Get(AppOpenedFromSourceKeys::AttrKeyUri)->ToString(), c.uri);
    EXPECT_EQ(dic->Get(AppOpenedFromSourceKeys::AttrKeyScheme)->ToString(), c.scheme);
    auto params = dic->Get(AppOpenedFromSourceKeys::AttrKeyParameters);
    ASSERT_TRUE(params && params->IsDic());
    auto paramsDic = StaticAttrCast<AttrDic>(params);
    // The count catches extra entries, such as title or lf_origin, which the loop over the
    // expected pairs would not notice.
    EXPECT_EQ(paramsDic->Count(), static_cast<int32_t>(c.params.size()));
    for (const auto& [key, value] : c.params) EXPECT_EQ(paramsDic->Get(key)->ToString(), value);
  }
}

TEST(AppEventsBridge, MomentsBeforeLoadGiveNothingAlsoNotLater) {
  BridgeFixture f(false);
  f.events->TriggerWillGoBackground();
  f.events->TriggerApplicationQuit();
  f.processor->RegisterBridge(f.bridge);
  EXPECT_TRUE(f.log.empty());
  // The same trigger as before the load now gives its event, so the empty log above was due to the
  // timing alone. Moments missed earlier are not made up for.
  f.events->TriggerApplicationQuit();
  EXPECT_EQ(f.log, std::vector<std::string>{"event.app.quit "});
}

TEST(AppEventsBridge, DisposeTakesOffEveryRegistrationAndKeepsTheProcessor) {
  BridgeFixture f;
  // The listeners of the plain events and the single entry on WasOnBackground, both of which
  // Dispose has to take off again.
  EXPECT_EQ(f.events->EventListeners(), 4u);
  EXPECT_EQ(f.events->WasOnBackground().Count(), 1u);
  f.bridge->Dispose();
  EXPECT_EQ(f.events->EventListeners(), 0u);
  EXPECT_EQ(f.events->WasOnBackground().Count(), 0u);
  // Added after Dispose, to show that the lists themselves go on working without the bridge.
  f.Action(f.events->WillGoBackground(), 0, "save");
  f.events->AfterGameWasLoaded().Add(0, [] { return Engyn::Routine(); });
  f.events->TriggerWillGoBackground();
  f.events->TriggerGameWasLoaded();
  f.events->TriggerGameWillRestart();
  // The action runs with no event ahead of it, and the routine entry, the loaded and the restart
  // triggers give no events either.
  EXPECT_EQ(f.log, std::vector<std::string>{"save 0"});
  // Dispose detaches the bridge but does not drop its pointer to the app events.
  EXPECT_EQ(f.bridge->AppEvents(), f.events);
}

}  // namespace
