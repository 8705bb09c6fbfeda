// Sign in with Apple: the empty service this build binds, the "as" link over a scripted service,
// and the installer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/User.hpp"
#include "framework/sign-in/apple-sign-in/AppleSignInInstaller.hpp"
#include "framework/sign-in/apple-sign-in/AppleSignInLink.hpp"
#include "framework/sign-in/apple-sign-in/EmptyAppleSignIn.hpp"
#include "framework/sign-in/apple-sign-in/FakeAppleSignIn.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace Lanternfold::AppleSignIn {
namespace {

// Checks the Apple sign-in in three steps: the service that signs nobody in, the "as" link on top
// of a service, and the installer that binds the one and makes the other. The link tests share a
// fixture with a scripted service and a link already attached to it. A test changes the service
// through its account, its state or a queued failure, then reads what the link reports. A login
// travels from the link down to the service, and the service's state change comes back up through
// the link to its listeners.
TEST(EmptyAppleSignIn, TellsItsListenersFirstThenFailsWithCodeOne) {
  EmptyAppleSignIn service;
  std::vector<std::string> order;
  auto sub = service.StateChangeEvent().Subscribe([&] { order.push_back("state"); });
  const auto answer = [&](const std::optional<Base::Error>& err) {
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Code, AppleSignInErrorCode::kUnavailable);
    EXPECT_EQ(err->Msg, "Empty AppleSignIn implementation");
    order.push_back("answer");
  };
  // Three calls, the last without a callback. The first two add "state" and then "answer", the
  // third adds just "state", which gives the five entries below. An empty callback must therefore
  // be accepted, and listeners are told even when nobody waits for the answer.
  service.Login(answer, true);
  service.Logout(answer);
  service.Login({}, false);
  EXPECT_EQ(order, (std::vector<std::string>{"state", "answer", "state", "answer", "state"}));
  EXPECT_FALSE(service.IsAvailable() || service.IsConnected() || service.IsConnecting());
  const AppleSignInUser user = service.User();
  EXPECT_TRUE(user.UserId.empty() && user.FullName.empty() && user.AuthCode.empty());
  EXPECT_EQ(user.RealUserStatus, 0);

  // A link over it keeps reporting a disconnected account.
  auto link = std::make_shared<AppleSignInLink>(false);
  // The pointer is built on an empty owner, so it refers to the local service without owning it
  // and will not delete it. The service must outlive the link; it does, because it is declared
  // first.
  link->SetAppleSignIn(std::shared_ptr<IAppleSignIn>(std::shared_ptr<void>(), &service));
  link->Init();
  std::vector<Login::LinkState> states;
  link->AddStateChangeDelegate([&](Login::LinkState s) { states.push_back(s); });
  link->Login({});
  // One report arrives although the state was Disconnected before as well: a listener may not take
  // a report to mean that the state has moved.
  EXPECT_EQ(states, std::vector<Login::LinkState>{Login::LinkState::Disconnected});
  EXPECT_EQ(link->GetLinkData()->Count(), 0);
  link->Dispose();
}

struct AppleLink : ::testing::Test {
  std::shared_ptr<FakeAppleSignIn> apple = std::make_shared<FakeAppleSignIn>();
  std::shared_ptr<AppleSignInLink> link = std::make_shared<AppleSignInLink>(true);
  std::vector<Login::LinkState> states;

  // The account is filled by position, and the link data test reads the values back under their
  // keys, so the order of the seven values matters. The service is set before Init, which needs it
  // to listen to.
  AppleLink() {
    apple->Account = {"001.apple", "st-1", "Fern Moss", "fern@example.org", "auth-code", "id-token", 2};
    link->SetAppleSignIn(apple);
    link->Init();
  }
};

TEST_F(AppleLink, ReportsItsStateOnlyToListenersAndNeverWhileConnecting) {
  // The first argument is connected, the second connecting. With no delegate added, the link's own
  // state stays Disconnected even over a connected service, so code that just polls State() can
  // read an outdated value.
  apple->SetState(true, false);
  EXPECT_EQ(link->State(), Login::LinkState::Disconnected) << "nobody listens yet";
  link->AddStateChangeDelegate([this](Login::LinkState s) { states.push_back(s); });
  apple->SetState(false, true);
  EXPECT_TRUE(states.empty()) << "still connecting";
  // Starts as an error so that a callback that never ran would fail the check below; success has
  // to clear it.
  std::optional<Base::Error> answer = Base::Error("unset");
  link->Login([&](const std::optional<Base::Error>& err) { answer = err; });
  EXPECT_FALSE(answer);
  EXPECT_TRUE(apple->LastWithUi) << "the link's own setting";
  EXPECT_EQ(states, std::vector<Login::LinkState>{Login::LinkState::Connected});
  link->Logout();
  EXPECT_EQ(apple->LogoutCalls, 1);
  EXPECT_EQ(states.back(), Login::LinkState::Disconnected);

  apple->FailNext(Base::Error(AppleSignInErrorCode::kUserCancelled, "cancelled"));
  link->Login([&](const std::optional<Base::Error>& err) { answer = err; });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Code, AppleSignInErrorCode::kUserCancelled) << "the service's answer, unchanged";

  link->Dispose();
  // Counted after Dispose, so that the comparison sees nothing but what the later state change
  // adds.
  const size_t before = states.size();
  apple->SetState(true, false);
  EXPECT_EQ(states.size(), before) << "disposed: no longer listening";
}

