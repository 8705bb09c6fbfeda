// The in-game toasts on a real screen stack under the GUI root: the queue and the screen check,
// the slide of the shipped toast view, taps, clears and claims, the tracking, and what a tap on
// each kind opens.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/installers/InGameNotificationInstaller.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/IAchievementsTrackingManager.hpp"
#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"
#include "game/shell/FriendlyMatchGameNotificationMessage.hpp"
#include "game/shell/InGameNotificationTrackingManager.hpp"
#include "game/shell/ui/AchievementGameNotificationMessageController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/FriendlyMatchGameNotificationMessageController.hpp"
#include "game/shell/ui/GameNotificationSpawner.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/tests/ListedProducts.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
using State = NotificationAnimationController::State;
using MessageType = GameNotificationMessage::MessageType;

// Screens whose own set-up needs a whole game: only their kind matters here.
class FakeBoardScreen : public BoardSceneController {
  ENGYN_TYPE(FakeBoardScreen, (BoardSceneController))
 public:
  // Each override names the base view's version and so skips the board's own set-up, while the
  // screen still goes through its life on the stack. As a subclass it still counts as a board
  // screen.
  void OnStart() override { UIViewController::OnStart(); }
  void OnAppeared() override { UIViewController::OnAppeared(); }
  void OnDisappearing() override { UIViewController::OnDisappearing(); }
  void OnDestroyed() override { UIViewController::OnDestroyed(); }
};
// Handled like the board above: the menu's own loading is skipped, but code that looks for the
// title still finds one.
class FakeTitle : public MainMenuController {
  ENGYN_TYPE(FakeTitle, (MainMenuController))
 public:
  void OnLoad() override { UIViewController::OnLoad(); }
  void OnAppeared() override { UIViewController::OnAppeared(); }
  void OnDestroyed() override { UIViewController::OnDestroyed(); }
};
// A screen of no special kind. It serves as a map, a calendar or a small popup, and as a board
// once the test gives it an entry in the manager's States.
class PlainScreen : public UIViewController {
  ENGYN_TYPE(PlainScreen, (UIViewController))
};
// The popup's own start and appearance do not run, so the tests say through AlreadyComplete
// whether its intro is over.
class FakeEndLevelPopup : public EndLevelPopupController {
  ENGYN_TYPE(FakeEndLevelPopup, (EndLevelPopupController))
 public:
  void OnStart() override { UIViewController::OnStart(); }
  void OnAppeared() override { UIViewController::OnAppeared(); }
};
// Adds nothing to its parent. It shows that the screen check wants the duel's end popup by its
// exact type, since this subclass does not let a toast through.
class DerivedDuelEndPopup : public MultiplayerEndLevelPopupController {
  ENGYN_TYPE(DerivedDuelEndPopup, (MultiplayerEndLevelPopupController))
};

// Called from every SetUp, but a static's initialiser runs once per process, so the types are
// registered a single time. The registry is static too, which keeps it alive for all later tests.
void RegisterFakes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterComponent<FakeBoardScreen>(registry, 0, "tests");
    Engyn::RegisterComponent<FakeTitle>(registry, 0, "tests");
    Engyn::RegisterComponent<PlainScreen>(registry, 0, "tests");
    Engyn::RegisterComponent<FakeEndLevelPopup>(registry, 0, "tests");
    Engyn::RegisterComponent<DerivedDuelEndPopup>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

// Shown decides whether a request popup counts as open, which holds friendly messages back.
// Confirmed collects the match ids in the order their requests were opened.
class FakeFriendlyMatchManager : public FriendlyMatchManager {
 public:
  bool PopupIsShown() const override { return Shown; }
  void ShowPopupConfirm(const MatchInfo& info) override { Confirmed.push_back(info.MatchId()); }
  bool Shown = false;
  std::vector<std::string> Confirmed;
};
class FakeAchievementsTracking : public Engyn::Object, public IAchievementsTrackingManager {
 public:
  void TrackOpenAchievementsScreen(const std::string& source) override { Sources.push_back(source); }
  std::vector<std::string> Sources;
};
class FakeAchievements : public EmptyAchievementsModel {};

// A message whose answer the test sets.
class GatedMessage : public GameNotificationMessage {
 public:
  explicit GatedMessage(MessageType type, bool may = true) : _type(type), May(may) {}
  MessageType Type() const override { return _type; }
  bool CanAppear() const override { return May; }

