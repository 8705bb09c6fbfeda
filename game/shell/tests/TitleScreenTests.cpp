// The title screen on the shipped template and configuration: its two looks, the agreement, the
// start-up popups' gate, Play and its region branch, the level text, the daily-goal check on a fake
// clock, the delivered notifications' tracking and its load and appearance steps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/login/OfflineUserAgreementService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarButtonSpawner.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalButtonController.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/ToastMessageItemController.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/store/IGameStoreLoader.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Lanternfold;
using Engyn::Ref;
using GUIControl::UIViewController;

// Keeps the funnel steps in a list instead of passing them to the base class. The rest of the
// tracking runs as in the game and ends in the fixture's fake event tracker.
class RecordingTracking : public TrackingManager {
 public:
  using TrackingManager::TrackingManager;
  void TrackFunnelStep(FunnelStep step) override { Steps.push_back(step); }
  std::vector<FunnelStep> Steps;
};

// Answers from two public fields that a test sets, and notes every request for regions to choose
// from.
class FakeRegions : public RegionManager {
 public:
  std::string GetAvailableAnimal() const override { return Available; }
  std::vector<std::shared_ptr<RegionDataModel>> GetSelectableRegions(
      int32_t quantity, std::string_view exclude) const override {
    // Noted as "quantity:exclude", for example "2:forest", so one comparison checks that the
    // question was asked and with which arguments.
    Asked.emplace_back(std::to_string(quantity) + ":" + std::string(exclude));
    return Selectable;
  }
  // Empty means that no animal is available.
  std::string Available;
  std::vector<std::shared_ptr<RegionDataModel>> Selectable;
  // Mutable because the request that fills it is a const method.
  mutable std::vector<std::string> Asked;
};

// Reports every tutorial as completed and never starts one, so only `Active` can hold the title
// back.
class FakeTutorials : public Engyn::Object, public ITutorialManager {
 public:
  bool HasActive() const override { return Active; }
  bool HasCompletedTutorial(const std::string&) const override { return true; }
  bool Run(const std::string&, const std::string&) override { return false; }
  void AddObserver(std::shared_ptr<Lanternfold::Tutorial::ITutorialObserver>) override {}
  void RemoveObserver(const Lanternfold::Tutorial::ITutorialObserver*) override {}
  bool Active = false;
};

// Counts the attempts instead of linking anything, which makes the title's idle frames countable.
class CountingLinking : public LinkingManager {
 public:
  void TryLinking() override { ++Tries; }
  int Tries = 0;
};

// Refuses at once: the callback runs with false before AcceptUserAgreement() returns.
class RefusingAgreement : public Engyn::Object, public Login::IUserAgreementService {
 public:
  void LoadUserData(const Attributes::AttrPtr<Attributes::Attr>&) override {}
  void AcceptUserAgreement(int, std::function<void(bool)> callback) override { callback(false); }
};

// Daily goals on, counting the checks (each asks whether they are enabled).
class CountingGoals : public DailyGoalManager {
 public:
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override {
    ++Checks;
    return true;
  }
  mutable int Checks = 0;
};

// A queued popup that only records its start.
class RecordingInserter : public PopupInserter {
 public:
  int Starts = 0;

 protected:
  // Returns an empty reference, so the start is counted but no screen comes of it.
  Ref<UIViewController> StartImpl() override {
    ++Starts;
    return {};
  }
};

// Reads from the source tree, so these tests run on the content the game ships and fail when that
// content changes in a way the title does not expect.
std::string ReadContent(const std::string& relative) {
  return IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/" + relative);
}

// Sets up player, configuration, levels and services, but starts nothing. A test changes what it
// needs, then calls StartRoot() and after it Open(). Members are initialised in the order they are
// declared, so the fake clock and the empty preferences are in place before the player and the
// game model are made.
struct TitleTest : ScreenTest::ScreenFixture {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Set() hands back the clock it replaces, which the destructor puts back.
  std::shared_ptr<Engyn::IClock> previousClock = Engyn::Clock::Set(clock);
  // A new, empty store, so nothing saved by another test or an earlier run is seen.
  std::shared_ptr<Engyn::Prefs> previousPrefs = Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
  // The player's next level is 3, which is what the expected texts and boards below refer to.
  std::shared_ptr<PlayerModel> playerModel = ShellTest::MakePlayer(3);
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<LevelManager> levels = std::make_shared<LevelManager>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<RecordingTracking> tracking;
  std::shared_ptr<FakeRegions> regions = std::make_shared<FakeRegions>();
  std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();
  std::shared_ptr<CountingLinking> linking = std::make_shared<CountingLinking>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Login::OfflineUserAgreementService> agreement =
      std::make_shared<Login::OfflineUserAgreementService>();
  // The service the container hands out. It is kept apart from `agreement` so that a test can put
  // another one here, while `agreement` keeps its own type and with it the counters the tests
  // read.
  std::shared_ptr<Login::IUserAgreementService> agreementBound = agreement;
  // Bound through a method that reads this member when the service is resolved, so a test can
  // replace the manager before StartRoot().
  std::shared_ptr<DailyGoalManager> goals = std::make_shared<DailyGoalManager>();
  // Set by Open() to the newest title. Components taken from an earlier one must be fetched again
  // after the next Open().
  Ref<MainMenuController> title;

