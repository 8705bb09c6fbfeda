/*
 * Plays a headless board frame by frame to check when the hint arrow comes, what it points at and
 * how it goes, and when timed hints open a free tile. An arrow test gives its globals as JSON to
 * SetUpWith, which parses them into the bound game model and builds the buttons; Make then creates
 * the manager from those, so it has to come second. Word results, power-up events and view-stack
 * events go in, and the manager's state, lock count and arrow are read back. The timed-hint level
 * tests share the fixture but count hidden tiles as time passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/TimedHintManager.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/HintArrowController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/GameModel.hpp"

namespace {

using namespace RevealFixtures;
using State = HintManager::State;
using Type = QPResourcesUtils::ResourceType;
using UIStackActionType = Lanternfold::GUIControl::UIStackActionType;

// The game model with the test's configuration.
class GameInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(GameInstaller, (Lanternfold::Dependency::Installer))
 public:
  std::shared_ptr<GameModel> Game;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Bind<GameModel>().ToInstance(Game);
  }
};

// A board screen with its three power-up buttons in a row (select, hint, super hint), a hint
// layer, the shipped arrow, and the configuration's globals given per test.
struct HintArrow : RevealFixture {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  // Hides the base fixture's canvas: code here and in the tests below gets the Hud, while the
  // base's own code keeps using its member.
  Engyn::Ref<Engyn::SceneObject> canvas;
  Engyn::Ref<Engyn::SceneObject> layer;
  Engyn::Ref<PowerUpButtonController> select;
  Engyn::Ref<PowerUpButtonController> hint;
  Engyn::Ref<PowerUpButtonController> superHint;
  std::shared_ptr<HintManager> manager;

  // The globals as JSON members, e.g. R"("hint_duration": 1)".
  void SetUpWith(const std::string& globals) {
    auto installer = Engyn::ScriptableObject::Create<GameInstaller>();
    installer->Game = game;
    extraInstallers.push_back(Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
    // Parsed and registered before SetUpWorld, so the globals are in place when the world is
    // built.
    ConfigParser(game->Config(), nullptr, nullptr, nullptr, nullptr)
        .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"globals": {"globals": [)" +
                                                                     Entries(globals) + "]}}"));
    SetUpWorld();
    canvas = Engyn::Build("Hud").Add<Engyn::RectTransform>().Add<Engyn::Canvas>().Spawn();
    layer = Engyn::Build("HintLayer").Add<Engyn::RectTransform>().Spawn(&canvas->GetTransform());
    select = Button("Board/SelectPowerUpButton", -300.f);
    hint = Button("Board/HintPowerUpButton", 0.f);
    superHint = Button("Board/SuperHintPowerUpButton", 300.f);
    Frames();
  }
  // {"a": 1, "b": [..]} as the configuration's key/value entries.
  static std::string Entries(const std::string& members) {
    auto dic = Lanternfold::Attributes::JsonAttrParser().ParseString("{" + members + "}")->AsDic();
    std::string out;
    for (const auto& [key, node] : *dic) {
      // Parsed from text to obtain a fresh object per member; the 0 is replaced at once, so
      // "hint_duration": 1 becomes an entry with key "hint_duration" and value 1.
      auto entry = Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"value": 0})")->AsDic();
      entry->SetValue("key", std::string(key));
      entry->Set("value", node);
      out += (out.empty() ? "" : ",") + Lanternfold::Attributes::JsonAttrSerializer().SerializeString(entry);
    }
    return out;
  }
  Engyn::Ref<PowerUpButtonController> Button(const char* path, float x) {
    auto object =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>(path), &canvas->GetTransform());
    // The x given here decides the arrow's side: the tilt test relies on select at -300 and super
    // hint at 300.
    object->GetTransform().SetPosition(Engyn::Vector3(x, -500.f, 0.f));
    return object->GetComponent<PowerUpButtonController>();
  }
  // Without the hint button the manager gets an empty reference in its place. Run and Until
  // dereference the manager, so this comes before them.
  void Make(bool withHintButton = true) {
    manager = std::make_shared<HintManager>(
        withHintButton ? hint : Engyn::Ref<PowerUpButtonController>(), select, superHint,
        Engyn::Resources::Load<Engyn::SceneObject>("Board/HintArrow"), screen.Get(), layer);
    manager->SetBaseBoardController(*board);
  }
  // Frames of 1/60 s, the screen ticking the manager first.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      manager->Update();
      Frames();
    }
  }
  // Seconds until the state is reached (-1 when it is not within `limit`).
  double Until(State state, double limit = 30) {
    // The state is checked before each step, so a state already reached gives 0 and the result
    // counts the frames played: 120 frames give 2.0. The -1 on a timeout fails the callers' checks
    // that expect at least 0.
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (manager->CurrentState() == state) return i / 60.0;
      manager->Update();
      Frames();
    }
    return manager->CurrentState() == state ? limit : -1;
  }
  void Own(Type type, int64_t amount) {
    player->Resources().Set(QPResourcesUtils::ResourceTypeToName(type), amount);
  }
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> Popup() {
    return Engyn::Build("Popup")
        .Add<Lanternfold::GUIControl::UIViewController>()
        .Spawn()
        ->GetComponent<Lanternfold::GUIControl::UIViewController>();
  }
};

// Leaves out hint_duration, which the tests using it append after a comma. The lower-case name in
// the order is there to be skipped, and select is the default without being in the order.
const char* kTimers = R"("hints_active": true, "hint_activation_timer": 2, "hint_repeat_activation_timer": 5,
  "fail_count_before_hint": 3, "hint_priority_order": ["POWER_UP_SUPER_HINT", "power_up_hint", "POWER_UP_HINT"],
  "default_hint_to_show": "POWER_UP_SELECT")";

TEST_F(HintArrow, FirstAfterTheActivationWaitThenAfterTheRepeatWait) {
  SetUpWith(std::string(kTimers) + R"(, "hint_duration": 1)");
  Own(Type::POWER_UP_HINT, 2);
  Make();
  EXPECT_EQ(manager->PriorityOrder(), (std::vector<Type>{Type::POWER_UP_SUPER_HINT, Type::POWER_UP_HINT}))
      << "names are matched exactly; others are skipped";
  EXPECT_EQ(manager->DefaultResourceToShow(), Type::POWER_UP_SELECT);
  EXPECT_NEAR(Until(State::ACTIVE), 2.0, 2.0 / 60);
  EXPECT_EQ(manager->HintController(), hint) << "the first owned power-up of the list";
  const Engyn::Ref<Engyn::SceneObject> arrow = manager->Arrow();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->GetTransform().Parent(), &layer->GetTransform());
  EXPECT_NEAR(Until(State::DEACTIVATING), 1.0, 2.0 / 60) << "shown for hint_duration";
  EXPECT_NEAR(Until(State::ACTIVATING), 0.3, 2.0 / 60);
  // The arrow goes by shrinking to zero and stays in the layer, which lets the next showing reuse
  // it.
  EXPECT_NEAR(arrow->GetTransform().LocalScale().x, 0.f, 1e-4f);
  EXPECT_NEAR(Until(State::ACTIVE), 5.0, 2.0 / 60) << "no progress: the repeat wait";
  EXPECT_EQ(manager->Arrow(), arrow) << "made once, reused";
  EXPECT_EQ(layer->GetTransform().ChildCount(), 1);
}

TEST_F(HintArrow, ANegativeDurationKeepsTheArrowUntilProgress) {
  SetUpWith(std::string(kTimers) + R"(, "hint_duration": -1)");
  Make();
  struct Case {
    const char* name;
    std::function<void(HintArrow&)> progress;
    double nextWait;  // seconds to the next arrow
  };
  auto popup = Popup();
  // Progress starts the activation wait of 2 s again. Hiding the button ends the showing without
  // counting as progress, so the repeat wait of 5 s applies.
  const std::vector<Case> cases{
      {"a word found", [](HintArrow& f) { f.manager->OnWordValidated(Result::InBoard, true, "cat"); }, 2.0},
      {"a bonus word", [](HintArrow& f) { f.manager->OnWordValidated(Result::InBonus, true, "at"); }, 2.0},
      {"a power-up used",
       [](HintArrow& f) { f.screen->PowerUpActions.OnPowerUpUsed().Raise(Type::POWER_UP_SELECT); }, 2.0},
      {"the button hidden", [](HintArrow& f) { f.select->GetSceneObject().SetActive(false); }, 5.0},
  };
  for (const auto& c : cases) {
    select->GetSceneObject().SetActive(true);
    ASSERT_GE(Until(State::ACTIVE), 0.0) << c.name;
    Run(20);
    ASSERT_EQ(manager->CurrentState(), State::ACTIVE) << c.name << ": kept";
    EXPECT_EQ(manager->HintController(), select) << "nothing owned: the default button";
    c.progress(*this);
    // Two frames let the manager act on the change but stay well inside the 0.3 s it takes to go.
    Run(2.0 / 60);
    EXPECT_EQ(manager->CurrentState(), State::DEACTIVATING) << c.name;
    select->GetSceneObject().SetActive(true);
    ASSERT_NEAR(Until(State::ACTIVATING), 0.3, 2.0 / 60) << c.name;
    EXPECT_NEAR(Until(State::ACTIVE), c.nextWait, 2.0 / 60) << c.name;
  }

  // A popup pushed over the board: gone at once, back after its pop and the repeat wait.
  stack->ActionEvent.Raise(*popup, UIStackActionType::Push, 2);
  // Unlike progress, a push skips DEACTIVATING: the state is ACTIVATING and the scale 0 without a
  // frame in between.
  EXPECT_EQ(manager->CurrentState(), State::ACTIVATING);
  EXPECT_EQ(manager->LockCount(), 1);
  EXPECT_NEAR(manager->Arrow()->GetTransform().LocalScale().x, 0.f, 1e-4f);
  Run(20);
  EXPECT_EQ(manager->CurrentState(), State::ACTIVATING) << "no arrow while locked";
  stack->ActionEvent.Raise(*popup, UIStackActionType::Pop, 1);
  EXPECT_EQ(manager->LockCount(), 0);
  EXPECT_NEAR(Until(State::ACTIVE), 5.0, 2.0 / 60);
  // Events about the board screen itself are ignored.
  stack->ActionEvent.Raise(*screen, UIStackActionType::PushImmediate, 1);
  EXPECT_EQ(manager->LockCount(), 0);
  EXPECT_EQ(manager->CurrentState(), State::ACTIVE);
}

TEST_F(HintArrow, FailuresBringTheArrowAtOnceLockedOrNot) {
  // With waits of 100 s the timers cannot bring the arrow within this test, which leaves the fail
  // count as the cause.
  SetUpWith(R"("hints_active": true, "hint_activation_timer": 100, "hint_repeat_activation_timer": 100,
    "hint_duration": -1, "fail_count_before_hint": 2, "hint_priority_order": ["POWER_UP_HINT"])");
  Own(Type::POWER_UP_HINT, 1);
  Make();
  EXPECT_EQ(manager->DefaultResourceToShow(), Type::POWER_UP_HINT) << "a missing default shows the hint";
  manager->AddLock(this, HintManager::DeactivationType::STANDARD);
  // A bare tap on the wheel is a TooShort word, through the board's own results.
  board->Reveal.WordValidationManager()->ValidateWord(Result::TooShort, true, "");
  EXPECT_EQ(manager->CurrentFailCount(), 1);
  EXPECT_EQ(manager->CurrentState(), State::ACTIVATING);
  // Not traced by the user, yet it counts: together with the TooShort it makes two, the threshold.
  board->Reveal.WordValidationManager()->ValidateWord(Result::Invalid, false, "xq");
  EXPECT_EQ(manager->CurrentState(), State::ACTIVE) << "the threshold activates at once, lock held";
  EXPECT_EQ(manager->CurrentFailCount(), 0);
  EXPECT_EQ(manager->HintController(), hint);
  // Failing again while shown starts the appear over where the arrow is.
  Run(1);
  const Engyn::Vector3 place = manager->Arrow()->GetTransform().Position();
  // Reaches the threshold directly, without another word. The arrow is already showing, so its
  // appear tween starts over from scale 0 and replaces the bounce.
  manager->SetCurrentFailCount(2);
  EXPECT_NEAR(manager->Arrow()->GetTransform().LocalScale().x, 0.f, 1e-4f);
  EXPECT_NEAR((manager->Arrow()->GetTransform().Position() - place).Magnitude(), 0.f, 1e-3f);
  EXPECT_FALSE(Engyn::tween::IsActive(Engyn::tween::TweenId(std::string("ArrowBouncing"))));
  EXPECT_TRUE(Engyn::tween::IsActive(Engyn::tween::TweenId(std::string("ArrowAppearing"))));
  manager->RemoveLock(this);
  EXPECT_EQ(manager->LockCount(), 0);
}

TEST_F(HintArrow, NoArrowWithoutTheDefaultButtonOrWhenSwitchedOff) {
  SetUpWith(R"("hints_active": true, "hint_activation_timer": 1, "hint_repeat_activation_timer": 1,
    "hint_duration": 1, "fail_count_before_hint": 3, "default_hint_to_show": "BOGUS")");
  // An unknown default falls back to the hint button, which is the one left out, and no power-up
  // is owned; after the 1 s wait there is nothing to point at.
  Make(false);
  EXPECT_EQ(manager->DefaultResourceToShow(), Type::POWER_UP_HINT);
  Run(3);
  EXPECT_FALSE(manager->Arrow()) << "the default button is missing: no arrow";
  EXPECT_EQ(manager->CurrentState(), State::ACTIVATING);
}

TEST_F(HintArrow, SwitchedOffByConfiguration) {
  SetUpWith(R"("hints_active": false, "hint_activation_timer": 1, "fail_count_before_hint": 0)");
  Make();
  manager->OnWordValidated(Result::Invalid, true, "xq");
  Run(3);
  EXPECT_EQ(manager->CurrentState(), State::FEATURE_DEACTIVATE);
  EXPECT_FALSE(manager->Arrow());
}

TEST_F(HintArrow, TheSideOfTheButtonChoosesTiltAndBounce) {
  SetUpWith(std::string(kTimers) + R"(, "hint_duration": -1)");
  struct Case {
    Type owned;
    float tilt;       // degrees about z
    float direction;  // sign of the bounce's x
  };
  for (const Case& c :
       {Case{Type::POWER_UP_SELECT, -45.f, 1.f}, Case{Type::POWER_UP_SUPER_HINT, 45.f, -1.f}}) {
    // Select is not in the priority order and is reached as the default once super hint is not
    // owned; super hint is first in the order.
    Own(Type::POWER_UP_SELECT, c.owned == Type::POWER_UP_SELECT ? 1 : 0);
    Own(Type::POWER_UP_SUPER_HINT, c.owned == Type::POWER_UP_SUPER_HINT ? 1 : 0);
    // Each case starts with a new manager; any arrow left in the layer is destroyed by hand, and a
    // frame passes before the next is made.
    manager.reset();
    for (auto& arrow : layer->GetComponentsInChildren<HintArrowController>())
      Engyn::Destroy(&arrow->GetSceneObject());
    Frames();
    Make();
    ASSERT_GE(Until(State::ACTIVE), 0.0);
    Engyn::Transform& arrow = manager->Arrow()->GetTransform();
    float z = arrow.LocalEulerAngles().z;
    // Angles come back from 0 to 360, so a tilt of -45 reads as 315 and is brought back by 315 -
    // 360.
    if (z > 180.f) z -= 360.f;
    EXPECT_NEAR(z, c.tilt, 0.01f);
    Run(0.35);  // appeared
    const Engyn::Vector3 start = arrow.Position();
    Run(0.35);  // half way up
    const Engyn::Vector3 moved = arrow.Position() - start;
    EXPECT_GT(moved.y, 0.f);
    EXPECT_GT(moved.x * c.direction, 0.f);
    EXPECT_NEAR(moved.x * c.direction, moved.y, 1e-3f) << "along the diagonal";
  }
}

// The check is that nothing breaks: subscriptions left behind by the manager would be called by
// the events below. Frames is used and not Run, because Run would dereference the manager that was
// reset.
TEST_F(HintArrow, NothingIsCalledOnceTheManagerIsGone) {
  SetUpWith(std::string(kTimers) + R"(, "hint_duration": -1)");
  Make();
  ASSERT_GE(Until(State::ACTIVE), 0.0);
  Run(0.5);
  manager.reset();
  auto popup = Popup();
  stack->ActionEvent.Raise(*popup, UIStackActionType::Push, 2);
  board->Reveal.WordValidationManager()->ValidateWord(Result::Invalid, true, "xq");
  screen->PowerUpActions.OnPowerUpUsed().Raise(Type::POWER_UP_HINT);
  Frames(120);
  for (auto& arrow : layer->GetComponentsInChildren<HintArrowController>())
    Engyn::Destroy(&arrow->GetSceneObject());
  Frames();
}

struct TimedHints : HintArrow {
  int HiddenTiles() const {
    int hidden = 0;
    for (const auto& tile : board->Model().TileList())
      if (tile && !tile->IsLetterRevealed()) ++hidden;
    return hidden;
  }
};

TEST_F(TimedHints, AFreeTileAtEachInterval) {
  SetUpWith(R"("timed_hint_interval": {"normal": 30, "bomb": 10})");
  Start({"planets"});
  ASSERT_EQ(HiddenTiles(), 7);
  // The marks fall on both sides of each interval: 29.9 s none, 30.1 s one, 59.9 s still one, 60.1
  // s two.
  Seconds(29.9);
  EXPECT_EQ(HiddenTiles(), 7);
  Seconds(0.2);
  EXPECT_EQ(HiddenTiles(), 6) << "the first free tile after 30 s";
  Seconds(29.8);
  EXPECT_EQ(HiddenTiles(), 6);
  Seconds(0.2);
  EXPECT_EQ(HiddenTiles(), 5) << "then every 30 s";

  // The next level unschedules the old manager before scheduling its own.
  const size_t subscribed = screen->OnSceneUpdate().Count();
  Start({"planets"});
  EXPECT_EQ(screen->OnSceneUpdate().Count(), subscribed);
  Seconds(30.1);
  EXPECT_EQ(HiddenTiles(), 6) << "one manager gives one tile";
}

TEST_F(TimedHints, NoEntryForTheLevelTypeGivesNone) {
  SetUpWith(R"("timed_hint_interval": {"bomb": 10})");
  Start({"planets"});
  Seconds(61);
  EXPECT_EQ(HiddenTiles(), 7);
}

TEST(TimedHintIntervals, ByLevelTypeAndMode) {
  Engyn::HeadlessHost host;
  auto intervals = Lanternfold::Attributes::JsonAttrParser()
                       .ParseString(R"({"normal": 30, "daily_puzzle": 12, "trivia": 0})")
                       ->AsDic();
  struct Case {
    LevelType type;
    bool allowed;
    float interval;
    bool scheduled;
  };
  // A type without an entry, here GIANT, gives -1; an entry of 0 is read as 0; both leave the
  // manager unscheduled. When hints are not allowed the interval is 0 although normal has 30.
  for (const Case& c :
       {Case{LevelType::NORMAL, true, 30.f, true}, Case{LevelType::DAILY_PUZZLE, true, 12.f, true},
        Case{LevelType::GIANT, true, -1.f, false}, Case{LevelType::TRIVIA, true, 0.f, false},
        Case{LevelType::NORMAL, false, 0.f, false}}) {
    int schedules = 0;
    int unschedules = 0;
    int hints = 0;
    {
      // Scoped in its own block so its destructor has run before the schedule and unschedule
      // counts are compared.
      TimedHintManager manager(
          [&] { ++hints; }, [&](const TimedHintManager::UpdateCallback&) { ++schedules; },
          [&](const TimedHintManager::UpdateCallback&) { ++unschedules; }, intervals, c.type, c.allowed);
      EXPECT_FLOAT_EQ(manager.Interval(), c.interval) << ToString(c.type);
      EXPECT_EQ(manager.Active(), c.scheduled) << ToString(c.type);
      // An inactive manager ignores the call, and for an active one the total is one however
      // construction and this call share the work.
      manager.ScheduleUpdate();
      EXPECT_EQ(schedules, c.scheduled ? 1 : 0) << "scheduled once";
    }
    EXPECT_EQ(unschedules, schedules) << "the manager unschedules itself when it goes";
    EXPECT_EQ(hints, 0);
  }
}

// The outro's lock and the intro's release have one owner, the board: the next level played in
// the same screen (as "Next" does) gets its hints back.
TEST_F(HintArrow, TheNextLevelInTheSameScreenReleasesTheOutrosLock) {
  SetUpWith(std::string(kTimers) + R"(, "hint_duration": 1)");
  Make();
  // Replaces the fixture's board with one that knows the manager, so its runner has to be set
  // again and the manager pointed at it.
  board = std::make_shared<Board>(screen.Get(), manager);
  board->SetCoroutineRunner(runner);
  manager->SetBaseBoardController(*board);
  Start({"cat"});
  board->OnEnterAnimationFinished();
  EXPECT_EQ(manager->LockCount(), 0);
  // The level's one word, so it completes the level and starts the outro.
  Validate("cat");
  const auto popups = [&] { return std::count(calls->begin(), calls->end(), "ShowPopup(0)"); };
  host.StepUntil([&] { return popups() > 0; }, 600, 1.0 / 60);
  ASSERT_EQ(popups(), 1);
  EXPECT_EQ(manager->LockCount(), 1) << "the outro keeps hints off the board";
  // Played on the same board, screen and manager, so the lock held since the outro is the one to
  // be released.
  Start({"dog"}, 2);
  board->OnEnterAnimationFinished();
  EXPECT_EQ(manager->LockCount(), 0);
}

}  // namespace
