// The social-login screens: the flow object between a plain login, the connect popup and the
// reward popup, the connect popup, the map's connect button, the Apple button, the community
// button and popup, and the "new" badge, over the shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/Services.hpp"
#include "framework/gui/FadeAnimation.hpp"
#include "framework/sign-in/apple-sign-in/FakeAppleSignIn.hpp"
#include "game/installers/GameSocialInstaller.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/map/ui/FacebookCommunityButtonController.hpp"
#include "game/map/ui/UISetActiveController.hpp"
#include "game/model/ui/RewardPopupController.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/social/tests/LinkingSupport.hpp"
#include "game/social/ui/AppleSignInButtonController.hpp"
#include "game/social/ui/FacebookCommunityPopupController.hpp"
#include "game/social/ui/FacebookConnectPopupController.hpp"
#include "game/social/ui/FacebookConnectUIFlowHelper.hpp"
#include "game/social/ui/NewBadgeAnimationController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using LinkingTest::LinkingScreens;

// Records the flow's two calls.
class RecordingFlow : public Engyn::Object, public IFacebookConnectUIFlowHelper {
 public:
  // Calls are only recorded and change neither the connection nor the stack, so tests that use
  // this double set the connection's state themselves.
  void ConnectWithUIPopup(FacebookActionSource source) override { Connects.push_back(source); }
  void DisconnectWithUIPopup(FacebookActionSource source) override { Disconnects.push_back(source); }
  std::vector<FacebookActionSource> Connects, Disconnects;
};

// Keeps each progress step as a pair of type and amount, so a test sees both how often progress
// was made and by how much. The rest of the interface answers with empty or zero data.
class CountingAchievements : public Engyn::Object, public IAchievementsModel {
 public:
  const AchievementList& Achievements() const override { return _list; }
  int32_t AchievementsToClaim() const override { return 0; }
  std::shared_ptr<AchievementModel> GetAchievementById(std::string_view) const override { return nullptr; }
  void IncreaseAchievementProgress(AchievementType type, int32_t value) override {
    Progress.emplace_back(type, value);
  }
  void Init() override {}
  GoalEvent& GoalCompleted() override { return _goal; }
  GoalEvent& GoalClaimed() override { return _goal; }
  AchievementEvent& AchievementCompleted() override { return _achievement; }
  std::vector<std::pair<AchievementType, int32_t>> Progress;

 private:
  AchievementList _list;
  GoalEvent _goal;
  AchievementEvent _achievement;
};

struct LoginScreens : LinkingScreens {
  // Looks the object up anew at each call and keeps nothing, so two calls can be compared to show
  // whether the binding hands out one object.
  std::shared_ptr<IFacebookConnectUIFlowHelper> Flow() {
    return Services::Find<IFacebookConnectUIFlowHelper>();
  }
  // The flow object as the social installer binds it.
  void StartWithFlow() {
    // The hook is set before Start, the order that each fixture here with bindings of its own
    // keeps, so that the flow can be resolved once the screens run.
    moreBindings = [](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IFacebookConnectUIFlowHelper>().ToMethod(&GameSocialInstaller::CreateFacebookUIFlowHelper);
    };
    Start();
    PushMossScreen();
    Settle();
  }
  template <class T>
  int Stacked() const {
    // Counts by component on the controller's scene object, not by the controller's own type.
    // Empty nodes and nodes without a controller are passed over.
    int n = 0;
    for (const auto& node : stack->Stack())
      if (node && node->Controller && node->Controller->GetSceneObject().GetComponent<T>()) ++n;
    return n;
  }
  // Steps until no T is stacked (a hide ends after its animation).
  template <class T>
  bool Leaves() {
    // The step limit keeps a popup that never hides from hanging the run: the wait ends at 240 and
    // the caller's expectation fails.
    return host.StepUntil([&] { return Stacked<T>() == 0; }, 240);
  }
  static std::string Label(const Engyn::Component& under, const std::string& path) {
    auto t = under.GetTransform().Find(path);
    auto label = t ? t->GetSceneObject().GetComponent<Engyn::TextLabel>() : nullptr;
    return label ? label->Text() : "<none>";
  }
};

