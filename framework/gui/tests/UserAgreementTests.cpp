// The legal agreement's popup on the shipped template: the age slider and its label, accept and
// close, and the whole flow against the local back end on loopback, from the login's data to
// the stored privacy flags.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/gui/UserAgreementPopup.hpp"
#include "framework/gui/UserAgreementServiceInstaller.hpp"
#include "framework/gui/UserAgreementViewController.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/login/LoginErrorsManager.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/login/UserAgreementService.hpp"
#include "framework/login/UserService.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/tests/backend/LegalAgreementRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Login {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;

// Shows the shipped template on a headless host and keeps each accepted age with its completion,
// so a test decides when and how the answer arrives. The host is the first member, so it is built
// before and destroyed after everything that lives in it.
struct AgreementPopup : ::testing::Test {
  Engyn::HeadlessHost host;
  Ref<SceneObject> prefab;
  std::shared_ptr<UserAgreementPopup> popup = std::make_shared<UserAgreementPopup>();
  std::vector<int> accepted;                       // the ages handed on
  std::vector<std::function<void(bool)>> pending;  // their completions

  AgreementPopup() {
    // The types and the resource root come before the load, which finds the template by name under
    // that root.
    GUIControl::Tests::RegisterTestTypes();
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    prefab = Engyn::Resources::Load<SceneObject>("UserAgreementPopup");
    // Taps reach the buttons through the event system and its input module, so both must exist
    // before the first Tap.
    Ref<SceneObject> es = SceneObject::Create("EventSystem");
    es->AddComponent<Engyn::EventSystem>();
    es->AddComponent<Engyn::StandaloneInputModule>();
    popup->ViewPrefab = prefab;
    popup->AddAcceptUserAgreementCallback(
        IUserAgreementPopup::AcceptListener::Keyed("test", [this](int age, std::function<void(bool)> done) {
          accepted.push_back(age);
          // The completion is stored and not called, which leaves the popup waiting as it would
          // for a slow back end.
          pending.push_back(std::move(done));
        }));
    host.Step();
  }

  // Gives an empty reference when the popup made no view. A non-empty one turns false once the
  // view is destroyed, which the tests use to see it close.
  Ref<UserAgreementViewController> Show(bool skippable) {
    popup->Show(skippable);
    host.StepFrames(2);
    Ref<BaseUserAgreementViewController> view = popup->View();
    return view ? view->GetComponent<UserAgreementViewController>() : Ref<UserAgreementViewController>();
  }
  // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (100, 40)
  // give (50, 20).
  static Engyn::Vector2 Middle(Engyn::Component& c) {
    const auto corners = c.GetComponent<Engyn::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
  }
  void Tap(Engyn::Vector2 p) {
    host.Input().TapAt(p);
    // Gives the tap frames in which to be handled before the test looks at the result.
    host.StepFrames(2);
  }
};

TEST_F(AgreementPopup, SliderSetsTheAgeItsLabelAndWhetherAcceptIsUsable) {
  ASSERT_TRUE(prefab);
  Ref<UserAgreementViewController> view = Show(false);
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->YearsOldLabel() && view->AgeSlider() && view->AcceptButton());
  EXPECT_EQ(view->YearsOldLabel()->Text(), "0 Years Old");
  EXPECT_FALSE(view->AcceptButton()->Interactable()) << "no age yet";
  // The age is the slider's value times 100 with the fraction cut off, not rounded: 0.999 gives 99
  // and 0.004 gives 0. Only the top value has the "+" in its label, and accept is usable at any
  // age but 0.
  struct Case {
    float value;
    int age;
    const char* label;
  };
  for (const Case& c :
       {Case{0.5f, 50, "50 Years Old"}, Case{0.25f, 25, "25 Years Old"}, Case{0.999f, 99, "99 Years Old"},
        Case{1.f, 100, "100+ Years Old"}, Case{0.f, 0, "0 Years Old"}, Case{0.004f, 0, "0 Years Old"}}) {
    SCOPED_TRACE(c.value);
    // The age, the label and the button are updated inside SetValue, so no step is needed before
    // the checks.
    view->AgeSlider()->SetValue(c.value);
    EXPECT_EQ(view->Age(), c.age);
    EXPECT_EQ(view->YearsOldLabel()->Text(), c.label);
    EXPECT_EQ(view->AcceptButton()->Interactable(), c.age != 0);
  }
}

TEST_F(AgreementPopup, CloseLeavesOnlyASkippableAgreement) {
  for (bool skippable : {false, true}) {
    SCOPED_TRACE(skippable);
    Ref<UserAgreementViewController> view = Show(skippable);
    ASSERT_TRUE(view && view->CloseButton());
    EXPECT_EQ(view->CloseButton()->Interactable(), skippable);
    // The tap is made in both rounds; on a button that is not interactable it must change nothing.
    Tap(Middle(*view->CloseButton()));
    EXPECT_EQ(static_cast<bool>(view), !skippable) << "closed only when skippable";
    // The view that could not be closed is removed by hand, and the step lets it go before the
    // next round shows another.
    if (view) view->Remove();
    host.StepFrames(1);
  }
  EXPECT_TRUE(accepted.empty()) << "closing sends nothing";
}

