// The command receiver, the two script bridges, the local queue and the two installers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/CommandReceiver.hpp"
#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/server-sync/LocalCommandQueue.hpp"
#include "framework/server-sync/ServerEventsBridge.hpp"
#include "framework/server-sync/ServerEventsInstaller.hpp"
#include "framework/server-sync/ServerSyncBridge.hpp"
#include "framework/server-sync/ServerSyncInstaller.hpp"
#include "framework/server-sync/tests/TrackerTestKit.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using namespace TrackerTestKit;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Base::Error;

// Collects the messages of Error entries and ignores other log types, so a test can count errors
// without noise from warnings or infos.
struct ErrorLines : Engyn::ILogSink {
  std::vector<std::string> errors;
  void Write(const Engyn::LogEntry& e) override {
    if (e.type == Engyn::LogType::Error) errors.push_back(e.message);
  }
};

// The text is joined without escaping, so cmd and cid must not contain quotes or backslashes. The
// timestamp 5 and the arguments {"n":1} are the same for each push; the receive test expects both
// back in its log.
AttrPtr<AttrDic> Pushed(std::string cmd, std::string cid) {
  return Parse(R"({"cmd":")" + cmd + R"(","cid":")" + cid + R"(","ts":5,"args":{"n":1}})")->AsDic();
}

// Each refusal is checked by exception type and by text. An exception of another type escapes the
// catch and fails the test, and FAIL() ends it when nothing is thrown.
TEST(CommandReceiverTest, RegistrationRulesAndTheirTexts) {
  CommandReceiver receiver;
  auto noop = [](STCCommand&) {};
  receiver.RegisterCommand("messages.new", noop);
  try {
    receiver.RegisterCommand("messages.new", noop);
    FAIL() << "registered twice";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Already registered STC Command");
  }
  receiver.UnregisterCommand("messages.new");
  // Unregistering frees the name, so the registration that was refused above is now accepted.
  EXPECT_NO_THROW(receiver.RegisterCommand("messages.new", noop));
  receiver.UnregisterCommand("never.registered");  // nothing happens
  try {
    // The typed null pointer selects the factory overload; the callback overload is the one used
    // with noop.
    receiver.RegisterCommand("x", std::shared_ptr<ISTCCommandFactory>());
    FAIL() << "null factory";
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "Invalid Command Factory");
  }
  try {
    receiver.RegisterCommand("", noop);
    FAIL() << "empty name";
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "Invalid command name");
  }
}

// Three pushes cover an unknown name, a normal run and a command that throws. One id variable is
// reused through them, so each check also proves that the former value was replaced.
TEST(CommandReceiverTest, ReceiveSetsTheIdFirstThenRunsListenerAndCommand) {
  CommandReceiver receiver;
  std::vector<std::string> log;
  receiver.SetListener([&log](STCCommand& c) { log.push_back("listener " + c.Name()); });
  receiver.RegisterCommand("messages.new", [&log](STCCommand& c) {
    log.push_back("run " + c.Id() + " " + std::to_string(c.Timestamp()) + " " + Json(c.Args()));
  });
  std::string id = "old";
  // An unknown name returns false and reaches neither the listener nor a command, yet "old" has
  // already become "c7".
  EXPECT_FALSE(receiver.Receive(Pushed("unknown.cmd", "c7"), id));
  EXPECT_EQ(id, "c7");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(receiver.Receive(Pushed("messages.new", "c8"), id));
  EXPECT_EQ(id, "c8");
  // The listener comes before the command. The second entry carries the id, the timestamp 5 and
  // the arguments given by Pushed.
  EXPECT_EQ(log, (std::vector<std::string>{"listener messages.new", R"(run c8 5 {"n":1})"}));
  receiver.RegisterCommand("explodes", [](STCCommand&) { throw std::runtime_error("boom"); });
  // The command's exception passes through Receive to the caller. The id must already be "c9" by
  // then, so that the caller can tell which push failed.
  EXPECT_THROW(receiver.Receive(Pushed("explodes", "c9"), id), std::runtime_error);
  EXPECT_EQ(id, "c9");
}