  TitleTest() {
    auto config = Attributes::JsonAttrParser().ParseString(ReadContent("game.json"))->AsDic()->Get("config");
    game->Parse(config);
    // The shipped globals' list as the configuration parser keeps it: a dictionary by key.
    auto globals = Attributes::MakeAttr<Attributes::AttrDic>();
    // The list sits two levels down: a "globals" dictionary that itself has a "globals" entry.
    auto list = config->AsDic()->Get("globals")->AsDic()->Get("globals")->AsList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      auto row = list->Get(i)->AsDic();
      // The value is cloned because the original still belongs to the row in the parsed
      // configuration.
      globals->Set(row->GetValue("key")->ToString(), row->Get("value")->Clone());
    }
    // Only the globals are given; the other parts of the configuration are left empty.
    game->Config()->Init(globals, {}, {}, {}, {}, {}, {}, {}, nullptr, nullptr, nullptr, {}, {});
    // Loads the shipped English campaign levels, so LevelCount() and the step past the campaign's
    // end follow the real content.
    levels->HandleTab(LevelManager::LevelType::STANDARD,
                      *LevelManager::TabContent(Attributes::JsonAttrParser().ParseString(
                          IO::FileUtils::ReadAllText(LevelManager::GetBundleDataPath(
                              "en", "levels", true, std::string(MG_SOURCE_DIR) + "/content/Resources")))));
    tracking = std::make_shared<RecordingTracking>(playerModel, tracker);
    tracking->Init();
    // The lambda captures the fixture and reads its members when it runs, so replacing one of them
    // before StartRoot() is enough to have the new object bound.
    extraBindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<LevelManager>().ToInstance(levels);
      c.Bind<TrackingManager>().ToInstance(std::static_pointer_cast<TrackingManager>(tracking));
      c.Bind<RegionManager>().ToInstance(std::static_pointer_cast<RegionManager>(regions));
      c.Bind<ITutorialManager>().ToInstance(tutorials);
      c.Bind<LinkingManager>().ToInstance(std::static_pointer_cast<LinkingManager>(linking));
      c.Bind<AppEvents::IAppEvents>().ToInstance(events);
      // A method and not an instance, so the service is picked when it is asked for.
      c.Bind<Login::IUserAgreementService>().ToMethod(
          [this](Dependency::IResolutionContainer&) { return agreementBound; });
      c.Bind<DailyGoalManager>().ToMethod([this](Dependency::IResolutionContainer&) { return goals; });
      // Shares ownership with the stack's owner while pointing at the stack, and waits until it is
      // asked, when the stack is there.
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
    };
  }
  // Clock and preferences are shared by the whole process; left in place, this test's fakes would
  // carry over into the next one.
  ~TitleTest() override {
    Engyn::Prefs::SetCurrent(previousPrefs);
    Engyn::Clock::Set(previousClock);
  }

  // The shipped title pushed over an empty stack, settled.
  void Open() {
    // Each call makes a new title from the prefab. A failed ASSERT in here leaves only Open(), not
    // the test that called it.
    auto prefab = Engyn::Resources::Load<Engyn::SceneObject>("GUI_MainMenu");
    ASSERT_TRUE(prefab);
    Ref<Engyn::SceneObject> object = Engyn::Instantiate(prefab);
    title = object->GetComponent<MainMenuController>();
    ASSERT_TRUE(title);
    stack->Push(Ref<UIViewController>(title), true);
    Settle();
  }
  // Gives an empty reference when the path does not exist. Alpha() and Text() use the result
  // directly, so they are for paths known to be there and to carry the component.
  Ref<Engyn::SceneObject> At(const std::string& path) const {
    Ref<Engyn::Transform> t = title->GetSceneObject().GetTransform().Find(path);
    return t ? Ref<Engyn::SceneObject>(&t->GetSceneObject()) : Ref<Engyn::SceneObject>();
  }
  float Alpha(const std::string& path) const { return At(path)->GetComponent<Engyn::CanvasGroup>()->Alpha(); }
  std::string Text(const std::string& path) const {
    return At(path)->GetComponent<Engyn::TextLabel>()->Text();
  }
  // An empty stack gives an empty reference instead of reading a top that is not there.
  Ref<UIViewController> TopController() const {
    auto top = stack->Top();
    return top ? top->Controller : Ref<UIViewController>();
  }
  // Each comparison adds 0 or 1, so the result is how often that step was tracked.
  int Steps(FunnelStep step) const {
    int n = 0;
    for (FunnelStep s : tracking->Steps) n += s == step;
    return n;
  }
  // Levels count from 1, so this is also the number of the last campaign level, and one more lies
  // past the end.
  int32_t LevelCount() const { return levels->Levels()->GetNumOfLevels(); }
};