TEST_F(LoginScreens, TheInstallerMakesOneFlowObjectFromItsTemplateNamedAsTheTemplate) {
  StartWithFlow();
  auto flow = Flow();
  ASSERT_TRUE(flow);
  // Compares the pointers of two lookups; a binding that made a new object per request would fail
  // here.
  EXPECT_EQ(Flow(), flow);
  auto* helper = dynamic_cast<FacebookConnectUIFlowHelper*>(flow.get());
  ASSERT_TRUE(helper);
  EXPECT_EQ(helper->GetSceneObject().Name(), "FacebookUIFlowHelper");
  // From here on resources are looked up in a folder without the template. The factory is then
  // called directly, because a lookup through the container would return the object already made.
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/game/social/tests/data/no-resources");
  try {
    (void)GameSocialInstaller::CreateFacebookUIFlowHelper(Services::Container());
    ADD_FAILURE() << "no template, no flow object";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Could not load FacebookUIFlowHelper prefab.");
  }
}

struct ConnectCase {
  const char* name;
  bool connectedBefore;
  // Gold granted for a first connection; zero stands for no reward.
  int64_t rewardGold;
  // Logins expected from the call itself, before anything is tapped in a popup.
  int logins;
  bool popup;
};
struct ConnectFlow : LoginScreens, ::testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectFlow, ConnectedBeforeLogsInAtOnceElseThePopupOnlyWithAReward) {
  const ConnectCase& c = GetParam();
  // Both values go in before the flow is used, since the call decides by them whether to log in,
  // to show the popup or to do neither.
  connection->ConnectedBefore = c.connectedBefore;
  economy->Gold = c.rewardGold;
  StartWithFlow();
  Flow()->ConnectWithUIPopup(FacebookActionSource::Map);
  Settle();
  EXPECT_EQ(static_cast<int>(connection->Logins.size()), c.logins);
  EXPECT_TRUE(connection->Logouts.empty());
  ASSERT_EQ(Stacked<FacebookConnectPopupController>(), c.popup ? 1 : 0);
  if (!c.popup) return;
  auto popup = Engyn::RefCast<FacebookConnectPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->OpenSource(), FacebookActionSource::Map);
  ASSERT_TRUE(popup->CoinAmountText());
  EXPECT_EQ(popup->CoinAmountText()->Text(), "+100");
}

