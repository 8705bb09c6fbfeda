// The restart manager on the desktop's app events (the host's pause and resume, a fake wall
// clock), its end-of-frame clean-up, the upgrade prompts and the offline popup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/app-events/LanternfoldAppEvents.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/login/GenericData.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/IRestartable.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/GameErrorHandler.hpp"
#include "game/shell/ui/GameUpdateManager.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/RestartManager.hpp"
#include "game/shell/ui/SuggestedUpgradePopupController.hpp"
#include "game/social/LinkingManager.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Lanternfold;
using Engyn::Ref;
using GUIControl::UIViewController;

// Notes, at its restart, what the clean-up had done before it.
class RecordingRestartable : public Engyn::Object, public IRestartable {
 public:
  // The answer is taken at the moment of the restart, so Seen holds snapshots and its size counts
  // clean-ups. With no Look set an empty string is still pushed, which keeps that count right.
  void OnRestart() override { Seen.push_back(Look ? Look() : std::string()); }
  std::function<std::string()> Look;
  std::vector<std::string> Seen;
};

// A fixture around two counters that must not be confused: `restarts` goes up at each announcement
// on `events`, while `restartable` records the clean-up the manager makes of it. Tests call
// StartRoot themselves, after any set-up of their own.
struct RestartTest : ScreenTest::ScreenFixture {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Needs `clock` from the line above, so the order of these two members matters. Set hands back
  // the clock it replaces, which the destructor puts back; without that, later tests would go on
  // reading this fixture's fake time.
  std::shared_ptr<Engyn::IClock> previousClock = Engyn::Clock::Set(clock);
  std::shared_ptr<RecordingRestartable> restartable = std::make_shared<RecordingRestartable>();
  std::shared_ptr<AppEvents::LanternfoldAppEvents> events;
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  Ref<Utils::EngynUpdateRunner> runner;
  int restarts = 0;

  RestartTest() {
    Engyn::SceneManager::AddToBuildList("Loading", [] { return std::vector<Ref<Engyn::SceneObject>>{}; });
    events = std::make_shared<AppEvents::LanternfoldAppEvents>();
    events->GameWillRestart().Add(1, [this] { ++restarts; });
    auto runnerObject = Engyn::SceneObject::Create("Runner");
    // A restart may change scenes, and the runner's object must outlive that: the routines started
    // on it would end with it.
    Engyn::KeepAcrossSceneLoads(runnerObject);
    runner = runnerObject->AddComponent<Utils::EngynUpdateRunner>();
    // The bindings are one assignable slot, not a list. A derived fixture that assigns its own, as
    // UpgradeTest does, drops these two.
    extraBindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<IRestartable>().ToInstance(restartable);
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        // Shares ownership with the stack's owner while pointing at the component itself, so the
        // pointer handed out brings no second owner with a deleter of its own.
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
    };
  }
  ~RestartTest() override { Engyn::Clock::Set(previousClock); }

  // The configuration's globals: the restart limit, or none.
  void Limit(std::optional<int64_t> seconds) {
    // No limit means the key is left out of the JSON, which is not the same input as a limit of 0.
    // Limit(1800) yields one key with the value 1800, nullopt yields an empty object.
    std::string json = seconds ? R"({"max_background_time_until_restart": )" + std::to_string(*seconds) + "}"
                               : std::string("{}");
    game->Config()->Init(Attributes::JsonAttrParser().ParseString(json)->AsDic(), {}, {}, {}, {}, {}, {}, {},
                         nullptr, nullptr, nullptr, {}, {});
  }
  std::shared_ptr<RestartManager> Manager(bool withRunner = true) {
    // The fixture keeps no reference to the manager. The caller must hold the result for as long
    // as it should react, since its hooks on the app events go when it is destroyed.
    auto manager = std::make_shared<RestartManager>();
    manager->SetGameModel(game);
    if (withRunner)
      manager->SetCoroutineRunner(std::shared_ptr<Utils::ICoroutineRunner>(runner.Owner(), runner.Get()));
    manager->SetAppEvents(events);
    return manager;
  }
  // Minimised for `seconds` of wall time, then back.
  void Away(double seconds) {
    // Each change of the pause flag gets a frame of its own, so the host can pass it on as an app
    // event. The wall clock moves between the two frames and nowhere else, so the stay measured is
    // exactly `seconds`.
    host.Input().Pause(true);
    host.Step();
    clock->AdvanceWall(seconds);
    host.Input().Pause(false);
    host.Step();
  }
  Ref<MainMenuController> PushView(const std::string& name) {
    auto object = Engyn::SceneObject::Create(name);
    object->AddComponent<Engyn::RectTransform>();
    // MainMenuController serves here as a concrete view to fill the stack; the tests look at the
    // stack's count, not at the menu.
    auto view = object->AddComponent<MainMenuController>();
    stack->PushImmediate(Ref<UIViewController>(view), true);
    return view;
  }
};

