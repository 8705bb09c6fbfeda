// The map screen from the shipped template: the appear routine (blocker, centring, the popup
// queue in its order, the blocker's end a second after), back, a launch while blocked, the side
// and feature buttons, the event map, and the small pieces beside it (the world's name label,
// the tutorial-gated object, the star switch).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "framework/tutorial/TutorialFactory.hpp"
#include "framework/tutorial/TutorialManager.hpp"
#include "framework/tutorial/TutorialManagerModel.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/features/FinishedFeatureIconComponent.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/StarStateController.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/tests/MapSceneSupport.hpp"
#include "game/map/tests/MapTestSupport.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/map/ui/FacebookCommunityButtonController.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/map/ui/GameTypeReminderPopupManager.hpp"
#include "game/map/ui/MapNameController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/UISetActiveController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

// A live-ops feature whose state the test sets; inactive until told.
struct FakeFeature : FinishedFeatureIconComponent {
  // The four answers read plain fields at each call, so a test can change a feature after the
  // screen is built and the next question gets the new value.
  bool IsActive() const override { return active; }
  bool IsUnlocked() const override { return unlocked; }
  bool IsRewardToCollect() const override { return reward; }
  int32_t MinLevel() const override { return minLevel; }
  bool active = false;
  bool unlocked = false;
  bool reward = false;
  int32_t minLevel = 1;
};

// The real tutorial manager over a configuration that holds the map's tutorial; the player's
// record is what the test sets: none completed until told.
struct MapTutorials : Lanternfold::Tutorial::ITutorialManagerConfigSource,
                      Lanternfold::Tutorial::ITutorialManagerModelSource {
  // The member initialisers further down have run before this body, so the config, the record and
  // the manager already exist here.
  MapTutorials() {
    // The second tutorial gives the tests something to complete that is not the map's, to show
    // that the gate looks at the name.
    for (const char* name : {"node_map_tutorial", "other_tutorial"}) {
      auto tutorial = std::make_shared<Lanternfold::Tutorial::TutorialConfig>();
      tutorial->_name = name;
      config->_tutorials.push_back(tutorial);
    }
    // An aliasing pointer with an empty owner: it points at this object but neither counts nor
    // deletes it. This object owns the manager, so an owning pointer back would be a cycle. The
    // source is valid only while this object lives.
    manager->_configSource = std::shared_ptr<ITutorialManagerConfigSource>(std::shared_ptr<void>(), this);
    manager->_modelSource = std::shared_ptr<ITutorialManagerModelSource>(std::shared_ptr<void>(), this);
    manager->_tutorialFactory = std::make_shared<Lanternfold::Tutorial::TutorialFactory>();
    manager->SetAppEvents(std::make_shared<Lanternfold::AppEvents::FakeAppEvents>());
  }
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfig> TutorialManagerConfig() const override {
    return config;
  }
  // Hands out the record current at the moment of the call, so one replaced by SetCompleted
  // reaches the next caller that asks.
  std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerModel> TutorialManagerModel() const override {
    return model;
  }
  // Replaces the whole record instead of adding to it: names from an earlier call are forgotten,
  // and an empty set means nothing is completed. A pointer taken before the call still holds the
  // old record.
  void SetCompleted(const std::set<std::string>& names) {
    model = std::make_shared<Lanternfold::Tutorial::TutorialManagerModel>();
    for (const auto& name : names) model->AddCompletedTutorial(name);
  }

  std::shared_ptr<Lanternfold::Tutorial::TutorialManagerConfig> config =
      std::make_shared<Lanternfold::Tutorial::TutorialManagerConfig>();
  std::shared_ptr<Lanternfold::Tutorial::TutorialManagerModel> model =
      std::make_shared<Lanternfold::Tutorial::TutorialManagerModel>();
  std::shared_ptr<Lanternfold::Tutorial::TutorialManager> manager =
      std::make_shared<Lanternfold::Tutorial::TutorialManager>();
};