// The shipped configuration asks for agreement version 1. A player who accepted version 0 is below
// it and gets the consent look; one who accepted version 1 gets the normal look.
TEST_F(TitleTest, TheAgreementVersionPicksTheLook) {
  struct Case {
    const char* name;
    int32_t accepted;
    bool consent;
  };
  const Case cases[] = {{"a fresh player", 0, true}, {"the current agreement", 1, false}};
  StartRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Open(), because the look is chosen while the title opens.
    playerModel->Profile.SetGDPRVersion(c.accepted);
    // One recorder serves both cases, so the first case's steps must not count in the second.
    tracking->Steps.clear();
    Open();
    EXPECT_EQ(title->Look.CurrentGdprVersion(), 1) << "the shipped \"gdpr_version\"";
    EXPECT_EQ(title->ConsentLook(), c.consent);
    EXPECT_EQ(At("Middle/GdprState")->ActiveSelf(), c.consent);
    EXPECT_EQ(At("Middle/NormalState")->ActiveSelf(), !c.consent);
    EXPECT_EQ(At("LogoGroup/GdprLogo")->ActiveSelf(), c.consent);
    EXPECT_EQ(At("NormalLogo")->ActiveSelf(), !c.consent);
    EXPECT_EQ(Alpha("LogoGroup"), c.consent ? 1.f : 0.f);
    EXPECT_TRUE(At("Middle/MapButton")->ActiveInHierarchy()) << "the map button is in both looks";
    auto director = title->GetSceneObject().GetComponent<Engyn::Director>();
    // Checked for the consent look only: in the normal look the title moves this timeline itself,
    // as the rescue counter's test shows.
    if (c.consent) {
      EXPECT_EQ(director->State(), Engyn::PlayState::Paused) << "the entry timeline is not touched";
      EXPECT_EQ(director->Time(), 0.0);
    }
    // The funnel's title step belongs to the consent look; a player who has already agreed does
    // not track it.
    EXPECT_EQ(Steps(FunnelStep::TITLE_SCREEN), c.consent ? 1 : 0);
    // Empties the stack again, so the next case opens its title in the same state as the first.
    stack->PopImmediate();
    Settle();
  }
}

// Follows the consent button through all its effects: the version is stored, the service is told,
// the funnel step is tracked and a board opens on top of the title.
TEST_F(TitleTest, AcceptingRecordsTheAgreementOnceAndPlaysTheNextLevel) {
  StartRoot();
  Open();
  Tap(*title, "Middle/GdprState/PlayButton");
  Settle();
  EXPECT_EQ(playerModel->Profile.GDPRVersion(), 1);
  EXPECT_EQ(agreement->Acceptances, 1);
  // The title never asks for an age in this look; it sends its fixed default.
  EXPECT_EQ(agreement->AcceptedAge, TitleLook::kDefaultUserAge);
  EXPECT_EQ(Steps(FunnelStep::GDPR), 1);
  auto board = Engyn::RefCast<BoardSceneController>(TopController());
  ASSERT_TRUE(board) << "the board of the highest level not completed";
  // The launch remembers that a board was opened, so the title can tell that the player comes back
  // from one.
  EXPECT_TRUE(title->Launch.FromBoard());
  // Back on the title, a second acceptance (an old version above 0) tracks nothing more.
  stack->PopImmediate();
  Settle();
  // Called directly and not tapped. The stored version is now 1 and not 0, so this acceptance is
  // not a first one and the count stays at 1.
  title->AcceptGdprAndPlay();
  EXPECT_EQ(Steps(FunnelStep::GDPR), 1);
}

// The service's answer does not decide whether the player may go on: a refusal leaves one line in
// the error log and the board opens all the same.
TEST_F(TitleTest, ARefusedAgreementIsOnlyLoggedAndPlayGoesOn) {
  // Swapped before StartRoot(), so the title gets this service from the beginning.
  agreementBound = std::make_shared<RefusingAgreement>();
  // Must exist before the acceptance, since it collects the errors logged from here on.
  ModelTest::ScopedLogCapture log;
  StartRoot();
  Open();
  title->AcceptGdprAndPlay();
  Settle();
  EXPECT_NE(std::find(log.log->Errors.begin(), log.log->Errors.end(), TitleLook::kAcceptFailed),
            log.log->Errors.end());
  EXPECT_TRUE(Engyn::RefCast<BoardSceneController>(TopController()));
}

// Two gates hold the start-up popups, the side buttons' delay and a running tutorial. The test
// opens them one after the other and watches a recorder at the head of the queue.
TEST_F(TitleTest, NoStartUpPopupBeforeTheSideButtonsOrDuringATutorial) {
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  Open();
  std::vector<int32_t> priorities;
  // The pool lists its entries from the highest priority down.
  for (const auto& [priority, inserter] : title->StartPopups.GetPopupPool().Entries())
    priorities.push_back(priority);
  EXPECT_EQ(priorities, (std::vector<int32_t>{7, 6, 5, 4, 3, 2, 1, 0})) << "blocked: none dropped yet";
  auto inserter = std::make_shared<RecordingInserter>();
  // Priority 9 is above the title's own 7 to 0, so this one is first in line as soon as the queue
  // moves.
  title->StartPopups.GetPopupPool().Add(inserter, 9);
  tutorials->Active = true;
  // The tutorial is already active during the wait, so the buttons becoming ready cannot start a
  // popup by itself.
  const float waited = TimeUntil([&] { return title->SideButtons.ButtonsReady(); });
  EXPECT_GE(waited, TitleSideButtons::kSideButtonsDelay);
  host.StepFrames(3);
  EXPECT_EQ(inserter->Starts, 0) << "a tutorial runs";
  tutorials->Active = false;
  // One frame without the tutorial is enough, which shows that the gate is looked at on every
  // frame.
  host.Step();
  EXPECT_EQ(inserter->Starts, 1);
  // The queue dry (the least inserters are done at once): linking is asked on each idle frame.
  title->StartPopups.GetPopupPool().Clear();
  // Earlier idle frames may have asked already, so the three frames are counted from here.
  const int before = linking->Tries;
  host.StepFrames(3);
  EXPECT_EQ(linking->Tries, before + 3);
  // A disappearance blocks the queue again until the next routine ends.
  stack->PopImmediate();
  // The popped title is still reachable through `title`, and the pop itself has closed the gate;
  // no frame has to run for it.
  EXPECT_FALSE(title->SideButtons.ButtonsReady());
}