// The real script-event processor with both bridges over a fake queue and tracker.
struct ScriptWorld {
  // Declared first because the sink below is built from it. Members are destroyed in reverse
  // order, so the sink still listens while the bridges and the processor go away.
  std::shared_ptr<ErrorLines> lines = std::make_shared<ErrorLines>();
  Engyn::Testing::ScopedLogSink sink{lines};
  std::shared_ptr<FakeCommandQueue> queue = std::make_shared<FakeCommandQueue>();
  std::shared_ptr<FakeEventTracker> tracker = std::make_shared<FakeEventTracker>();
  std::shared_ptr<ServerSyncBridge> sync = std::make_shared<ServerSyncBridge>();
  std::shared_ptr<ServerEventsBridge> events = std::make_shared<ServerEventsBridge>(tracker);
  std::shared_ptr<ScriptEvents::ScriptEventProcessor> scripts =
      std::make_shared<ScriptEvents::ScriptEventProcessor>();
  std::vector<std::string> responses;
  // Stores each command response event as JSON text. The handler captures this, so the
  // subscription is declared after the vector it fills and is released before it.
  Engyn::Subscription heard = scripts->RegisterHandler(
      "event.server.command_response",
      ScriptEvents::ScriptEventArgsHandler(
          [this](const ScriptEvents::ScriptArgs& a) { responses.push_back(Json(a)); }));

  ScriptWorld() {
    // The bridge is given its queue here, through a setter, while the events bridge took its
    // tracker in its constructor; the test below uses the same setter to swap queues.
    sync->SetQueue(queue);
    scripts->RegisterBridge(sync);
    scripts->RegisterBridge(events);
  }
  // The body of a destructor runs before members are destroyed, so the processor is disposed while
  // the bridges, queue and tracker still exist.
  ~ScriptWorld() { scripts->Dispose(); }
  void Process(const std::string& name, std::string_view json) { scripts->Process(name, Parse(json)); }
};

// Follows one command out and back: the script action puts it on the fake queue, then the test
// raises the queue's response event by hand and reads the script event that results.
TEST(ServerSyncBridgeTest, AnActionBecomesACommandAndItsResponseAScriptEvent) {
  ScriptWorld w;
  w.Process("action.server.command", R"({"name":"shop.buy","args":{"sku":"gold_1"}})");
  ASSERT_EQ(w.queue->Commands.size(), 1u);
  // A reference into the first queue's entry. It stays usable after the swap below because w.queue
  // still holds that queue and its commands.
  const auto& cmd = *w.queue->Commands[0].Cmd;
  EXPECT_EQ(cmd.Name(), "shop.buy");
  EXPECT_EQ(Json(cmd.Arguments()), R"({"sku":"gold_1"})");
  EXPECT_FALSE(cmd.Unique());
  EXPECT_TRUE(cmd.Atomic());
  // No callback is attached: the answer comes back through the queue's CommandResponse event,
  // which is why raising that event is enough to produce a script event.
  EXPECT_FALSE(static_cast<bool>(w.queue->Commands[0].Callback));
  w.queue->CommandResponse().Raise(cmd, Parse(R"({"ok":true})"));
  ASSERT_EQ(w.responses.size(), 1u);
  EXPECT_EQ(w.responses[0], R"({"name":"shop.buy","args":{"sku":"gold_1"},"response":{"ok":true}})");
  // A command without arguments has no "args".
  Command bare("ping.me", nullptr);
  w.queue->CommandResponse().Raise(bare, Parse(R"([1])"));
  EXPECT_EQ(w.responses[1], R"({"name":"ping.me","response":[1]})");
  // A new queue takes the handler with it; a disposed bridge hears nothing.
  auto other = std::make_shared<FakeCommandQueue>();
  w.sync->SetQueue(other);
  // The bridge has let go of the first queue, so the count stays at 2. The same event on the new
  // queue raises it to 3, even though the response is null.
  w.queue->CommandResponse().Raise(cmd, nullptr);
  EXPECT_EQ(w.responses.size(), 2u);
  other->CommandResponse().Raise(cmd, nullptr);
  EXPECT_EQ(w.responses.size(), 3u);
  w.sync->Dispose();
  other->CommandResponse().Raise(cmd, nullptr);
  EXPECT_EQ(w.responses.size(), 3u);
  EXPECT_TRUE(w.lines->errors.empty());
}