// Sets a screen's reference field by its name, as its template would.
template <class X>
struct SetRef {
  // A view, not a copy: the text must outlive the setter. The callers here pass string literals.
  std::string_view name;
  Engyn::Ref<X> value;
  // Called by Fields with a field's name and a reference to it; whatever further arguments come
  // along are ignored.
  template <class F, class... Rest>
  void operator()(std::string_view field, F& f, Rest&&...) {
    // The type test is made at compile time, so fields that cannot take a Ref<X> compile to
    // nothing and the visitor fits a class with mixed fields. A name that matches no such field
    // sets nothing and reports nothing.
    if constexpr (std::is_assignable_v<F&, const Engyn::Ref<X>&>)
      if (field == name) f = value;
  }
};
// X is deduced from the argument, so a reference to a derived class may need converting to the
// field's own type first, as the reminder test does.
template <class X>
void Set(MapViewController& view, std::string_view name, Engyn::Ref<X> value) {
  SetRef<X> setter{name, std::move(value)};
  // Fields walks the screen's fields and calls the setter on them; the assignment happens inside
  // that walk.
  view.Fields(setter);
}

// Queues one popup that is done at once, so the test sees that the reminders were asked.
class QueueingReminderManager : public GameTypeReminderPopupManager {
  ENGYN_TYPE(QueueingReminderManager, (GameTypeReminderPopupManager))
 public:
  // Lies between the 10 and the 0 that the map queues itself, so the expected order 15, 10, 7, 0
  // shows that the pool sorts by priority and does not just append.
  static constexpr int32_t kPriority = 7;
  void QueueAllPopups(PopupPool& pool) override { pool.Add(std::make_shared<DonePopup>(), kPriority); }

 private:
  struct DonePopup : PopupInserter {
    // There is no view to put on the stack; the empty reference stands for that.
    Engyn::Ref<UIViewController> StartImpl() override { return {}; }
    // Done from the start, so the entry does not hold up those queued behind it.
    bool IsDone() override { return true; }
  };
};

// The calendar button pressed while unlocked, whatever the player's level.
class OpenCalendar : public CalendarButtonController {
  ENGYN_TYPE(OpenCalendar, (CalendarButtonController))
 public:
  void Press() { OnClickImpl(); }
};

// The constructor starts the services and leaves the screen unbuilt. A test sets the player, the
// features and the tutorials first and then calls Push, which makes the map from them.
struct MapScreen : ScreenTest::ScreenFixture {
  // Level 3 is the reference point of the tests below: features with a minimum level of 5 or 10
  // are still ahead of the player, one with 2 is not.
  std::shared_ptr<PlayerModel> playerModel = CampaignTest::Player(3);
  std::shared_ptr<LevelManager> levels = CampaignTest::Levels(60);
  // All start inactive, so a test that leaves them alone gets no feature buttons.
  std::vector<std::shared_ptr<FakeFeature>> features{
      std::make_shared<FakeFeature>(), std::make_shared<FakeFeature>(), std::make_shared<FakeFeature>(),
      std::make_shared<FakeFeature>()};
  std::shared_ptr<MapTutorials> tutorials = std::make_shared<MapTutorials>();
  // Empty until Push has run; the helpers below that read it need that call first.
  Engyn::Ref<MapViewController> map;