 private:
  MessageType _type;

 public:
  // Public so that a test can change the answer while the message is already queued. Changing it
  // triggers nothing; the queue notices at its next check.
  bool May;
};

// The manager with what it reads of board screens set by the test, per screen.
class BoardStatesManager : public InGameNotificationManager {
 public:
  using InGameNotificationManager::BoardScreenState;
  using InGameNotificationManager::InGameNotificationManager;
  // The keys are compared as addresses and never followed. The entries must be cleared together
  // with the screens, or a new screen at a reused address would inherit an old state.
  std::map<const UIViewController*, BoardScreenState> States;

 protected:
  // Only screens with an entry are overridden. A null controller or an unlisted screen goes to the
  // real reading, which is how the board without an entry gets its answer.
  std::optional<BoardScreenState> ReadBoardScreen(const Ref<UIViewController>& controller) const override {
    if (controller) {
      auto it = States.find(controller.Get());
      if (it != States.end()) return it->second;
    }
    return InGameNotificationManager::ReadBoardScreen(controller);
  }
};

// Sets a spawner's template as its scene data would.
struct TemplateSetter {
  Ref<Engyn::SceneObject> value;
  template <class F, class... Rest>
  void operator()(const char* name, F& field, Rest&&...) {
    // The visitor is called with fields of various types, so the assignment may only be compiled
    // for scene object references. The name is compared as well, because a type alone does not
    // identify the field.
    if constexpr (std::is_same_v<F, Ref<Engyn::SceneObject>>)
      if (std::string(name) == "_notificationTemplate") field = value;
  }
};

// Each test gets a real screen stack, the GUI root, the shipped toast view and a manager joining
// them. Only the services at the edges are fakes, so a message added to the manager takes the full
// way to a visible toast and a tracked event.
struct ToastTest : ScreenTest::ScreenFixture {
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<FakeFriendlyMatchManager> friendly = std::make_shared<FakeFriendlyMatchManager>();
  std::shared_ptr<FakeAchievementsTracking> achievementsTracking =
      std::make_shared<FakeAchievementsTracking>();
  std::shared_ptr<FakeAchievements> achievements = std::make_shared<FakeAchievements>();
  Ref<Engyn::SceneObject> guiRoot;
  Ref<InGameNotificationController> view;
  std::shared_ptr<BoardStatesManager> manager;