// A first-time player with 100 gold gets the popup and no login yet; with 0 gold neither a login
// nor a popup follows; a player who connected before is logged in once and sees no popup although
// the reward is still 100.
INSTANTIATE_TEST_SUITE_P(Players, ConnectFlow,
                         ::testing::Values(ConnectCase{"FirstTimeWithReward", false, 100, 0, true},
                                           ConnectCase{"FirstTimeWithoutReward", false, 0, 0, false},
                                           ConnectCase{"ConnectedBefore", true, 100, 1, false}),
                         [](const ::testing::TestParamInfo<ConnectCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LoginScreens, DisconnectingLogsOutWithoutAPopup) {
  connection->Connected = true;
  StartWithFlow();
  Flow()->DisconnectWithUIPopup(FacebookActionSource::Profile);
  Settle();
  EXPECT_EQ(connection->Logouts, std::vector<FacebookActionSource>{FacebookActionSource::Profile});
  EXPECT_EQ(Stacked<FacebookConnectPopupController>(), 0);
}

TEST_F(LoginScreens, TheConnectPopupLogsInWithItsSourceAndClosesWithTheSound) {
  StartWithFlow();
  // A source other than the Map one used below; it has to travel from the flow into the popup and
  // from there into the login.
  Flow()->ConnectWithUIPopup(FacebookActionSource::NodeUserPic);
  Settle();
  auto popup = Engyn::RefCast<FacebookConnectPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(popup);
  Tap(*popup, "Panel/Connect");
  EXPECT_EQ(connection->Logins, std::vector<FacebookActionSource>{FacebookActionSource::NodeUserPic});
  EXPECT_TRUE(Leaves<FacebookConnectPopupController>());
  EXPECT_EQ(Played("btn_close"), 1);

  // The recorded login does not set ConnectedBefore, so the flow offers the popup a second time
  // and its other way out can be tried.
  Flow()->ConnectWithUIPopup(FacebookActionSource::Map);
  Settle();
  popup = Engyn::RefCast<FacebookConnectPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(popup);
  Tap(*popup, "Panel/Close");
  EXPECT_TRUE(Leaves<FacebookConnectPopupController>());
  EXPECT_EQ(connection->Logins.size(), 1u) << "closing does not connect";
  // Play counts add up over the whole test: one for Connect, one for Close.
  EXPECT_EQ(Played("btn_close"), 2);
}

TEST_F(LoginScreens, AFirstConnectionShowsTheRewardPopupAndTracksTheLinkOnce) {
  StartWithFlow();
  // The flow object has not been asked for yet, so it is not listening and this raise is lost to
  // it.
  connection->FirstTime.Raise();
  EXPECT_EQ(Stacked<RewardPopupController>(), 0) << "heard only from the flow's first use on";
  EXPECT_EQ(Tracked("user.link_facebook"), 0);

  // Disconnecting serves as the first use because it creates the flow without pushing a popup of
  // its own, which would disturb the counts.
  Flow()->DisconnectWithUIPopup(FacebookActionSource::Map);
  connection->FirstTime.Raise();
  Settle();
  ASSERT_EQ(Stacked<RewardPopupController>(), 1);
  EXPECT_EQ(Tracked("user.link_facebook"), 1);
  auto reward = Engyn::RefCast<RewardPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(reward && reward->CoinAmountText());
  EXPECT_EQ(Label(*reward, "Panel/Amount"), "+100");

  connection->FirstTime.Raise();
  Settle();
  EXPECT_EQ(Stacked<RewardPopupController>(), 1) << "not pushed twice";
  EXPECT_EQ(Tracked("user.link_facebook"), 1) << "nor tracked";
}

TEST_F(LoginScreens, WithoutTheRewardTheFirstConnectionIsTrackedButShowsNoPopup) {
  // Gold decides only about the popup. The link event is tracked with or without it, so tracking
  // must not be tied to showing the reward.
  economy->Gold = 0;
  StartWithFlow();
  Flow()->DisconnectWithUIPopup(FacebookActionSource::Map);
  connection->FirstTime.Raise();
  Settle();
  EXPECT_EQ(Stacked<RewardPopupController>(), 0);
  EXPECT_EQ(Tracked("user.link_facebook"), 1);
}

// The map's connect button from its template, started on a canvas.
struct ConnectButton : LoginScreens {
  std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
  Engyn::Ref<FacebookButtonController> button;

  // Returns nothing and leaves the button in a member because the fatal googletest checks need a
  // void function. The connection's state has to be set before the call if the first look is to
  // depend on it.
  void StartButton() {
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IFacebookConnectUIFlowHelper>().ToInstance(flow);
    };
    Start();
    auto screen = PushMossScreen();
    auto source = Engyn::Resources::Load<Engyn::SceneObject>("Map/FacebookButton");
    ASSERT_TRUE(source);
    auto copy = Engyn::Instantiate(source, &screen->GetTransform(), false);
    button = copy->GetComponent<FacebookButtonController>();
    ASSERT_TRUE(button);
    button->Init(FacebookActionSource::Map);
    Settle();
    host.StepFrames(2);
  }
  // The order of the four values is the one LookCase::look uses. A container that is missing
  // counts as hidden.
  std::vector<bool> Look() const {
    auto shown = [](const Engyn::Ref<Engyn::SceneObject>& o) { return o && o->ActiveSelf(); };
    return {shown(button->ConnectedContainer()), shown(button->DisconnectedContainer()),
            shown(button->RewardContainer()), button->Pulsing()};
  }
};