  // The order matters: types and installers first, then the bindings, then the root that uses
  // them, and last the bundle folder, which is set on a service resolved from the running root.
  MapScreen() {
    MapTest::RegisterTypesOnce();
    MapSceneTest::AddBundleInstallers(*this);
    // The function is stored and holds `this`, so the members it binds are read when it runs and
    // not when it is assigned.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<LevelManager>().ToInstance(levels);
      c.Bind<ITutorialManager>().ToInstance(tutorials->manager);
      // The same interface is bound once per feature, so the four stand side by side as separate
      // bindings.
      for (const auto& feature : features) c.Bind<IFeatureIconComponent>().ToInstance(feature);
      // Bound as a method, so game.json is read and parsed when a map model is asked for and not
      // while the bindings are made.
      c.Bind<MapModel>().ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return MapSceneTest::ShippedMap(std::make_shared<StandardLevelProvider>());
      });
      // The stack is looked up when the controller is resolved. The pointer shares the stack's
      // existing owner, so no second owner is made that would delete it again.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    host.Log().Clear();  // the test root's own start-up notes
    MapSceneTest::UseShippedBundles();
  }

  // Pushed as the title pushes it, after `extra` (which may set the template's unset fields).
  void Push(const std::function<void(MapViewController&)>& extra = {}) {
    Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
    ASSERT_TRUE(prefab);
    // The function passed here works on the new instance, not on the prefab, so fields set by one
    // test do not leak into the next.
    map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
        *stack, prefab, [&extra](MapViewController& view) {
          // Before SetupView, so that the setup already finds the buttons and prefabs the test has
          // put into the fields.
          if (extra) extra(view);
          view.SetupView(false, {}, false);
        });
    ASSERT_TRUE(map);
  }
  // A child of the screen's object at `path` holding a T at a place of its own.
  template <class T>
  static Engyn::Ref<T> Add(MapViewController& view, std::string_view path, const std::string& name,
                           Engyn::Vector3 position) {
    // The path is looked up from the screen's root, so it names a child of the template such as
    // "LeftButtons".
    Engyn::Ref<Engyn::Transform> parent = view.GetTransform().Find(path);
    EXPECT_TRUE(parent) << path;
    auto object = Engyn::SceneObject::Create(name, *parent);
    object->GetTransform().SetPosition(position);
    return object->AddComponent<T>();
  }
  // The appear routine run to its end (it starts with the first frame).
  bool Settled() {
    // Without this frame the blocker might not be up yet, and the wait below would end at once
    // with the routine still to come.
    host.Step();
    // False when the blocker is still up after 300 frames, so a routine that hangs fails the test
    // instead of running on for ever.
    return host.StepUntil([&] { return !map->Blocked(); }, 300);
  }
  // Keeps the pool's own order and its duplicates, so a comparison checks the sequence and the
  // count together.
  std::vector<int32_t> QueuedPriorities() {
    std::vector<int32_t> out;
    for (const auto& entry : map->PopupPool().Entries()) out.push_back(entry.first);
    return out;
  }
  // Frames until the routine has queued its popups (they are done at once and leave the next frame).
  std::vector<int32_t> WaitForQueue() {
    // The pool is looked at before each step and the loop stops in the very frame that fills it;
    // one more step could lose entries that are already done. After 200 frames with nothing queued
    // the result is empty.
    for (int i = 0; i < 200 && map->PopupPool().Entries().empty(); ++i) host.Step();
    return QueuedPriorities();
  }
};

TEST_F(MapScreen, TheAppearRoutineQueuesThePopupsByPriorityAndLiftsTheBlockerASecondLater) {
  Push();
  // This call accounts for the -1 at the end of the first queue; the second appearance goes
  // without it and has only 15, 10 and 0.
  map->SetupEnableComingFromLevelChecks(2, true);
  int stabilized = 0;
  auto counted = map->OnMapStabilized.Subscribe([&stabilized] { ++stabilized; });
  host.Step();
  EXPECT_TRUE(map->Blocked()) << "the blocker is up while the map settles";
  const std::vector<int32_t> queued = WaitForQueue();
  EXPECT_EQ(queued, (std::vector<int32_t>{15, 10, 0, -1})) << "no rate popup outside a world unlock";
  // Taken in the frame in which the queue was filled, so the difference measured below is the
  // blocker's last second alone, without the time the map took to settle.
  const float queuedAt = Engyn::Time::time();
  EXPECT_TRUE(map->List()->IsDataLoaded);
  ASSERT_TRUE(host.StepUntil([&] { return !map->Blocked(); }, 200));
  // A holder exists just for cells in view, so finding one for the cell of level 3 shows that the
  // list has scrolled there.
  EXPECT_TRUE(map->List()->HolderOfItem(map->List()->CellIndexFromLevel(3)))
      << "centred on the player's cell";
  EXPECT_NEAR(Engyn::Time::time() - queuedAt, 1.f, 0.05f);
  EXPECT_EQ(stabilized, 1);
  EXPECT_FALSE(map->ComingFromLevel()) << "the checks are cleared at the routine's end";
  // The next appearance queues no avatar reward.
  map->HideImmediate(false);
  // A fresh appearance of the same screen object: the routine runs again, and anything kept from
  // the first run would show in the queue.
  map->Show();
  EXPECT_EQ(WaitForQueue(), (std::vector<int32_t>{15, 10, 0}));
}

