// The level-complete popup with its score count and chapter bar, and the replay and share
// popups, on the shipped templates, headless at a fixed frame time.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/MissingDependencyException.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/EndLevelPortraitWidget.hpp"
#include "game/board-screens/ui/EndLevelProgressBarWidget.hpp"
#include "game/board-screens/ui/IEndLevelInfoIconDataProvider.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"
#include "game/board/TimedHintManager.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/shell/ScreenShotFile.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/social/IShareController.hpp"
#include "game/store/tests/ListedProducts.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/ApplicationPaths.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace BoardScreensTest;
using Engyn::Ref;
using Type = QPResourcesUtils::ResourceType;

// Runs the popups that follow a level and checks the wallet, the tracked economy, the funnel, the
// sounds and the popup stack on each path. LevelEnd binds recording services and then starts the
// root; PopupRun builds a mode from fakes, pushes the level-complete popup and initialises it with
// the level won. Stepped frames then carry the popup through intro, score count and chapter bar
// until it reports completion. Rewards must arrive exactly once whether the player waits, taps
// early or the popup is destroyed in flight. The chapter bar, replay and share fixtures build on
// LevelEnd.
std::shared_ptr<LevelModel> MakeLevel(int32_t number, const std::string& reward = "") {
  const std::string json = R"({"data":{"letters":["A","R","T"],"board":[["R","A","T"]]})" +
                           (reward.empty() ? std::string() : R"(,"reward":)" + reward) + "}";
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic();
  return std::make_shared<LevelModel>(*data, 0, number, nullptr, std::nullopt);
}

// One chapter from `first` to `last` with the levels given as rewarding.
struct ChapterProvider : LevelProvider {
  int32_t first = 1, last = 10;
  // The last reward falls on the last level, which the popup expects of a chapter. A test that
  // changes one of the two without the other gets an error in the log.
  std::vector<int32_t> rewards{5, 10};
  std::map<int32_t, std::shared_ptr<LevelModel>> levels;
  int32_t NextLevel() const override { return 1; }
  // A level that was not registered in `levels` is made afresh on each call and carries no reward.
  // A test about a chapter's reward must therefore register its level before the popup opens.
  std::shared_ptr<LevelModel> GetLevel(int32_t level, int32_t) override {
    auto it = levels.find(level);
    return it == levels.end() ? MakeLevel(level) : it->second;
  }
  int32_t GetNextModelIndexToPlay(int32_t, int32_t) override { return 0; }
  std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t) override { return {first, last}; }
  std::vector<int32_t> GetLevelsWithRewards(int32_t, int32_t) override { return rewards; }
};

struct IconProvider : Engyn::Object, IEndLevelInfoIconDataProvider {
  IconProvider(EndLevelInfoIconPosition p, const char* name) : position(p) {
    // The template gets a RectTransform because its copies go into the popup's icon containers,
    // which lie on a canvas.
    icon = Engyn::SceneObject::CreateTemplate(name);
    icon->AddComponent<Engyn::RectTransform>();
  }
  bool IsActive() const override { return true; }
  EndLevelInfoIconPosition Position() const override { return position; }
  Ref<Engyn::SceneObject> IconTemplate() const override { return icon; }
  EndLevelInfoIconPosition position;
  Ref<Engyn::SceneObject> icon;
};

struct RecordingShare : Engyn::Object, IShareController {
  void Share(ShareType type) override { shares.push_back(type); }
  void ScreenShotShare(ShareType type, IBoardTrackingInfoHelper*) override {
    shares.push_back(type);
    // The failure is raised inside the call, so a popup that shares a screenshot hears of it
    // before its own button handler returns. As `fail` is on by default, each screenshot share
    // fails unless a test turns it off.
    if (fail) OnShareFailed.Raise();
  }
  std::vector<ShareType> shares;
  bool fail = true;
};

struct LevelEnd : Fixture {
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> economy;
  std::vector<FunnelStep> funnel;
  std::shared_ptr<IconProvider> left =
      std::make_shared<IconProvider>(EndLevelInfoIconPosition::LEFT, "LeftIcon");
  std::shared_ptr<IconProvider> right =
      std::make_shared<IconProvider>(EndLevelInfoIconPosition::RIGHT, "RightIcon");
  std::shared_ptr<RecordingShare> share = std::make_shared<RecordingShare>();
  bool withIcons = false;

  // The base is told not to start the root, since the services bound here have to be known when it
  // starts. StartRoot must therefore stay the last step of this constructor.
  explicit LevelEnd(bool icons = false) : Fixture(false), withIcons(icons) {
    for (const char* sound : {"sfx_travel_points", "stg_mp_win", "sfx_negative", "btn_shop",
                              "sfx_stinger_positive_achievement_02", "sfx_stinger_game_lost", "btn_main"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { economy.push_back(d); });
    tracking->Funnel.SetSink([this](FunnelStep s) { funnel.push_back(s); });
    // The earlier bindings are copied and called first, so they stay in force and these are added
    // to them. The copy is needed: calling the member from inside its own replacement would
    // recurse without end.
    auto base = extraBindings;
    extraBindings = [this, base](Lanternfold::Dependency::IBindingContainer& c) {
      base(c);
      c.Bind<IGameProductProvider>().ToInstance(StoreTest::ListedProducts::OneItem());
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
      c.Bind<IShareController>().ToInstance(share);
      // The same interface is bound twice, and the popup is expected to find both providers and
      // show one icon on each side.
      c.Bind<IEndLevelInfoIconDataProvider>().ToInstance(left);
      c.Bind<IEndLevelInfoIconDataProvider>().ToInstance(right);
    };
    StartRoot();
  }

  int64_t Wallet(Type type) const { return playerModel->Resources().Get(type); }
};

// The level-complete popup over a bundle of fakes, pushed as its handler does.
struct PopupRun {
  LevelEnd& f;
  ModeFakes::Parts parts;
  ModeFakes::FakeEndLevelPopupHandler* handler = nullptr;
  ChapterProvider* chapter = nullptr;
  std::shared_ptr<GameModeScreen> bundle;
  std::shared_ptr<LevelModel> level;
  Ref<EndLevelPopupController> popup;

  Ref<Engyn::SceneObject> boardHolder;
  Ref<TopBarView> topBar;