struct LookCase {
  const char* name;
  bool connected;
  bool connectedBefore;
  std::vector<bool> look;  // connected, disconnected, reward shown, pulsing
};
struct ButtonLooks : ConnectButton, ::testing::WithParamInterface<LookCase> {};

TEST_P(ButtonLooks, FollowTheConnectionAndTheFirstConnectionsReward) {
  connection->Connected = GetParam().connected;
  connection->ConnectedBefore = GetParam().connectedBefore;
  StartButton();
  EXPECT_EQ(Look(), GetParam().look);
}

// The reward and the pulse go together: both show for a player who never connected, and both are
// gone once a connection has been made, even if it is closed now.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonLooks,
    ::testing::Values(LookCase{"NeverConnected", false, false, {false, true, true, true}},
                      LookCase{"ConnectedBefore", false, true, {false, true, false, false}},
                      LookCase{"Connected", true, true, {true, false, false, false}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(ConnectButton, APressConnectsOrDisconnectsThroughTheFlowWithTheSound) {
  StartButton();
  // The button picks connect or disconnect from the connection at the moment of the press. The
  // recording flow changes nothing, so the test flips Connected itself between the two presses.
  button->OnButtonPressed();
  connection->Connected = true;
  button->OnButtonPressed();
  EXPECT_EQ(flow->Connects, std::vector<FacebookActionSource>{FacebookActionSource::Map});
  EXPECT_EQ(flow->Disconnects, std::vector<FacebookActionSource>{FacebookActionSource::Map});
  EXPECT_EQ(Played("btn_close"), 2);
}

TEST_F(ConnectButton, EachAnswerRefreshesTheLookAndTellsTheOwnerAndDestroyingUnregisters) {
  StartButton();
  EXPECT_EQ(connection->Registered(), 4u);
  int changes = 0;
  button->OnConnectionChange = [&] { ++changes; };
  // State first, then the callback: the button reads the connection when it is told, so raising
  // before the change would refresh it to the old look.
  connection->Connected = true;
  connection->ConnectedBefore = true;
  connection->LoginCallbacks.Raise();
  EXPECT_EQ(Look(), (std::vector<bool>{true, false, false, false}));
  connection->Connected = false;
  // A failed logout refreshes the look and tells the owner just as a login does, hence two changes
  // in the end.
  connection->LogoutErrorCallbacks.Raise();
  EXPECT_EQ(Look(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(changes, 2);
  Engyn::Destroy(&button->GetSceneObject());
  // The step lets the destruction take effect before the registrations are counted. A handler left
  // behind could be called on a button that no longer exists.
  host.Step();
  EXPECT_EQ(connection->Registered(), 0u);
}

TEST_F(ConnectButton, AButtonGatedByTheMapTutorialLooksConnectedOnlyOnceTheTutorialIsCompleted) {
  connection->Connected = true;
  connection->ConnectedBefore = true;
  StartButton();
  for (bool completed : {true, false}) {
    SCOPED_TRACE(completed ? "completed" : "not completed");
    tutorials->Completed = completed;
    // A gate is added if the button has none; once there is one, it is told to apply the new
    // tutorial state. The second round therefore always takes the Apply branch.
    if (auto gate = button->GetSceneObject().GetComponent<UISetActiveController>())
      gate->Apply();
    else
      button->GetSceneObject().AddComponent<UISetActiveController>();
    host.Step();
    ASSERT_EQ(button->GetSceneObject().ActiveSelf(), completed);
    // No connection callback is raised when the tutorial state changes, so the button is set up
    // and refreshed by hand.
    button->Init(FacebookActionSource::Map);
    button->UpdateVisualState();
    // With the tutorial not completed the expected look is {false, true, false, false}: the button
    // looks disconnected although the connection is up.
    EXPECT_EQ(Look(), (std::vector<bool>{completed, !completed, false, false}));
  }
}

struct AppleButton : LoginScreens {
  // Null means that no service is bound at all, a different case from a bound service that is
  // unavailable. Set it before StartButton.
  std::shared_ptr<Lanternfold::AppleSignIn::FakeAppleSignIn> apple;
  Engyn::Ref<AppleSignInButtonController> button;
  void StartButton() {
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      if (apple) c.Bind<Lanternfold::AppleSignIn::IAppleSignIn>().ToInstance(apple);
    };
    Start();
    button = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "AppleButton",
        "components": [{"$type": "RectTransform"}, {"$type": "AppleSignInButtonController",
          "_connectedContainer": "Connected", "_disconnectedContainer": "Disconnected", "_rewardContainer": "Reward"}],
        "children": [{"name": "Connected", "components": [{"$type": "RectTransform"}]},
                     {"name": "Disconnected", "components": [{"$type": "RectTransform"}]},
                     {"name": "Reward", "components": [{"$type": "RectTransform"}]}]}})",
                                                               "apple-button"))
                 ->GetComponent<AppleSignInButtonController>();
    ASSERT_TRUE(button);
    host.StepFrames(2);
  }
};