// In fast play the side buttons' routine does not run. The popups wait for that routine, so they
// stay blocked however long the title is open.
TEST_F(TitleTest, FastPlayStartsNoSideButtonsSoNoStartUpPopupShows) {
  // The map's second world starts at level 11 and the player is on level 3: fast play.
  std::vector<MapModel::CellPtr> cells;
  for (int i = 0; i < 2; ++i) {
    auto cell = std::make_shared<MapCellData>(nullptr, "node" + std::to_string(i), "", "", "", PathData{}, 10,
                                              "", "", 0);
    // The first level of world `i` is 1 + 10 * i, so the two worlds start at levels 1 and 11.
    cell->SetExternalData(MapCellData::ExternalData(1 + 10 * i, nullptr, nullptr));
    cells.push_back(cell);
  }
  auto map = std::make_shared<MapModel>(std::move(cells), nullptr);
  // The fixture's bindings are copied into the new lambda and run first, then the map is added.
  // The copy matters: reading `extraBindings` from inside would make the lambda call itself.
  extraBindings = [bindings = extraBindings, map](Dependency::IBindingContainer& c) {
    bindings(c);
    c.Bind<MapModel>().ToInstance(map);
  };
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  // Confirms the set-up. If the player did not count as being in fast play, the rest would test
  // the ordinary title.
  ASSERT_TRUE(GameFlowHelper::IsFastPlayActive(playerModel.get()));
  Open();
  auto inserter = std::make_shared<RecordingInserter>();
  title->StartPopups.GetPopupPool().Add(inserter, 9);
  // The condition never comes true, so this waits up to the given limit. The time has to be longer
  // than the buttons' delay, or the checks below would prove nothing.
  EXPECT_GT(TimeUntil([&] { return title->SideButtons.ButtonsReady(); }, 120),
            TitleSideButtons::kSideButtonsDelay);
  EXPECT_FALSE(title->SideButtons.ButtonsReady());
  EXPECT_EQ(inserter->Starts, 0);
}

// Play decides in steps. An animal in progress, or none available, leads straight to a board; an
// available animal without one in progress leads to the choice of a region, and if there is no
// region to offer, nothing happens.
TEST_F(TitleTest, PlayGoesToTheBoardOrFirstToTheRegionChoice) {
  struct Case {
    const char* name;
    std::string available;
    std::string savingAnimal;  // the saving animal's id ("" none in progress), its region "forest"
    bool selectable;
    bool pastCampaign;
    const char* expect;  // "board", "random", "nothing", "regions"
  };
  const Case cases[] = {
      {"an animal in progress", "fox", "owl", false, false, "board"},
      {"no animal available", "", "", false, false, "board"},
      {"past the campaign's end", "", "", false, true, "random"},
      {"an animal without a region to choose", "fox", "", false, false, "nothing"},
      {"regions offered", "fox", "", true, false, "regions"},
  };
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    regions->Available = c.available;
    regions->Selectable.clear();
    // An empty region is enough, since only the opening of the choice is checked and not its
    // content.
    if (c.selectable) regions->Selectable.push_back(std::make_shared<RegionDataModel>());
    regions->Asked.clear();
    // A saving record is set in every case, even with an empty animal id, because its last region
    // is what the request must leave out.
    auto saving = std::make_shared<SavingAnimalModel>(regions, nullptr);
    saving->AnimalId = c.savingAnimal;
    saving->LastRegionId = "forest";
    PlayerCollectionSection::Of(*playerModel).SetSavingAnimal(saving);
    // One past the last campaign level sends the player to random levels; otherwise level 3 is
    // next.
    playerModel->SetHighestLevelNotCompleted(c.pastCampaign ? LevelCount() + 1 : 3);
    Open();
    // Taken after the title is on the stack, so an equal count later means that Play opened
    // nothing.
    const int before = stack->Count();
    title->Play();
    Settle();
    const std::string expect = c.expect;
    if (expect == "board" || expect == "random") {
      auto board = Engyn::RefCast<BoardSceneController>(TopController());
      ASSERT_TRUE(board);
      // Relies on NextRandomLevel() giving the same level when it is asked again after the board
      // has opened.
      EXPECT_EQ(title->Launch.LevelToPlay(), expect == "random" ? playerModel->NextRandomLevel() : 3);
      // On the way to a board the region manager must not be asked for a choice at all.
      EXPECT_TRUE(regions->Asked.empty());
    } else if (expect == "nothing") {
      EXPECT_EQ(stack->Count(), before);
      EXPECT_EQ(regions->Asked, (std::vector<std::string>{"2:forest"})) << "two regions, not the last one";
    } else {
      auto popup = Engyn::RefCast<ChooseRegionPopupController>(TopController());
      ASSERT_TRUE(popup);
      // The popup gets the same last region that was left out of the request.
      EXPECT_EQ(popup->LastRegionId(), "forest");
      EXPECT_TRUE(popup->FromHomeScreen());
      EXPECT_TRUE(popup->GoOnNextLevel());
      // The daily goal's rectangle is hidden while the region choice is open.
      EXPECT_FALSE(At("DailyGoalRect")->ActiveSelf());
    }
    while (stack->Count() > 0) stack->PopImmediate();
    Settle();
  }
}