  explicit PopupRun(LevelEnd& fixture) : f(fixture) {
    // The cast holds only while the parts start out with this fake as their handler. Both raw
    // pointers look into objects that `parts` owns, so tests can configure them before Open builds
    // the bundle.
    handler = static_cast<ModeFakes::FakeEndLevelPopupHandler*>(parts.endLevelPopup.get());
    auto provider = std::make_unique<ChapterProvider>();
    // The address is taken before the move empties `provider`. The object itself does not move, so
    // the pointer stays good after `parts` owns it.
    chapter = provider.get();
    parts.levelProvider = std::move(provider);
  }
  void Open(std::shared_ptr<LevelModel> won) {
    level = std::move(won);
    // The bundle is built here, so a part that a test replaces or sets up has to be ready before
    // Open is called.
    bundle = parts.Build();
    Ref<Engyn::SceneObject> copy =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup"));
    popup = copy->GetComponent<EndLevelPopupController>();
    f.stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(popup));
    // Unless WithTopBar was called the bar is an empty Ref, and the board is null. The popup runs
    // to its end without either.
    popup->Init(level, topBar, nullptr, bundle.get());
  }
  // The board screen's top bar (its screen not started), whose gold counter rewards fly to.
  void WithTopBar() {
    boardHolder = Engyn::SceneObject::Create("BoardHolder");
    // The holder is switched off before anything goes under it, so the components of the screen
    // and the bar do not wake when they are instantiated.
    boardHolder->SetActive(false);
    Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene"),
                       &boardHolder->GetTransform());
    // The screen clones the shared bar once it wakes: the same template, not woken either.
    auto bar = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("TopBar"),
                                  &boardHolder->GetTransform());
    topBar = bar->GetComponent<TopBarView>();
  }
  bool Complete(int frames = 900) {
    // The popup may be destroyed during the wait, so its Ref is tested on each frame. If it is
    // gone, the wait runs out its frames and the result is false.
    return f.host.StepUntil([&] { return popup && popup->AlreadyComplete; }, frames);
  }
  int Rewarded() const {
    // The fakes write their calls by name into one shared list, so a reward granted twice shows up
    // here as 2.
    return static_cast<int>(std::count(parts.calls->begin(), parts.calls->end(), "OnRewarded"));
  }
};

TEST_F(LevelEnd, TheScoreStepCountsTheLevelsPointsIntoTheTotal) {
  struct Case {
    int64_t points;
    int sounds;
    float countSeconds;
  };
  // The sounds give the number of steps, each 0.1 s long: 3 points take 3 steps in 0.3 s. Twenty
  // points take 7 steps in 0.7 s, not 20, so a large score is counted in bigger strides.
  for (const Case& c : {Case{0, 0, 0.f}, Case{3, 3, 0.3f}, Case{20, 7, 0.7f}}) {
    SCOPED_TRACE(c.points);
    SetPlayer(ResourcePool{{"travel_points", 100}, {"current_level_travel_points", c.points}}, 2);
    // The rescue's points are counted by its own popup: the count starts below them.
    PlayerCollectionSection::Of(*playerModel).SavingAnimal()->LastSavingAnimal =
        std::make_unique<LastSavingAnimalModel>();
    auto animal = std::make_shared<AnimalDataModel>();
    animal->Score = 5;
    auto region = std::make_shared<RegionDataModel>();
    region->Score = 7;
    PlayerCollectionSection::Of(*playerModel).SavingAnimal()->LastSavingAnimal->RescuedAnimal = animal;
    PlayerCollectionSection::Of(*playerModel).SavingAnimal()->LastSavingAnimal->CompletedRegion = region;
    economy.clear();
    // Played keeps counting across the cases, so each case compares against the number before it.
    const int soundsBefore = Played("sfx_travel_points");
    PopupRun run(*this);
    run.Open(MakeLevel(3));
    // The animal's 5 and the region's 7 points are held back from the label, not from the wallet.
    // With 3 points the label counts from 88 to 91 while the wallet goes from 100 to 103.
    const std::string start = std::to_string(100 - 12);
    const std::string end = std::to_string(100 - 12 + c.points);
    float shownAt = -1.f, endAt = -1.f;
    // The predicate also takes the times: the first frame that shows the start value and, after
    // it, the first that shows the end value. Without points the two texts are equal and neither
    // may appear, as the label is not filled at all.
    host.StepUntil(
        [&] {
          const std::string text = run.popup->ScoreText()->Text();
          if (shownAt < 0.f && text == start) shownAt = Engyn::Time::time();
          if (shownAt >= 0.f && endAt < 0.f && text == end) endAt = Engyn::Time::time();
          return run.popup->AlreadyComplete;
        },
        900);
    ASSERT_TRUE(run.popup->AlreadyComplete);
    EXPECT_EQ(Played("sfx_travel_points") - soundsBefore, c.sounds);
    EXPECT_EQ(Wallet(Type::TRAVEL_POINTS), 100 + c.points);
    EXPECT_EQ(Wallet(Type::CURRENT_LEVEL_TRAVEL_POINTS), 0);
    EXPECT_EQ(economy.size(), c.points > 0 ? 1u : 0u);
    if (c.points > 0) {
      EXPECT_EQ(economy[0].ResourceType, Type::TRAVEL_POINTS);
      EXPECT_EQ(economy[0].Amount, c.points);
      EXPECT_EQ(economy[0].Category, "map");
      ASSERT_GE(shownAt, 0.f);
      ASSERT_GE(endAt, 0.f);
      // The time between the two readings contains the hold on the start value, which is taken off
      // to leave the count alone. The tolerance is a little over two frames of 1/60 s.
      EXPECT_NEAR(endAt - shownAt - EndLevelPopupController::kScoreHold, c.countSeconds, 0.04f);
    } else {
      EXPECT_LT(shownAt, 0.f) << "no count without points";
    }
    // The popup was handed a plain pointer to the bundle, which goes with `run` at the end of the
    // loop body. Hiding the popup and giving it two frames lets it go first.
    run.popup->HideImmediate(true);
    host.StepFrames(2);
  }
}

TEST_F(LevelEnd, TheChapterRewardShowsOnItsFirstLevelAndIsGrantedWhereverTheLevelHasOne) {
  struct Case {
    int32_t won;
    bool shown;  // the bar's reward
  };
  // Both levels carry a reward of 10 gold and the handler records both, but only at level 5 does
  // the wallet grow. A shown reward is thus what pays through the bar, while the record does not
  // depend on it.
  for (const Case& c : {Case{5, true}, Case{10, false}}) {
    SCOPED_TRACE(c.won);
    SetPlayer(ResourcePool{{"gold", 0}}, c.won);
    PopupRun run(*this);
    run.handler->reward = true;
    run.chapter->levels[c.won] = MakeLevel(c.won, R"({"gold":10})");
    // Rewards at 5 and 10: only the first rewarding level shows its reward on the bar.
    run.Open(run.chapter->levels[c.won]);
    const auto& widget = run.popup->ChapterRewardWidget();
    EXPECT_EQ(widget->Reward() != nullptr, c.shown);
    ASSERT_TRUE(run.Complete());
    EXPECT_EQ(run.Rewarded(), 1);
    EXPECT_EQ(Wallet(Type::GOLD), c.shown ? 10 : 0) << "only a reward shown flies into the wallet";
    run.popup->HideImmediate(true);
    host.StepFrames(2);
  }
}