// The tutorial-gated object on the map: shown exactly when the map tutorial is completed, checked
// at its start and again each time the map starts to appear, and deaf to the map once destroyed.
TEST_F(MapScreen, TheTutorialGatedObjectFollowsTheMapTutorialEachTimeTheMapAppears) {
  Push();
  ASSERT_TRUE(Settled());
  Engyn::Ref<Engyn::SceneObject> holder = Engyn::SceneObject::Create("Gated", map->GetTransform());
  // Switched off before the component is added, so that the component does not start until its map
  // field is set and the tutorial record is in place.
  holder->SetActive(false);
  Engyn::Ref<UISetActiveController> gate = holder->AddComponent<UISetActiveController>();
  SetRef<MapViewController> setter{"_map", map};
  gate->Fields(setter);
  tutorials->SetCompleted({"node_map_tutorial"});
  holder->SetActive(true);
  EXPECT_TRUE(holder->ActiveSelf()) << "completed at its start";

  struct Step {
    std::set<std::string> completed;
    ViewState state;
    bool shown;
  };
  // The rows run in order on one object and build on each other. The first still expects the
  // object shown from its start although nothing is completed now; the fourth has the right
  // tutorial completed but stays hidden until the fifth brings an appearance.
  const std::vector<Step> steps = {
      {{}, ViewState::Shown, true},                       // only an appearance checks again
      {{}, ViewState::Appearing, false},                  // not completed any more
      {{"other_tutorial"}, ViewState::Appearing, false},  // another tutorial
      {{"node_map_tutorial"}, ViewState::Hidden, false},  // not an appearance
      {{"node_map_tutorial"}, ViewState::Appearing, true},
  };
  for (const Step& step : steps) {
    tutorials->SetCompleted(step.completed);
    // Raised by hand: the listeners hear the state, while the map itself neither hides nor shows.
    map->ViewEvent.Raise(*map, step.state);
    EXPECT_EQ(holder->ActiveSelf(), step.shown);
  }
  // Removed at once, so the event raised below would reach a destroyed component if its handler
  // were still subscribed.
  Engyn::DestroyImmediate(holder);
  tutorials->SetCompleted({});
  map->ViewEvent.Raise(*map, ViewState::Appearing);
  // A reference to a destroyed object tests as false; the line also shows that the raise above got
  // through.
  EXPECT_FALSE(holder);
}

TEST_F(MapScreen, BackIsIgnoredWhileBlockedThenHidesTheMapWithoutDestroyingIt) {
  Push();
  host.StepFrames(5);
  ASSERT_TRUE(map->Blocked());
  // Counted before the first try, so sounds played earlier do not matter and the checks compare
  // differences.
  const int closes = Played("btn_close");
  map->Close();
  host.StepFrames(2);
  // The refused close must be silent as well: the sound goes with a close that is carried out.
  EXPECT_EQ(Played("btn_close"), closes);
  EXPECT_NE(map->State(), ViewState::Hidden);
  ASSERT_TRUE(host.StepUntil([&] { return !map->Blocked(); }, 300));
  map->Close();
  EXPECT_EQ(Played("btn_close"), closes + 1);
  ASSERT_TRUE(map) << "hidden at once, not destroyed by it (the stack lets it go after)";
  EXPECT_FALSE(map->GetSceneObject().ActiveSelf());
}

TEST_F(MapScreen, ALaunchWhileBlockedPushesNothing) {
  Push();
  host.StepFrames(5);
  // Taken after Push, so the map itself is already in the count.
  const int before = stack->Count();
  map->LoadLevel(3);
  host.StepFrames(2);
  EXPECT_EQ(stack->Count(), before) << "the blocker is up";
}