  void SetUp() override {
    RegisterFakes();
    // The bindings are handed over before StartRoot() runs. The stack is bound through a method,
    // so it is read when somebody asks for it and not at this point.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // Shares ownership with the stack's owner while pointing at the stack itself, so no second
        // owner is created that would delete it.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
      // The real tracking manager is placed over the fake tracker, so the tests see the actual
      // event names and data.
      c.Bind<IInGameNotificationTrackingManager>().ToInstance(
          std::make_shared<InGameNotificationTrackingManager>(tracker));
      c.Bind<FriendlyMatchManager>().ToInstance(friendly);
      c.Bind<IAchievementsTrackingManager>().ToInstance(achievementsTracking);
      c.Bind<IAchievementsModel>().ToInstance(achievements);
      c.Bind<IGameProductProvider>().ToInstance(StoreTest::ListedProducts::OneItem());
    };
    StartRoot();
    // The GUI root comes before the toast view, which is placed in its message area. A missing
    // view ends the set-up, and the test body is then not run.
    guiRoot = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_Root_Glyph_Grove"));
    view = InGameNotificationInstaller::SpawnToastView();
    ASSERT_TRUE(view);
    manager = std::make_shared<BoardStatesManager>(view, stack);
    host.Step();  // laid out: the slide's places are where the screen shows them
  }

  NotificationAnimationController& Slide() { return *view->Animation(); }
  // The slide's full round: in, the stay, out and the empty spell.
  float Round() { return 2 * Slide().MoveTime() + Slide().StayTime() + Slide().EmptyTime(); }
  // Counts in frames of a sixtieth of a second: one second gives 60 + 2 = 62. The two extra make
  // up for the fraction the cast cuts off and carry the wait just past a change of state.
  void Wait(float seconds) { host.StepFrames(static_cast<int>(seconds * 60.f) + 2); }

  template <class T>
  Ref<T> Push(const std::string& name, bool fullScreen = true) {
    auto object = Engyn::SceneObject::Create(name);
    // The object is a template, kept inactive while its parts are added. The stack gets a copy, so
    // tests must use the returned screen and not this one, above all as a key in States.
    object->SetActive(false);
    object->AddComponent<Engyn::RectTransform>();
    auto screen = object->AddComponent<T>();
    screen->IsFullScreen = fullScreen;
    auto pushed = UIStackControllerExtension::InstantiateAndPushView(*stack, screen, {}, true);
    Settle();
    return pushed;
  }
  Ref<StorePopupController> PushStore() {
    auto store =
        UIStackControllerExtension::InstantiateAndPushView(*stack, StorePopupController::LoadPrefab());
    Settle();
    return store;
  }
  // Runs one frame and does not settle, so a toast let in by the pop is seen right at the start of
  // its slide.
  void PopImmediate() {
    stack->PopImmediate();
    host.Step();
  }

  // The claimed count chooses the tier named in the toast's text; with the default of 0 it is the
  // first one.
  static std::shared_ptr<GameNotificationMessage> Achievement(
      const std::string& title = "tid_achievement_words", int claimed = 0) {
    return std::make_shared<AchievementGameNotificationMessage>(
        std::make_shared<AchievementModel>("achievement_words", Tid(title), claimed));
  }
  // Only the id and the opponent's name are checked by the tests; the other values are filler.
  static std::shared_ptr<GameNotificationMessage> Friendly(const std::string& id, const std::string& name) {
    MatchInfo info;
    info.SetMatchId(id);
    info.SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>(name, 1, 0, 0, "", "", "", ""));
    return std::make_shared<FriendlyMatchGameNotificationMessage>(info);
  }
  // The toast the slide holds, visible or not: after a tap it is still returned, and it becomes
  // null only on completion.
  Ref<GameNotificationMessageController> Shown() { return Slide().Notification(); }
  // Gives the kind from each event of that name, oldest first, so a test can check both how many
  // there were and their order. Without a match the list is empty.
  std::vector<std::string> Tracked(const std::string& name) const {
    std::vector<std::string> kinds;
    for (const auto& e : tracker->Events)
      if (e.Name == name)
        kinds.push_back(e.Data->Get("ingamemessage")->AsDic()->GetValue("notification_type")->ToString());
    return kinds;
  }
};

// Two questions are combined: whether the topmost full-screen view permits a toast, and whether
// the very top view changes that. So the store still blocks from under a small popup, but not from
// under another full-screen view.
TEST_F(ToastTest, TheScreenCheckReadsTheTopFullScreenViewAndTheTop) {
  using Board = BoardStatesManager::BoardScreenState;
  enum Kind {
    Title,
    Store,
    Small,
    BoardBare,
    BoardPlaying,
    BoardWinning,
    DuelBoard,
    DuelEnd,
    DuelEndDerived,
    EndIntro,
    EndDone,
    Lobby
  };
  struct Case {
    const char* name;
    std::vector<Kind> screens;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"an empty stack", {}, true},
      {"the title", {Title}, true},
      {"the store on top", {Title, Store}, false},
      {"a small popup over the store", {Title, Store, Small}, false},
      {"a full-screen view over the store", {Store, Title}, true},
      {"a board screen without its board yet", {BoardBare}, false},
      {"a board in play", {BoardPlaying}, true},
      {"a board whose win animation plays", {BoardWinning}, false},
      {"a duel board", {DuelBoard}, false},
      {"a duel board under its end popup", {DuelBoard, DuelEnd}, true},
      {"a duel board under a subclass of its end popup", {DuelBoard, DuelEndDerived}, false},
      {"a duel end popup under a small popup", {DuelBoard, DuelEnd, Small}, false},
      {"the level-complete popup in its intro", {BoardPlaying, EndIntro}, false},
      {"the level-complete popup once complete", {BoardPlaying, EndDone}, true},
      {"the complete popup over the win animation", {BoardWinning, EndDone}, true},
      {"the complete popup over the store", {Store, EndDone}, false},
      {"the duel lobby", {Title, Lobby}, true},
  };
  for (const auto& c : cases) {
    // Every case starts from an empty stack, and the states go with it because their keys are the
    // old screens' addresses.
    stack->Restart();
    manager->States.clear();
    for (Kind kind : c.screens) {
      switch (kind) {
        case Title:
          Push<FakeTitle>("Title");
          break;
        case Store:
          PushStore();
          break;
        case Small:
          Push<PlainScreen>("Small", false);
          break;
        case BoardBare:
          // Given no entry in States, so the real reading meets a board screen that has no board.
          Push<FakeBoardScreen>("Board");
          break;
        case BoardPlaying:
          // The second flag marks a duel and the third a running win animation; with both false
          // the board is in ordinary play.
          manager->States[Push<PlainScreen>("Board").Get()] = Board{true, false, false};
          break;
        case BoardWinning:
          manager->States[Push<PlainScreen>("Board").Get()] = Board{true, false, true};
          break;
        case DuelBoard:
          manager->States[Push<PlainScreen>("Duel").Get()] = Board{true, true, false};
          break;
        case DuelEnd:
          // Not full-screen, so the duel board stays the topmost full-screen view. That board
          // alone would refuse, and only this popup at the very top lifts the refusal; a small
          // popup over it brings the refusal back.
          Push<MultiplayerEndLevelPopupController>("DuelEnd", false);
          break;
        case DuelEndDerived:
          Push<DerivedDuelEndPopup>("DuelEnd", false);
          break;
        case EndIntro:
          Push<FakeEndLevelPopup>("End", false)->AlreadyComplete = false;
          break;
        case EndDone:
          // A completed popup outweighs the win animation on the board below it, but not the
          // store.
          Push<FakeEndLevelPopup>("End", false)->AlreadyComplete = true;
          break;
        case Lobby:
          Push<MultiplayerLobbyController>("Lobby");
          break;
      }
    }
    EXPECT_EQ(manager->CanAppear(), c.allowed) << c.name;
  }
}