TEST_F(LevelEnd, AChapterWithoutRewardsSkipsItsBarAndComplainsOnlyAtThePlayersEdge) {
  struct Case {
    int32_t last;
    int32_t next;
    bool error;
  };
  // Level 3 was won each time; what changes is the player's next level. At 4 and at 10 the player
  // is still inside the chapter that ends at 10, so the missing rewards are reported. At 11 the
  // chapter lies behind and nothing is logged.
  for (const Case& c : {Case{10, 4, true}, Case{10, 10, true}, Case{10, 11, false}}) {
    SCOPED_TRACE(c.next);
    SetPlayer(ResourcePool{}, c.next);
    PopupRun run(*this);
    run.chapter->last = c.last;
    run.chapter->rewards = {};
    ModelTest::ScopedLogCapture log;
    run.Open(MakeLevel(3));
    EXPECT_TRUE(run.popup->SkipChapterRewards());
    const auto& errors = log.log->Errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), EndLevelPopupController::NoRewardPerChapterText),
              c.error ? 1 : 0);
    // The intro's start signal, then the 0.4 s appear wait and no bar.
    const float seconds = TimeUntil([&] { return run.popup->AlreadyComplete; }, 600);
    // The clock starts right after Open, so the sum is 0.3 s of intro and 0.4 s of waiting, about
    // 0.7 s. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(seconds, 0.3f + EndLevelPopupController::kAppearWaitWithoutChapter, 0.05f);
    EXPECT_FALSE(run.popup->ChapterRewardWidget()->GetSceneObject().ActiveSelf());
    run.popup->HideImmediate(true);
    host.StepFrames(2);
  }
}

TEST_F(LevelEnd, AChapterWhoseLastRewardIsNotItsLastLevelIsReported) {
  SetPlayer(ResourcePool{}, 3);
  PopupRun run(*this);
  // The chapter still ends at 10, so the last reward at 8 leaves its final level without one. The
  // message is expected before a frame has run, which means Init makes this check itself.
  run.chapter->rewards = {5, 8};
  ModelTest::ScopedLogCapture log;
  run.Open(MakeLevel(3));
  EXPECT_NE(std::find(log.log->Errors.begin(), log.log->Errors.end(),
                      "Last level of the chapter 10 should have a reward. Last reward found at level 8"),
            log.log->Errors.end());
}

TEST_F(LevelEnd, CompletionRunsOnceAndOnlyItsEndAnswersTheButtonsAndTheBackKey) {
  SetPlayer(ResourcePool{{"current_level_travel_points", 2}}, 2);
  PopupRun run(*this);
  run.handler->reward = true;
  // The mode's action calls back twice, as a second path would.
  int actions = 0;
  // The action replaces the mode's own and has to be set before Open builds the bundle. It calls
  // `done` twice, and the popup must take the second call for nothing: one action, one reward
  // recorded.
  run.parts.endLevelPopupView->SetEndLevelAndAnimationAction(
      [&actions](EndLevelPopupController& popup, std::function<void()> done) {
        ++actions;
        EXPECT_TRUE(popup.BaseBoard() == nullptr);
        done();
        done();
      });
  run.Open(MakeLevel(1));
  // The rescue block is made fully visible by hand, so that being invisible cannot be the reason
  // why the tap on it is ignored below.
  run.popup->GetSceneObject()
      .GetTransform()
      .Find("Panel/RescuePoints")
      ->GetSceneObject()
      .GetComponent<Engyn::CanvasGroup>()
      ->SetAlpha(1.f);
  // Half a second takes the popup past its start signal but not to completion, the stretch in
  // which the back key and the rescue tap must do nothing.
  host.StepFrames(30);
  ASSERT_FALSE(run.popup->AlreadyComplete);
  const int stacked = stack->Count();
  run.popup->Close();
  run.popup->OnClickRescuePoint();
  host.StepFrames(2);
  EXPECT_EQ(run.popup->State(), Lanternfold::GUIControl::UIViewController::ViewState::Shown)
      << "back key ignored";
  EXPECT_EQ(stack->Count(), stacked) << "rescue tap ignored";

  ASSERT_TRUE(run.Complete());
  host.StepFrames(2);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(run.Rewarded(), 1);
  EXPECT_TRUE(run.popup->NextButton()->GetSceneObject().ActiveSelf());
  // Info icons from both providers, each on its side, faded in.
  host.StepFrames(20);
  EXPECT_EQ(run.popup->LeftIconsContainer()->GetTransform().ChildCount(), 1);
  EXPECT_EQ(run.popup->RightIconsContainer()->GetTransform().ChildCount(), 1);
  EXPECT_FLOAT_EQ(run.popup->LeftIconsContainer()->Alpha(), 1.f);

  // Level 1 was just won (the next is 2): the funnel step on the tap, once.
  run.popup->OnNextLevel();
  run.popup->OnNextLevel();
  EXPECT_EQ(funnel, (std::vector<FunnelStep>{FunnelStep::TAP_TO_CONTINUE_LEVEL_1}));
  EXPECT_FALSE(run.popup->ScoreDirector()->GetSceneObject().ActiveSelf());
}

// A tap on the popup ends the counting at once, in the intro or at any step: the next button shows
// at once (after the reward's flight on a level that carries one), and the wallet, the tracking
// and the recorded reward are those of a player who waited. Then the back key is the next button.
TEST_F(LevelEnd, AnEarlyTapShowsNextAtOnceWithTheRewardsOfWaiting) {
  // What a player is left with after a run. A run with a tap is compared field by field with one
  // that waited, so a reward lost, doubled or tracked differently shows up here.
  struct Outcome {
    int64_t gold, travel, current;
    std::vector<std::pair<Type, int64_t>> tracked;
    int rewarded;
    std::string score;
  };
  // Plays one level from a fresh wallet. A negative `tapAfter` means no tap; otherwise it is the
  // frame on which the tap comes.
  auto play = [&](int32_t won, int tapAfter) {
    SetPlayer(ResourcePool{{"gold", 0}, {"travel_points", 100}, {"current_level_travel_points", 3}}, won);
    economy.clear();
    PopupRun run(*this);
    run.WithTopBar();
    run.handler->reward = true;
    run.chapter->levels[won] = MakeLevel(won, R"({"gold":10})");
    run.Open(run.chapter->levels[won]);
    if (tapAfter >= 0) {
      host.StepFrames(tapAfter);
      EXPECT_FALSE(run.popup->AlreadyComplete);
      Engyn::PointerEventData tap(nullptr);
      run.popup->OnPointerClick(tap);
      // The intro's start signal comes at 0.3 s.
      host.StepFrames(tapAfter < 18 ? 20 - tapAfter : 1);
      // With a reward on the bar the next button waits for the flight, so it is expected at once
      // only on a level whose bar shows none.
      if (!run.popup->ChapterRewardWidget()->Reward()) {
        EXPECT_TRUE(run.popup->NextButton()->GetSceneObject().ActiveSelf()) << "next at once";
      }
    }
    EXPECT_TRUE(run.Complete());
    host.StepFrames(90);  // every flight landed
    Outcome o{
        Wallet(Type::GOLD), Wallet(Type::TRAVEL_POINTS),   Wallet(Type::CURRENT_LEVEL_TRAVEL_POINTS), {},
        run.Rewarded(),     run.popup->ScoreText()->Text()};
    // The tracked entries are copied out because the next run clears the shared list.
    for (const auto& e : economy) o.tracked.emplace_back(e.ResourceType, e.Amount);
    // Once the popup is complete, Close acts as the next button. The popup may be destroyed by
    // then or merely no longer shown, and the check accepts both.
    run.popup->Close();
    host.StepFrames(30);
    EXPECT_TRUE(!run.popup ||
                run.popup->State() != Lanternfold::GUIControl::UIViewController::ViewState::Shown)
        << "the back key leaves through the next button";
    return o;
  };
  for (int32_t won : {3, 5}) {  // no reward on the bar; the chapter's reward shown and paid
    SCOPED_TRACE(won);
    const Outcome waited = play(won, -1);
    EXPECT_EQ(waited.travel, 103);
    EXPECT_EQ(waited.gold, won == 5 ? 10 : 0);
    // Frame 5 falls in the intro and the others at later points of the sequence. Each must come
    // before completion, which `play` checks before it taps, so a shortened sequence would make
    // the later cases fail.
    for (int tapAfter : {5, 25, 45, 80, 120}) {
      SCOPED_TRACE(tapAfter);
      const Outcome tapped = play(won, tapAfter);
      EXPECT_EQ(tapped.gold, waited.gold);
      EXPECT_EQ(tapped.travel, waited.travel);
      EXPECT_EQ(tapped.current, waited.current);
      EXPECT_EQ(tapped.tracked, waited.tracked);
      EXPECT_EQ(tapped.rewarded, waited.rewarded);
      EXPECT_EQ(tapped.score, waited.score);
    }
  }
}