// Four actions are sent: "shop.buy" without arguments, with a list and with a string, then "other"
// without arguments. Nothing is queued, and the three failures of "shop.buy" share one error line,
// so 3 + 1 failures give 2 lines.
TEST(ServerSyncBridgeTest, AnActionWithoutDictionaryArgumentsIsDroppedAndLoggedOnce) {
  ScriptWorld w;
  for (const char* json : {R"({"name":"shop.buy"})", R"({"name":"shop.buy","args":[1]})",
                           R"({"name":"shop.buy","args":"x"})", R"({"name":"other"})"})
    w.Process("action.server.command", json);
  EXPECT_TRUE(w.queue->Commands.empty());
  EXPECT_EQ(w.lines->errors.size(), 2u);  // once per name
}

// Unlike a command, a track action may leave out its arguments: the second event then carries an
// empty dictionary instead of being dropped. The lone brace in the first name must arrive
// unchanged.
TEST(ServerEventsBridgeTest, ATrackActionIsASystemEventWithACopyOfItsArguments) {
  ScriptWorld w;
  w.Process("action.server.track", R"({"name":"tutorial.{step","args":{"n":1}})");
  w.Process("action.server.track", R"({"name":"tutorial.end"})");
  ASSERT_EQ(w.tracker->SystemEvents.size(), 2u);
  EXPECT_EQ(w.tracker->SystemEvents[0].Name, "tutorial.{step");
  EXPECT_EQ(Json(w.tracker->SystemEvents[0].Data), R"({"n":1})");
  EXPECT_FALSE(w.tracker->SystemEvents[0].HasDelegate);
  EXPECT_EQ(Json(w.tracker->SystemEvents[1].Data), "{}");
  // After Dispose the processor still accepts the action, but the bridge passes nothing on, so the
  // count stays at 2.
  w.events->Dispose();
  w.Process("action.server.track", R"({"name":"late"})");
  EXPECT_EQ(w.tracker->SystemEvents.size(), 2u);
}

// Walks one queue through its life: interval, explicit send, background, restart, removal and
// disposal. The shared log shows which commands were completed and in what order, and the syncs
// counter shows how often the state was asked for.
TEST(LocalCommandQueueTest, CommandsCompleteWithNothingAtEachIntervalSendOrBackground) {
  auto scheduler = std::make_shared<ManualScheduler>();
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  auto queue = std::make_shared<LocalCommandQueue>(scheduler, events);
  // Set before Initialize, which registers the update with the scheduler; the single item there
  // must carry this interval.
  queue->SendIntervalSeconds = 20;
  queue->Initialize();
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items[0].interval, 20.0f);
  std::vector<std::string> log;
  int syncs = 0;
  // The return type is written out because the body only throws; without it the lambda would be
  // deduced to return void. The counter goes up before the throw, so it counts attempts. Commands
  // must complete even though each attempt fails.
  queue->SetAutoSync([&syncs]() -> AttrPtr<Attributes::Attr> {
    ++syncs;
    throw std::runtime_error("state failed");  // logged and swallowed
  });
  // Adds a command whose callback logs its name, with a suffix if it got a response or an error. A
  // plain "a" in the log therefore proves that both were empty. The name is captured by copy
  // because the callback runs after this call has returned.
  auto add = [&](const std::string& name) {
    queue->Add(std::make_shared<Command>(name, nullptr),
               [&log, name](const AttrPtr<Attributes::Attr>& r, const std::optional<Error>& e) {
                 log.push_back(name + (r || e ? " with something" : ""));
               });
  };
  add("a");
  add("b");
  scheduler->Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  add("c");
  bool finished = false;
  queue->Send([&finished] { finished = true; });
  // The finished callback has run by the time Send returns; no scheduler tick is needed in
  // between.
  EXPECT_TRUE(finished);
  add("d");
  events->TriggerWillGoBackground();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
  // One attempt each for the tick, the send and the background event.
  EXPECT_EQ(syncs, 3);
  // Restart: completed without asking for the state, stopped, emptied.
  add("e");
  events->TriggerGameWillRestart();
  EXPECT_EQ(log.back(), "e");
  EXPECT_EQ(syncs, 3);
  // The sync function is still set after the restart, so the unchanged count of 3 means that it
  // was skipped, not that it had been taken away.
  EXPECT_TRUE(queue->AutoSyncEnabled());
  EXPECT_FALSE(queue->Running());
  EXPECT_TRUE(scheduler->items.empty());
  // Remove visits the commands and counts those it took.
  add("f");
  add("g");
  add("f");
  // A null predicate matches nothing, so the three commands stay.
  EXPECT_EQ(queue->Remove(nullptr), 0);
  // Both "f" commands are taken out of f, g, f, which leaves only "g".
  EXPECT_EQ(queue->Remove([](const PackedCommand& p) { return p.Command->Name() == "f"; }), 2);
  EXPECT_EQ(queue->Count(), 1u);
  queue->Dispose();
  EXPECT_EQ(queue->Count(), 0u);
}