TEST_F(ToastTest, UnderTheStoreTwoAchievementsWaitAndComeOneAfterTheOtherOnceItCloses) {
  // The store is opened first because adding a message checks the queue at once; on a free screen
  // the first toast would start immediately.
  PushStore();
  manager->AddMessage(Achievement("first"));
  manager->AddMessage(Achievement("second"));
  Wait(1.f);
  EXPECT_EQ(manager->MessageQueue().size(), 2u);
  EXPECT_EQ(Slide().GetState(), State::NONE);

  PopImmediate();
  // A message leaves the queue when its slide starts, so one remaining means that the first is on
  // its way in.
  ASSERT_EQ(manager->MessageQueue().size(), 1u) << "the pop checked the queue";
  EXPECT_EQ(Slide().GetState(), State::APPEARING);
  // The second waits for the whole round of the first, the empty spell included.
  Wait(Round() - Slide().EmptyTime());
  EXPECT_EQ(Slide().GetState(), State::COOLDOWN);
  EXPECT_EQ(manager->MessageQueue().size(), 1u);
  // The end of the empty spell completes the first toast, and that completion checks the queue
  // again without a call from the test.
  Wait(Slide().EmptyTime());
  EXPECT_TRUE(manager->MessageQueue().empty());
  EXPECT_EQ(Slide().GetState(), State::APPEARING);
  // The checks refused under the store left no trace: each message is tracked once, when it
  // actually shows.
  EXPECT_EQ(Tracked("ingamemessage.show"), (std::vector<std::string>{"Achievement", "Achievement"}));
}

TEST_F(ToastTest, PopsCheckTheQueueButPushesReplacesAndPopUntilDoNot) {
  Push<FakeTitle>("Title");
  // Refusing at first keeps the message in the queue when AddMessage() checks it.
  auto message = std::make_shared<GatedMessage>(MessageType::Achievement, false);
  manager->AddMessage(message);
  // From here on any check would empty the queue, so its size tells whether one has taken place.
  message->May = true;
  Push<PlainScreen>("Over");
  Push<PlainScreen>("Over2");
  // Does two things: the inner call pushes one more screen, then the outer one replaces the top
  // with a copy of it. Neither may check the queue.
  UIStackControllerExtension::InstantiateAndSwitchTopView(*stack, Push<PlainScreen>("Template"));
  Settle();
  stack->PopUntil<PlainScreen>();
  Settle();
  EXPECT_EQ(manager->MessageQueue().size(), 1u) << "no check yet";
  stack->Pop();
  Settle();
  EXPECT_TRUE(manager->MessageQueue().empty());
  EXPECT_EQ(Slide().GetState(), State::APPEARING);
}