TEST_F(RestartTest, ALongStayInTheBackgroundRestartsTheGame) {
  struct Case {
    const char* name;
    std::optional<int64_t> limit;
    double away;
    bool restarts;
  };
  // The limit is exclusive: 1800 seconds away under a limit of 1800 goes on, 1801 restarts. A
  // missing global behaves like a limit of 0, so one second is already too long, while 0 seconds
  // is not more than 0.
  const Case cases[] = {
      {"away as long as the limit", 1800, 1800, false},
      {"a second longer", 1800, 1801, true},
      {"no global, a second away", std::nullopt, 1, true},
      {"no global, no time away", std::nullopt, 0, false},
  };
  StartRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Limit(c.limit);
    // Made anew for each case and destroyed at the end of the loop's body, so the hooks of an
    // earlier case's manager are gone before the next pause.
    auto manager = Manager();
    restarts = 0;
    Away(c.away);
    EXPECT_EQ(restarts, c.restarts ? 1 : 0);
    EXPECT_EQ(manager->BackgroundTimestamp(), 0) << "the stamp is used once";
    // Frames for whatever the restart left to later ones, run while this case's manager is still
    // alive.
    host.StepFrames(2);
  }
}

TEST_F(RestartTest, AResumeWithoutAPauseIsNoStayAway) {
  StartRoot();
  Limit(1800);
  auto manager = Manager();
  // Far beyond the limit of 1800, so a restart here could come from nothing but a missing stamp
  // being read as a time. The event is triggered directly, without the pause that would set the
  // stamp.
  clock->AdvanceWall(100'000);
  events->TriggerWasOnBackground();
  EXPECT_EQ(restarts, 0) << "no stamp: not the whole epoch away";
  // Ten seconds is well under the limit, so this return restarts nothing but does use up the
  // stamp. The second return right after it is again one without a pause.
  Away(10);
  events->TriggerWasOnBackground();
  EXPECT_EQ(restarts, 0) << "the last return cleared the stamp";
}

// Inside the next frame's routines: two announcements, and what the manager holds then.
Engyn::Routine AnnounceTwiceNextFrame(std::shared_ptr<AppEvents::IAppEvents> events,
                                      std::shared_ptr<RecordingRestartable> restartable,
                                      std::shared_ptr<RestartManager> manager, bool* pending) {
  // Waiting one frame puts the announcements inside a frame, where the clean-up can be put off;
  // made between frames it would run at once. The shared pointers are taken by value because the
  // routine outlives the call that made it, and `pending` must point at something that lives until
  // it resumes.
  co_yield nullptr;
  events->TriggerGameWillRestart();
  events->TriggerGameWillRestart();
  *pending = restartable->Seen.empty() && manager->RestartPending();
}

TEST_F(RestartTest, TwoAnnouncementsInOneFrameCleanUpOnceAtItsEndInOrder) {
  StartRoot();
  auto manager = Manager();
  // Two views are needed to see the order: the snapshot's "stack 1" tells that the clear had
  // already taken one away when the restartable ran.
  PushView("Below");
  PushView("Top");
  bool completed = false;
  float value = 0.f;
  // A tween still running when the clean-up comes. Its callbacks hold references to the locals
  // above, and `completed` would turn true if the kill ran the completion callback.
  Engyn::tween::To([&] { return value; }, [&](const float& v) { value = v; }, 1.f, 10.f)->OnComplete([&] {
    completed = true;
  });
  // Read from inside OnRestart, so it pins the order: the stack's clear comes before the
  // restartables, stopping the music and killing the tweens after them.
  restartable->Look = [&] {
    return "stack " + std::to_string(stack->Count()) + (audio->MusicOn() ? ", music on" : ", music off") +
           ", tweens " + std::to_string(Engyn::tween::ActiveCount());
  };
  bool pendingInTheFrame = false;
  runner->StartCoroutine(AnnounceTwiceNextFrame(events, restartable, manager, &pendingInTheFrame));
  EXPECT_TRUE(restartable->Seen.empty());
  // This one step both resumes the routine, with its two announcements, and reaches the end of the
  // frame. The single entry in Seen below shows that the second announcement joined the pending
  // clean-up instead of adding another.
  host.Step();
  EXPECT_TRUE(pendingInTheFrame) << "the clean-up waits for the end of the frame";
  // The stack's clear has begun (the views under the top are gone), the music and tweens are next.
  EXPECT_EQ(restartable->Seen, (std::vector<std::string>{"stack 1, music on, tweens 1"}));
  EXPECT_FALSE(manager->RestartPending());
  EXPECT_FALSE(audio->MusicOn());
  EXPECT_EQ(Engyn::tween::ActiveCount(), 0);
  EXPECT_FALSE(completed) << "killed without completing";
  // The top view was still counted during the clean-up; it needs further frames to leave before
  // the stack is empty.
  Settle();
  EXPECT_EQ(stack->Count(), 0);
}

TEST_F(RestartTest, WithoutARunnerOrBetweenFramesTheCleanUpRunsInsideTheList) {
  StartRoot();
  for (bool withRunner : {false, true}) {
    SCOPED_TRACE(withRunner ? "between frames" : "no runner");
    // The recorder is shared by both rounds, so it is emptied to let each expect exactly one
    // entry.
    restartable->Seen.clear();
    auto manager = Manager(withRunner);
    // No frame is stepped after this call. The entry must be there when the trigger returns, with
    // a runner or without one.
    events->TriggerGameWillRestart();
    EXPECT_EQ(restartable->Seen.size(), 1u);
    EXPECT_FALSE(manager->RestartPending());
  }
}

TEST_F(RestartTest, TheHooksFollowTheAppEventsAndGoWithTheManager) {
  StartRoot();
  auto other = std::make_shared<AppEvents::LanternfoldAppEvents>();
  auto sizes = [](AppEvents::IAppEvents& e) {
    return std::vector<size_t>{e.WillGoBackground().Count(), e.WasOnBackground().Count(),
                               e.GameWillRestart().Count()};
  };
  // Measured instead of assumed: the fixture's own counter already listens to GameWillRestart on
  // `events`. The second app events have no listener yet, which is why plain ones are expected
  // there.
  const auto before = sizes(*events);
  auto manager = Manager();
  EXPECT_EQ(sizes(*events), (std::vector<size_t>{before[0] + 1, before[1] + 1, before[2] + 1}));
  // Changing the app events must take the hooks off the old ones before or while adding the new;
  // otherwise one manager would answer to both.
  manager->SetAppEvents(other);
  EXPECT_EQ(sizes(*events), before);
  EXPECT_EQ(sizes(*other), (std::vector<size_t>{1, 1, 1}));
  events->TriggerGameWillRestart();
  EXPECT_TRUE(restartable->Seen.empty()) << "the old app events no longer reach it";
  // Drops the test's reference. The counts can fall to zero only if the app events do not keep the
  // manager alive through its own hooks.
  manager.reset();
  EXPECT_EQ(sizes(*other), (std::vector<size_t>{0, 0, 0}));
}

// Adds the upgrade, link and offline prompts to the fake clock and app events of RestartTest. The
// suggested upgrade goes on the screen stack, the offline popup into `popups` and the forced
// upgrade to `alert`, so a test can tell the routes apart.
struct UpgradeTest : RestartTest {
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<GameUpdateManager> updates;
  std::shared_ptr<LinkingManager> linking = std::make_shared<LinkingManager>();
  std::shared_ptr<GameErrorHandler> handler = std::make_shared<GameErrorHandler>();
  Ref<GUIControl::PopupsController> popups;

  UpgradeTest() {
    extraBindings = [this](Dependency::IBindingContainer& c) {
      // Looks `updates` up at the time of the request. It is still null in this constructor, so
      // binding the instance here would bind null.
      c.Bind<GameUpdateManager>().ToMethod([this](Dependency::IResolutionContainer&) { return updates; });
      c.Bind<Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<LinkingManager>().ToInstance(linking);
    };
    auto object = Engyn::SceneObject::Create("Popups");
    popups = object->AddComponent<GUIControl::PopupsController>();
    popups->SetFactory(factory);
    handler->SetServices(alert, localization->GetLocalization(), events, nullptr);
  }
  // Call it before using `updates`. The root starts last, when the manager already has its
  // template, stack and storage and the binding no longer gives null.
  void StartUpdates() {
    updates = std::make_shared<GameUpdateManager>(
        Engyn::Resources::Load<SuggestedUpgradePopupController>("SuggestedUpgradePopup"));
    updates->SetStack(std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get()));
    updates->SetStorage(storage);
    StartRoot();
  }
  Ref<SuggestedUpgradePopupController> Popup() {
    auto top = stack->Top();
    // An empty stack gives an empty reference, so tests can assert on the result directly.
    return top ? Engyn::RefCast<SuggestedUpgradePopupController>(top->Controller)
               : Ref<SuggestedUpgradePopupController>();
  }
  // Moves with the fake clock's AdvanceWall and not with stepped frames, which lets the tests
  // compare stamps for equality.
  int64_t Now() const { return Utils::TimeUtils::Timestamp(); }
  // A fresh popup (no earlier showing stored), appeared; its answers go to `answers`.
  Ref<SuggestedUpgradePopupController> ShowFresh(std::vector<bool>& answers) {
    // Removes the stored time of the last showing; with it the once-a-day rule would refuse the
    // second popup of a test. `answers` is held by reference and must outlive the popup.
    storage->Values.clear();
    updates->ShowSuggestedUpgrade(nullptr, [&answers](bool shop) { answers.push_back(shop); });
    // Fetched before the frames run, as the popup is on the stack as soon as the call returns.
    // Settling then lets it finish appearing before a button is pressed.
    Ref<SuggestedUpgradePopupController> popup = Popup();
    Settle();
    return popup;
  }
  // Frames until the screen stack is empty again; whether it got there.
  bool Gone() {
    return host.StepUntil([&] { return stack->Count() == 0; }, 120);
  }
};