// The label shows the level that Play would start: the campaign's next level, or the random one
// once the campaign is over.
TEST_F(TitleTest, TheLevelTextShowsTheNextLevelAndFollowsTheCampaignLanguage) {
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  Open();
  const std::string path = "Middle/NormalState/LevelButton/Label";
  // The text is read after a full frame, and again so after the change below.
  host.Step();
  EXPECT_EQ(Text(path), "Level 3");
  playerModel->SetHighestLevelNotCompleted(LevelCount() + 1);
  // Raised by hand after the level was moved past the end; the label is refreshed when it hears
  // this event.
  playerModel->OnCampaignLanguageChanged.Raise();
  host.Step();
  EXPECT_EQ(Text(path), "Level " + std::to_string(playerModel->NextRandomLevel()));
  // Gone from the stack without its disappear step, the title no longer hears the change.
  Engyn::DestroyImmediate(&title->GetSceneObject());
  // There is nothing to compare here. If the destroyed title were still registered for this event
  // or for the app's return from the background, the call would reach a dead object.
  playerModel->OnCampaignLanguageChanged.Raise();
  events->TriggerWasOnBackground();
}

// Counts the calls to Enabled() as checks. Frames within one minute must add none, and each new
// minute must add exactly one.
TEST_F(TitleTest, TheDailyGoalCheckRunsWhenTheMinuteChanges) {
  auto counting = std::make_shared<CountingGoals>();
  // Replaced before StartRoot(), so the title and its button are given the counting manager.
  goals = counting;
  playerModel->Profile.SetGDPRVersion(1);
  // The progress model needs the same manager, so that its questions are counted too.
  PlayerDailyGoalSection::Of(*playerModel)
      .SetDailyGoalProgress(std::make_shared<DailyGoalProgressModel>(nullptr, counting, playerModel.get()));
  StartRoot();
  Open();
  host.StepFrames(5);  // the title's appearance sets its daily-goal button up
  // Setting up the title asks as well, so only the difference from this number matters.
  const int atStart = counting->Checks;
  host.StepFrames(5);
  EXPECT_EQ(counting->Checks, atStart) << "made in minute 0";
  // Moves the fake clock from minute 0 to minute 1. The five frames after it still make one check,
  // so the minute triggers it and not the frame.
  clock->AdvanceWall(60);
  host.StepFrames(5);
  EXPECT_EQ(counting->Checks, atStart + 1) << "once in minute 1";
  clock->AdvanceWall(60);
  // A single frame in minute 2 is enough for the next check.
  host.Step();
  EXPECT_EQ(counting->Checks, atStart + 2);
}

// Opens the title on both sides of the shipped unlock level 5: at level 3 the button is hidden, at
// level 7 it is there but grey, because the player has no goal yet.
TEST_F(TitleTest, TheDailyGoalButtonShowsOnceUnlockedAndOpensThePreviewWithoutAGoal) {
  // The fixture's default manager has no models. This one gets the parsed game, the player and the
  // tracking, so the unlock level comes from the shipped configuration.
  goals = std::make_shared<DailyGoalManager>(game, playerModel, tracking);
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  Open();
  EXPECT_FALSE(At("DailyGoalRect/DailyGoalButton")->ActiveSelf())
      << "level 3 is below the shipped unlock level 5";
  while (stack->Count() > 0) stack->PopImmediate();
  Settle();
  // Changed between two openings, so the second title is the one that finds the button unlocked.
  playerModel->SetHighestLevelNotCompleted(7);
  Open();
  ASSERT_TRUE(At("DailyGoalRect/DailyGoalButton")->ActiveInHierarchy());
  auto button = At("DailyGoalRect/DailyGoalButton")->GetComponent<DailyGoalButtonController>();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->IsGrey()) << "no goal yet";
  host.StepFrames(2);
  const std::string left = Text("DailyGoalRect/DailyGoalButton/Button/CountDown/Time");
  // Checks the form and not the time: eight characters with a colon in third place fit a text such
  // as "07:30:00".
  ASSERT_EQ(left.size(), 8u) << left;
  EXPECT_EQ(left[2], ':');
  Tap(*title, "DailyGoalRect/DailyGoalButton/Button");
  Settle();
  auto popup = Engyn::RefCast<DailyGoalPopupController>(TopController());
  ASSERT_TRUE(popup);
  // Without a goal there is no progress to show, so the popup opens as a preview.
  EXPECT_EQ(popup->State(), ProgressState::PREVIEW);
  // The player pressed the button; the popup did not open by itself.
  EXPECT_FALSE(popup->IsAutoOpen());
}