TEST_F(LevelEnd, OnlyTheFirstLevelsTapTracksTheFunnelStep) {
  SetPlayer(ResourcePool{}, 5);
  PopupRun run(*this);
  // Level 4 was won and 5 is next, so the tap on the next button goes through without a funnel
  // step.
  run.Open(MakeLevel(4));
  ASSERT_TRUE(run.Complete());
  run.popup->OnNextLevel();
  EXPECT_TRUE(funnel.empty());
}

TEST_F(LevelEnd, TheAppearanceOrdersTheCanvasesAndRenderersAboveThePopup) {
  SetPlayer(ResourcePool{}, 2);
  PopupRun run(*this);
  run.Open(MakeLevel(1));
  // The sorting orders belong to the popup's appearance, so it has to settle before they are read.
  Settle();
  auto& root = run.popup->GetSceneObject();
  const int s = root.GetComponent<Engyn::Canvas>()->SortingOrder();
  auto order = [&](const char* path) {
    auto t = root.GetTransform().Find(path);
    EXPECT_TRUE(t) << path;
    // An effect carries a Renderer and a panel a Canvas. The Renderer is asked first, and a node
    // without one must have a Canvas.
    if (auto r = t->GetSceneObject().GetComponent<Engyn::Renderer>()) return r->SortingOrder();
    return t->GetSceneObject().GetComponent<Engyn::Canvas>()->SortingOrder();
  };
  // The orders are relative to the popup's own canvas, and a higher one is drawn on top. The
  // impact and rescue effects thus lie behind the panel at +3, the glow in front of it, and the
  // fake top bar above the rest at +5.
  EXPECT_EQ(order("Panel/ImpactVFX"), s + 1);
  EXPECT_EQ(order("Panel/RescuePoints/RescueVFX"), s + 2);
  EXPECT_EQ(order("Panel/RescuePoints/Rescue2VFX"), s + 2);
  EXPECT_EQ(order("Panel"), s + 3);
  EXPECT_EQ(order("Panel/GlowVFX"), s + 4);
  EXPECT_EQ(order("FakeTopBar"), s + 5);
  EXPECT_EQ(Played("stg_mp_win"), 1);
}

TEST_F(LevelEnd, TheAppearTimelineSignalsWhilePlayingOnlyAndALateStartJumpsToTheMarkerTrack) {
  SetPlayer(ResourcePool{{"current_level_travel_points", 3}}, 2);
  PopupRun run(*this);
  run.Open(MakeLevel(1));
  const auto& intro = run.popup->IntroAnimation();
  ASSERT_TRUE(intro);
  // Shown at a time past both signals by hand: nothing is called.
  intro->Pause();
  intro->SetTime(0.6);
  intro->Evaluate();
  EXPECT_FALSE(run.popup->SequenceStarted());
  EXPECT_FALSE(run.popup->IntroFinished());
  // Going back to 0 and playing lets the timeline pass its two signals in the normal way, so the
  // flags that stayed false above now turn true.
  intro->SetTime(0.0);
  intro->Play();
  host.StepUntil([&] { return run.popup->IntroFinished(); }, 120);
  EXPECT_TRUE(run.popup->SequenceStarted());
  EXPECT_TRUE(run.popup->IntroFinished());
  // The score timeline is playing once the count starts; a start signal now replays its count.
  ASSERT_TRUE(host.StepUntil([&] { return run.popup->ScoreDirector()->GetSceneObject().ActiveSelf(); }, 120));
  host.StepFrames(10);
  run.popup->OnSignalStartScoreAnimation();
  // The signal sets the director's time itself, and no frame runs before the check. The time is
  // therefore exactly 0.5 and not a frame further.
  EXPECT_DOUBLE_EQ(run.popup->ScoreDirector()->Time(), 0.5);
}

TEST_F(LevelEnd, JumpingToAMissingMutedOrEmptyTrackGoesToTheStartWithAnError) {
  auto asset = Engyn::ScriptableObject::Create<Engyn::TimelineAsset>();
  Engyn::TimelineTrack marker;
  marker.name = "MarkerTrack";
  marker.kind = "Marker";
  marker.clips.push_back({1.5, 0.5, "Loop", {}});
  // The muted track is a copy with the same clip, so the flag alone decides that a jump to it
  // fails.
  Engyn::TimelineTrack muted = marker;
  muted.name = "Muted";
  muted.muted = true;
  Engyn::TimelineTrack empty;
  empty.name = "Empty";
  empty.kind = "Marker";
  asset->tracks = {marker, muted, empty};
  // The tracks were assigned directly, so the asset is rebuilt before a director gets to use it.
  asset->Rebuild();
  auto director = Engyn::SceneObject::Create("Director")->AddComponent<Engyn::Director>();
  director->SetPlayOnAwake(false);
  director->SetPlayableAsset(asset);
  struct Case {
    const char* track;
    double time;
    bool error;
  };
  for (const Case& c : {Case{"MarkerTrack", 1.5, false}, Case{"Muted", 0.0, true}, Case{"Empty", 0.0, true},
                        Case{"Missing", 0.0, true}}) {
    SCOPED_TRACE(c.track);
    // Starting from 0.7 tells a jump to the start from no jump at all: the failing cases must end
    // at 0.0 and the good one at the clip's start of 1.5.
    director->SetTime(0.7);
    ModelTest::ScopedLogCapture log;
    PlayableDirectorExtensions::JumpTo(*director, c.track);
    EXPECT_DOUBLE_EQ(director->Time(), c.time);
    EXPECT_EQ(log.log->Errors.size(), c.error ? 1u : 0u);
  }
}

// The chapter widget of the shipped popup, on its own.
struct ChapterBar : LevelEnd {
  Ref<Engyn::SceneObject> holder;
  Ref<EndLevelProgressBarWidget> widget;