TEST_F(MapScreen, TheWorldsNameFollowsItsLockAndTheLanguage) {
  auto label = Engyn::SceneObject::Create("Name")->AddComponent<Engyn::TextLabel>();
  auto names = label->GetSceneObject().AddComponent<MapNameController>();
  // The label is handed over by code here, since no template wires this object up.
  names->Init(label);
  auto withCountry =
      std::make_shared<MapCellData>(localization, "forest", "world_node_forest", "bg_forest", "", PathData(),
                                    20, "tid_place_forest_1", "tid_country_forest", 0);
  // Differs from the cell above in the empty country alone, which drops the part in brackets from
  // the name.
  auto withoutCountry =
      std::make_shared<MapCellData>(localization, "forest", "world_node_forest", "bg_forest", "", PathData(),
                                    20, "tid_place_forest_1", "", 0);
  struct Case {
    std::shared_ptr<MapCellData> cell;
    bool unlocked;
    const char* text;
  } cases[] = {
      {withCountry, false, "Unknown land"},
      {withCountry, true, "Mossy Hollow (Greenwood Forest)"},
      {withoutCountry, true, "Mossy Hollow"},
  };
  // The order matters for what follows: the last case leaves the unlocked cell without a country
  // on the label, so the language load must give the bare place name.
  for (const Case& c : cases) {
    names->SetWorldName(c.cell, c.unlocked);
    EXPECT_EQ(label->Text(), c.text);
  }
  localization->GetLocalization()->Set("tid_place_forest_1", "Hondonada");
  // Changing the text alone does not touch the label; this event makes the controller look its
  // texts up again.
  localization->Loaded().Raise();
  EXPECT_EQ(label->Text(), "Hondonada") << "written again after a language load";
}

TEST(StarState, FlipsAndReportsEachNewValue) {
  StarStateController stars;
  std::vector<bool> heard;
  auto listening = stars.OnStarVisualsUpdate().Subscribe([&heard](bool on) { heard.push_back(on); });
  EXPECT_FALSE(stars.StarVisualsOn());
  stars.SwitchStarVisuals();
  stars.SwitchStarVisuals();
  EXPECT_FALSE(stars.StarVisualsOn());
  // Two switches give two reports. The starting value, false, is not sent on subscribing, or the
  // list would hold three.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(MapScreen, AFeatureGetsOneButtonWhenUnlockedOrWithARewardAndLaterWhenThePlayersLevelReachesIt) {
  FakeFeature& unlocked = *features[0];
  FakeFeature& withReward = *features[1];
  FakeFeature& later = *features[2];
  FakeFeature& inactive = *features[3];
  // The four features cover the cases apart: unlocked; locked with a reward; active but ahead of
  // the player (5 against 3); and unlocked but not active. They are set before Push because the
  // map decides on its buttons from them.
  unlocked.active = unlocked.unlocked = true;
  withReward.active = withReward.reward = true;
  withReward.minLevel = 2;
  later.active = true;
  later.minLevel = 5;
  inactive.unlocked = true;
  Push();
  ASSERT_TRUE(Settled());
  auto buttons = [&] {
    // The true counts inactive objects too, so a button that exists but hides itself is included.
    return map->GetSceneObject().GetComponentsInChildren<FeatureMapButtonController>(true).size();
  };
  EXPECT_TRUE(map->HasFeatureIcon(features[0]));
  EXPECT_TRUE(map->HasFeatureIcon(features[1])) << "a reward to collect shows the button while locked";
  EXPECT_FALSE(map->HasFeatureIcon(features[2]));
  EXPECT_FALSE(map->HasFeatureIcon(features[3])) << "an inactive feature has none";
  EXPECT_EQ(buttons(), 2u);
  ASSERT_TRUE(map->FeatureButton(features[0]));
  EXPECT_EQ(map->FeatureButton(features[0])->IconComponent(), features[0]);
  // One handler, although several features are on the map: it is there for the third feature, the
  // one active feature still without a button.
  EXPECT_EQ(playerModel->OnLevelChanged.Count(), 1u) << "the map waits for the player's level";

  // A level change that does not unlock it yet changes nothing; the one that does makes its button.
  playerModel->SetHighestLevelNotCompleted(4);
  EXPECT_EQ(buttons(), 2u);
  // Set before the level changes, because the map asks the feature while it handles that change.
  later.unlocked = true;
  playerModel->SetHighestLevelNotCompleted(5);
  EXPECT_TRUE(map->HasFeatureIcon(features[2]));
  EXPECT_EQ(buttons(), 3u) << "no feature gets two buttons";
  // The handler is gone once its last waiting feature has a button, so later level changes no
  // longer reach the map.
  EXPECT_EQ(playerModel->OnLevelChanged.Count(), 0u) << "nothing left to wait for";

  // The buttons stack in the left column above the duel button, clear of each other and of the
  // level path in the middle.
  host.Step();
  auto box = [](Engyn::SceneObject& object) {
    // The corners run round the rectangle from the lower left, so 0 and 2 are opposite ones and
    // describe the whole box.
    const auto corners = object.GetComponent<Engyn::RectTransform>()->GetWorldCorners();
    return std::pair{corners[0], corners[2]};  // lower left, upper right
  };
  Engyn::Ref<Engyn::Transform> duel = map->GetTransform().Find("LeftButtons/MultiplayerButton");
  ASSERT_TRUE(duel);
  const auto [duelLow, duelHigh] = box(duel->GetSceneObject());
  const float screenLeft = box(map->GetSceneObject()).first.x;
  const float screenWidth = box(map->GetSceneObject()).second.x - screenLeft;
  std::vector<std::pair<Engyn::Vector3, Engyn::Vector3>> placed;
  for (const auto& feature : {features[0], features[1], features[2]}) {
    Engyn::Ref<FeatureMapButtonController> button = map->FeatureButton(feature);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetTransform().Parent()->GetSceneObject().Name(), "FeatureButtons");
    // Skipped because its box says nothing about what the player sees; the count at the end makes
    // sure that just one of the three was passed over.
    if (!button->GetSceneObject().ActiveInHierarchy()) continue;  // hidden by its own state
    const auto [low, high] = box(button->GetSceneObject());
    EXPECT_LT(high.x, screenLeft + screenWidth / 3.f) << "in the left column, off the path";
    EXPECT_NEAR((low.x + high.x) / 2.f, (duelLow.x + duelHigh.x) / 2.f, 1.f)
        << "lined up with the duel button";
    EXPECT_GE(low.y, duelHigh.y) << "above the duel button";
    // Comparing heights is enough: the buttons share one centre line, so they can be clear of each
    // other only above or below.
    for (const auto& [otherLow, otherHigh] : placed)
      EXPECT_TRUE(low.y >= otherHigh.y || high.y <= otherLow.y) << "buttons overlap";
    placed.emplace_back(low, high);
  }
  EXPECT_EQ(placed.size(), 2u) << "the locked one with a reward waits hidden";
}