TEST_F(AgreementPopup, OnePressAcceptsAndTheAnswerRemovesThePopup) {
  for (bool result : {false, true}) {
    SCOPED_TRACE(result);
    // Both rounds share the fixture, so the records of the first must not count in the second.
    accepted.clear();
    pending.clear();
    Ref<UserAgreementViewController> view = Show(false);
    ASSERT_TRUE(view);
    view->AgeSlider()->SetValue(0.3f);
    // Worked out once, so both taps hit the same point.
    const Engyn::Vector2 accept = Middle(*view->AcceptButton());
    Tap(accept);
    Tap(accept);
    EXPECT_EQ(accepted, std::vector<int>{30}) << "a second press does nothing";
    EXPECT_TRUE(view) << "it waits for the answer";
    ASSERT_EQ(pending.size(), 1u);
    // Plays the back end's answer. The view has to go for false as well as for true, and only
    // after this call.
    pending[0](result);
    host.StepFrames(1);
    EXPECT_FALSE(view) << "gone whatever the answer";
  }
}

TEST_F(AgreementPopup, TemplateWithoutTheViewShowsNothing) {
  // A bare object without the view component: Show must give up without leaving a view behind.
  popup->ViewPrefab = SceneObject::Create("NotAPopup");
  popup->ViewPrefab->SetActive(false);
  popup->Show(true);
  host.StepFrames(1);
  EXPECT_FALSE(popup->View());
  // A popup with no template at all must also be harmless to show.
  popup->ViewPrefab = nullptr;
  popup->Show(true);
  EXPECT_FALSE(popup->View());
}

// The login's data asks for the agreement; the popup comes at game load, the age goes to the
// back end, the flags come back, and the next login does not ask again.
struct AgreementLoopback : AgreementPopup {
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  // Uses the transport above, so it has to be declared after it.
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<Network::EngynWebRequestHttpClient> client =
      std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  // The process id and the test's name keep tests that run side by side out of each other's
  // folder.
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("agreement-tests-" + std::to_string(::getpid()) + "-" +
                                testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<Network::Testing::LocalBackend> server = std::make_unique<Network::Testing::LocalBackend>();
  std::unique_ptr<Network::Testing::LoginRoute> route;
  std::unique_ptr<Network::Testing::LegalAgreementRoute> agreement;
  std::shared_ptr<UserService> users = std::make_shared<UserService>(nullptr);
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<LoginService> login;
  Dependency::DependencyContainer container;

  AgreementLoopback() {
    // Process ids come round again, so a folder left by an earlier run is cleared before the login
    // route uses it.
    std::filesystem::remove_all(data);
    Network::Testing::LoginRouteOptions options;
    options.dataFolder = data;
    route = std::make_unique<Network::Testing::LoginRoute>(*server, options);
    agreement = std::make_unique<Network::Testing::LegalAgreementRoute>(*server);
    // This is how a login learns about the agreement: the login route adds the agreement route's
    // fields for that user to its data.
    route->SetLoginDataFields([this](const std::string& user) { return agreement->LoginDataFields(user); });
    login = std::make_shared<LoginService>(LoginService::LoginConfig{server->BaseUrl(), 5, 0});
    login->HttpClient = client;
    login->Users = users;
    login->SessionWatcher = std::make_shared<Connectivity::FakeSessionWatcher>();
    login->EventTracker = tracker;
    login->DeviceInfo = device;
    // The manager shares the tracker, device and users with the login service, so both see the
    // same fakes.
    login->SetErrorsManager(std::make_shared<LoginErrorsManager>(tracker, device, users));
    // One object under two types: whichever is resolved, the installed service meets the login
    // that the test drives.
    container.Bind<ILoginEndpoint>().ToInstance(login);
    container.Bind<LoginService>().ToInstance(login);
    container.Bind<Attributes::IAttrStorage>(std::string("persistent"))
        .ToInstance(std::make_shared<Attributes::FakeAttrStorage>());
    container.Bind<IUserService>().ToInstance(users);
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<Network::IHttpClient>().ToInstance(client);
    container.Bind<Hardware::IDeviceInfo>().ToInstance(device);
  }
  ~AgreementLoopback() override {
    // The client is closed while the server still exists, and the data folder is deleted only
    // after the server has gone.
    client->Dispose();
    server.reset();
    std::filesystem::remove_all(data);
  }

  // Frames the engine and the network until `done`.
  void RunUntil(const std::function<bool()>& done) {
    // A steady clock, so a change of the system time can neither cut the 20 seconds short nor
    // stretch them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      // All three have to advance: the runner's coroutines, the engine's frames and the transfers.
      // The poll also keeps the loop from spinning while it waits for the network.
      runner->Frame();
      host.Step();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    // Checks the condition once more, so an answer that came in the last round still counts. A
    // fatal check leaves only this function, and the caller goes on.
    ASSERT_TRUE(done()) << "it never came";
  }
  void Login() {
    bool finished = false;
    std::optional<Base::Error> error;
    login->Login([&](const std::optional<Base::Error>& err) {
      finished = true;
      error = err;
    });
    RunUntil([&] { return finished; });
    // Only an error with a message counts as a failed login.
    ASSERT_FALSE(error && !error->Msg.empty()) << error->Msg;
  }
  // Binds and starts the agreement service as the application would. The result is null when the
  // installer bound nothing, which the test of the disabled installer relies on.
  std::shared_ptr<UserAgreementService> Install(bool enable) {
    UserAgreementServiceSettings settings;
    settings.Enable = enable;
    settings.PopupPrefab = prefab;
    UserAgreementServiceInstaller(settings).InstallBindings(container);
    // Initialization runs after all bindings are in place, so a service can resolve what it needs
    // from the container.
    for (auto& init : container.ResolveList<Dependency::IInitializable>()) init->Initialize(container);
    (void)container.Resolve<LoginService>();  // as the loading does
    return std::dynamic_pointer_cast<UserAgreementService>(container.Resolve<IUserAgreementService>());
  }
  // The shown view, if any.
  Ref<UserAgreementViewController> Shown() {
    // An unbound popup, a popup without a view and a view of another type all end in an empty
    // reference.
    auto shown = std::dynamic_pointer_cast<UserAgreementPopup>(container.Resolve<IUserAgreementPopup>());
    if (!shown || !shown->View()) return {};
    return shown->View()->GetComponent<UserAgreementViewController>();
  }
};

TEST_F(AgreementLoopback, AcceptedAgeIsPostedAndTheFlagsStored) {
  // The agreement is required and, by the second argument, not skippable, which the close button
  // shows below.
  agreement->SetRequired(true, false);
  // Installed before the login, so the service is there when the user's data arrives.
  auto service = Install(true);
  ASSERT_TRUE(service);
  Login();
  ASSERT_TRUE(users->User());
  ASSERT_FALSE(users->User()->IsNewUser);
  // Switched off by hand, so finding it on at the end can only be the work of the answer.
  users->User()->IsFacebookEnabled = false;
  EXPECT_FALSE(Shown()) << "not before the game has loaded";
  events->TriggerGameWasLoaded();
  host.StepFrames(2);
  Ref<UserAgreementViewController> view = Shown();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->CloseButton()->Interactable()) << "not skippable";
  view->AgeSlider()->SetValue(0.25f);
  Tap(Middle(*view->AcceptButton()));
  // The view goes only when the answer has come, so the back end's record can be read right after
  // this.
  RunUntil([&] { return !view; });
  // The route keeps ages by the user id as text; 0.25 on the slider is an age of 25.
  EXPECT_EQ(agreement->AcceptedAge(std::to_string(users->UserId())), 25);
  EXPECT_TRUE(users->User()->IsFacebookEnabled) << "the answer's flags are the player's";
  EXPECT_FALSE(service->ShouldDisplayPopup());
  // The next login finds it accepted: no popup at the next load.
  Login();
  events->TriggerGameWasLoaded();
  host.StepFrames(2);
  EXPECT_FALSE(Shown());
}