TEST_F(AppleLink, LinkDataCarriesTheFiveKeysOfASignedInAccountOnly) {
  EXPECT_EQ(link->GetLinkData()->Count(), 0) << "no account: nothing to link";
  link->Login({});
  auto data = link->GetLinkData();
  EXPECT_EQ(data->Count(), 5);
  EXPECT_EQ(data->GetValue("apple_external_id")->ToString(), "001.apple");
  EXPECT_EQ(data->GetValue("state")->ToString(), "st-1");
  EXPECT_EQ(data->GetValue("authorization_code")->ToString(), "auth-code");
  EXPECT_EQ(data->GetValue("identity_token")->ToString(), "id-token");
  EXPECT_EQ(data->GetValue("real_user_status")->ToLong(), 2);
  apple->Account.State.clear();
  apple->Account.RealUserStatus = 0;
  EXPECT_EQ(link->GetLinkData()->Count(), 5) << "empty fields keep their keys";

  // One mapping of another provider is put in first: clearing the list would leave none and adding
  // a friend would make two, so a size of one shows it untouched.
  std::vector<Login::UserMapping> mappings{{"7", "fb"}};
  link->GetFriendsData(mappings);
  EXPECT_EQ(mappings.size(), 1u);
  int calls = 0;
  // The user is null on purpose: the refusal does not depend on whose photo is asked for, and it
  // still has to arrive exactly once.
  link->UpdateUserPhoto(nullptr, 128, [&](const std::optional<Base::Error>& err) {
    ++calls;
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Code, 1);
    EXPECT_EQ(err->Msg, "Apple ID does not provide user photos");
  });
  EXPECT_EQ(calls, 1);
}

TEST_F(AppleLink, NamesOnlyTheAppleAccountsOwnUsers) {
  link->Login({});
  // The three users separate the two halves of a match. The second has another provider, the third
  // has "as" with another id, and just the first, with both right, gets the name.
  Login::User own(12, std::vector<Login::UserMapping>{{"001.apple", "as"}}, nullptr);
  Login::User other(13, std::vector<Login::UserMapping>{{"99", "fb"}}, nullptr);
  Login::User otherApple(14, std::vector<Login::UserMapping>{{"002.apple", "as"}}, nullptr);
  for (Login::User* user : {&own, &other, &otherApple}) link->UpdateUser(*user);
  EXPECT_EQ(own.GetName(""), "Fern Moss");
  EXPECT_EQ(other.GetName(""), std::nullopt);
  EXPECT_EQ(otherApple.GetName(""), std::nullopt);
  // Not even the account's own user counts as a friend here, unlike in the "fb" link, where the
  // signed-in account does.
  EXPECT_FALSE(link->IsFriend(own));

  Login::LocalUser local;
  link->UpdateLocalUser(local);
  link->UpdateLocalUser(local);
  EXPECT_EQ(local.GetExternalIds("as"), std::vector<std::string>{"001.apple"}) << "the mapping once";
  EXPECT_EQ(local.GetName("as"), "Fern Moss");

  Login::LocalUser signedOut;
  // The scripted account keeps its data after the logout, so the empty result comes from the link
  // looking at the connection and not at the account's fields.
  link->Logout();
  link->UpdateLocalUser(signedOut);
  EXPECT_TRUE(signedOut.GetExternalIds("as").empty());
}

TEST(AppleSignInInstaller, BindsOnlyTheEmptyServiceWhateverItsSettingsSay) {
  Engyn::HeadlessHost host;
  for (const bool useEmpty : {false, true}) {
    SCOPED_TRACE(useEmpty);
    auto installer = Engyn::ScriptableObject::Create<AppleSignInInstaller>();
    installer->Settings.UseEmpty = useEmpty;
    installer->Settings.LoginWithUi = true;
    Dependency::DependencyContainer container;
    installer->InstallBindings(container);
    installer->Initialize(container);
    auto service = container.Resolve<IAppleSignIn>();
    EXPECT_NE(dynamic_cast<EmptyAppleSignIn*>(service.get()), nullptr);
    EXPECT_EQ(container.ResolveList<Login::ILink>().size(), 0u) << "no link is bound";
    EXPECT_EQ(container.ResolveList<Dependency::IInitializable>().size(), 1u);
    auto link = installer->CreateLoginLink(container);
    // The link is made on request and held by the caller alone, which is why the test disposes it
    // itself.
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Name(), "as");
    link->Dispose();
  }
}

}  // namespace
}  // namespace Lanternfold::AppleSignIn