TEST_F(MapScreen, AMapDestroyedWithoutItsBackButtonLeavesNoHandlerOnThePlayer) {
  features[0]->active = true;
  // Far above the player's level 3, so the map has a reason to wait for level changes.
  features[0]->minLevel = 10;
  Push();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(playerModel->OnLevelChanged.Count(), 1u);
  Engyn::Destroy(&map->GetSceneObject());
  // Destroy takes effect with the frame and not at the call, so the handlers are counted after a
  // step.
  host.Step();
  EXPECT_EQ(playerModel->OnLevelChanged.Count(), 0u);
  // Reaches the feature's level with the map gone: a handler left behind would now run on a
  // destroyed screen.
  playerModel->SetHighestLevelNotCompleted(10);
}

TEST_F(MapScreen, TheSideButtonsAreToldTheMapAppearedAndTheCommunityButtonGivesItsPlaceToTheSocialOne) {
  Engyn::Ref<FacebookButtonController> social;
  Engyn::Ref<FacebookCommunityButtonController> community;
  Engyn::Ref<CalendarButtonController> daily;
  Push([&](MapViewController& view) {
    // The two buttons start at different places, so equal positions afterwards prove that one was
    // moved to the other.
    social = Add<FacebookButtonController>(view, "RightButtons", "Facebook", {300.f, 400.f, 0.f});
    community =
        Add<FacebookCommunityButtonController>(view, "RightButtons", "Community", {100.f, 200.f, 0.f});
    daily = Add<CalendarButtonController>(view, "LeftButtons", "Daily", {0.f, 0.f, 0.f});
    Set(view, "_facebookButton", social);
    Set(view, "_communityButton", community);
    Set(view, "_dailyButtonController", daily);
  });
  host.Step();
  EXPECT_FALSE(community->GetSceneObject().ActiveSelf()) << "\"community_button_is_visible\" is not shipped";
  EXPECT_EQ(social->GetTransform().Position(), community->GetTransform().Position());
  // Still empty after the first frame; the source is filled in when the appear routine has run.
  EXPECT_FALSE(social->Source()) << "told only once the map settled";
  ASSERT_TRUE(Settled());
  EXPECT_EQ(social->Source(), FacebookActionSource::Map);
  EXPECT_TRUE(daily->Initialized());
}

