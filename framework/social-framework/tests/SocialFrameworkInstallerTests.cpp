/*
 * Installs the social framework into a dependency container and checks what gets bound, what gets
 * created and how the services refer to each other. Each test binds a connection, runs the
 * installer with chosen settings, then initializes the container, which creates the enabled
 * services. Bindings a game adds, such as a chat room or its own rank manager, have to be in place
 * before that last step. The final test also sends a join request through the resulting services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/InitializableManager.hpp"
#include "framework/social-framework/AllianceDataFactory.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/DonationsManager.hpp"
#include "framework/social-framework/FriendsManager.hpp"
#include "framework/social-framework/MessagingSystemManager.hpp"
#include "framework/social-framework/PlayersDataFactory.hpp"
#include "framework/social-framework/PlayersManager.hpp"
#include "framework/social-framework/SocialFrameworkInstaller.hpp"
#include "framework/social-framework/SocialTestKit.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;
using Lanternfold::Base::Error;
using Lanternfold::Dependency::BindingKey;
using Lanternfold::Dependency::DependencyContainer;
using Lanternfold::Dependency::IInitializable;
using Lanternfold::Dependency::InitializableManager;

namespace {

// A room a game binds: the container holds objects.
class BoundRoom : public Engyn::Object, public ChatRoom<BaseChatMessage> {
 public:
  // The type "alliance" is what makes the chat manager return this room from AllianceRoom.
  BoundRoom() : ChatRoom<BaseChatMessage>("alliance") {}
};

// A rank manager of another installer.
class GameRanks : public DefaultRankManager {};

class SocialInstallerTest : public ::testing::Test {
 protected:
  // The connection is bound here and not by the installer, since the services need one and the
  // installer is given a container that already has it. Use it once per container; call Fresh
  // before installing again.
  void Install(const SocialFrameworkSettings& settings) {
    installer = Engyn::ScriptableObject::Create<SocialFrameworkInstaller>();
    installer->Settings = settings;
    container->Bind<Lanternfold::Connection::IConnectionManager>().ToInstance(connection);
    installer->InstallBindings(*container);
  }
  // Drops the earlier bindings and listeners together with the old container. The connection and
  // the log belong to the fixture and carry over.
  void Fresh() { container = std::make_unique<DependencyContainer>(); }
  // Creation happens here and not in Install, so tests can still add bindings between the two
  // calls.
  void Initialize() { InitializableManager(*container).Initialize(); }
  template <class T>
  bool Bound() const {
    return container->HasBinding(BindingKey::Create<T>());
  }

  ScopedLog log;
  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::unique_ptr<DependencyContainer> container = std::make_unique<DependencyContainer>();
  Engyn::Ref<SocialFrameworkInstaller> installer;
};

TEST_F(SocialInstallerTest, EachSettingBindsItsServicesAndInitializeCreatesThem) {
  struct Case {
    const char* name;
    SocialFrameworkSettings settings;
    std::vector<std::string> made;
  };
  // The flags stand for chat, alliances, messages, donations and friends, in that order; empty
  // braces leave the defaults, which turn everything on. Players are made in every case, as no
  // flag controls them. The expected lists also fix the creation order, which is the same
  // whichever services are left out.
  const std::vector<Case> cases = {
      {"all", {}, {"players", "chat", "alliances", "messages", "donations", "friends"}},
      {"none", {false, false, false, false, false}, {"players"}},
      {"chat", {true, false, false, false, false}, {"players", "chat"}},
      {"alliances without chat", {false, true, false, false, false}, {"players", "alliances"}},
      {"messages without alliances", {false, false, true, false, false}, {"players", "messages"}},
      {"donations", {false, false, false, true, false}, {"players", "donations"}},
      {"friends", {false, false, false, false, true}, {"players", "friends"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // The listeners below hold a reference to this pass's list, so the container they are
    // registered in must be replaced before the next pass resolves anything.
    std::vector<std::string> made;
    // Listening starts before Install so that no creation is missed. A service made twice would
    // add its name twice and fail the comparison.
    container->Listen<PlayersManager>().Then([&](auto&, auto) { made.push_back("players"); });
    container->Listen<ChatManager>().Then([&](auto&, auto) { made.push_back("chat"); });
    container->Listen<AlliancesManager>().Then([&](auto&, auto) { made.push_back("alliances"); });
    container->Listen<MessagingSystemManager>().Then([&](auto&, auto) { made.push_back("messages"); });
    container->Listen<DonationsManager>().Then([&](auto&, auto) { made.push_back("donations"); });
    container->Listen<Lanternfold::Social::FriendsManager>().Then(
        [&](auto&, auto) { made.push_back("friends"); });
    Install(c.settings);
    EXPECT_TRUE(Bound<SocialManager>() && Bound<ISocialManager>() && Bound<PlayersManager>() &&
                Bound<PlayersDataFactory>() && Bound<IInitializable>());
    EXPECT_EQ(Bound<ChatManager>(), c.settings.EnableChat);
    EXPECT_EQ(Bound<AlliancesManager>(), c.settings.EnableAlliances);
    EXPECT_EQ(Bound<IRankManager>(), c.settings.EnableAlliances);
    EXPECT_EQ(Bound<IAccessTypeManager>(), c.settings.EnableAlliances);
    EXPECT_EQ(Bound<AllianceDataFactory>(), c.settings.EnableAlliances);
    EXPECT_EQ(Bound<MessagingSystemManager>(), c.settings.EnableMessageSystem);
    EXPECT_EQ(Bound<DonationsManager>(), c.settings.EnableDonations);
    EXPECT_EQ(Bound<Lanternfold::Social::FriendsManager>(), c.settings.EnableFriends);
    // With all five flags off there must be no IDisposable binding at all, so the players manager
    // alone doesn't add one.
    const bool anyDisposable = c.settings.EnableChat || c.settings.EnableAlliances ||
                               c.settings.EnableMessageSystem || c.settings.EnableDonations ||
                               c.settings.EnableFriends;
    EXPECT_EQ(Bound<Engyn::IDisposable>(), anyDisposable);
    ASSERT_NO_THROW(Initialize());
    EXPECT_EQ(made, c.made) << "created in this order, each once";
  }
}

TEST_F(SocialInstallerTest, TheServicesAreWiredToEachOther) {
  Install({});
  auto room = std::make_shared<BoundRoom>();
  // BoundRoom has two base classes, so the cast picks its IChatRoom side for the binding. It is
  // bound after Install but before Initialize, which is early enough for the chat manager to
  // register it.
  container->Bind<IChatRoom>().ToInstance(std::static_pointer_cast<IChatRoom>(room));
  Initialize();
  auto social = container->Resolve<SocialManager>();
  auto chat = container->Resolve<ChatManager>();
  // The class and its interface must resolve to one shared object; two instances would leave
  // services with different local players.
  EXPECT_EQ(container->Resolve<ISocialManager>(), std::static_pointer_cast<ISocialManager>(social));
  EXPECT_EQ(chat->AllianceRoom(), std::static_pointer_cast<IChatRoom>(room))
      << "the bound rooms are registered";
  EXPECT_EQ(room->GetChatManager(), chat);
  EXPECT_EQ(container->Resolve<AlliancesManager>()->Chat, chat);
  EXPECT_EQ(container->Resolve<AllianceDataFactory>()->PlayerFactory(), social->PlayerFactory());
  auto messages = container->Resolve<MessagingSystemManager>();
  EXPECT_EQ(messages->GetSocialManager(), social);
  EXPECT_EQ(messages->GetAlliancesManager(), container->Resolve<AlliancesManager>());
  EXPECT_EQ(container->Resolve<Lanternfold::Social::FriendsManager>()->Social,
            std::static_pointer_cast<ISocialManager>(social));
  EXPECT_TRUE(std::dynamic_pointer_cast<DefaultRankManager>(container->Resolve<IRankManager>()));

  // Every service hears the join.
  connection->SetJoined(true, Dic(R"({"donations": {}, "friends": {}, "message_system": {}})"));
  // The join data holds an entry for each of the three services, and a single join must reach them
  // all through the shared connection.
  EXPECT_TRUE(container->Resolve<DonationsManager>()->IsLoggedIn());
  EXPECT_TRUE(container->Resolve<Lanternfold::Social::FriendsManager>()->IsLoggedIn());
  EXPECT_TRUE(messages->IsReady());
}

TEST_F(SocialInstallerTest, AnotherRankManagerReplacesTheDefaultWhateverTheOrder) {
  // Games may run their own installer before or after this one, so both orders must end with the
  // game's rank manager.
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before);
    Fresh();
    if (before) container->Bind<IRankManager>().ToSingle<GameRanks>();
    Install({});
    if (!before) container->Bind<IRankManager>().ToSingle<GameRanks>();
    Initialize();
    // The cast is to the derived class, so the default manager fails it even though GameRanks adds
    // no behaviour of its own.
    EXPECT_TRUE(std::dynamic_pointer_cast<GameRanks>(container->Resolve<AlliancesManager>()->Ranks));
  }
}

TEST_F(SocialInstallerTest, AlliancesRunWithoutChat) {
  Install({.EnableChat = false});
  ASSERT_NO_THROW(Initialize());
  // The comparison covers the whole log: exactly one line tells that alliance chat is off, and
  // nothing else is written.
  EXPECT_EQ(log->Lines, std::vector<std::string>{"[SocialFramework] " +
                                                 std::string(SocialFrameworkInstaller::AllianceChatOffText)});
  auto alliances = container->Resolve<AlliancesManager>();
  EXPECT_FALSE(alliances->Chat);

  connection->SetJoined(true);
  std::vector<std::string> answers;
  auto summary = std::make_shared<AllianceBasicData>();
  summary->Id = "a9";
  alliances->JoinPublicAlliance(
      summary,
      [&](const std::optional<Error>& e) { answers.push_back(Error::IsNullOrEmpty(e) ? "ok" : e->Msg); },
      JoinExtraData());
  ASSERT_EQ(connection->Calls.size(), 1u);
  // The reply to the join deliberately contains a chat topic with a subscription id, as if chat
  // were on. The request must still end with "ok", and the topic must not lead to a subscription,
  // since no chat manager is there to use it.
  Succeed(
      *connection, 0,
      Dic(R"({"result": {}, "services": {"chat": {"topics": [{"type": "alliance", "subscription_id": 5}]}}})"));
  EXPECT_EQ(answers, std::vector<std::string>{"ok"});
  EXPECT_TRUE(connection->Autosubscriptions.empty()) << "the alliance chat's services are ignored";
}

}  // namespace