  // The popup is copied under an inactive holder, so it does not wake and run its own sequence.
  // The widget alone is then moved to the canvas, switched on and given a frame to start, and the
  // test calls its Init.
  Ref<EndLevelProgressBarWidget> Make() {
    holder = Engyn::SceneObject::Create("Holder");
    holder->SetActive(false);
    auto copy = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup"),
                                   &holder->GetTransform());
    widget = copy->GetComponent<EndLevelPopupController>()->ChapterRewardWidget();
    widget->GetTransform().SetParent(&canvas->GetTransform(), false);
    widget->GetSceneObject().SetActive(true);
    host.StepFrames(1);
    return widget;
  }
  std::vector<std::string> TextParams() const {
    std::vector<std::string> out;
    for (const auto& p : widget->ProgressBarText()->GetLocalizedTextKey()->Params()) out.push_back(p.Key());
    return out;
  }
  float Width(const char* path) const {
    return widget->GetTransform()
        .Find(path)
        ->GetSceneObject()
        .GetComponent<Engyn::RectTransform>()
        ->GetRect()
        .width;
  }
};

TEST_F(ChapterBar, SeparatorsAndIconsArePlacedByTheChaptersSize) {
  struct Case {
    int64_t base, target, current, final;
    std::vector<int32_t> rewards;
    size_t separators;
    std::vector<std::string> text;
    bool label;
  };
  // The text counts from the chapter's base: current less base, then target less base. The cell
  // without levels therefore gives 8 - 9 = -1 twice. Five levels have four separators, one fewer
  // than the levels, while 25 levels get none. The label is off for the chapter of one level and
  // for the empty one.
  const std::vector<Case> cases = {
      {0, 1, 0, 1, {1}, 0, {"0", "1"}, false},
      {0, 5, 1, 2, {5}, 4, {"1", "5"}, true},
      {0, 25, 3, 4, {5, 25}, 0, {"3", "25"}, true},
      // A cell of no levels (its last below its first): complete, and nothing placed.
      {9, 8, 8, 9, {9}, 0, {"-1", "-1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target - c.base);
    Make();
    widget->Init(nullptr, nullptr, c.base, c.target, c.current, c.final, nullptr, c.rewards);
    EXPECT_EQ(widget->Separators().size(), c.separators);
    EXPECT_EQ(TextParams(), c.text);
    EXPECT_EQ(widget->ProgressBarText()->Label()->Enabled(), c.label);
    const int64_t levels = c.target - c.base;
    EXPECT_EQ(widget->RewardIcons().size(), levels > 0 ? c.rewards.size() : 0u);
    EXPECT_FALSE(std::isnan(widget->ProgressBar()->Value()));
    if (levels <= 0) {
      // A chapter without levels would mean a division by zero. It counts as complete instead, and
      // the bar's value stays a number.
      EXPECT_FLOAT_EQ(widget->GetPercentage(c.final), 1.f);
    }
    // The step is the strip's width shared among the levels, and each multiple of it is rounded,
    // not the step itself. A strip 103 wide with 5 levels has a step of 20.6, so its separators
    // would stand at 21, 41, 62 and 82. The lower limit of 1 keeps this division defined for the
    // empty chapter.
    const float step =
        Width("ScoreVisuals/Bar/Separators") / static_cast<float>(std::max<int64_t>(levels, 1));
    for (size_t k = 0; k < widget->Separators().size(); ++k)
      EXPECT_FLOAT_EQ(widget->Separators()[k]->AnchoredPosition().x, std::nearbyint((k + 1) * step));
    const float width = Width("ScoreVisuals/Bar");
    for (size_t i = 0; i < widget->RewardIcons().size(); ++i) {
      const auto& icon = widget->RewardIcons()[i];
      // An icon stands at its level's share of the bar: in a chapter of 25 the reward of level 5
      // is a fifth of the way along, and that of level 25 at the end, enlarged to 1.2. An empty
      // chapter has no icons, so its zero levels are not divided by here.
      EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, std::nearbyint(width / static_cast<float>(levels) *
                                                                 static_cast<float>(c.rewards[i] - c.base)));
      EXPECT_FLOAT_EQ(icon->LocalScale().x, c.rewards[i] == c.target ? 1.2f : 1.f);
    }
    holder->SetActive(true);
    Engyn::Destroy(holder);
    // Make moved the widget out of the holder, so destroying the holder does not take it along.
    Engyn::Destroy(&widget->GetSceneObject());
    host.StepFrames(1);
  }
}

TEST_F(ChapterBar, TheBarStopsAtTheChaptersEndAndWithoutARewardCallsBackAfterItsTenthStep) {
  Make();
  // Both the current level 6 and the final level 7 lie past the target of 5. The text must stop at
  // 5 of 5 and the bar at 1, not at 7/5.
  widget->Init(nullptr, nullptr, 0, 5, 6, 7, nullptr, {5});
  int called = 0;
  int frames = 0;
  widget->StartProgressBarAnimation([&called] { ++called; });
  // Frames are stepped singly to learn on which one the callback came, with 30 as the limit if it
  // never does. The constant it is compared with serves as a number of frames, and one more is
  // allowed.
  while (called == 0 && frames < 30) {
    host.StepFrames(1);
    ++frames;
  }
  EXPECT_EQ(called, 1);
  EXPECT_LE(frames, EndLevelProgressBarWidget::_kAnimationDeltaTime + 1);
  EXPECT_FLOAT_EQ(widget->ProgressBar()->Value(), 1.f);
  EXPECT_EQ(TextParams(), (std::vector<std::string>{"5", "5"}));
  EXPECT_TRUE(economy.empty());
}

TEST_F(ChapterBar, ARewardFliesIntoTheWalletOnceAndIsTrackedPerResourceUnderTheLevelType) {
  SetPlayer(ResourcePool{{"gold", 3}}, 5);
  Make();
  // The handler supplies the level type "map", which has to turn up as the category of each
  // tracked entry.
  ModeFakes::FakeLevelTrackingHandler levelType(std::make_shared<std::vector<std::string>>(), "map");
  auto reward = std::make_shared<ResourcePool>(ResourcePool{{"gold", 10}, {"hint_power_up", 2}});
  widget->Init(nullptr, &levelType, 0, 5, 4, 5, reward, {5});
  ASSERT_EQ(widget->Rewards()->Items().size(), 2u);
  bool done = false;
  widget->StartProgressBarAnimation([&done] { done = true; });
  ASSERT_TRUE(host.StepUntil([&] { return done; }, 300));
  // The 3 gold already owned and the 10 won make 13, while the hints go from none to 2. The
  // tracking gets one entry for each resource, gold first.
  EXPECT_EQ(Wallet(Type::GOLD), 13);
  EXPECT_EQ(Wallet(Type::POWER_UP_HINT), 2);
  ASSERT_EQ(economy.size(), 2u);
  EXPECT_EQ(economy[0].Resource, "gold");
  EXPECT_EQ(economy[0].Amount, 10);
  EXPECT_EQ(economy[0].Category, "map");
  EXPECT_EQ(economy[0].Subcategory, EndLevelProgressBarWidget::RewardSubcategory);
  EXPECT_EQ(economy[1].Resource, "hint_power_up");
}

TEST_F(LevelEnd, APopupDestroyedMidFlightLeavesTheWholeRewardAndTheLevelMarked) {
  SetPlayer(ResourcePool{{"gold", 0}}, 5);
  PopupRun run(*this);
  run.handler->reward = true;
  run.chapter->levels[5] = MakeLevel(5, R"({"gold":10})");
  // The bar has to exist before Open, which passes it to the popup as the place the gold flies to.
  run.WithTopBar();
  run.Open(run.chapter->levels[5]);
  // Waiting for the start of the flight stops the test at the moment when the reward has left the
  // bar but not reached the wallet.
  ASSERT_TRUE(host.StepUntil([&] { return run.popup->ChapterRewardWidget()->RewardFlightStarted(); }, 900));
  EXPECT_EQ(Wallet(Type::GOLD), 0) << "still in flight";
  // Destroying the popup must settle what was in flight: the full 10 gold and the level's record
  // are there within three frames. The 60 frames after that would reveal a coin that still paid.
  Engyn::Destroy(&run.popup->GetSceneObject());
  host.StepFrames(3);
  EXPECT_EQ(Wallet(Type::GOLD), 10);
  EXPECT_EQ(run.Rewarded(), 1);
  host.StepFrames(60);
  EXPECT_EQ(Wallet(Type::GOLD), 10) << "credited once";
}

// The board screen goes (a restart) while its end-level popup flies a reward to the screen's
// top bar: the popup keeps the whole reward and reaches the destroyed board no more.
TEST_F(LevelEnd, TheBoardScreenDestroyedMidRewardFlightLeavesThePopupNoWayBackToTheBoard) {
  SetPlayer(ResourcePool{{"gold", 0}}, 5);
  PopupRun run(*this);
  run.handler->reward = true;
  run.chapter->levels[5] = MakeLevel(5, R"({"gold":10})");
  run.WithTopBar();
  Ref<BoardSceneController> screen = run.boardHolder->GetComponentInChildren<BoardSceneController>(true);
  ASSERT_TRUE(screen);
  // The test board is given the controller of the inactive screen, so the popup gets a board that
  // leads back to a screen, as it does in play.
  auto board = std::make_shared<BoardFixtures::TestBoard>(screen.Get());
  EXPECT_EQ(board->BoardSceneController(), screen.Get());
  // Open passes no board, so its steps are repeated here with one. The order is the same: build
  // the bundle, push the popup, then initialise it.
  run.level = run.chapter->levels[5];
  run.bundle = run.parts.Build();
  run.popup = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup"))
                  ->GetComponent<EndLevelPopupController>();
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(run.popup));
  run.popup->Init(run.level, run.topBar, board.get(), run.bundle.get());
  ASSERT_TRUE(host.StepUntil([&] { return run.popup->ChapterRewardWidget()->RewardFlightStarted(); }, 900));
  ASSERT_EQ(run.popup->BaseBoard(), board.get());

  Engyn::Destroy(run.boardHolder.Get());
  // The popup was handed a plain pointer and does not own the board. Once the board is destroyed,
  // BaseBoard must give null at once, as no frame runs in between.
  board.reset();
  EXPECT_EQ(run.popup->BaseBoard(), nullptr);
  EXPECT_EQ(board, nullptr);
  // The gold's target, the screen's bar, is gone as well, yet the popup has to reach its end and
  // credit the 10 gold a single time.
  ASSERT_TRUE(run.Complete());
  host.StepFrames(60);
  EXPECT_EQ(Wallet(Type::GOLD), 10) << "credited once";
  EXPECT_EQ(run.Rewarded(), 1);
}