TEST_F(AppleButton, HidesItselfWithoutAServiceAndAPressDoesNothing) {
  StartButton();
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
  button->OnButtonPressed();
  EXPECT_EQ(Played("btn_close"), 0);
}

TEST_F(AppleButton, AnUnavailableServiceHidesTheButtonToo) {
  apple = std::make_shared<Lanternfold::AppleSignIn::FakeAppleSignIn>();
  apple->Available = false;
  StartButton();
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
  button->OnButtonPressed();
  EXPECT_EQ(apple->LoginCalls, 0);
}

TEST_F(AppleButton, LogsInWithItsInterfaceLogsAnErrorAndFollowsTheService) {
  apple = std::make_shared<Lanternfold::AppleSignIn::FakeAppleSignIn>();
  StartButton();
  ASSERT_TRUE(button->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(button->RewardContainer()->ActiveSelf()) << "shown whenever not connected";
  int changes = 0;
  button->OnConnectionChange = [&] { ++changes; };
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  {
    Engyn::Testing::ScopedLogSink scope{log};
    // Only the next login fails, with code 4 and this text, which the log line joins to "4:
    // cancelled". The second press then succeeds and the third, made while connected, logs out.
    apple->FailNext(Lanternfold::Base::Error(Lanternfold::AppleSignIn::AppleSignInErrorCode::kUserCancelled,
                                             "cancelled"));
    button->OnButtonPressed();
  }
  EXPECT_TRUE(apple->LastWithUi);
  EXPECT_TRUE(log->Contains(Engyn::LogType::Error, "Apple SignIn LoginCallback error: 4: cancelled"));
  EXPECT_FALSE(button->ConnectedContainer()->ActiveSelf());
  button->OnButtonPressed();
  EXPECT_TRUE(button->ConnectedContainer()->ActiveSelf());
  EXPECT_FALSE(button->RewardContainer()->ActiveSelf());
  button->OnButtonPressed();
  EXPECT_EQ(apple->LogoutCalls, 1);
  EXPECT_TRUE(button->DisconnectedContainer()->ActiveSelf());
  // The failed login, the login and the logout each notify the owner, so three presses give three
  // changes.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Played("btn_close"), 3);
}

struct Community : LoginScreens {
  std::shared_ptr<CountingAchievements> achievements = std::make_shared<CountingAchievements>();
  Engyn::Ref<FacebookCommunityPopupController> popup;
  // Opens the popup through the map button's press and leaves it in `popup`. One button sound has
  // been played by the time it returns, so later sound counts start from one.
  void Open(const std::string& url) {
    // The address is pasted into the JSON text without escaping, so it must hold no quotes or
    // backslashes. For a url of x the fragment reads "community_url": "x".
    SocialTest::SetGlobals(*game, R"("community_url": ")" + url + "\"");
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IAchievementsModel>().ToInstance(achievements);
    };
    Start();
    auto screen = PushMossScreen();
    Settle();
    auto source = Engyn::Resources::Load<Engyn::SceneObject>("Social/CommunityButton");
    ASSERT_TRUE(source);
    auto button = Engyn::Instantiate(source, &screen->GetTransform(), false)
                      ->GetComponent<FacebookCommunityButtonController>();
    ASSERT_TRUE(button);
    host.StepFrames(2);
    EXPECT_FALSE(button->HasNotification());
    EXPECT_TRUE(button->IsDisplaying());
    // On the button this only brings up the popup; the method of the same name on the popup opens
    // the page and counts the visit.
    button->VisitCommunity();
    Settle();
    popup = Engyn::RefCast<FacebookCommunityPopupController>(stack->Top()->Controller);
    ASSERT_TRUE(popup);
  }
};