TEST_F(ToastTest, AFriendlyRequestWhosePopupIsOpenBlocksTheAchievementBehindIt) {
  // An open request popup holds back the friendly message at the head. Only the head is tried, so
  // the achievement waits behind it although nothing else stands in its way.
  friendly->Shown = true;
  manager->AddMessage(Friendly("m1", "Ada"));
  manager->AddMessage(Achievement());
  Wait(1.f);
  EXPECT_EQ(manager->MessageQueue().size(), 2u);
  friendly->Shown = false;
  // Closing the popup here is only a change of a flag, so the test must ask for the check itself.
  // The order is kept and the friendly request goes first.
  manager->CheckShowMessage();
  EXPECT_EQ(manager->MessageQueue().size(), 1u);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->Type(), MessageType::FriendlyMatch);
  EXPECT_EQ(Shown()->Description()->Text(), "Ada challenged you to a duel!");
}

TEST_F(ToastTest, TheLevelCompletePopupLetsTheToastInOnlyOnceItsIntroIsDone) {
  // A board in ordinary play lets toasts in, so the refusal below can only come from the popup on
  // top.
  manager->States[Push<PlainScreen>("Board").Get()] = {true, false, false};
  auto end = Push<FakeEndLevelPopup>("End", false);
  manager->AddMessage(Achievement());
  EXPECT_EQ(manager->MessageQueue().size(), 1u);
  end->AlreadyComplete = true;
  manager->CheckShowMessage();  // the popup's own check when its intro ends
  EXPECT_TRUE(manager->MessageQueue().empty());
}

TEST_F(ToastTest, TheSlideRunsItsStatesBetweenItsPlaces) {
  manager->AddMessage(Achievement("tid_achievement_words", 5));
  // The reference is kept because Shown() becomes null at completion, while the positions are
  // compared along the way.
  auto toast = Shown();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->Type(), MessageType::Achievement);
  EXPECT_EQ(Slide().GetState(), State::APPEARING);
  const auto hidden = view->GetTransform().Find("HiddenPlace")->Position();
  const auto shown = view->GetTransform().Find("ShownPlace")->Position();
  // No frame has run since the message was added, so the toast must stand exactly on its hidden
  // place. The later comparisons allow a small difference, as they follow a movement.
  EXPECT_EQ(toast->GetTransform().Position(), hidden);
  Wait(Slide().MoveTime());
  EXPECT_EQ(Slide().GetState(), State::SHOWN);
  EXPECT_NEAR(toast->GetTransform().Position().y, shown.y, 0.01f);
  Wait(Slide().StayTime() + Slide().MoveTime());
  // Already back out of sight, yet the slide is still busy: the empty spell has to pass before it
  // is free for another toast.
  EXPECT_EQ(Slide().GetState(), State::COOLDOWN);
  EXPECT_NEAR(toast->GetTransform().Position().y, hidden.y, 0.01f);
  Wait(Slide().EmptyTime());
  EXPECT_EQ(Slide().GetState(), State::NONE);
  EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, ATapHidesWithoutCompletingAndAClearBringsTheToastBack) {
  manager->AddMessage(Achievement("first"));
  // Waits behind the first toast and would be taken by any completion, so its staying in the queue
  // shows that none occurred.
  manager->AddMessage(std::make_shared<GatedMessage>(MessageType::Achievement));
  auto toast = Shown();
  Wait(Slide().MoveTime());
  // The tap stops the slide at once and moves the toast to its hidden place, skipping the rest of
  // the stay and the way out.
  view->OnMessageClicked(toast->GetTransform());
  EXPECT_EQ(Slide().GetState(), State::NONE);
  EXPECT_EQ(toast->GetTransform().Position(), view->GetTransform().Find("HiddenPlace")->Position());
  EXPECT_TRUE(Shown() == toast) << "only completion forgets the toast";
  Wait(Round());
  EXPECT_EQ(manager->MessageQueue().size(), 1u) << "no completion, so no check";
  EXPECT_EQ(Tracked("ingamemessage.click"), (std::vector<std::string>{"Achievement"}));

  // A clear after the tap brings that toast back at the next check.
  manager->ClearVisualNotifications();
  EXPECT_EQ(Slide().GetState(), State::STOPPED);
  // The check finds the slide stopped with a toast still in hand and restarts that one, so nothing
  // is taken from the queue.
  manager->CheckShowMessage();
  EXPECT_EQ(Slide().GetState(), State::APPEARING);
  EXPECT_TRUE(Shown() == toast);
  EXPECT_EQ(manager->MessageQueue().size(), 1u) << "the check answered false";
}