// A root without the game's defaults: the popup's Init fails once, naming the first required
// service missing (the player, which it may go without, does not stop it).
class NothingInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(NothingInstaller, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};

struct BareRoot : Fixture {
  // The usual root is not started. The services get an installer that binds nothing, so the first
  // required lookup has to fail.
  BareRoot() : Fixture(false) {
    Lanternfold::Dependency::Services::Instance()->Install(
        Ref<Lanternfold::Dependency::Installer>(Engyn::ScriptableObject::Create<NothingInstaller>()));
    host.Step();
  }
};

TEST_F(BareRoot, TheEndLevelPopupsInjectionFailsOnceNamingTheMissingRequiredService) {
  ModeFakes::Parts parts;
  auto bundle = parts.Build();
  Ref<EndLevelPopupController> popup =
      Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup"))
          ->GetComponent<EndLevelPopupController>();
  ASSERT_TRUE(popup);
  try {
    // Init itself asks for the services, so the popup does not have to be pushed. The exception is
    // expected to name TrackingManager, the first required one missing, and the popup that wanted
    // it.
    popup->Init(MakeLevel(1), {}, nullptr, bundle.get());
    ADD_FAILURE() << "no exception";
  } catch (const Lanternfold::Dependency::MissingDependencyException& e) {
    EXPECT_EQ(std::string(e.what()), "Missing dependency TrackingManager for " + popup->ToString());
  }
}

TEST_F(LevelEnd, AnEmptyRewardFinishesAtOnce) {
  auto widget = Engyn::SceneObject::Create("Rewards", canvas->GetTransform())->AddComponent<RewardsWidget>();
  int finished = 0;
  // An empty pool and a null one both count as no reward. The callback runs inside the call, so no
  // frame is stepped and the empty targets do no harm.
  RewardWidgetAnimationHelper::Animate(*widget, std::make_shared<ResourcePool>(), {}, {},
                                       [&finished] { ++finished; });
  RewardWidgetAnimationHelper::Animate(*widget, nullptr, {}, {}, [&finished] { ++finished; });
  EXPECT_EQ(finished, 2);
}

// The replay popup inside the shipped board screen (not started: only the popup is used).
struct Replay : LevelEnd {
  Ref<Engyn::SceneObject> holder;
  Ref<ReplayLevelPopup> popup;
  std::shared_ptr<HintManager> hints;
  std::shared_ptr<TimedHintManager> timed;
  int scheduled = 0, unscheduled = 0;

  Replay() {
    SetConfig(R"({"replay_level_gold_cost": 50, "replay_level_extra_tries": 3,
                  "replay_time_level_gold_cost": 60, "replay_time_level_extra_time": 30,
                  "timed_hint_interval": {"normal": 20}})",
              "{}");
    holder = Engyn::SceneObject::Create("Holder");
    holder->SetActive(false);
    auto board = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene"),
                                    &holder->GetTransform());
    // The argument includes inactive objects in the search; under the switched-off holder the
    // popup would not be found without it.
    popup = board->GetComponentInChildren<ReplayLevelPopup>(true);
    // The bar the screen clones from the shared template when it wakes (it does not wake here).
    if (popup && popup->TopBar())
      popup->TopBar()->SetTopBarView(Engyn::Instantiate(Engyn::Resources::Load<TopBarView>("TopBar"),
                                                        &popup->TopBar()->GetTransform(), false));
    // The hint manager has no buttons here; the tests use it for its lock count alone.
    hints = std::make_shared<HintManager>(Ref<PowerUpButtonController>(), Ref<PowerUpButtonController>(),
                                          Ref<PowerUpButtonController>(), Ref<Engyn::SceneObject>(), nullptr,
                                          Ref<Engyn::SceneObject>(), game->Config(), playerModel, nullptr);
    auto intervals = Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"normal": 20})")->AsDic();
    // The scheduling callbacks only count, so a test can tell whether the timed hints were started
    // again without letting them run.
    timed = std::make_shared<TimedHintManager>(
        [] {}, [this](const TimedHintManager::UpdateCallback&) { ++scheduled; },
        [this](const TimedHintManager::UpdateCallback&) { ++unscheduled; }, intervals, LevelType::NORMAL,
        true);
  }
  // The popup keeps the timed hints, whose callbacks count into this fixture: it goes first.
  ~Replay() override {
    if (holder) Engyn::DestroyImmediate(holder);
  }
};