TEST_F(UpgradeTest, TheSuggestedUpgradeShowsAtMostOnceADay) {
  StartUpdates();
  Login::UpgradeData suggested{Login::UpgradeType::Suggested, "", "2.0"};
  std::vector<bool> answers;
  // Goes through the error handler, so the test covers its hand-over to the update manager as well
  // as the daily rule.
  auto ask = [&] { handler->ShowUpgrade(&suggested, [&](bool shop) { answers.push_back(shop); }); };
  const int64_t t = Now();
  ask();
  ASSERT_TRUE(Popup()) << "first time: shown";
  // The time is stored when the popup is shown, not when it is answered: no button has been
  // pressed yet.
  EXPECT_EQ(storage->Values.at("suggested_update_last_shown")->AsValue()->ToLong(), t);
  EXPECT_TRUE(answers.empty());
  Settle();
  Popup()->OpenShop();
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_TRUE(Gone());

  // One second short of 24 * 3600 = 86,400. The request is refused with an immediate false and no
  // popup.
  clock->AdvanceWall(86'399);
  ask();
  EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "a day has not passed: false at once";
  EXPECT_EQ(stack->Count(), 0);
  // Exactly 86,400 seconds after the first showing is enough, so this limit is inclusive. It also
  // shows that the refused request left the stored time alone: a stamp of t + 86,399 would have
  // refused this one too.
  clock->AdvanceWall(1);
  ask();
  ASSERT_TRUE(Popup()) << "a day later: shown again";
  EXPECT_EQ(storage->Values.at("suggested_update_last_shown")->AsValue()->ToLong(), t + 86'400);
}

TEST_F(UpgradeTest, ThePopupAnswersOnceWhateverIsPressed) {
  StartUpdates();
  struct Case {
    const char* name;
    void (*press)(SuggestedUpgradePopupController&);
    bool answer;
  };
  const Case cases[] = {
      {"shop", [](SuggestedUpgradePopupController& p) { p.OpenShop(); }, true},
      {"close button", [](SuggestedUpgradePopupController& p) { p.ClosePopup(); }, false},
      {"back key", [](SuggestedUpgradePopupController& p) { p.Close(); }, false},
      {"default button", [](SuggestedUpgradePopupController& p) { p.DefaultButtonBehaviour(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> answers;
    Ref<SuggestedUpgradePopupController> popup = ShowFresh(answers);
    ASSERT_TRUE(popup);
    c.press(*popup);
    // Two more presses that would answer differently, false and then true. Whatever the first
    // answer was, a second one of either kind would lengthen the list.
    popup->DefaultButtonBehaviour();
    popup->OpenShop();
    EXPECT_EQ(answers, std::vector<bool>{c.answer}) << "one answer, the first press's";
    EXPECT_TRUE(Gone()) << "hidden and gone";
  }
}

TEST_F(UpgradeTest, ThePopupsButtonsAnswer) {
  StartUpdates();
  // The test above calls the methods; this one taps the template's buttons by path, so it also
  // covers how they are wired.
  for (const char* button : {"Panel/Shop", "Panel/Later"}) {
    SCOPED_TRACE(button);
    std::vector<bool> answers;
    Ref<SuggestedUpgradePopupController> popup = ShowFresh(answers);
    ASSERT_TRUE(popup);
    Tap(*popup, button);
    EXPECT_EQ(answers, std::vector<bool>{std::string(button) == "Panel/Shop"});
    ASSERT_TRUE(Gone());
  }
}

TEST_F(UpgradeTest, AForcedUpgradeShowsTheGamesAlertWhoseButtonAnswersTrue) {
  StartUpdates();
  Login::UpgradeData forced{Login::UpgradeType::Forced, "", "3.0"};
  std::vector<bool> answers;
  handler->ShowUpgrade(&forced, [&](bool shop) { answers.push_back(shop); });
  ASSERT_EQ(alert->Shown().size(), 1u);
  const auto& shown = *alert->Shown().back();
  EXPECT_EQ(shown.Title, "Update required");
  EXPECT_EQ(shown.Message, "A new version of the game is out. Please update to go on playing.");
  // A forced upgrade offers a single button and so no way to decline, unlike the suggested popup
  // with its shop and later.
  EXPECT_EQ(shown.Buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(stack->Count(), 0) << "not the suggested popup";
  EXPECT_TRUE(answers.empty());
  alert->Shown().back()->Press(0);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(UpgradeTest, AnAccountLinkIsKeptPendingByTheLinkingManager) {
  StartUpdates();
  int answers = 0;
  auto data = Attributes::JsonAttrParser().ParseString(R"({"user": 7})");
  handler->ShowLink(nullptr, Login::LinkConfirmType::LinkedToLinked, data,
                    [&](Login::LinkConfirmDecision) { ++answers; });
  EXPECT_TRUE(alert->Shown().empty()) << "not the framework's alert";
  ASSERT_TRUE(linking->Pending());
  EXPECT_EQ(linking->Pending()->Type, Login::LinkConfirmType::LinkedToLinked);
  EXPECT_EQ(linking->Pending()->Data, data);
  ASSERT_TRUE(linking->Pending()->Callback);
  // The test takes the part of whoever settles the pending link. The stored callback has to lead
  // back to the one given to ShowLink, which runs once and not before this call.
  linking->Pending()->Callback(Login::LinkConfirmDecision::Keep);
  EXPECT_EQ(answers, 1);
}

TEST_F(UpgradeTest, TheOfflinePopupOnlyWhileOffline) {
  StartUpdates();
  // The session has not been set offline yet, so the handler returns false and adds no popup; the
  // return value tells a caller whether one was shown.
  EXPECT_FALSE(handler->TryShowOfflineError());
  EXPECT_EQ(popups->Count(), 0);
  session->SetSession(Connectivity::SessionMode::Offline);
  EXPECT_TRUE(handler->TryShowOfflineError());
  ASSERT_EQ(popups->Count(), 1);
  // The lookup is static and was given nothing, yet must find the same controller the fixture put
  // in the scene.
  EXPECT_EQ(GameErrorHandler::FindPopups(), popups);
  auto popup = Engyn::RefCast<ConfirmationPopupController>(popups->Top()->Controller);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->State() == UIViewController::ViewState::Shown; }, 120));
  std::vector<std::string> texts;
  for (const auto& label : popup->GetSceneObject().GetComponentsInChildren<Engyn::TextLabel>(false))
    texts.push_back(label->Text());
  // The title, the description and the confirmation button's label, in the template's order
  // (its close button's cross besides).
  std::vector<std::string> keyed;
  // The cross is left out by its text, so the comparison covers the three localized labels and
  // their order.
  for (const auto& text : texts)
    if (text != "X") keyed.push_back(text);
  EXPECT_EQ(keyed,
            (std::vector<std::string>{"You are offline", "Connect to the internet to use this.", "OK"}));
}

}  // namespace