TEST_F(ToastTest, AClearDuringTheSlideInPullsTheToastOutUntilTheNextCheck) {
  manager->AddMessage(Achievement());
  auto toast = Shown();
  // Half the move time leaves the toast between its two places, so standing on the hidden place
  // afterwards is the work of the clear.
  Wait(Slide().MoveTime() / 2);
  manager->ClearVisualNotifications();
  EXPECT_EQ(Slide().GetState(), State::STOPPED);
  EXPECT_EQ(toast->GetTransform().Position(), view->GetTransform().Find("HiddenPlace")->Position());
  Wait(Slide().MoveTime());
  EXPECT_EQ(Slide().GetState(), State::STOPPED) << "the slide no longer runs";
  manager->CheckShowMessage();
  EXPECT_EQ(Slide().GetState(), State::APPEARING);
  // The toast needs the full move time again, as it starts over from its hidden place.
  Wait(Slide().MoveTime());
  EXPECT_EQ(Slide().GetState(), State::SHOWN);
}

TEST_F(ToastTest, AClaimMidSlideEndsTheToastAndItsSlideNoLongerActs) {
  manager->AddMessage(Achievement("first"));
  // Blocked so that the check after the claim cannot start a new toast, which would hide the state
  // the claim leaves behind.
  auto second = std::make_shared<GatedMessage>(MessageType::Achievement, false);
  manager->AddMessage(second);
  auto first = Shown();
  Wait(Slide().MoveTime() / 2);
  // Unlike a tap, a claim completes the toast: the slide lets go of it and the manager checks the
  // queue.
  view->ClaimReward();
  EXPECT_EQ(Slide().GetState(), State::NONE);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(first->GetTransform().Position(), view->GetTransform().Find("HiddenPlace")->Position())
      << "out of sight at once";
  EXPECT_EQ(manager->MessageQueue().size(), 1u) << "the finished action checked the (blocked) head";
  // A full round covers every moment at which the old slide would have changed its state, so a
  // step left running would show here.
  Wait(Round());
  EXPECT_EQ(Slide().GetState(), State::NONE) << "no later step of the old slide";

  second->May = true;
  manager->CheckShowMessage();
  // Ends halfway through the stay, when the slide out is scheduled but has not begun.
  Wait(Slide().MoveTime() + Slide().StayTime() / 2);
  EXPECT_EQ(Slide().GetState(), State::SHOWN);
  view->ClaimReward();  // in the stay: the delayed slide out must not run either
  Wait(Round());
  EXPECT_EQ(Slide().GetState(), State::NONE);
}

TEST_F(ToastTest, AKindWithoutAViewIsDroppedWithItsLog) {
  ModelTest::ScopedLogCapture log;
  // No view exists for this kind, so the message is taken off the queue without a show event. If
  // it stayed at the head it would block all messages behind it.
  manager->AddMessage(std::make_shared<GatedMessage>(MessageType::DailyGoal));
  EXPECT_TRUE(manager->MessageQueue().empty());
  EXPECT_EQ(Slide().GetState(), State::NONE);
  EXPECT_TRUE(Tracked("ingamemessage.show").empty());
  ASSERT_FALSE(log.log->Errors.empty());
  EXPECT_EQ(log.log->Errors.back(), "There are no visuals assigned for DailyGoal");
  manager->AddMessage(Achievement());
  EXPECT_EQ(Slide().GetState(), State::APPEARING) << "the next message shows at the next check";
}

TEST_F(ToastTest, TheQueueKeepsTheNewestThirtyTwo) {
  ModelTest::ScopedLogCapture log;
  PushStore();
  // The ids run from m0 to m32, one more than the limit of 32. The last one pushes out m0, which
  // leaves m1 at the head and exactly one line in the log.
  for (int i = 0; i < 33; ++i) manager->AddMessage(Friendly("m" + std::to_string(i), "Ada"));
  ASSERT_EQ(manager->MessageQueue().size(), InGameNotificationManager::kMaxQueuedMessages);
  auto head =
      std::dynamic_pointer_cast<FriendlyMatchGameNotificationMessage>(manager->MessageQueue().front());
  EXPECT_EQ(head->MatchInfo().MatchId(), "m1");
  ASSERT_EQ(log.log->Errors.size(), 1u);
  EXPECT_EQ(log.log->Errors[0], "In-game message queue full, dropping the oldest: FriendlyMatch");
}