TEST_F(Replay, TheTableOfBothKindsBuysOrSendsToTheStoreOrGivesUp) {
  struct Case {
    bool time;
    int64_t gold;
    bool yes;
    bool bought;
    int64_t goldAfter;
    bool store;
    const char* extra;
    const char* subcategory;
  };
  // A bomb level costs 50 and gives 3 tries, a timed one costs 60 and gives 30 seconds. Exactly 50
  // gold is enough and leaves 0, and 80 leaves 20. With 49 the player is one short, keeps the gold
  // and is sent to the store. The last case could pay but declines.
  const std::vector<Case> cases = {
      {false, 50, true, true, 0, false, "3", "bomb_level"},
      {true, 80, true, true, 20, false, "30", "time_level"},
      {false, 49, true, false, 49, true, "3", "bomb_level"},
      {true, 100, false, false, 100, false, "30", "time_level"},
  };
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->TopBar()) << "the board's top bar, set on the template";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subcategory) + " " + std::to_string(c.gold) + (c.yes ? " yes" : " no"));
    SetPlayer(ResourcePool{{"gold", c.gold}}, 3);
    economy.clear();
    int yes = 0, no = 0;
    const int positive = Played("sfx_stinger_positive_achievement_02");
    const int shop = Played("btn_shop");
    const int lost = Played("sfx_stinger_game_lost");
    const int stacked = stack->Count();
    const int scheduledBefore = scheduled;
    if (c.time)
      popup->InitReplayTime([&no] { ++no; }, [&yes] { ++yes; }, hints, timed, nullptr);
    else
      popup->InitReplayBomb([&no] { ++no; }, [&yes] { ++yes; }, hints, timed, nullptr);
    EXPECT_TRUE(popup->Shown());
    // Opening the popup takes one lock on the hints and stops the timed ones, so no hint comes
    // while the player decides.
    EXPECT_EQ(hints->LockCount(), 1);
    EXPECT_FALSE(timed->Active());
    const auto& title = popup->GetTransform()
                            .Find("Panel/Title")
                            ->GetSceneObject()
                            .GetComponent<Lanternfold::Locale::LocalizedTextMesh>();
    EXPECT_EQ(title->GetLocalizedTextKey()->Key(), c.time ? "replay_popup_time_title" : "replay_popup_title");
    ASSERT_EQ(title->GetLocalizedTextKey()->Params().size(), 1u);
    EXPECT_EQ(title->GetLocalizedTextKey()->Params()[0].Key(), c.extra);
    if (c.yes) {
      popup->OnYesPressed();
      // A second press before the popup has gone charges nothing more.
      if (c.bought) popup->OnYesPressed();
    } else {
      popup->OnNoPressed();
    }
    host.StepFrames(2);
    // A press that leads to the store calls neither callback, as the player has not decided yet;
    // the two counts then both stay 0.
    EXPECT_EQ(yes, c.bought ? 1 : 0);
    EXPECT_EQ(no, c.yes ? 0 : 1);
    EXPECT_EQ(Wallet(Type::GOLD), c.goldAfter);
    EXPECT_EQ(timed->Active(), c.bought) << "the timed hints run again only after a purchase";
    EXPECT_EQ(scheduled - scheduledBefore, c.bought ? 1 : 0);
    // A purchase plays it, and so does the bar when it opens the store for want of gold.
    EXPECT_EQ(Played("btn_shop") - shop, c.yes ? 1 : 0);
    EXPECT_EQ(Played("sfx_stinger_positive_achievement_02") - positive, c.bought ? 1 : 0);
    EXPECT_EQ(Played("sfx_stinger_game_lost") - lost, c.yes ? 0 : 1);
    EXPECT_EQ(economy.size(), c.bought ? 1u : 0u);
    if (c.bought) {
      EXPECT_EQ(economy[0].Category, ReplayLevelPopup::TrackingCategory);
      EXPECT_EQ(economy[0].Subcategory, c.subcategory);
    }
    if (c.store) {
      EXPECT_EQ(stack->Count(), stacked + 1);
      auto* store = stack->Top()->Controller.Get();
      ASSERT_TRUE(dynamic_cast<StorePopupController*>(store));
      EXPECT_EQ(*dynamic_cast<StorePopupController*>(store)->OpeningSource(),
                StorePopupController::ShopOpeningSource::TOP_BAR);
      EXPECT_TRUE(popup->Shown()) << "the popup stays for another try";
      // Since the popup outlives the visit to the store, it is closed by hand and the store taken
      // off the stack. The next case then starts with the popup hidden and the stack as it was.
      popup->Close();
      stack->PopImmediate();
    } else {
      EXPECT_FALSE(popup->Shown());
    }
    // Buying, declining and closing must each give back the one lock taken at opening. A lock left
    // over would pile up over the cases.
    EXPECT_EQ(hints->LockCount(), 0);
    // A purchase leaves the timed hints scheduled, so they are stopped before the next case opens
    // the popup.
    timed->UnscheduleUpdate();
  }
}

TEST_F(Replay, ANegativePriceCountsAsNothing) {
  SetConfig(R"({"replay_level_gold_cost": -20, "replay_level_extra_tries": 3})", "{}");
  SetPlayer(ResourcePool{{"gold", 5}}, 3);
  ModelTest::ScopedLogCapture log;
  popup->InitReplayBomb({}, {}, hints, timed, nullptr);
  // The price of -20 becomes 0 with one logged error. Taken as it stands, it would have raised the
  // wallet from 5 to 25; instead the replay is free and the 5 gold stay. The empty callbacks are
  // accepted too.
  EXPECT_EQ(popup->Cost(), 0);
  EXPECT_EQ(log.log->Errors.size(), 1u);
  popup->OnYesPressed();
  EXPECT_EQ(Wallet(Type::GOLD), 5);
}

// The share popup over a screenshot the board writes later, or that never decodes.
struct Share : LevelEnd {
  std::string path;
  Ref<ShareScreenShotHintPopupController> popup;

  Share() {
    // The process number in the folder's name keeps test processes that run at the same time out
    // of each other's screenshots.
    const auto dir = std::filesystem::temp_directory_path() / ("mg-share-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engyn::App::Current().SetPaths(
        Engyn::ApplicationPaths::ForFolders(dir, std::filesystem::path(MG_SOURCE_DIR) / "content"));
    // The paths manager is reset and initialised after the app's folders have changed, so the
    // screenshot path asked for next follows the new folders. A file left there would count as a
    // screenshot, so it is removed.
    Lanternfold::IO::PathsManager::ResetForTests();
    Lanternfold::IO::PathsManager::Init();
    path = ScreenShotFile::GetScreenShotPath(true);
    std::filesystem::remove(path);
  }
  ~Share() override {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
    Lanternfold::IO::PathsManager::ResetForTests();
  }
  void Open() {
    Ref<Engyn::SceneObject> copy =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("ShareScreenShotHintPopup"));
    popup = copy->GetComponent<ShareScreenShotHintPopupController>();
    popup->SetUp(nullptr);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(popup));
  }
  void Write(const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> Png() {
    auto texture = Engyn::Texture2D::Create(8, 4);
    auto png = texture->EncodeToPNG();
    // The encoded bytes are all that is needed, so the texture is not kept. Its width of 8 is what
    // the sprite is checked against later.
    Engyn::Destroy(texture);
    return png;
  }
};