// A container with the fakes every back-end service needs.
struct InstallWorld {
  // Declared before the container so that it outlives it: the bindings below refer to these fakes,
  // and the endpoint method reads them through this. It also puts the fixed clock in place.
  TrackerWorld fakes;
  Dependency::DependencyContainer container;
  InstallWorld() {
    container.Bind<Utils::IUpdateScheduler>().ToInstance(fakes.scheduler);
    container.Bind<AppEvents::IAppEvents>().ToInstance(fakes.events);
    container.Bind<Network::IHttpClient>().ToInstance(fakes.http);
    // A second binding of the same interface, told apart by its name. The test of the back-end
    // forms finds the tracker's batch on this client.
    container.Bind<Network::IHttpClient>(std::string("unsafe")).ToInstance(fakes.unsafe);
    container.Bind<Hardware::IDeviceInfo>().ToInstance(fakes.device);
    // As the login service does, the endpoint asks for the tracker when it is made.
    container.Bind<Login::ILoginEndpoint>().ToMethod([this](Dependency::IResolutionContainer& c) {
      (void)c.Resolve<IEventTracker>();
      return fakes.endpoint;
    });
    container.Bind<Login::IUserService>().ToInstance(fakes.users);
  }
  // Call it after the installers have run, since it initialises what the container holds at that
  // moment.
  void Initialize() {
    for (const auto& i : container.ResolveList<Dependency::IInitializable>()) i->Initialize(container);
  }
};