TEST_F(ToastTest, ShowsAndClicksAreTrackedWithTheKindsName) {
  manager->AddMessage(Achievement());
  ASSERT_EQ(tracker->Events.size(), 1u);
  EXPECT_EQ(tracker->Events[0].Name, "ingamemessage.show");
  const auto& data = tracker->Events[0].Data;
  // Both counts are pinned to one, so an extra field at either level of the data fails here.
  ASSERT_EQ(data->Count(), 1u);
  EXPECT_EQ(data->Get("ingamemessage")->AsDic()->Count(), 1u);
  EXPECT_EQ(data->Get("ingamemessage")->AsDic()->GetValue("notification_type")->ToString(), "Achievement");
}

TEST_F(ToastTest, TheAchievementLineNamesTheTitleWithItsTier) {
  struct Case {
    int claimed;
    const char* tier;
  };
  // The tiers go up one per claim and stop at the last: 0, 1 and 2 give three different names, and
  // 7 gives the same as 2.
  for (const auto& c : std::vector<Case>{{0, "Rookie"}, {1, "Master"}, {2, "Legend"}, {7, "Legend"}}) {
    localization->GetLocalization()->Set("tid_test_title", "Word hunter {0}");
    // Finishes the toast of the previous round, since the next message would otherwise wait in the
    // queue. In the first round there is no toast to finish.
    view->Animation()->Complete();
    manager->AddMessage(Achievement("tid_test_title", c.claimed));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Description()->Text(), std::string("Achievement completed: Word hunter ") + c.tier)
        << c.claimed;
  }
  auto achievementView = Engyn::RefCast<AchievementGameNotificationMessageController>(Shown());
  EXPECT_TRUE(achievementView->DefaultIcon()->Enabled()) << "the picture of no bundle never came";
  EXPECT_FALSE(achievementView->Icon()->Enabled());
}

TEST_F(ToastTest, AnAchievementToastOnABoardAsksFirstThenLeavesTheBoardForTheList) {
  Push<FakeTitle>("Title");
  Push<FakeBoardScreen>("Board");
  // The fake board has no board inside and would be refused, so it is given the state of a board
  // in ordinary play.
  manager->States[stack->Top()->Controller.Get()] = {true, false, false};
  manager->AddMessage(Achievement());
  auto toast = Shown();
  Wait(Slide().MoveTime());
  toast->OnPress();
  Settle();
  auto confirm = stack->Top()->Controller->GetSceneObject().GetComponent<ConfirmationPopupController>();
  ASSERT_TRUE(confirm) << "asked first";
  EXPECT_EQ(Played("btn_close"), 1);
  // Nothing is tracked until the player agrees, since declining would leave the list unopened.
  EXPECT_TRUE(achievementsTracking->Sources.empty());
  confirm->Confirm();
  Settle();
  // Title, board and confirmation made three; the last two went and the list came, which leaves
  // two.
  ASSERT_EQ(stack->Count(), 2);
  EXPECT_TRUE(stack->Top()->Controller->GetSceneObject().GetComponent<AchievementsListScreenController>());
  EXPECT_TRUE(stack->Stack()[0]->Controller->GetSceneObject().GetComponent<FakeTitle>())
      << "the confirmation and the board went";
  EXPECT_EQ(achievementsTracking->Sources, (std::vector<std::string>{"notification"}));
  EXPECT_EQ(Slide().GetState(), State::NONE) << "hidden as on a tap";
}

TEST_F(ToastTest, AFriendlyToastOpensTheRequestAtOnceOnTheTitleElseAfterPoppingToIt) {
  auto title = Push<FakeTitle>("Title");
  // Set to true so that the check below can show the press turning it off.
  title->DestroyOnHide = true;
  manager->AddMessage(Friendly("m1", "Ada"));
  Shown()->OnPress();
  EXPECT_EQ(friendly->Confirmed, (std::vector<std::string>{"m1"}));
  EXPECT_FALSE(title->DestroyOnHide) << "the title stays alive under the popup";

  // The press only hid the first toast and the slide still holds it. It has to be completed, or
  // the second request would stay in the queue.
  view->Animation()->Complete();
  Push<PlainScreen>("Map");
  Push<PlainScreen>("Calendar");
  manager->AddMessage(Friendly("m2", "Bo"));
  auto toast = Engyn::RefCast<FriendlyMatchGameNotificationMessageController>(Shown());
  // Two screens lie over the title, so the press starts the way back and the request waits until
  // they are gone.
  toast->OnPress();
  EXPECT_EQ(friendly->Confirmed.size(), 1u) << "not before the title is reached";
  Settle();
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_EQ(friendly->Confirmed, (std::vector<std::string>{"m1", "m2"}));
  // Once the title is reached and the request is open, the toast no longer listens.
  EXPECT_FALSE(toast->IsSubscribed());
}