TEST_F(Share, AScreenshotWrittenAfterThePopupOpensIsShown) {
  Open();
  host.StepFrames(2);
  EXPECT_FALSE(popup->ScreenShot()->GetSceneObject().ActiveSelf());
  // The predicate is never true, so this simply lets 18 frames pass with the popup still looking
  // for a file.
  TimeUntil([] { return false; }, 18);  // 0.3 s
  Write(Png());
  // Twelve frames are 0.2 s, so the popup has to look for the file at least that often. Once the
  // picture shows, the checks must stop.
  ASSERT_TRUE(host.StepUntil([&] { return popup->ScreenShot()->GetSceneObject().ActiveSelf(); }, 12));
  EXPECT_FALSE(popup->Polling());
  const auto& sprite = popup->ScreenShot()->GetSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Pivot(), Engyn::Vector2(0.f, 0.f));
  EXPECT_FLOAT_EQ(sprite->GetRect().width, 8.f);
}

TEST_F(Share, ATruncatedFileKeepsThePictureHiddenAndTheChecksGoingUntilClosed) {
  auto png = Png();
  // Half a file exists but does not decode. The popup takes it for one that is still being
  // written: it logs no error and keeps looking.
  png.resize(png.size() / 2);
  Write(png);
  ModelTest::ScopedLogCapture log;
  Open();
  host.StepFrames(30);
  EXPECT_FALSE(popup->ScreenShot()->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(popup->Polling());
  EXPECT_TRUE(log.log->Errors.empty());
  popup->OnClose();
  Settle();
  // After closing, the popup may be destroyed or merely hidden; in both cases no check may still
  // be going.
  EXPECT_FALSE(popup && popup->Polling());
}

TEST_F(Share, EachButtonSharesItsWayAndAFailedShareClosesThePopup) {
  struct Case {
    void (ShareScreenShotHintPopupController::*press)();
    ShareType type;
  };
  // Each press is held as a member pointer beside the way of sharing it must lead to, so one body
  // serves the three buttons. The recording share fails at once, and that failure is what closes
  // the popup here.
  for (const Case& c : {Case{&ShareScreenShotHintPopupController::OnShareByEmail, ShareType::MAIL},
                        Case{&ShareScreenShotHintPopupController::OnShareBySMS, ShareType::SMS},
                        Case{&ShareScreenShotHintPopupController::OnShareOthers, ShareType::ALL}}) {
    share->shares.clear();
    Open();
    Settle();
    const int closes = Played("btn_close");
    (popup.Get()->*c.press)();
    Settle();
    EXPECT_EQ(share->shares, (std::vector<ShareType>{c.type}));
    EXPECT_EQ(Played("btn_close") - closes, 1);
    // A popup already destroyed is read as hidden, so both ways of closing satisfy the check.
    EXPECT_NE(popup ? popup->State() : Lanternfold::GUIControl::UIViewController::ViewState::Hidden,
              Lanternfold::GUIControl::UIViewController::ViewState::Shown);
    if (popup) popup->HideImmediate(true);
    host.StepFrames(1);
  }
}

}  // namespace

// The portrait block: the mode's made-up user when the player has no friends, hidden (its frame
// dimmed) when there is nobody; the user's level goes into the template's text key either way.
struct NeighbourModifier : ModeFakes::FakeMapModifier {
  bool TryDisplayNextFakeUser(int32_t level, Engyn::Image&, int32_t& userLevel) override {
    userLevel = level + 2;
    return true;
  }
};

TEST_F(LevelEnd, ThePortraitShowsTheMadeUpNeighbourOrHidesWithItsFrameDimmed) {
  ModeFakes::Parts parts;
  parts.mapModifier = std::make_unique<NeighbourModifier>();
  auto bundle = parts.Build();
  auto level = MakeLevel(5);

  struct Block {
    Ref<Engyn::Image> frame;
    Ref<EndLevelPortraitWidget> widget;
  };
  // Builds the nesting the widget relies on: the portrait lies in a mask, and hiding the portrait
  // means switching off that parent. The widget itself sits on the frame, whose image it dims.
  auto makeBlock = [&] {
    Block b;
    auto frame = Engyn::SceneObject::Create("Frame", canvas->GetTransform());
    b.frame = frame->AddComponent<Engyn::Image>();
    auto mask = Engyn::SceneObject::Create("Mask", frame->GetTransform());
    auto portrait = Engyn::SceneObject::Create("Portrait", mask->GetTransform());
    auto text = Engyn::SceneObject::Create("Level", frame->GetTransform());
    text->AddComponent<Engyn::TextLabel>();
    auto localized = text->AddComponent<Lanternfold::Locale::LocalizedTextMesh>();
    localized->SetStoredKey("portrait_level");
    b.widget = frame->AddComponent<EndLevelPortraitWidget>();
    b.widget->SetParts(portrait->AddComponent<Engyn::Image>(), localized);
    return b;
  };
  auto params = [](const Block& b) {
    std::vector<std::string> out;
    for (const auto& p : b.widget->LevelText()->GetLocalizedTextKey()->Params()) out.push_back(p.Key());
    return std::make_pair(b.widget->LevelText()->GetLocalizedTextKey()->Key(), out);
  };

  Block next = makeBlock();
  next.widget->SetNextPlayer(bundle.get(), *level, nullptr);
  EXPECT_TRUE(next.widget->Portrait()->GetTransform().Parent()->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(next.frame->GetColor().a, 1.f);
  EXPECT_EQ(params(next), std::make_pair(std::string("portrait_level"), std::vector<std::string>{"7"}));

  Block previous = makeBlock();
  previous.widget->SetPreviousPlayer(bundle.get(), *level, nullptr);
  EXPECT_FALSE(previous.widget->Portrait()->GetTransform().Parent()->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(previous.frame->GetColor().a, EndLevelPortraitWidget::kHiddenFrameAlpha);
  EXPECT_FALSE(previous.widget->LevelText()->GetSceneObject().ActiveSelf());
  // With nobody to show, the text object is hidden, but its key is filled all the same, with level
  // 0.
  EXPECT_EQ(params(previous), std::make_pair(std::string("portrait_level"), std::vector<std::string>{"0"}));

  // A friend's picture fills the portrait whole, centred.
  next.widget->UserImageCallback(Engyn::Texture2D::Create(16, 8, "friend"));
  const auto& sprite = next.widget->Portrait()->GetSprite();
  ASSERT_TRUE(sprite);
  EXPECT_FLOAT_EQ(sprite->GetRect().width, 16.f);
  EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
  EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);
}