TEST_F(AgreementLoopback, RefusedOrUnreadableAnswerKeepsItRequired) {
  agreement->SetRequired(true, true);
  auto service = Install(true);
  Login();
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // The cases run in this order on one login, and the second has to switch off the refusal left by
  // the first.
  const std::vector<Case> cases = {
      {"refused", [this] { agreement->SetRefusing(true); }},
      {"200 that is not JSON",
       [this] {
         agreement->SetRefusing(false);
         Network::Testing::BackendReply reply;
         reply.body = "<html>thanks</html>";
         // Sets the reply for the agreement's path, so the age is answered with this page and not
         // by the route.
         server->Script(Network::Testing::LegalAgreementRoute::Path, reply);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // No new login is needed: while the agreement is still required, each game load brings the
    // popup back.
    events->TriggerGameWasLoaded();
    host.StepFrames(2);
    Ref<UserAgreementViewController> view = Shown();
    ASSERT_TRUE(view);
    view->AgeSlider()->SetValue(0.4f);
    Tap(Middle(*view->AcceptButton()));
    RunUntil([&] { return !view; });
    // The popup closes after a failure too, but the service still wants it shown.
    EXPECT_TRUE(service->ShouldDisplayPopup());
    // With -1 the route says that it has no accepted age for the user.
    EXPECT_EQ(agreement->AcceptedAge(std::to_string(users->UserId())), -1);
  }
}

TEST_F(AgreementLoopback, DisabledInstallerBindsNothing) {
  agreement->SetRequired(true, false);
  // Nothing was bound, so both the service and the popup resolve to null.
  EXPECT_FALSE(Install(false));
  EXPECT_FALSE(container.Resolve<IUserAgreementPopup>());
  Login();
  events->TriggerGameWasLoaded();
  host.StepFrames(2);
  // The login's data callback is still empty: a disabled installer leaves no listener on the
  // login, and logging in works without one.
  EXPECT_FALSE(login->OnLoadUserData);
}

}  // namespace
}  // namespace Lanternfold::Login