// With UseEmpty the interfaces resolve to local implementations. Settings still apply: the
// interval of 7 must reach the local queue.
TEST(ServerInstallersTest, UseEmptyBindsTheStandIns) {
  InstallWorld w;
  ServerSyncInstallerSettings sync;
  sync.UseEmpty = true;
  sync.SendInterval = 7;
  w.container.Install(std::make_shared<ServerSyncInstaller>(sync));
  ServerEventsInstallerSettings events;
  events.UseEmpty = true;
  w.container.Install(std::make_shared<ServerEventsInstaller>(events));
  auto queue = std::dynamic_pointer_cast<LocalCommandQueue>(w.container.Resolve<ICommandQueue>());
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->SendInterval(), 7);
  // The queue is running as soon as it is resolved; Initialize is called only at the end of the
  // test.
  EXPECT_TRUE(queue->Running());
  EXPECT_NE(std::dynamic_pointer_cast<EmptyEventTracker>(w.container.Resolve<IEventTracker>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CommandReceiver>(w.container.Resolve<ICommandReceiver>()), nullptr);
  // No script bridge is bound in this form, and resolving an unbound interface gives null here
  // instead of throwing.
  EXPECT_EQ(w.container.Resolve<ScriptEvents::IScriptEventsBridge>(), nullptr);
  // Nothing reaches the network.
  bool done = false;
  queue->Add(std::make_shared<Command>("x", nullptr), [&done](const auto&, const auto&) { done = true; });
  // A null finished callback is accepted; the command's own callback still runs before Send
  // returns.
  queue->Send(nullptr);
  EXPECT_TRUE(done);
  EXPECT_TRUE(w.fakes.http->Requests().empty());
  w.Initialize();
}

// Runs the same wiring with and without AutoStart, in a fresh world each time so that no events or
// requests carry over. The distinct numbers 9, 12, 3, 4 and 60 would reveal a setting copied to
// the wrong field or the wrong service.
TEST(ServerInstallersTest, TheBackEndFormsAreWiredTogetherAndTheTrackerStarts) {
  for (bool autoStart : {true, false}) {
    SCOPED_TRACE(autoStart);
    InstallWorld w;
    ServerSyncInstallerSettings sync;
    sync.SendInterval = 9;
    sync.Timeout = 12;
    w.container.Install(std::make_shared<ServerSyncInstaller>(sync));
    ServerEventsInstallerSettings events;
    events.AutoStart = autoStart;
    events.SendInterval = 3;
    events.Timeout = 4;
    events.MaxOutOfSyncInterval = 60;
    w.container.Install(std::make_shared<ServerEventsInstaller>(events));
    w.Initialize();
    auto tracker = std::dynamic_pointer_cast<LanternfoldEventTracker>(w.container.Resolve<IEventTracker>());
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->SendInterval, 3.0f);
    EXPECT_EQ(tracker->Timeout, 4.0f);
    EXPECT_EQ(tracker->MaxOutOfSyncInterval, 60);
    EXPECT_EQ(tracker->Running(), autoStart);
    EXPECT_EQ(tracker->PendingCount(), autoStart ? 1u : 0u);  // "game.start"
    auto queue = w.container.Resolve<CommandQueue>();
    ASSERT_NE(queue, nullptr);
    // Both interfaces must lead to one object. The pointer is cast to the interface first because
    // a base part can have a different address from the whole object.
    EXPECT_EQ(w.container.Resolve<ICommandQueue>().get(), static_cast<ICommandQueue*>(queue.get()));
    EXPECT_EQ(queue->SendInterval(), 9);
    EXPECT_EQ(queue->Timeout, 12.0f);
    EXPECT_TRUE(queue->HasCommandReceiver());
    // Game events now travel through the queue.
    tracker->TrackEvent("game.level_up", nullptr, nullptr);
    // The level event does not add to the tracker's own pending events; the open packet on the
    // queue shows that it went there.
    EXPECT_EQ(tracker->PendingCount(), autoStart ? 1u : 0u);
    EXPECT_NE(queue->OpenPacket(), nullptr);
    // The endpoint came after the tracker: the batch goes.
    tracker->Send();
    // Only "game.start" is waiting, and it goes out through the "unsafe" client. Without AutoStart
    // the tracker is not running and nothing is posted.
    EXPECT_EQ(w.fakes.unsafe->Requests().size(), autoStart ? 1u : 0u);
    auto bridges = w.container.ResolveList<ScriptEvents::IScriptEventsBridge>();
    EXPECT_EQ(bridges.size(), 2u);
    tracker->Dispose();
    queue->Dispose();
  }
}

}  // namespace