TEST_F(ToastTest, AFriendlyToastOverTheDuelEndPopupAcceptsTheRematch) {
  Push<FakeTitle>("Title");
  // The duel's state alone refuses toasts; the end popup pushed over it is what lets the message
  // show.
  manager->States[Push<PlainScreen>("Duel").Get()] = {true, true, false};
  auto end = Push<MultiplayerEndLevelPopupController>("DuelEnd", false);
  manager->AddMessage(Friendly("rematch", "Ada"));
  ASSERT_TRUE(Shown());
  Shown()->OnPress();
  // The press hands the match to the end popup itself, which is why the manager's list of opened
  // requests stays empty.
  ASSERT_TRUE(end->AcceptedRematch());
  EXPECT_EQ(end->AcceptedRematch()->MatchId(), "rematch");
  EXPECT_TRUE(friendly->Confirmed.empty());
}

TEST_F(ToastTest, TheInstallerPlacesOneToastViewInTheMessageAreaForTheApp) {
  // Makes a second view next to the one from SetUp(), so the check on Instance() at the end can
  // tell the newer from the older.
  auto made = InGameNotificationInstaller::CreateManager(Lanternfold::Dependency::Services::Container());
  ASSERT_TRUE(made->View());
  auto& toast = made->View()->GetSceneObject();
  EXPECT_EQ(toast.GetTransform().Parent()->GetSceneObject().Name(), "MessageArea");
  EXPECT_EQ(toast.Name(), "GUIGameNotification(Clone)");
  EXPECT_EQ(toast.GetComponent<Engyn::Canvas>()->SortingOrder(), 100);
  EXPECT_EQ(toast.Layer(), Engyn::Layers::NameToLayer("UI"));
  EXPECT_TRUE(InGameNotificationController::Instance() == made->View()) << "the last view made";
}

TEST_F(ToastTest, ASecondTextToastWhileOneFloatsIsIgnored) {
  auto object = Engyn::SceneObject::Create("Popup");
  object->AddComponent<Engyn::RectTransform>();
  auto toastTemplate = Engyn::SceneObject::Create("Toast");
  toastTemplate->SetActive(false);
  toastTemplate->AddComponent<Engyn::RectTransform>();
  auto spawner = object->AddComponent<GameNotificationSpawner>();
  TemplateSetter setter{toastTemplate};
  // The template field is filled through the field visitor, as loading a scene would do, so the
  // spawner needs no setter for the test.
  spawner->Fields(setter);
  spawner->ShowNotification("no_video_ad_available");
  ASSERT_TRUE(spawner->Controller());
  auto& text = spawner->Controller()->GetTransform();
  // The first text is still floating, so this call must neither count nor restart the fade, which
  // is at 0 because no frame has run.
  spawner->ShowNotification("other");
  EXPECT_EQ(spawner->ShownCount(), 1);
  EXPECT_EQ(spawner->Controller()->TextGroup()->Alpha(), 0.f);
  Wait(0.3f);
  EXPECT_NEAR(spawner->Controller()->TextGroup()->Alpha(), 1.f, 1e-4f);
  Wait(0.9f);
  EXPECT_NEAR(text.LocalPosition().y, 30.f, 0.5f) << "out-expo: nearly there";
  EXPECT_TRUE(spawner->Current());
  // About one and a half seconds have passed in all. The spawner then has no current toast but
  // keeps the object, so the next call shows it again and the popup still has one child.
  Wait(0.3f);
  EXPECT_FALSE(spawner->Current());
  spawner->ShowNotification("again");
  EXPECT_EQ(spawner->ShownCount(), 2) << "the same toast, reused";
  EXPECT_EQ(object->GetTransform().ChildCount(), 1);
}

}  // namespace