TEST_F(MapScreen, TheRemindersAreQueuedOnlyWhenTheMapsLookAsksForThem) {
  static Engyn::TypeRegistry registry;
  // Static, so the type is registered once per process even when the test is repeated; the comma
  // expression just turns the call into a value to initialise with.
  static const bool registered =
      (Engyn::RegisterComponent<QueueingReminderManager>(registry, 0, "test"), true);
  (void)registered;
  auto reminders = Engyn::SceneObject::CreateTemplate("Reminders");
  reminders->AddComponent<QueueingReminderManager>();
  Engyn::Ref<MultiplayerButtonController> duel;
  Push([&](MapViewController& view) {
    duel = Add<MultiplayerButtonController>(view, "LeftButtons", "Duel", {0.f, 0.f, 0.f});
    Set(view, "_multiplayerButtonController", duel);
    // Converted to the base type because the field holds a GameTypeReminderPopupManager and Set
    // takes its type from the argument.
    Set(view, "_gameTypeReminderPopupManagerPrefab",
        Engyn::Ref<GameTypeReminderPopupManager>(reminders->GetComponent<QueueingReminderManager>()));
  });
  ASSERT_TRUE(map->ReminderManager());
  // The map makes its own copy of the manager under its own object, so the copy lives and dies
  // with the screen.
  EXPECT_EQ(&map->ReminderManager()->GetTransform().Parent()->GetSceneObject(), &map->GetSceneObject());
  EXPECT_EQ(map->ReminderManager()->MultiplayerButtonController, duel);
  // The campaign's look asks for the reminders.
  const std::vector<int32_t> queued = WaitForQueue();
  EXPECT_EQ(queued, (std::vector<int32_t>{15, 10, QueueingReminderManager::kPriority, 0}));
  ASSERT_TRUE(Settled());

  // An event whose look does not ask for them queues none.
  ModeFakes::Parts parts;
  // The parts hold the provider by its base type, so the cast is needed to reach the fake's model.
  // It is set before Build assembles the bundle.
  static_cast<ModeFakes::FakeMapConfigProvider*>(parts.mapConfig.get())->model =
      MapSceneTest::ShippedMap(std::make_shared<StandardLevelProvider>());
  std::shared_ptr<GameModeScreen> bundle = parts.Build();
  // Hidden first, so that Show below is a new appearance and runs the routine again under the
  // event's look.
  map->HideImmediate(false);
  map->SetupEventView(false, levels->Levels(), bundle, nullptr);
  map->Show();
  // The manager from before is still on the map, so the missing 7 comes from the look and not from
  // a missing manager.
  EXPECT_EQ(WaitForQueue(), (std::vector<int32_t>{15, 10, 0}));
}