TEST_F(Community, TheButtonOpensThePopupWhichFadesInAndVisitsTheConfiguredPage) {
  Open("https://community.test/grove");
  EXPECT_EQ(Played("btn_close"), 1) << "the button's press";
  EXPECT_TRUE(std::dynamic_pointer_cast<Lanternfold::GUIControl::FadeAnimation>(popup->AppearAnimation));
  EXPECT_TRUE(std::dynamic_pointer_cast<Lanternfold::GUIControl::FadeAnimation>(popup->DisappearAnimation));
  // The list of opened addresses belongs to the application and may hold earlier entries, so the
  // test compares with the count taken before the tap.
  const size_t opened = Engyn::App::Current().OpenedUrls().size();
  Tap(*popup, "Panel/Visit");
  EXPECT_TRUE(Leaves<FacebookCommunityPopupController>());
  ASSERT_EQ(Engyn::App::Current().OpenedUrls().size(), opened + 1);
  EXPECT_EQ(Engyn::App::Current().OpenedUrls().back(), "https://community.test/grove");
  EXPECT_EQ(achievements->Progress,
            (std::vector<std::pair<AchievementType, int32_t>>{{AchievementType::VISIT_COMMUNITY, 1}}));
  EXPECT_EQ(Played("btn_close"), 2);
}

TEST_F(Community, AnEmptyAddressIsOpenedUnchangedAndStillCounted) {
  Open("");
  const size_t opened = Engyn::App::Current().OpenedUrls().size();
  // Calls the popup's method without a tap, so only opening and counting are looked at here, not
  // closing or the sound.
  popup->VisitCommunity();
  ASSERT_EQ(Engyn::App::Current().OpenedUrls().size(), opened + 1);
  EXPECT_EQ(Engyn::App::Current().OpenedUrls().back(), "");
  EXPECT_EQ(achievements->Progress.size(), 1u);
}

TEST_F(Community, CloseOnlyCloses) {
  Open("https://community.test/");
  Tap(*popup, "Panel/Close");
  EXPECT_TRUE(Leaves<FacebookCommunityPopupController>());
  EXPECT_TRUE(achievements->Progress.empty());
  EXPECT_EQ(Played("btn_close"), 2);
}

TEST_F(LoginScreens, TheNewBadgePulsesWhileItLives) {
  Start();
  auto object = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Badge",
      "components": [{"$type": "RectTransform"}, {"$type": "NewBadgeAnimationController", "_newBadgeContainer": "New"}],
      "children": [{"name": "New", "components": [{"$type": "RectTransform"}]}]}})",
                                                                  "badge"));
  auto badge = object->GetComponent<NewBadgeAnimationController>();
  ASSERT_TRUE(badge);
  auto container = object->GetTransform().Find("New");
  host.StepFrames(2);
  EXPECT_TRUE(badge->Pulsing());
  // Thirty more frames carry the pulse far enough for the scale to be above its resting 1 when it
  // is read; the exact size is left open.
  host.StepFrames(30);
  ASSERT_TRUE(container);
  EXPECT_GT(container->LocalScale().x, 1.f);
  // Destroys the badge while it pulses and runs one more frame, which has to pass without the
  // animation touching the object that is gone.
  Engyn::Destroy(object.Get());
  host.Step();
}

}  // namespace
