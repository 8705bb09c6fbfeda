/*
 * Checks the push registration from the platform's answer to the stored confirmation, with fakes
 * for the platform, the queue, the user and the Java side. The manager tests feed in an answer and
 * a game load in either order, read the commands the fake queue recorded and call their callbacks
 * by hand to play the back end. The remaining tests cover the waiting callbacks of the base
 * services, the Android form with its hop to the main thread, and the installer's choice by
 * platform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/push/AndroidPushNotificationsServices.hpp"
#include "framework/push/DesktopPushNotificationsServices.hpp"
#include "framework/push/EmptyPushNotificationsServices.hpp"
#include "framework/push/FakePushNotificationsServices.hpp"
#include "framework/push/PushEnabledCommand.hpp"
#include "framework/push/PushNotificationsInstaller.hpp"
#include "framework/push/PushNotificationsManager.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::PushNotifications;
using Manager = PushNotificationsManager;

// The two arguments of a recorded command, copied out so that a test can compare them directly.
struct Sent {
  std::string token;
  bool enabled;
};

// The manager over a fake platform, a recording queue and a fake user, with its own prefs.
struct PushFixture {
  // Declared first and so destroyed last: these preferences outlive the manager and the queue
  // below.
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<ServerSync::FakeCommandQueue> queue = std::make_shared<ServerSync::FakeCommandQueue>();
  // The id 7 appears as the text "7" in the preferences, because the manager stores it through
  // std::to_string.
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(7);
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<FakePushNotificationsServices> platform = std::make_shared<FakePushNotificationsServices>();
  std::shared_ptr<Manager> manager;

  // The services come last because some answer inside the setter; by then the manager has its
  // queue, user and events. Without an argument the fake platform is used, and the test has to
  // call Answer itself.
  void Make(std::shared_ptr<IPushNotificationsServices> services = nullptr) {
    manager = std::make_shared<Manager>();
    manager->SetCommandQueue(queue);
    manager->SetUserService(users);
    manager->SetAppEvents(events);
    manager->SetPushNotificationsServices(services ? services : platform);
  }
  // A new run of the app on the same device: a new manager and platform, the same prefs.
  void Restart() {
    // Both runs share one events object. The old manager's destructor takes its handler off it, so
    // the next game load reaches only the new manager.
    manager.reset();
    platform = std::make_shared<FakePushNotificationsServices>();
    queue->Commands.clear();
    Make();
  }
  // Writes the three values as a confirmed registration would leave them, without going through a
  // command.
  void Store(const std::string& token, const std::string& user, int flag) {
    Engyn::Prefs::Current().SetString(Manager::PushTokenKey, token);
    Engyn::Prefs::Current().SetString(Manager::PushTokenUserIdKey, user);
    Engyn::Prefs::Current().SetInt(Manager::PlayerAllowsNotificationKey, flag);
  }
  // Checks the shape of the commands as it reads them, so the tests that call it cover that too.
  // Name and keys are spelled out here, so a changed constant in PushEnabledCommand makes these
  // checks fail.
  std::vector<Sent> Commands() const {
    std::vector<Sent> out;
    for (const auto& added : queue->Commands) {
      EXPECT_EQ(added.Cmd->Name(), "push_enabled");
      EXPECT_TRUE(added.Cmd->Atomic());
      EXPECT_FALSE(added.Cmd->Unique());
      auto args = added.Cmd->Arguments()->AsDic();
      EXPECT_EQ(args->Count(), 2);
      out.push_back({args->GetValue("token")->ToString(), args->GetValue("enabled")->ToBool()});
    }
    return out;
  }
  // Plays a successful reply: no error reaches the callback, which then writes the preferences.
  // The at() call throws if no such command was queued.
  void Confirm(size_t i) { queue->Commands.at(i).Callback(nullptr, std::nullopt); }
};

// One case of the send decision: what is stored, what the platform answers, who is playing, and
// the command that should follow. No expected value means that nothing may be sent.
struct DecisionRow {
  const char* name;
  std::optional<std::string> storedToken;  // none: nothing stored
  std::string storedUser;
  int storedFlag;
  std::optional<std::string> answer;  // the platform's token; none for an error
  uint64_t user;
  std::optional<Sent> expected;
};

// In "permission lost" the stored values are t1, 7 and 1 and the answer is none: the held token is
// empty, the flag becomes false, and the stored t1 goes out disabled. In "lost, confirmed, other
// user" the id differs, 7 against 8, but both tokens are empty, so there is nothing to send. A
// token one byte over the limit counts as none and ends like a lost permission.
TEST(PushNotificationsManager, SendsOnlyWhatDiffersFromTheConfirmedRegistration) {
  const std::vector<DecisionRow> rows = {
      {"first start", std::nullopt, "", 0, "t1", 7, Sent{"t1", true}},
      {"all the same", "t1", "7", 1, "t1", 7, std::nullopt},
      {"another user", "t1", "7", 1, "t1", 8, Sent{"t1", true}},
      {"a new token", "t1", "7", 1, "t2", 7, Sent{"t2", true}},
      {"stored flag off", "t1", "7", 0, "t1", 7, Sent{"t1", true}},
      {"permission lost", "t1", "7", 1, std::nullopt, 7, Sent{"t1", false}},
      {"lost, empty answer", "t1", "7", 1, "", 7, Sent{"t1", false}},
      {"lost, already confirmed", "", "7", 0, std::nullopt, 7, std::nullopt},
      {"lost, confirmed, other user", "", "7", 0, std::nullopt, 8, std::nullopt},
      {"never registered, no token", std::nullopt, "", 0, std::nullopt, 7, std::nullopt},
      {"over-long token is none", "t1", "7", 1,
       std::string(BasePushNotificationsServices::MaxTokenBytes + 1, 'x'), 7, Sent{"t1", false}},
      {"longest token", std::nullopt, "", 0, std::string(BasePushNotificationsServices::MaxTokenBytes, 'y'),
       7, Sent{std::string(BasePushNotificationsServices::MaxTokenBytes, 'y'), true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    PushFixture f;
    // Without a stored token no key is written at all, and the row's stored user and flag go
    // unused.
    if (row.storedToken) f.Store(*row.storedToken, row.storedUser, row.storedFlag);
    f.users->Id = row.user;
    f.Make();
    f.platform->Answer(row.answer);
    f.events->TriggerGameWasLoaded();
    const auto sent = f.Commands();
    if (!row.expected) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    // An assertion rather than an expectation, since reading sent[0] from an empty list would be
    // undefined behaviour.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].token, row.expected->token);
    EXPECT_EQ(sent[0].enabled, row.expected->enabled);
  }
}

// Runs four starts over the same preferences: register t1, find it unchanged, lose the token, and
// find the loss already confirmed.
TEST(PushNotificationsManager, AConfirmationIsStoredAndTheNextStartSendsNothing) {
  PushFixture f;
  f.Make();
  f.platform->Answer("t1");
  EXPECT_TRUE(f.Commands().empty()) << "not before the game has loaded";
  f.events->TriggerGameWasLoaded();
  ASSERT_EQ(f.Commands().size(), 1u);
  f.Confirm(0);
  EXPECT_EQ(Engyn::Prefs::Current().GetString(Manager::PushTokenKey), "t1");
  EXPECT_EQ(Engyn::Prefs::Current().GetString(Manager::PushTokenUserIdKey), "7");
  EXPECT_EQ(Engyn::Prefs::Current().GetInt(Manager::PlayerAllowsNotificationKey), 1);

  f.Restart();
  // This start has the load before the answer, so the comparison is made from OnPushTokenReceived
  // instead of OnGameWasLoaded.
  f.events->TriggerGameWasLoaded();
  f.platform->Answer("t1");
  EXPECT_TRUE(f.Commands().empty());

  // The platform stops giving a token: the old one goes out disabled, once.
  f.Restart();
  f.platform->Answer(std::nullopt);
  f.events->TriggerGameWasLoaded();
  ASSERT_EQ(f.Commands().size(), 1u);
  EXPECT_FALSE(f.Commands()[0].enabled);
  EXPECT_EQ(f.Commands()[0].token, "t1");
  f.Confirm(0);
  // The command carried t1, but the stored token is now empty. That makes the last start, which
  // also has no token, compare equal and stay silent.
  EXPECT_EQ(Engyn::Prefs::Current().GetString(Manager::PushTokenKey), "");
  EXPECT_EQ(Engyn::Prefs::Current().GetInt(Manager::PlayerAllowsNotificationKey), 0);
  f.Restart();
  f.platform->Answer(std::nullopt);
  f.events->TriggerGameWasLoaded();
  EXPECT_TRUE(f.Commands().empty());
}

// Covers an error with a code and one with only a message; both must leave the preferences
// untouched.
TEST(PushNotificationsManager, AnErrorStoresNothingAndTheNextGameLoadSendsAgain) {
  for (const Base::Error& error : {Base::Error(500, "server"), Base::Error(std::string("lost"))}) {
    PushFixture f;
    f.Make();
    f.events->TriggerGameWasLoaded();
    f.platform->Answer("t1");
    ASSERT_EQ(f.Commands().size(), 1u);
    f.queue->Commands[0].Callback(nullptr, error);
    // HasKey tells a key that was never written from one written as empty or 0, which GetString
    // and GetInt would not show.
    EXPECT_FALSE(Engyn::Prefs::Current().HasKey(Manager::PushTokenKey));
    EXPECT_FALSE(Engyn::Prefs::Current().HasKey(Manager::PlayerAllowsNotificationKey));
    // The same manager still holds t1, so a second load runs the comparison again and queues a
    // second command.
    f.events->TriggerGameWasLoaded();
    EXPECT_EQ(f.Commands().size(), 2u);
    // An empty error is no error.
    f.queue->Commands[1].Callback(nullptr, Base::Error());
    EXPECT_EQ(Engyn::Prefs::Current().GetString(Manager::PushTokenKey), "t1");
  }
}

TEST(PushNotificationsManager, OnlyTheFirstAnswerCountsAndLaterAnswersAreIgnored) {
  PushFixture f;
  f.Make();
  EXPECT_EQ(f.platform->RegisterCalls, 1);
  f.platform->Answer("t1");
  // Goes to the manager directly, past the services, so that its own check for a first answer is
  // what gets tested.
  f.manager->OnPushTokenReceived("t2");
  f.events->TriggerGameWasLoaded();
  ASSERT_EQ(f.Commands().size(), 1u);
  EXPECT_EQ(f.Commands()[0].token, "t1");
}

// The empty answer arrives inside Make. Both loads then reach Send, where the held and the stored
// token are empty, so no command is queued.
TEST(PushNotificationsManager, TheEmptyServicesNeverSend) {
  PushFixture f;
  f.Make(std::make_shared<EmptyPushNotificationsServices>());
  f.events->TriggerGameWasLoaded();
  f.events->TriggerGameWasLoaded();
  EXPECT_TRUE(f.queue->Commands.empty());
}

// The fake platform still holds the callback when the manager goes. The late answer calls it, and
// the liveness guard must stop it before it touches the destroyed manager.
TEST(PushNotificationsManager, AGoneManagerLeavesTheAppEventsAndIgnoresLateAnswers) {
  PushFixture f;
  f.Make();
  f.manager.reset();
  f.platform->Answer("t1");
  f.events->TriggerGameWasLoaded();
  EXPECT_TRUE(f.queue->Commands.empty());
  // An empty queue alone would not prove this: the count shows that the destructor really removed
  // its handler.
  EXPECT_EQ(f.events->GameWasLoaded().Count(), 0u);
}

// Three registrations give two requests, as the empty callback is ignored. The answer then reaches
// a and b in the order they registered, and c, coming later, is called at once without a third
// request.
TEST(BasePushNotificationsServices, WaitingCallbacksHearTheFirstAnswerThenLaterOnesAtOnce) {
  FakePushNotificationsServices services;
  std::vector<std::string> heard;
  services.RegisterForRemoteToken([&](const std::string& t) { heard.push_back("a:" + t); });
  services.RegisterForRemoteToken({});
  services.RegisterForRemoteToken([&](const std::string& t) { heard.push_back("b:" + t); });
  EXPECT_EQ(services.RegisterCalls, 2) << "each waiting caller asks again";
  services.Answer(std::nullopt);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:", "b:"}));
  services.RegisterForRemoteToken([&](const std::string& t) { heard.push_back("c:" + t); });
  EXPECT_EQ(heard.back(), "c:") << "an empty token is an answer too";
  EXPECT_EQ(services.RegisterCalls, 2);
}

// No answer is triggered here: both callbacks must already have run when RegisterForRemoteToken
// returns.
TEST(BasePushNotificationsServices, DesktopAndEmptyFormsAnswerAtOnce) {
  std::vector<std::string> heard;
  DesktopPushNotificationsServices desktop;
  desktop.RegisterForRemoteToken([&](const std::string& t) { heard.push_back(t); });
  EmptyPushNotificationsServices empty;
  empty.RegisterForRemoteToken([&](const std::string& t) { heard.push_back(t); });
  EXPECT_EQ(heard, (std::vector<std::string>{"desktop-token", ""}));
}

// Puts a fake Java bridge in place for one test. Set returns the bridge it replaces, which the
// destructor puts back; java has to stay declared before previous, whose initialiser uses it.
struct AndroidFixture {
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
  std::shared_ptr<Engyn::IJavaBridge> previous = Engyn::JavaBridge::Set(java);
  ~AndroidFixture() { Engyn::JavaBridge::Set(previous); }
};

// The inner block ends the life of the services before the open Java handles are counted.
TEST(AndroidPushNotificationsServices, ATokenFromAJavaThreadReachesTheQueueOnlyAtTheDispatchersUpdate) {
  AndroidFixture a;
  PushFixture f;
  auto dispatcher = std::make_shared<Base::MainThreadActionDispatcher>();
  {
    auto services = std::make_shared<AndroidPushNotificationsServices>();
    services->SetMainThreadDispatcher(dispatcher);
    services->Init();
    const auto proxies = a.java->Proxies(AndroidPushNotificationsServices::JavaInterface);
    ASSERT_EQ(proxies.size(), 1u);
    const auto listenerArgs = a.java->Arguments("setRegistrationListener");
    ASSERT_EQ(listenerArgs.size(), 1u);
    ASSERT_EQ(listenerArgs[0].size(), 1u);
    // The listener handed to Java must be the very proxy that the test calls below.
    EXPECT_EQ(std::get<Engyn::JavaObject>(listenerArgs[0][0]), proxies[0]);

    f.Make(services);
    EXPECT_EQ(a.java->Calls("registerForRemote"), 1);
    // The game is loaded before the token comes, so the dispatcher's pending update is the only
    // thing that still holds the command back.
    f.events->TriggerGameWasLoaded();
    std::thread javaThread(
        [&] { a.java->InvokeProxy(proxies[0], "onTokenReceived", {std::string("fcm-1")}); });
    // Joining first makes sure the Java call has finished, so the empty queue below is not just a
    // matter of timing.
    javaThread.join();
    EXPECT_TRUE(f.queue->Commands.empty()) << "nothing is touched off the main thread";
    dispatcher->DispatchPending();
    ASSERT_EQ(f.Commands().size(), 1u);
    EXPECT_EQ(f.Commands()[0].token, "fcm-1");

    // A later error changes nothing: the first answer is kept.
    a.java->InvokeProxy(proxies[0], "onErrorProduced", {std::string("gone")});
    dispatcher->DispatchPending();
    EXPECT_EQ(*services->PushToken(), "fcm-1");
    // The manager shares ownership of the services and lives outside this block. Without the reset
    // they would outlive it and their Java handles would still be open at the counts below.
    f.manager.reset();
  }
  EXPECT_EQ(a.java->OpenClasses(), 0);
  EXPECT_EQ(a.java->OpenObjects(), 0);
}

// The answer is already waiting in the dispatcher when the services are destroyed; running it
// afterwards must neither reach them nor call the callback.
TEST(AndroidPushNotificationsServices, AnAnswerPostedBeforeTheServicesWentIsDropped) {
  AndroidFixture a;
  auto dispatcher = std::make_shared<Base::MainThreadActionDispatcher>();
  auto services = std::make_shared<AndroidPushNotificationsServices>();
  services->SetMainThreadDispatcher(dispatcher);
  services->Init();
  bool heard = false;
  services->RegisterForRemoteToken([&](const std::string&) { heard = true; });
  const auto proxy = a.java->Proxies(AndroidPushNotificationsServices::JavaInterface).at(0);
  a.java->InvokeProxy(proxy, "onErrorProduced", {std::string("no play services")});
  services.reset();
  dispatcher->DispatchPending();
  EXPECT_FALSE(heard);
}

TEST(AndroidPushNotificationsServices, WithoutTheJavaClassNothingIsCalled) {
  AndroidFixture a;
  // Makes the Java class fail to load, so Init and the registration have to cope with having no
  // Java object.
  a.java->SetFailing(AndroidPushNotificationsServices::FullClassName);
  auto services = std::make_shared<AndroidPushNotificationsServices>();
  services->SetMainThreadDispatcher(std::make_shared<Base::MainThreadActionDispatcher>());
  services->Init();
  services->RegisterForRemoteToken([](const std::string&) {});
  EXPECT_EQ(a.java->Calls("registerForRemote"), 0);
  EXPECT_EQ(a.java->Calls("setRegistrationListener"), 0);
}

// Runs the installer with a real container, as the app would, and reads the choice from whether a
// command is sent and with which token.
TEST(PushNotificationsInstaller, BindsThePlatformsFormAndMakesTheManagerAtInitialisation) {
  struct Row {
    Engyn::RuntimePlatform platform;
    bool development;
    std::optional<std::string> expectedToken;  // what the desktop's token answer gives, none for no answer
  };
  // The iPhone row turns the development setting on and still expects no token, which shows that
  // the setting counts only for the desktop.
  for (const Row& row : {Row{Engyn::RuntimePlatform::LinuxPlayer, false, ""},
                         Row{Engyn::RuntimePlatform::LinuxPlayer, true, "desktop-token"},
                         Row{Engyn::RuntimePlatform::IPhonePlayer, true, ""}}) {
    auto app = std::make_shared<Engyn::App>();
    app->SetPlatform(row.platform);
    Engyn::Testing::ScopedApp scopedApp(app);
    // Make is not called on this fixture: the manager under test is the one the container builds,
    // and only the fakes are borrowed.
    PushFixture f;
    auto installer = Engyn::ScriptableObject::Create<PushNotificationsInstaller>();
    installer->Settings.DesktopDevelopmentToken = row.development;
    Dependency::DependencyContainer container;
    installer->InstallBindings(container);
    // These are bound after the installer has run, which works because nothing is resolved until
    // Initialize.
    container.Bind<ServerSync::ICommandQueue>().ToInstance(f.queue);
    container.Bind<Login::IUserService>().ToInstance(f.users);
    container.Bind<AppEvents::IAppEvents>().ToInstance(f.events);
    installer->Initialize(container);
    f.events->TriggerGameWasLoaded();
    if (row.expectedToken->empty()) {
      EXPECT_TRUE(f.queue->Commands.empty());
    } else {
      ASSERT_EQ(f.Commands().size(), 1u);
      EXPECT_EQ(f.Commands()[0].token, *row.expectedToken);
    }
  }
}

}  // namespace