TEST_F(MapScreen, AnEventMapHidesTheLeftButtonsCountsDownToTheEventsEndAndKeepsItsBundle) {
  struct TimerLook : ModeFakes::FakeMapModifier {
    void DoWithTimerColor(ColorAction action) override { action(Engyn::Color{1.f, 0.f, 0.f, 1.f}); }
  };
  ModeFakes::Parts parts;
  auto* config = static_cast<ModeFakes::FakeMapConfigProvider*>(parts.mapConfig.get());
  config->model = MapSceneTest::ShippedMap(std::make_shared<StandardLevelProvider>());
  parts.mapModifier = std::make_unique<TimerLook>();
  std::shared_ptr<GameModeScreen> bundle = parts.Build();
  const int64_t end = Lanternfold::Utils::TimeUtils::Timestamp() + 3600;
  // The event is halfway through: with a current time of 10000 the end is 13600 and the first
  // stamp 6400, so an hour has passed and an hour is left.
  auto event = std::make_shared<LevelEventModel>("", end - 7200, end);

  Engyn::Ref<TopBarView> bar;
  Engyn::Ref<Engyn::SceneObject> timerObject;
  Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
  ASSERT_TRUE(prefab);
  map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, prefab, [&](MapViewController& view) {
        // Everything up to SetupEventView looks at the bar as the template delivers it, which is
        // how the timer is known to start hidden.
        bar = view.TopBarView();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(bar->EventTimer) << "the template's event timer";
        EXPECT_FALSE(bar->EventTimer->GetSceneObject().ActiveSelf()) << "hidden on the campaign's map";
        ASSERT_TRUE(bar->SettingsButton && bar->SettingsButtonBis) << "the shared bar's two settings buttons";
        // Both are switched off on purpose: they are expected to be on afterwards, so the checks
        // below cannot pass unless the setup has turned them on.
        bar->SettingsButtonBis->GetSceneObject().SetActive(false);
        bar->BackButton->GetSceneObject().SetActive(false);
        view.SetupEventView(true, levels->Levels(), bundle, event);
      });
  ASSERT_TRUE(map);
  EXPECT_FALSE(map->UnlockingWorld()) << "an event map never unlocks a world";
  EXPECT_FALSE(map->GetTransform().Find("LeftButtons")->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(bar->BackButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(bar->SettingsButton->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(bar->SettingsButtonBis->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(bar->EventTimer->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(bar->EventTimer->IsCounting());
  EXPECT_EQ(bar->EventTimer->EndTimestamp(), static_cast<double>(end));
  // The clock runs on while the map settles, so a couple of seconds may be missing from the full
  // hour.
  EXPECT_NEAR(bar->EventTimer->SecondsLeft(), 3600.0, 2.0);
  EXPECT_EQ(bar->EventTimer->Text()->GetColor(), (Engyn::Color{1.f, 0.f, 0.f, 1.f}))
      << "the event's timer colour";
  EXPECT_EQ(map->Bundle(), bundle);
}

TEST_F(MapScreen, TheDuelButtonOpensItsLobbyOverTheMapOnce) {
  // A bare template with a plain view controller is enough, since the test looks at what is pushed
  // and not at what the lobby does.
  auto lobby = Engyn::SceneObject::CreateTemplate("Lobby");
  lobby->AddComponent<Engyn::RectTransform>();
  auto lobbyView = lobby->AddComponent<UIViewController>();
  Engyn::Ref<MultiplayerButtonController> duel;
  Push([&](MapViewController& view) {
    duel = Add<MultiplayerButtonController>(view, "LeftButtons", "Duel", {});
    SetRef<UIViewController> setter{"_multiplayerLobbyPrefab", lobbyView};
    // The prefab is a field of the button, not of the map, so the setter walks the button's own
    // fields.
    duel->Fields(setter);
    Set(view, "_multiplayerButtonController", duel);
  });
  ASSERT_TRUE(Settled());
  ASSERT_TRUE(duel->LobbyPrefab());
  // A player without a valid name meets the name editor first.
  playerModel->SetName("Moss");
  const int before = stack->Count();
  duel->OnClick();
  duel->OnClick();  // the map is leaving: ignored
  // Two presses, one new view: the first starts the map's leaving, and the second must not push
  // another lobby.
  EXPECT_EQ(stack->Count(), before + 1);
  // The suffix shows that an instance was pushed and not the template itself.
  EXPECT_EQ(stack->Top()->Controller->GetSceneObject().Name(), "Lobby(Clone)");
  EXPECT_TRUE(map->Blocked()) << "the map fades out under the lobby";
}

TEST_F(MapScreen, ACalendarButtonOnNeitherTheMapNorTheTitleOnlyLogs) {
  static Engyn::TypeRegistry registry;
  static const bool registered = (Engyn::RegisterComponent<OpenCalendar>(registry, 0, "test"), true);
  (void)registered;
  // Made without a parent, so no screen stands above the button.
  auto button = Engyn::SceneObject::Create("Daily")->AddComponent<OpenCalendar>();
  // Emptied right before the press, so the comparison below holds exactly what the press logs.
  host.Log().Clear();
  button->Press();
  // Nothing has been pushed in this test, so the list of views is empty and the message ends after
  // the colon.
  EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error),
            std::vector<std::string>{"CalendarButton expected to be in MapViewController or "
                                     "MainMenuController. But the current stack is: "});
}

}  // namespace