// Each binding writes its name down when the service is asked for, so the list shows the order in
// which loading the title reaches them.
TEST_F(TitleTest, TheLoadStepStartsTheServicesInOrder) {
  std::vector<std::string> order;
  // Copied first, because `extraBindings` is about to be replaced by a lambda that still needs the
  // old one.
  auto base = extraBindings;
  extraBindings = [&, base](Dependency::IBindingContainer& c) {
    base(c);
    c.Bind<IAchievementsModel>().ToMethod([&](Dependency::IResolutionContainer&) {
      order.push_back("achievements");
      return std::static_pointer_cast<IAchievementsModel>(std::make_shared<EmptyAchievementsModel>());
    });
    c.Bind<IGameStoreLoader>().ToMethod([&](Dependency::IResolutionContainer&) {
      order.push_back("store loader");
      return std::static_pointer_cast<IGameStoreLoader>(std::make_shared<EmptyGameStoreLoader>());
    });
    // The fixture has already bound this type at the normal priority, so the recording one is
    // bound a step higher to be chosen instead. The two services above are not bound by the
    // fixture and need no such step.
    c.Bind<LevelManager>(std::nullopt, Dependency::IBindingContainer::NormalBindingPriority + 1)
        .ToMethod([&](Dependency::IResolutionContainer&) {
          order.push_back("levels");
          return levels;
        });
  };
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  Open();
  // The whole list is compared, so a service recorded twice would fail as well as a wrong order.
  EXPECT_EQ(order, (std::vector<std::string>{"levels", "achievements", "store loader"}));
  EXPECT_EQ(Engyn::App::Current().TargetFrameRate(), 60);
  // The title reads the setting when it loads, so the lower frame rate shows only after the next
  // Open().
  playerModel->Profile.Settings()->SaveBatteryEnabled = true;
  stack->PopImmediate();
  Open();
  EXPECT_EQ(Engyn::App::Current().TargetFrameRate(), 30);
}

// The count-up animation is for points that changed since the title last showed them. Without a
// change the timeline jumps to the marker at 1.5 seconds and stays paused there.
TEST_F(TitleTest, TheRescueCounterPlaysOnAChangeAndJumpsToItsMarkerOtherwise) {
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  Open();
  auto director = title->GetSceneObject().GetComponent<Engyn::Director>();
  const std::string text = "Middle/NormalState/RescuePoints/RescuePointButton/Text";
  EXPECT_EQ(director->State(), Engyn::PlayState::Paused) << "no points and not from a board: jumped";
  EXPECT_DOUBLE_EQ(director->Time(), 1.5);
  EXPECT_EQ(Text(text), "0");
  // Points earned away: the timeline plays the count from 0.
  playerModel->Resources().Set("travel_points", 120);
  stack->PopImmediate();
  Open();
  // Open() made a new title, so the director has to be fetched from it again.
  director = title->GetSceneObject().GetComponent<Engyn::Director>();
  EXPECT_EQ(director->State(), Engyn::PlayState::Playing);
  // Stops as soon as the count is complete, or after 200 steps at most; the check below then tells
  // the two apart.
  host.StepUntil([&] { return Text(text) == "120"; }, 200);
  EXPECT_EQ(Text(text), "120");
  // Canvases ordered over the screen's.
  const int s = title->GetSceneObject().GetComponent<Engyn::Canvas>()->SortingOrder();
  EXPECT_EQ(At("Middle/NormalState/RescuePoints")->GetComponent<Engyn::Canvas>()->SortingOrder(), s + 2);
  EXPECT_EQ(At("Middle")->GetComponent<Engyn::Canvas>()->SortingOrder(), s + 3);
  EXPECT_EQ(At("DailyGoalRect")->GetComponent<Engyn::Canvas>()->SortingOrder(), s + 4);
}

// One "nextNotif" text tracked at second 1000.
struct NotificationCase {
  const char* name;
  // An optional keeps two cases apart: no preference at all, and a preference holding an empty
  // text.
  std::optional<std::string> cache;  // none: no preference
  std::string deepLink;
  std::vector<std::string> sent;     // messages tracked as sent, in order
  std::vector<std::string> clicked;  // messages tracked as the opening
  std::optional<std::string> after;  // the preference afterwards; none: unchanged
};

TEST_F(TitleTest, DeliveredNotificationsAreTrackedAndRemoved) {
  // The items' times are compared with this number as it is: 10 and 20 have passed, 5000 is still
  // to come, and 1000 is equal and counts as not passed yet.
  const int64_t now = 1'000;
  // In the case with passed items, "b" is sent before "a" because the list is walked from its end.
  // Both have a link that the launch link contains, but only "b", met first, counts as the
  // opening. Text that cannot be read as a list of items is left alone and tracks nothing.
  const NotificationCase cases[] = {
      {"no preference", std::nullopt, "", {}, {}, std::nullopt},
      {"empty", "", "", {}, {}, std::nullopt},
      {"corrupt", "{\"items\": [", "", {}, {}, std::nullopt},
      {"no item list", R"({"other": 1})", "", {}, {}, std::nullopt},
      {"at the current second: kept",
       R"({"items":[{"TimeMilli":1000,"Message":"a","ChannelId":"generic","DeepLink":""}]})",
       "",
       {},
       {},
       R"({"items":[{"TimeMilli":1000,"Message":"a","ChannelId":"generic","DeepLink":""}]})"},
      {"passed: tracked and removed, the later click wins",
       R"({"items":[{"TimeMilli":10,"Message":"a","ChannelId":"hint","DeepLink":"/daily"},)"
       R"({"TimeMilli":20,"Message":"b","ChannelId":"hint","DeepLink":"/daily"},)"
       R"({"TimeMilli":5000,"Message":"c","ChannelId":"hint","DeepLink":"/daily"}]})",
       "app://open/dailypuzzle?x=/daily",
       {"b", "a"},
       {"b"},
       R"({"items":[{"TimeMilli":5000,"Message":"c","ChannelId":"hint","DeepLink":"/daily"}]})"},
      {"a time that is not a number is kept",
       R"({"items":[{"TimeMilli":"soon","Message":"a"},{"TimeMilli":1,"Message":"b"}]})",
       "",
       {"b"},
       {},
       R"({"items":[{"TimeMilli":"soon","Message":"a"}]})"},
  };
  // The services are needed for the tracking, but no title is opened, because the method under
  // test is static.
  StartRoot();
  for (const NotificationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty store, so "no preference" really means that the key is
    // absent. The fixture's destructor still brings back the store from before the test.
    Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
    if (c.cache) Engyn::Prefs::Current().SetString(TitleStartPopups::kNextNotifKey, *c.cache);
    // One tracker serves all cases, so the previous case's events are dropped.
    tracker->Events.clear();
    TitleStartPopups::TrackNotifications(now, c.deepLink);
    std::vector<std::string> sent, clicked;
    for (const auto& e : tracker->Events) {
      // The message's text is found in the event under "pn" as "sns_message_id". Any event that is
      // not a "sent" one is counted as a click below.
      const std::string message = e.Data->Get("pn")->AsDic()->GetValue("sns_message_id")->ToString();
      (e.Name == "push_notification_sent" ? sent : clicked).push_back(message);
    }
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(clicked, c.clicked);
    auto& prefs = Engyn::Prefs::Current();
    // Without an expected text the preference must be as it was: an absent key is not created, and
    // an unreadable text is neither removed nor rewritten.
    if (!c.after) {
      EXPECT_EQ(prefs.HasKey(TitleStartPopups::kNextNotifKey), c.cache.has_value());
      if (c.cache) {
        EXPECT_EQ(prefs.GetString(TitleStartPopups::kNextNotifKey), *c.cache);
      }
    } else {
      EXPECT_EQ(prefs.GetString(TitleStartPopups::kNextNotifKey), *c.after);
    }
  }
}

