/*
 * Tests the dispatcher, its listener helpers, event data and the switching of groups. The fixture
 * gives each of its tests a new dispatcher with a fake crash reporter, and Record adds listeners
 * that append name:id to calls, so order and count can be compared as text. The two tests outside
 * the fixture create a headless host and search its log for errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/crash/FakeCrashReporter.hpp"
#include "framework/game-event/GameEventDispatcher.hpp"
#include "framework/game-event/GameEventListenerList.hpp"
#include "framework/game-event/GameEventsGroup.hpp"
#include "framework/game-event/IGameEventDispatcherExtensions.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace Lanternfold::GameEvent::Tests {

struct PlayerJoined : IGameEvent {
  int Id = 0;
};
// Derives from PlayerJoined so that exact-type delivery can be told apart from matching a base
// class.
struct VipJoined : PlayerJoined {};
struct LevelEnded : IGameEvent {};

using Ext = IGameEventDispatcherExtensions;

class GameEventDispatcherTest : public ::testing::Test {
 protected:
  GameEventDispatcher dispatcher;
  std::shared_ptr<Crash::FakeCrashReporter> reporter = std::make_shared<Crash::FakeCrashReporter>();
  std::vector<std::string> calls;

  void SetUp() override { dispatcher.SetCrashReporter(reporter); }
  // The listener is returned so a test can unregister it or register it again. The lambda copies
  // the name because it outlives this call.
  std::shared_ptr<IGameEventListener> Record(const std::string& name) {
    return Ext::Register<PlayerJoined>(
        dispatcher, [this, name](PlayerJoined& e) { calls.push_back(name + ":" + std::to_string(e.Id)); });
  }
  void RaiseJoined(int id) {
    auto ev = std::make_shared<PlayerJoined>();
    ev->Id = id;
    dispatcher.Raise(ev);
  }
};

TEST_F(GameEventDispatcherTest, DeliversToTheExactTypeOnlyInRegistrationOrder) {
  Record("a");
  Record("b");
  dispatcher.Raise(std::make_shared<VipJoined>());  // derived: not a PlayerJoined listener's event
  dispatcher.Raise(std::make_shared<LevelEnded>());
  EXPECT_TRUE(calls.empty());
  RaiseJoined(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7"}));
}

TEST_F(GameEventDispatcherTest, AThrowingListenerIsReportedAndTheOthersStillRun) {
  Record("first");
  // Sits between two working listeners, so the test covers those before and after the throw.
  Ext::Register<PlayerJoined>(dispatcher, [](PlayerJoined&) { throw std::runtime_error("listener broke"); });
  Record("last");
  EXPECT_NO_THROW(RaiseJoined(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "last:1"}));
  EXPECT_EQ(reporter->HandledExceptions.size(), 1u);
  EXPECT_NE(reporter->HandledExceptions[0].find("listener broke"), std::string::npos);
}

TEST_F(GameEventDispatcherTest, ListenersChangingTheListDuringARaiseTakeEffectNextRaise) {
  std::shared_ptr<IGameEventListener> self;
  // Captured by reference because self is assigned only after Register returns; a copy would still
  // be null when the event is raised.
  self = Ext::Register<PlayerJoined>(dispatcher, [&](PlayerJoined& e) {
    calls.push_back("once:" + std::to_string(e.Id));
    dispatcher.Unregister(self);
    // Raise walks its snapshot, so the new entry waits for the next raise, and "other" is reached
    // although the entry before it is gone.
    Record("added");
  });
  Record("other");
  RaiseJoined(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"once:1", "other:1"}));
  calls.clear();
  RaiseJoined(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"other:2", "added:2"}));
}

TEST_F(GameEventDispatcherTest, RegistrationsCountAndUnregisteringLeavesNoEmptyLists) {
  auto listener = Record("x");
  // The listener is now held twice for PlayerJoined and, after the next line, once for LevelEnded.
  Ext::Register<PlayerJoined>(dispatcher, listener);
  Ext::Register<LevelEnded>(dispatcher, listener);
  RaiseJoined(1);
  EXPECT_EQ(calls.size(), 2u);  // registered twice, called twice

  // Drops one of the two PlayerJoined entries, so the next raise is heard once.
  Ext::Unregister<PlayerJoined>(dispatcher, listener);
  calls.clear();
  RaiseJoined(2);
  EXPECT_EQ(calls.size(), 1u);

  dispatcher.Unregister(listener);  // one occurrence from every type
  // One entry was left under each type, so both lists ran empty and were erased.
  EXPECT_EQ(dispatcher.RegisteredTypeCount(), 0u);
}

TEST_F(GameEventDispatcherTest, ListenerListUnregistersEverythingItRegistered) {
  // The empty deleter lets the list share a dispatcher that the fixture owns as a plain member.
  auto shared = std::shared_ptr<IGameEventDispatcher>(&dispatcher, [](IGameEventDispatcher*) {});
  GameEventListenerList list(shared);
  int heard = 0;
  list.Register<PlayerJoined>([&](PlayerJoined&) { ++heard; });
  list.Register<LevelEnded>([&](LevelEnded&) { ++heard; });
  RaiseJoined(1);
  dispatcher.Raise(std::make_shared<LevelEnded>());
  list.Unregister();
  RaiseJoined(2);
  // Both calls came before Unregister; the later PlayerJoined adds nothing.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(dispatcher.RegisteredTypeCount(), 0u);
}

TEST(GameEventDataTest, AWrongTypeIsLoggedAndNotHandled) {
  Engyn::HeadlessHost host;
  GameEventData data(std::make_shared<LevelEnded>());
  bool handled = false;
  // The cast to PlayerJoined fails, so GetEvent logs both type names and returns null, and Handle
  // skips the callback.
  GameEventDataExtensions::Handle<PlayerJoined>(data, [&](PlayerJoined&) { handled = true; });
  EXPECT_FALSE(handled);
  EXPECT_TRUE(host.Log().Contains(Engyn::LogType::Error,
                                  "Invalid GameEventData handling. Event LevelEnded can not be converted to "
                                  "PlayerJoined"));
}

TEST(GameEventsGroupTest, ReplacingTheGroupMovesTheAssetRegistrations) {
  Engyn::HeadlessHost host;
  Engyn::TypeRegistry registry;
  Engyn::RegisterType<PlayerJoined>(registry, "test");
  Engyn::RegisterType<LevelEnded>(registry, "test");
  auto MakeGroup = [](const std::string& eventName) {
    auto asset = Engyn::ScriptableObject::Create<GameEventAsset>();
    asset->EventName = eventName;
    auto group = Engyn::ScriptableObject::Create<GameEventsGroup>();
    group->EventAssets.push_back(asset);
    // Shares the group's owner while pointing at its interface, in the same way as the installer.
    return std::shared_ptr<IGameEventsGroup>(group.Owner(), group.Get());
  };
  GameEventDispatcher dispatcher;
  auto first = MakeGroup(Engyn::TypeOf<PlayerJoined>().FullName());
  auto second = MakeGroup("LevelEnded");  // short names resolve too
  dispatcher.SetEventsGroup(first);
  EXPECT_EQ(dispatcher.ListenersOf(Engyn::TypeOf<PlayerJoined>()).size(), 1u);
  dispatcher.SetEventsGroup(first);  // the same group: nothing changes
  EXPECT_EQ(dispatcher.ListenersOf(Engyn::TypeOf<PlayerJoined>()).size(), 1u);
  dispatcher.SetEventsGroup(second);
  EXPECT_TRUE(dispatcher.ListenersOf(Engyn::TypeOf<PlayerJoined>()).empty());
  // The second group's asset carries only the short name, so this count shows that the name led to
  // the LevelEnded type.
  EXPECT_EQ(dispatcher.ListenersOf(Engyn::TypeOf<LevelEnded>()).size(), 1u);

  // A null handler will do, because the unknown name is turned down before the listener is stored.
  dispatcher.Register("No.Such.Event", std::make_shared<GameEventListener<LevelEnded>>(nullptr));
  EXPECT_TRUE(host.Log().Contains(Engyn::LogType::Error, "Could not register event 'No.Such.Event'"));
}

}  // namespace Lanternfold::GameEvent::Tests