// Parameters named "Deeplink" count with or without the "APP_EXTRA:" prefix, and the last one
// wins. Here "%2Fa" is followed by "%2Fb", so the answer is "/b" after decoding; "other" is
// ignored although it comes later.
TEST_F(TitleTest, TheLaunchDeepLinkIsTheLastDeepLinkParameter) {
  StartRoot();
  Open();
  // Before the app was opened through a link the answer is an empty text, not an error.
  EXPECT_EQ(title->StartPopups.LaunchDeepLink(), "");
  events->SetSource(AppEvents::AppSource("local://open?Deeplink=%2Fa&APP_EXTRA:Deeplink=%2Fb&other=c"));
  EXPECT_EQ(title->StartPopups.LaunchDeepLink(), "/b");
}

// Checks the rectangle twice: at its own place with the shipped columns, where it must not cover
// other buttons, and then moved by a bottom-left column.
TEST_F(TitleTest, ADailyGoalRectangleWithoutABottomLeftColumnKeepsItsPlace) {
  playerModel->Profile.SetGDPRVersion(1);
  StartRoot();
  Open();
  auto rect = At("DailyGoalRect")->GetComponent<Engyn::RectTransform>();
  EXPECT_TRUE(rect->GetSceneObject().ActiveSelf());
  EXPECT_EQ(rect->AnchoredPosition().y, -300.f) << "the shipped \"button_hud\" has no bottom-left column";
  // Where it stands, the button with its countdown is clear of the title's other buttons.
  host.Step();
  // Reduces an object to two opposite corners in world space, which is enough to compare boxes
  // that are not rotated.
  auto box = [&](const std::string& path) {
    Ref<Engyn::SceneObject> object = At(path);
    EXPECT_TRUE(object) << path;
    const auto corners = object->GetComponent<Engyn::RectTransform>()->GetWorldCorners();
    return std::pair{corners[0], corners[2]};  // lower left, upper right
  };
  const auto [goalLow, goalHigh] = box("DailyGoalRect/DailyGoalButton");
  for (const char* other :
       {"Middle/CollectionButton", "Middle/MapButton", "Middle/NormalState/LevelButton"}) {
    const auto [low, high] = box(other);
    // Two boxes are apart when, on at least one axis, one ends before the other begins. Edges that
    // just touch count as apart.
    EXPECT_TRUE(goalHigh.x <= low.x || goalLow.x >= high.x || goalHigh.y <= low.y || goalLow.y >= high.y)
        << "the daily goal's button overlaps " << other;
  }
  // The region list's first tip, a bubble over the collection button, is not hidden by it either.
  ToastMessageManager toasts;
  auto tip = toasts.Init(true, &At("Middle/CollectionButton/ToastAnchor")->GetTransform(), "tip", -1.f, false,
                         false);
  ASSERT_TRUE(tip);
  const auto body = tip->RectBackground()->GetWorldCorners();
  const auto [button, buttonHigh] = box("Middle/CollectionButton");
  // The tip's lower edge must be at or above the button's upper edge.
  EXPECT_GE(body[0].y, buttonHigh.y) << "the tip lies over the button, not on it";
  EXPECT_TRUE(goalHigh.x <= body[0].x || goalLow.x >= body[2].x || goalHigh.y <= body[0].y ||
              goalLow.y >= body[2].y)
      << "the daily goal's button overlaps the region list's tip";
  // The tip hangs under this title, which is about to be popped and replaced.
  Engyn::Destroy(&tip->GetSceneObject());
  // Replaces the shipped columns with a single one at the bottom left. The title places the
  // rectangle while it opens, so it has to be opened again to see the change.
  game->Parse(Attributes::JsonAttrParser().ParseString(
      R"({"button_hud": {"button_hud": [{"id": "left", "position": "BottomLeft",)"
      R"( "type": "Button", "buttonIds": [], "position_y": 420}]}})"));
  stack->PopImmediate();
  Open();
  // The rectangle belongs to the new title, so the earlier reference is of no use here.
  rect = At("DailyGoalRect")->GetComponent<Engyn::RectTransform>();
  // The column's "position_y" has taken the place of the template's -300.
  EXPECT_EQ(rect->AnchoredPosition().y, 420.f);
  EXPECT_EQ(rect->SizeDelta().x, 100.f);
}

// The daily button the title's spawner makes, on the shipped template pushed as the game pushes it:
// set up like the title's own buttons, locked with its toast below the unlock level, and at it the
// alert while today's puzzle waits and the calendar on a press.
struct TitleDailyTest : TitleTest {
  // Empty until OpenAt() has run; it belongs to the title opened there.
  Ref<CalendarButtonController> button;

  // The player at `level` on 2026-12-29 at noon, the shipped daily puzzles loaded.
  void OpenAt(int32_t level) {
    // Day 1 plus 362 days is day 363, 29 December in a year of 365 days, and twelve more hours
    // make it noon. The clock moves first, so everything loaded below already sees that date.
    clock->AdvanceWall(362 * 86'400.0 + 12 * 3'600.0);
    // Given before the configuration is parsed again, because the constructor's parse ran without
    // a level manager.
    game->SetLevelManager(levels);
    game->Parse(Attributes::JsonAttrParser().ParseString(ReadContent("game.json"))->AsDic()->Get("config"));
    levels->HandleTab(
        LevelManager::LevelType::DAILY,
        *LevelManager::TabContent(Attributes::JsonAttrParser().ParseString(
            IO::FileUtils::ReadAllText(LevelManager::GetBundleDataPath(
                "en", "daily_puzzles", true, std::string(MG_SOURCE_DIR) + "/content/Resources")))));
    // The level is stored per language, and "en" is also the campaign language set below, so this
    // record decides whether the button is locked.
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.LivesModel = std::make_shared<LivesModel>();
    data.PlayerSettings = std::make_shared<PlayerSettings>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    // Takes the puzzles from the game, so the parse above has to be done by now. The finished map
    // is empty, so today's puzzle is still waiting.
    data.PlayerDailyPuzzleModel =
        std::make_shared<PlayerDailyPuzzleModel>(*Attributes::MakeAttr<Attributes::AttrDic>(), nullptr,
                                                 PlayerDailyPuzzleModel::FinishedMap{}, game->DailyPuzzles());
    // The fixture's player is replaced before StartRoot(), when the bindings read this member.
    playerModel = std::make_shared<PlayerModel>();
    playerModel->Init(std::move(data));
    playerModel->Profile.SetGDPRVersion(1);
    StartRoot();
    Open();
    // Runs the title through its appearance, by the end of which the spawner must have made the
    // button.
    host.StepFrames(240);
    auto spawner = title->GetSceneObject().GetComponentInChildren<CalendarButtonSpawner>(true);
    ASSERT_TRUE(spawner);
    button = spawner->Button();
    ASSERT_TRUE(button) << "made by the time the title has appeared";
  }
  // A mark that does not exist counts as not shown, so a true answer proves both that the child is
  // there and that it is switched on.
  bool Mark(const char* name) const {
    Ref<Engyn::Transform> t = button->GetTransform().Find(name);
    return t && t->GetSceneObject().ActiveSelf();
  }
};

// Level 3 is below the unlock level 10, so a press explains the lock and opens nothing.
TEST_F(TitleDailyTest, LockedItShowsItsLockAndAPressSaysTheUnlockLevel) {
  OpenAt(3);
  EXPECT_TRUE(button->Initialized());
  EXPECT_TRUE(Mark("Lock"));
  EXPECT_FALSE(Mark("Alert"));
  Tap(*button, "");
  // The second press comes while the first toast is up, and must not put another one next to it.
  Tap(*button, "");
  Ref<Engyn::Transform> lock = button->GetTransform().Find("Lock");
  ASSERT_TRUE(lock);
  ASSERT_EQ(lock->ChildCount(), 1) << "one toast under the lock, however often pressed";
  auto text = lock->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "Unlocks at level 10");
  // The title is still on top, so neither press pushed a screen.
  EXPECT_EQ(TopController(), Ref<UIViewController>(title)) << "a locked button opens nothing";
}

// Level 12 is past the unlock level 10. No puzzle is finished, so the alert is on and a press
// leads to the calendar.
TEST_F(TitleDailyTest, UnlockedItShowsTheAlertWhileTodayWaitsAndAPressOpensTheCalendar) {
  OpenAt(12);
  EXPECT_FALSE(Mark("Lock"));
  EXPECT_TRUE(Mark("Alert")) << "today's puzzle waits";
  Tap(*button, "");
  Settle();
  ASSERT_TRUE(TopController());
  EXPECT_TRUE(dynamic_cast<CalendarController*>(TopController().Get())) << "the calendar";
  Ref<Engyn::Transform> lock = button->GetTransform().Find("Lock");
  // The lock may be absent or may be there without children; both mean that no toast was shown.
  EXPECT_EQ(lock ? lock->ChildCount() : 0, 0) << "no toast";
}

}  // namespace
