// The rescue road's popups from their shipped templates on a real stack, with simulated time:
// the get-animal popup's count, counters, sounds and continue; the region choice and its
// welcome; and that the level goes on exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/tests/CollectionScreensSupport.hpp"
#include "game/collection/ui/AnimalDescriptionController.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/RegionCompleteController.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "game/shell/ui/InkwellClip.hpp"
#include "game/shell/ui/InkwellTrack.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/RectTransformTweeningClip.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"

namespace {

using namespace CollectionScreensTest;

// The levels and scores are what the tests count on. Level 1 opens only the meadow, level 8 opens
// meadow, wetland and forest, and the coast waits for level 50, so it stays out of the low-level
// choices. The meadow's 100 and the coast's 50 reappear in the expected points, so a change here
// moves those numbers too.
constexpr const char* kRegions = R"([
    {"id":"meadow","name":"region_meadow_name","rq_lvl":1,"bg_bundle":"meadow_bg","score":100},
    {"id":"wetland","name":"region_wetland_name","rq_lvl":6,"bg_bundle":"wetland_bg","score":150},
    {"id":"forest","name":"region_forest_name","rq_lvl":6,"bg_bundle":"forest_bg","score":200},
    {"id":"coast","name":"region_coast_name","rq_lvl":50,"bg_bundle":"coast_bg","score":50}])";
// Some rows are odd on purpose. The mole's bundle gives a picture that cannot load, and the owl's
// description key has no text in the table. The meadow has just two animals, so one rescue is half
// its progress and two complete it. The coast has seven, which gives its carousel a true middle,
// item 3.
constexpr const char* kAnimals = R"([
    {"id":"hare","rgid":"meadow","name":"animal_hare_name","bg_bundle":"animal_hare","score":20},
    {"id":"fox","rgid":"meadow","name":"animal_fox_name","bg_bundle":"animal_fox","score":30},
    {"id":"frog","rgid":"wetland","name":"animal_frog_name","desc":"animal_frog_desc","bg_bundle":"animal_frog","score":40},
    {"id":"heron","rgid":"wetland","name":"animal_heron_name","bg_bundle":"animal_heron","score":30},
    {"id":"owl","rgid":"forest","name":"animal_owl_name","desc":"animal_owl_unknown_desc","bg_bundle":"animal_owl","score":30},
    {"id":"mole","rgid":"forest","name":"animal_mole_name","bg_bundle":"animal_nowhere","score":30},
    {"id":"c1","rgid":"coast","name":"c1","bg_bundle":"animal_hare","score":5},
    {"id":"c2","rgid":"coast","name":"c2","bg_bundle":"animal_fox","score":5},
    {"id":"c3","rgid":"coast","name":"c3","bg_bundle":"animal_frog","score":5},
    {"id":"c4","rgid":"coast","name":"c4","bg_bundle":"animal_heron","score":5},
    {"id":"c5","rgid":"coast","name":"c5","bg_bundle":"animal_owl","score":5},
    {"id":"c6","rgid":"coast","name":"c6","bg_bundle":"animal_hare","score":5},
    {"id":"c7","rgid":"coast","name":"c7","bg_bundle":"animal_fox","score":5}])";

// Stands in for the tutorial manager. Only `active` can change a test's course; the rest answers
// that every tutorial is done and that none will start, so no tutorial gets in front of a popup.
class FakeTutorials : public Engyn::Object, public ITutorialManager {
 public:
  bool active = false;
  bool HasActive() const override { return active; }
  bool HasCompletedTutorial(const std::string&) const override { return true; }
  bool Run(const std::string&, const std::string&) override { return false; }
  void AddObserver(std::shared_ptr<Lanternfold::Tutorial::ITutorialObserver>) override {}
  void RemoveObserver(const Lanternfold::Tutorial::ITutorialObserver*) override {}
};

// Binds the very instances the fixture holds, so a change a test makes later, such as setting
// `active` or triggering a restart, reaches the screens that had them injected. The three fields
// must be filled in before the bindings are installed.
class ExtrasInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(ExtrasInstaller, (Lanternfold::Dependency::Installer))
 public:
  std::shared_ptr<FakeTutorials> tutorials;
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> events;
  std::shared_ptr<ConfigModel> config;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Bind<ITutorialManager>().ToInstance(tutorials);
    c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(events);
    c.Bind<ConfigModel>().ToInstance(config);
  }
};

// A board that remembers the region choices it tracked.
class TrackingBoard : public BoardFixtures::TestBoardOf<> {
 public:
  // One entry per call, in call order, so comparing the whole vector also catches a choice that is
  // tracked twice.
  std::vector<std::string> notChosen;
  void TrackChooseRegion(const std::string& regionNotSelect) override {
    notChosen.push_back(regionNotSelect);
  }
};

// Regions that can offer none to choose from, as when every one is completed or locked.
class PickyRegions : public RegionManager {
 public:
  using RegionManager::RegionManager;
  // Read at each query rather than at construction, so a test can let the regions run out while a
  // popup is already open.
  bool noneSelectable = false;
  std::vector<std::shared_ptr<RegionDataModel>> GetSelectableRegions(
      int32_t quantity, std::string_view excludeRegionId) const override {
    if (noneSelectable) return {};
    return RegionManager::GetSelectableRegions(quantity, excludeRegionId);
  }
};

// The fixture for all the tests here, directly or through the two structs derived from it.
// GoogleTest builds a new one for each test, so `wentOn` and the fakes start fresh there, but a
// test that loops over cases shares one fixture and has to reset what it counts.
struct GetAnimalPopup : CollectionScreens {
  std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> events =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  // The same object as the base's `regions`, kept under its own type so that tests can reach
  // `noneSelectable`.
  std::shared_ptr<PickyRegions> picky;
  // How often the go-on callback has run. Tests check for exactly 1, not just above 0, because a
  // level that goes on twice is as wrong as one that never does.
  int wentOn = 0;

  GetAnimalPopup() : CollectionScreens(kRegions, std::string(MG_SOURCE_DIR) + "/content/Bundles", kAnimals) {
    // Both pointers are set in the constructor, before any test calls Start, so the screens and
    // the helper `Play` ask the same region manager.
    picky = std::make_shared<PickyRegions>(game->Player(), game->RegionCollection(), animals);
    regions = picky;
    // The rate prompt, first in line at these levels, is not these tests' subject.
    game->Config()->Init(Json(R"({"rate_min_level": 1000})"), MakeAttr<AttrDic>(),
                         Json(R"({"region_list_unlock_level": 5, "min_level_for_choose_region_intro": 30})"),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr,
                         nullptr, nullptr, nullptr, nullptr);
    // Entries for the sounds the popups ask for by name; the tests then look for these names among
    // the audio backend's play calls.
    for (const char* sound : {"stg_fernhaven_animal_complete", "sfx_travel_points",
                              "sfx_daily_reward_collect", "stg_mp_win", "stg_fernhaven_region_complete"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    auto installer = Engyn::ScriptableObject::Create<ExtrasInstaller>();
    installer->tutorials = tutorials;
    installer->events = events;
    installer->config = game->Config();
    extraInstallers.push_back(installer);
  }

  // The player at `level` with `section` as its rescue, and what the level just added.
  SavingAnimalModel& Play(int32_t level, const std::string& section, const std::string& animal,
                          int32_t earned, int32_t added, int32_t required, int64_t travelPoints = 0) {
    // Start comes first because everything below is written into the player and the rescue that it
    // sets up.
    Start(level, section);
    game->Player()->Resources().Set("travel_points", travelPoints);
    SavingAnimalModel& rescue = *PlayerCollectionSection::Of(*game->Player()).SavingAnimal();
    auto record = std::make_unique<LastSavingAnimalModel>();
    record->AnimalData = animals->GetAnimalData(animal);
    // Pieces are numbered from 0 and the newest come last. With 7 earned and 2 added, the earned
    // ones are 0 to 6 and the last added are 5 and 6, so the popup has 5 to start its count from.
    // `added` must not exceed `earned`, or negative pieces would be recorded.
    for (int32_t i = 0; i < earned; ++i) record->EarnedPieces.push_back(i);
    for (int32_t i = earned - added; i < earned; ++i) record->LastAddedAnimalPieces.push_back(i);
    record->RequiredPieces = required;
    // The animal counts as rescued once the earned pieces reach the required number. An unknown
    // animal id leaves AnimalData empty and is never marked as rescued.
    if (earned >= required && record->AnimalData) {
      record->RescuedAnimal = record->AnimalData;
      // Whether the region is done is judged by the rescue's own list, not by this record. The
      // section passed in must therefore already name the animal: for the hare it takes both "fox"
      // and "hare" in `res_ani`.
      if (regions->IsRegionCompleted(record->AnimalData->RegionId, &rescue))
        record->CompletedRegion = regions->GetRegionData(record->AnimalData->RegionId);
    }
    // The record is moved into the rescue, which owns it from here on. The returned reference is
    // to the rescue itself, so a test can watch it change after the popup has gone.
    rescue.LastSavingAnimal = std::move(record);
    return rescue;
  }
  // Puts the popup on the stack the way the game's screens are pushed, with Init run through the
  // push callback, and then lets the stack settle. Call `Play` first, since the popup shows the
  // record made there.
  Ref<GetAnimalPopupController> Open() {
    auto tpl = Engyn::Resources::Load<GetAnimalPopupController>("Collection/GetAnimalPopup");
    EXPECT_TRUE(tpl);
    // EXPECT only records the failure and carries on, and ASSERT cannot be used in a function that
    // returns a value. Hence this early return; callers assert on the empty Ref.
    if (!tpl) return {};
    auto popup = UIStackControllerExtension::InstantiateAndPushView<GetAnimalPopupController>(
        *stack, tpl, [this](GetAnimalPopupController& p) { p.Init([this] { ++wentOn; }, nullptr); });
    Settle();
    return popup;
  }
  static std::string Text(const Ref<Engyn::TextLabel>& label) { return label ? label->Text() : "<none>"; }
  std::string Localized(const std::string& key) const {
    return Lanternfold::Locale::LocalizeTextKey(key).Localize(localization);
  }
  // Asks for active in the hierarchy, not just active itself: a button that is on under a parent
  // that is off does not count as shown.
  static bool Shown(const Ref<Engyn::Button>& button) {
    return button && button->GetSceneObject().ActiveInHierarchy();
  }
  bool OnStack(const GetAnimalPopupController* popup) const { return OnStackAny(popup); }
  // Looks through the whole stack, not only its top, so a popup covered by another screen still
  // counts as being there.
  bool OnStackAny(const Lanternfold::GUIControl::UIViewController* popup) const {
    for (const auto& node : stack->Stack())
      if (node && node->Controller.Get() == popup) return true;
    return false;
  }
  // The names in the order they were played. The two button clicks are left out so that a test can
  // compare the popup's own sounds as one exact list, whatever was tapped on the way.
  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> out;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play" && call.clip != "btn_close" && call.clip != "btn_main") out.push_back(call.clip);
    return out;
  }
};

TEST_F(GetAnimalPopup, AFewPiecesCountUpAndOnlyThenMayTheLevelGoOn) {
  // 5 of 16 before the level, 2 added by it.
  Play(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3,4,5,6]})", "frog", 7, 2, 16);
  tutorials->active = true;  // holds the rate prompt in the queue, where the test sees it
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& view = popup->View();
  EXPECT_EQ(Text(view.title), "Misty Wetland");
  EXPECT_EQ(Text(view.animalName), "Frog");
  EXPECT_EQ(Text(view.animalDescription), Localized("animal_frog_desc"));
  EXPECT_EQ(Text(view.progressText), "5/16 pieces");
  // The bar is measured against its container, so the check holds at any layout size: 5 of 16
  // pieces is 5/16 of the container's width, within half a unit.
  EXPECT_NEAR(view.progressBar->GetRect().width, view.progressContainer->GetRect().width * 5.f / 16.f, 0.5f);
  EXPECT_FALSE(Shown(view.continueButton));

  // Continue before the count has ended does nothing.
  popup->OnClickContinue();
  popup->Close();
  host.StepFrames(2);
  EXPECT_TRUE(OnStack(popup.Get()));

  // The two pieces drop (0.3 s each, then 0.6 s), then the count runs for 0.5 s.
  host.StepUntil([&] { return Text(view.progressText) == "6/16 pieces"; }, 600);
  EXPECT_FALSE(popup->CanContinue()) << "mid-count";
  // Timed from the moment "6/16" appeared, when part of the count had already run, so the full
  // count time is an upper limit here and not the expected value.
  const float counted = TimeUntil([&] { return popup->CanContinue(); });
  EXPECT_LE(counted, GetAnimalPopupValues::kCountSeconds + 0.05f);
  EXPECT_EQ(Text(view.progressText), "7/16 pieces");
  EXPECT_NEAR(view.progressBar->GetRect().width, view.progressContainer->GetRect().width * 7.f / 16.f, 0.5f);
  EXPECT_TRUE(Shown(view.continueButton));
  ASSERT_EQ(popup->PopupPool().Entries().size(), 1u);
  EXPECT_EQ(popup->PopupPool().Entries()[0].first, GetAnimalPopupValues::kRatePriority);

  // Continue twice: one go-on, after the popup has left, and the record cleared.
  popup->OnClickContinue();
  popup->OnClickContinue();
  // The click itself must not run the callback; the level may go on only after the popup has
  // hidden.
  EXPECT_EQ(wentOn, 0);
  EXPECT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 300));
  // More frames after the first go-on, so that a second one caused by the second click would have
  // time to show up.
  host.StepFrames(30);
  EXPECT_EQ(wentOn, 1);
  EXPECT_FALSE(popup) << "destroyed once hidden";
  EXPECT_FALSE(PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->LastSavingAnimal);
  // One click sound in the whole test, although continue was called three times and Close once:
  // the refused calls stay silent as well.
  EXPECT_EQ(Played("btn_close"), 1);
}

// Reads a number counter back from the popup's timeline: director, then the output track of that
// name, then its first clip, then the clip's template values. A missing link, or a clip of another
// kind, gives null, which callers assert on before reading. The pointer leads into the clip, so
// use it only while the popup lives.
const Fernhaven::TimelineExtensions::InkwellBehaviour* Counter(GetAnimalPopupController& popup,
                                                               const char* track) {
  Engyn::Director* director = popup.View().puzzleComplete.Get();
  Engyn::TimelineTrack* found =
      director ? PlayableDirectorExtensions::GetOutputTrack(*director, track) : nullptr;
  if (!found || found->clips.empty()) return nullptr;
  const auto* clip =
      dynamic_cast<const Fernhaven::TimelineExtensions::InkwellClip*>(found->clips[0].asset.Get());
  return clip ? &clip->Template() : nullptr;
}

// Works through the points of a rescue that also ends a region. The player holds 500 with both
// credits in, so the popup must start at 500 - 20 - 100 = 380 and end at 400. The region's 100
// stays hidden for the region-complete screen to count up.
TEST_F(GetAnimalPopup, TheRescueThatCompletesARegionCountsFromBeforeBothScores) {
  // The hare was the meadow's last animal: the level credited 20 for it and 100 for the region.
  Play(8, R"({"rgid":"meadow","res_ani":["fox","hare"]})", "hare", 9, 2, 9, 500);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  EXPECT_TRUE(popup->IsRescued());
  EXPECT_EQ(popup->Points().before, 380);
  EXPECT_EQ(popup->Points().after, 400);
  struct Row {
    const char* track;
    double start, end;
    std::string format;
  };
  // The first track holds the old total still, from 380 to 380, while the second runs from 380 to
  // 400. The progress track runs over the two added pieces, from 7 to 9, with the required 9 fixed
  // in its format.
  const Row rows[] = {{"TrackRescuePoint", 380, 380, "{0}"},
                      {"TrackRescuePoint1", 380, 400, "{0}"},
                      {"TrackProgress", 7, 9, "{0}/9"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.track);
    const auto* counter = Counter(*popup, row.track);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->StartValue(), row.start);
    EXPECT_EQ(counter->EndValue(), row.end);
    EXPECT_EQ(counter->Format(), row.format);
  }
  const auto& view = popup->View();
  EXPECT_EQ(Text(view.rescuePointText), "400");
  EXPECT_EQ(Text(view.progressText), "9/9");
  // A rescue is continued with a button of its own, not with the `continueButton` that a few
  // pieces bring up.
  EXPECT_TRUE(Shown(view.rescueContinueButton));
  EXPECT_EQ(Text(view.rescueContinueText), "Next") << "the region is done";
  EXPECT_TRUE(view.fullAnimalImage->GetSceneObject().ActiveSelf());
  const std::vector<std::string> sounds = SoundsPlayed();
  const std::vector<std::string> expected = {"stg_fernhaven_animal_complete",
                                             "sfx_daily_reward_collect",
                                             "sfx_travel_points",
                                             "sfx_travel_points",
                                             "sfx_travel_points",
                                             "sfx_travel_points",
                                             "sfx_travel_points"};
  // Compares the full list, so an extra or missing tick fails as surely as a wrong order. Five
  // ticks belong to the one count from 380 to 400.
  EXPECT_EQ(sounds, expected);
  EXPECT_EQ(banner->hidden, std::vector<AdsSource>{AdsSource::LevelBanner}) << "once the points have ticked";
  // The completed region outweighs the intro level: at level 8 the route is the region's screen,
  // not the next animal of the same region.
  EXPECT_EQ(popup->ContinueRoute(), GetAnimalRoute::RegionComplete);
}

// Checks the route alone, without waiting for the count or pressing continue, since it is settled
// by the rescue, the region and the level as soon as the popup is open.
TEST_F(GetAnimalPopup, AContinueLeadsByTheRescueTheRegionAndTheLevel) {
  struct Case {
    const char* name;
    int32_t level;
    const char* section;
    const char* animal;
    int32_t earned, required;
    GetAnimalRoute route;
  };
  // Rows differ in one thing at a time where they can. The frog at levels 12 and 30 differs only
  // in the intro level of 30. The hare at levels 8 and 1 differs only in what is unlocked: at
  // level 1 there is just the finished meadow, so nothing is left to start. In the fifth row the
  // frog's wetland still lacks the heron, but the current region, the meadow, is done.
  const Case cases[] = {
      {"not rescued", 8, R"({"anid":"frog","rgid":"wetland"})", "frog", 4, 9, GetAnimalRoute::GoOn},
      {"region completed", 8, R"({"rgid":"meadow","res_ani":["fox","hare"]})", "hare", 9, 9,
       GetAnimalRoute::RegionComplete},
      {"below the intro level: the same region", 12, R"({"rgid":"wetland","res_ani":["frog"]})", "frog", 9, 9,
       GetAnimalRoute::SameRegion},
      {"at the intro level: a choice", 30, R"({"rgid":"wetland","res_ani":["frog"]})", "frog", 9, 9,
       GetAnimalRoute::ChooseRegion},
      {"the last region completed: a choice", 12, R"({"rgid":"meadow","res_ani":["fox","hare","frog"]})",
       "frog", 9, 9, GetAnimalRoute::ChooseRegion},
      {"no animal left to start", 1, R"({"rgid":"meadow","res_ani":["fox","hare"]})", "hare", 9, 9,
       GetAnimalRoute::GoOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.level, c.section, c.animal, c.earned, 1, c.required);
    auto popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ContinueRoute(), c.route);
    // Takes the popup off at once so that the next row starts on a stack without it.
    popup->HideImmediate(true);
    Settle();
  }
}

// Goes through with the same-region route: the next animal has to be started without any choice
// being shown, and then the level goes on.
TEST_F(GetAnimalPopup, BelowTheIntroLevelTheNextAnimalOfTheRegionStartsAndTheLevelGoesOn) {
  SavingAnimalModel& rescue = Play(12, R"({"rgid":"wetland","res_ani":["frog"]})", "frog", 9, 3, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  popup->OnClickContinue();
  ASSERT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 300));
  // The heron is the wetland's only animal still missing, so the outcome does not depend on how
  // the next one is picked.
  EXPECT_EQ(rescue.AnimalId, "heron");
  EXPECT_EQ(wentOn, 1);
}

// Level 30 and a rescued frog lead to the region choice, so this covers the case where that choice
// turns out to have nothing to show. The callback must still run, or the player would be stuck.
TEST_F(GetAnimalPopup, AChoiceWithNoRegionToOfferIsSkippedAndTheLevelGoesOn) {
  Play(30, R"({"rgid":"wetland","res_ani":["frog"]})", "frog", 9, 1, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  // Switched only now, with the popup open and its count over, so the regions run out between the
  // route to a choice and the choice itself.
  picky->noneSelectable = true;
  popup->OnClickContinue();
  ASSERT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 300));
  host.StepFrames(10);
  EXPECT_EQ(wentOn, 1);
  Ref<ChooseRegionPopupController> choice;
  EXPECT_FALSE(
      UIStackControllerExtension::TryGetStackedController<ChooseRegionPopupController>(*stack, choice));
}

// The mole's picture fails to load, yet the count and the continue must work as usual. The failure
// is reported exactly once, not again for each part that would have used the picture.
TEST_F(GetAnimalPopup, APictureThatCannotLoadIsTrackedOnceAndThePopupStillRuns) {
  Play(8, R"({"anid":"mole","rgid":"forest","en_piece":[0,1,2]})", "mole", 3, 1, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  EXPECT_EQ(Text(popup->View().progressText), "3/9 pieces");
  EXPECT_EQ(TrackedFailures().size(), 1u);
  popup->OnClickContinue();
  ASSERT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 300));
}

// Being covered and uncovered makes the popup appear a second time. Only a continue may clear the
// record, and the second appearance must neither run the count again nor queue another prompt.
TEST_F(GetAnimalPopup, CoveredByAnotherScreenItKeepsItsRecordAndReplaysNothing) {
  Play(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3]})", "frog", 4, 1, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  // Remembered before the cover goes on, as the mark for the check after the return. Fewer entries
  // then are fine; more would mean that the prompt was queued again.
  const size_t queued = popup->PopupPool().Entries().size();
  PushScreen("AnimalsList", false);
  host.StepFrames(30);
  EXPECT_TRUE(PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->LastSavingAnimal)
      << "kept while covered";
  stack->Pop();
  Settle();
  host.StepFrames(60);
  EXPECT_EQ(wentOn, 0);
  EXPECT_TRUE(OnStack(popup.Get()));
  // Still the final count. A replay would have set it back to "3/9 pieces", since one of the four
  // pieces was new.
  EXPECT_EQ(Text(popup->View().progressText), "4/9 pieces");
  EXPECT_TRUE(Shown(popup->View().continueButton));
  EXPECT_LE(popup->PopupPool().Entries().size(), queued) << "no second rate prompt";
  popup->OnClickContinue();
  ASSERT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 300));
}

// Opening the collection leaves the popup on the stack below it. Coming back is not a continue:
// the callback has not run, the record is kept and the player still has to press continue.
TEST_F(GetAnimalPopup, TheCollectionButtonShowsTheRegionsAnimalsAndThePopupComesBack) {
  Play(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3]})", "frog", 4, 1, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  ASSERT_TRUE(popup->View().collectionButton);
  // Taps the button at this path inside the popup, so the button's wiring is tested along with the
  // screen it opens. Renaming these objects in the template breaks the test.
  Tap(*popup, "Panel/Collection");
  Settle();
  Ref<AnimalsListPopupController> list;
  ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController<AnimalsListPopupController>(*stack, list));
  // The region reaches the list through a static value, not through the stack. It outlives the
  // screens, so it says which region was asked for last, not that a list is open.
  EXPECT_EQ(AnimalsListPopupController::CacheOpeningRegionId, "wetland");
  EXPECT_TRUE(PlayerCollectionSection::Of(*game->Player()).SavingAnimal()->LastSavingAnimal)
      << "not a continue";
  stack->Pop();
  Settle();
  host.StepFrames(30);
  EXPECT_TRUE(OnStack(popup.Get()));
  EXPECT_EQ(wentOn, 0);
  popup->OnClickContinue();
  ASSERT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 300));
  host.StepFrames(10);
  EXPECT_EQ(wentOn, 1);
}

// The region choice from its shipped template, over the fixture's regions.
struct ChooseRegion : GetAnimalPopup {
  // A choice opened without a board passes true as Init's last argument, one with a board passes
  // false. The board also decides the tracking: with one, the choice is reported to it; without
  // one, it goes out as a "game.region_decision" event.
  Ref<ChooseRegionPopupController> OpenChoice(const std::string& lastRegion,
                                              ::BaseBoardController* board = nullptr) {
    auto tpl = Engyn::Resources::Load<ChooseRegionPopupController>("ChooseRegionPopup");
    EXPECT_TRUE(tpl);

    if (!tpl) return {};
    auto popup = UIStackControllerExtension::InstantiateAndPushView<ChooseRegionPopupController>(
        *stack, tpl, [this, lastRegion, board](ChooseRegionPopupController& p) {
          p.Init([this] { ++wentOn; }, lastRegion, board, !board);
        });
    Settle();
    return popup;
  }
  // Null when the popup has no director, and otherwise whatever the lookup finds for the name. Use
  // it on a popup that is still alive.
  static Engyn::TimelineTrack* Track(ChooseRegionPopupController& popup, const char* name) {
    return popup.Director() ? PlayableDirectorExtensions::GetOutputTrack(*popup.Director(), name) : nullptr;
  }
  // The end of the progress bar's tween on the track's first clip. The answer is -1 when the
  // track, the clip or the expected clip type is missing, so a broken template cannot pass for a
  // region with no progress, whose end is 0.
  static float ProgressEnd(ChooseRegionPopupController& popup, const char* name) {
    Engyn::TimelineTrack* track = Track(popup, name);
    if (!track || track->clips.empty()) return -1.f;
    const auto* clip = dynamic_cast<const Fernhaven::TimelineExtensions::RectTransformTweeningClip*>(
        track->clips[0].asset.Get());
    return clip ? clip->Template().EndValue().x : -1.f;
  }
  // The one group left unmuted by the last play.
  static std::string GroupPlayed(ChooseRegionPopupController& popup) {
    // Names of several unmuted groups are joined with "+". If two were left playing, the result
    // would be something like "AppearOne+AppearTwo", which equals no single group and fails the
    // comparison.
    std::string played;
    for (Engyn::TimelineTrack* t : PlayableDirectorExtensions::GetRootTracks(*popup.Director()))
      if (t->IsGroup() && !t->muted) played += (played.empty() ? "" : "+") + t->name;
    return played;
  }
  // Gives up after 300 frames without failing the test, so a timeline that never ends shows up in
  // the checks that follow, where taps would still be refused.
  void WaitForTimeline(ChooseRegionPopupController& popup) {
    host.StepUntil([&] { return !popup.TimelinePlaying(); }, 300);
  }
  std::string NotChosenTracked() const {
    for (const auto& e : tracker->Events)
      if (e.Name == "game.region_decision" && e.Data)
        if (auto game = e.Data->Get("game"); game && game->AsDic())
          return game->AsDic()->GetValue("region_not_selected")->ToString();
    return "<none>";
  }
};

// The number of cards follows from the regions on offer, and each card's bar and glow from that
// region's rescues. The forest is passed as the last region and so must not be offered again.
TEST_F(ChooseRegion, OneOrTwoCardsShowTheirProgressAndOnlyProgressGlows) {
  struct Case {
    const char* name;
    int32_t level;
    const char* section;
    bool two;
  };
  // Level 1 unlocks only the meadow; level 8 all three, the last region (forest) left out.
  const Case cases[] = {{"two, one with progress", 8, R"({"rgid":"forest","res_ani":["hare"]})", true},
                        {"one with progress", 1, R"({"rgid":"forest","res_ani":["hare"]})", false},
                        {"one without progress", 1, R"({"rgid":"forest"})", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.level, c.section);
    auto popup = OpenChoice("forest");
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->FirstRegion());
    // The expected share of rescued animals. The hare is one of the meadow's two, which makes 0.5;
    // nothing is rescued in the other regions, so they stand at 0.
    auto fraction = [&](const std::shared_ptr<RegionDataModel>& region) {
      return region->RegionId == "meadow" && std::string(c.section).find("hare") != std::string::npos ? 0.5f
                                                                                                      : 0.f;
    };
    const float first = fraction(popup->FirstRegion());
    // The first card has a track in both appear groups, one for two cards and one for a card
    // alone. Both must get the same end value, whichever group is played: 0.5 times the full width
    // for the meadow with the hare.
    EXPECT_NEAR(ProgressEnd(*popup, "ProgressRegion10"), first * ChooseRegionPopupController::kFullProgress,
                0.01);
    EXPECT_NEAR(ProgressEnd(*popup, "ProgressRegion11"), first * ChooseRegionPopupController::kFullProgress,
                0.01);
    EXPECT_EQ(popup->Container(1)->GetSceneObject().ActiveSelf(), c.two);
    // Either region may come first, so each expected value is worked out from the region actually
    // on the card. Only the forest is ruled out.
    if (c.two) {
      ASSERT_TRUE(popup->SecondRegion());
      EXPECT_NE(popup->FirstRegion()->RegionId, "forest");
      EXPECT_NE(popup->SecondRegion()->RegionId, "forest");
      const float second = fraction(popup->SecondRegion());
      EXPECT_NEAR(ProgressEnd(*popup, "ProgressRegion20"),
                  second * ChooseRegionPopupController::kFullProgress, 0.01);
      EXPECT_EQ(GroupPlayed(*popup), "AppearTwo");
      for (const char* t : {"ActiveGlowVFX10", "ActiveLightVFX10"})
        EXPECT_EQ(Track(*popup, t)->muted, first <= 0.f) << t;
      for (const char* t : {"ActiveGlowVFX20", "ActiveLightVFX20"})
        EXPECT_EQ(Track(*popup, t)->muted, second <= 0.f) << t;
      // With two cards nothing is selected yet, so both start in preview. A single card is shown
      // expanded from the start.
      EXPECT_EQ(popup->SelectionState(0), RegionSelectionState::Preview);
      EXPECT_EQ(popup->SelectionState(1), RegionSelectionState::Preview);
    } else {
      EXPECT_FALSE(popup->SecondRegion());
      EXPECT_EQ(GroupPlayed(*popup), "AppearOne");
      EXPECT_EQ(Track(*popup, "ActiveGlowVFX11")->muted, first <= 0.f);
      EXPECT_EQ(popup->SelectionState(0), RegionSelectionState::Expand);
      // With one region there is nothing to select between.
      WaitForTimeline(*popup);
      // The timeline has ended by now, so this tap is not refused for coming too early; it must do
      // nothing because there is no second card.
      popup->OnClickRegion(0);
      EXPECT_EQ(GroupPlayed(*popup), "AppearOne");
    }
    WaitForTimeline(*popup);
    EXPECT_TRUE(Track(*popup, "ActiveGlowVFX11"));
    popup->HideImmediate(true);
    Settle();
  }
}

// Follows the state of both cards through a series of taps. Selecting one card expands it and
// shrinks the other, so after the first tap exactly one is expanded.
TEST_F(ChooseRegion, SelectionsMoveBetweenPreviewExpandAndShrinkAndWaitForTheTimeline) {
  using S = RegionSelectionState;
  struct Tap {
    int index;
    const char* group;  // played, or "" for none
    S first, second;
  };
  struct Case {
    const char* name;
    std::vector<Tap> taps;
  };
  // The first tap starts from preview and later ones from shrink, so they play different groups:
  // tapping the top card gives "TopPreviewToExpand" at first but "TopShrinkToExpand" once the
  // bottom card was chosen. A tap on the expanded card plays nothing and leaves both states alone.
  const Case cases[] = {
      {"bottom first",
       {{1, "BottomPreviewToExpand", S::Shrink, S::Expand},
        {1, "", S::Shrink, S::Expand},
        {0, "TopShrinkToExpand", S::Expand, S::Shrink},
        {1, "BottomShrinkToExpand", S::Shrink, S::Expand}}},
      {"top first", {{0, "TopPreviewToExpand", S::Expand, S::Shrink}, {0, "", S::Expand, S::Shrink}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(8, R"({"rgid":"forest","res_ani":["hare"]})");
    auto popup = OpenChoice("forest");
    ASSERT_TRUE(popup);
    // The appear animation must be over, or the first tap would be refused.
    WaitForTimeline(*popup);
    for (const Tap& tap : c.taps) {
      SCOPED_TRACE(tap.index);
      // When a tap plays nothing, the earlier group stays unmuted, so the group read before the
      // tap is also the one expected after it.
      const std::string before = GroupPlayed(*popup);
      popup->OnClickRegion(tap.index);
      EXPECT_EQ(GroupPlayed(*popup), *tap.group ? tap.group : before);
      EXPECT_EQ(popup->SelectionState(0), tap.first);
      EXPECT_EQ(popup->SelectionState(1), tap.second);
      if (*tap.group) {
        // A tap while the group plays is refused.
        EXPECT_TRUE(popup->TimelinePlaying());
        // Taps the other card, which would be a valid selection if the timeline were idle, so only
        // the running animation can be the reason for the refusal.
        popup->OnClickRegion(tap.index == 0 ? 1 : 0);
        EXPECT_EQ(GroupPlayed(*popup), tap.group);
        EXPECT_EQ(popup->SelectionState(0), tap.first);
      }
      WaitForTimeline(*popup);
    }
    popup->HideImmediate(true);
    Settle();
  }
}

// Once closing attempts have been refused, a choice has to do three things: report the other
// region, make the chosen one current, and go on, with or without a welcome in between.
TEST_F(ChooseRegion, OnlyAChoiceClosesItAndANewRegionIsWelcomedForThreeSeconds) {
  struct Case {
    const char* name;
    const char* choose;  // region
    bool welcomed;
  };
  const Case cases[] = {{"a region with rescues goes straight on", "meadow", false},
                        {"a region without one is welcomed", "wetland", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases run in one fixture, so the go-on count and the tracked events of the first must
    // be cleared before the second is checked.
    wentOn = 0;
    tracker->Events.clear();
    Start(8, R"({"rgid":"forest","res_ani":["hare"]})");
    auto popup = OpenChoice("forest");
    ASSERT_TRUE(popup);
    // The close button and the back key.
    popup->Close();
    stack->OnSpecialButtonClickedEvent();
    host.StepFrames(30);
    EXPECT_TRUE(OnStackAny(popup.Get())) << "no way out but a choice";
    // The order of the cards is not fixed, so the wanted region is looked up instead of assumed to
    // be the first.
    const int index = popup->FirstRegion()->RegionId == c.choose ? 0 : 1;
    const std::string other = index == 0 ? popup->SecondRegion()->RegionId : popup->FirstRegion()->RegionId;
    popup->Container(index)->ChooseRegion();
    EXPECT_EQ(NotChosenTracked(), other);
    // Checked with no frame stepped in between: the new region must already be set when the choice
    // returns, not only after the popup has closed.
    const auto& rescue = *PlayerCollectionSection::Of(*game->Player()).SavingAnimal();
    ASSERT_TRUE(rescue.GetCurrentRegion());
    EXPECT_EQ(rescue.GetCurrentRegion()->RegionId, c.choose);
    Ref<WelcomeRegionPopupController> welcome;
    // Waits for whichever comes first, the go-on or the welcome screen, so one loop serves both
    // cases; the line after it tells which of them it was.
    ASSERT_TRUE(host.StepUntil(
        [&] {
          return wentOn > 0 ||
                 UIStackControllerExtension::TryGetStackedController<WelcomeRegionPopupController>(*stack,
                                                                                                   welcome);
        },
        300));
    EXPECT_EQ(static_cast<bool>(welcome), c.welcomed);
    if (welcome) {
      EXPECT_EQ(wentOn, 0);
      Settle();
      EXPECT_EQ(Text(welcome->RegionName()), "Misty Wetland");
      // The clock starts only after the screen has settled, so some of the show time may already
      // be gone; the tenth of a second below allows for that.
      const float shown = TimeUntil([&] { return wentOn > 0; }, 600);
      EXPECT_GE(shown, WelcomeRegionPopupController::kShowSeconds - 0.1f);
    }
    host.StepFrames(30);
    EXPECT_EQ(wentOn, 1);
  }
}

// Two rules of the in-game choice. The board gets the region not chosen and no event is sent
// besides, and after a restart was announced the choice still closes the popup but leads nowhere.
TEST_F(ChooseRegion, ABoardTracksTheChoiceItselfAndARestartStopsTheRoad) {
  Start(8, R"({"rgid":"forest","res_ani":["hare"]})");
  // The popup is given this board's bare address, so the board has to outlive it. It stands before
  // the popup and lasts until the test ends.
  TrackingBoard board;
  auto popup = OpenChoice("forest", &board);
  ASSERT_TRUE(popup);
  events->TriggerGameWillRestart();
  // Read before the choice is made, because choosing closes the popup.
  const std::string other = popup->SecondRegion()->RegionId;
  popup->Container(0)->ChooseRegion();
  EXPECT_EQ(board.notChosen, std::vector<std::string>{other});
  EXPECT_EQ(NotChosenTracked(), "<none>") << "the board's tracking only";
  // Long enough for the popup to hide and for a welcome or a go-on to follow, so that the checks
  // below can show that neither came.
  host.StepFrames(120);
  EXPECT_FALSE(popup) << "closed by the choice";
  Ref<WelcomeRegionPopupController> welcome;
  EXPECT_FALSE(
      UIStackControllerExtension::TryGetStackedController<WelcomeRegionPopupController>(*stack, welcome));
  EXPECT_EQ(wentOn, 0) << "the restart takes over";
}

// With no region the welcome has no name to show, but it still runs for its full time and calls
// back exactly once, so the level cannot get stuck on it.
TEST_F(ChooseRegion, AWelcomeWithoutARegionShowsNoNameAndStillGoesOn) {
  Start(8, R"({})");
  auto tpl = Engyn::Resources::Load<WelcomeRegionPopupController>("Collection/WelcomeRegionPopup");
  ASSERT_TRUE(tpl);
  auto welcome = UIStackControllerExtension::InstantiateAndPushView<WelcomeRegionPopupController>(
      *stack, tpl, [this](WelcomeRegionPopupController& p) { p.Init([this] { ++wentOn; }, nullptr); });
  Settle();
  EXPECT_EQ(Text(welcome->RegionName()), "");
  const float shown = TimeUntil([&] { return wentOn > 0; }, 600);
  EXPECT_GE(shown, WelcomeRegionPopupController::kShowSeconds - 0.1f);
  host.StepFrames(30);
  EXPECT_EQ(wentOn, 1);
}

// Follows the longest road from end to end: rescue popup, region-complete screen, region choice,
// go-on. The callback is handed along from screen to screen and must run only at the very end,
// which is why `wentOn` is checked to be 0 at each stop.
TEST_F(GetAnimalPopup, ARescueThatCompletesARegionLeadsThroughItsScreenToTheChoice) {
  Play(8, R"({"rgid":"meadow","res_ani":["fox","hare"]})", "hare", 9, 2, 9, 500);
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
  popup->OnClickContinue();
  Ref<RegionCompleteController> screen;
  ASSERT_TRUE(host.StepUntil(
      [&] {
        return UIStackControllerExtension::TryGetStackedController<RegionCompleteController>(*stack, screen);
      },
      300));
  ASSERT_TRUE(screen->Region());
  EXPECT_EQ(screen->Region()->RegionId, "meadow");
  // 500 held, less the region's 100, gives 400. That is where the rescue popup's own count ended,
  // so the two screens join without a jump.
  EXPECT_EQ(screen->StartRescuePoint(), 400) << "the region's 100 still to come";
  EXPECT_EQ(wentOn, 0);
  Settle();
  ASSERT_TRUE(host.StepUntil([&] { return screen->IsAnimFinished(); }, 600));
  // Pressed twice in a row; the second press must not push another choice, which the count further
  // down checks.
  screen->OnClickButtonNext();
  screen->OnClickButtonNext();
  Ref<ChooseRegionPopupController> choice;
  ASSERT_TRUE(host.StepUntil(
      [&] {
        return UIStackControllerExtension::TryGetStackedController<ChooseRegionPopupController>(*stack,
                                                                                                choice);
      },
      300));
  EXPECT_EQ(choice->LastRegionId(), "meadow");
  EXPECT_FALSE(choice->FromHomeScreen());
  EXPECT_EQ(wentOn, 0) << "the choice goes on";
  Settle();
  // TryGetStackedController hands back one controller, so it could not tell one choice from two.
  // This goes through the whole stack and counts them.
  int choices = 0;
  for (const auto& node : stack->Stack())
    if (node && dynamic_cast<ChooseRegionPopupController*>(node->Controller.Get())) ++choices;
  EXPECT_EQ(choices, 1) << "one Next, one choice";
  choice->Container(0)->ChooseRegion();
  // Neither region still on offer has a rescue, so the chosen one is welcomed for about three
  // seconds before the go-on; the frame limit has to cover that.
  ASSERT_TRUE(host.StepUntil([&] { return wentOn > 0; }, 900));
  host.StepFrames(30);
  EXPECT_EQ(wentOn, 1);
}

// The region-complete screen from its shipped template, over the locked coast of seven animals
// (bonus 50), every one rescued.
struct RegionComplete : GetAnimalPopup {
  // Names each of the coast's seven animals. If the region table gains one, it must be added here,
  // or the region no longer counts as complete.
  static constexpr const char* kCoastDone =
      R"({"rgid":"coast","res_ani":["c1","c2","c3","c4","c5","c6","c7"]})";

  // `travelPoints` is the total with the region's bonus already in it. The default of 120
  // therefore shows as 70 at first and counts up by the coast's 50.
  Ref<RegionCompleteController> OpenScreen(int64_t travelPoints = 120) {
    Start(60, kCoastDone);
    game->Player()->Resources().Set("travel_points", travelPoints);
    auto tpl = Engyn::Resources::Load<RegionCompleteController>("Collection/RegionCompleteScreen");
    EXPECT_TRUE(tpl);
    if (!tpl) return {};
    auto screen = UIStackControllerExtension::InstantiateAndPushView<RegionCompleteController>(
        *stack, tpl, [this](RegionCompleteController& s) {
          s.Init(regions->GetRegionData("coast"), nullptr, [this] { ++wentOn; });
        });
    Settle();
    return screen;
  }
  // Initialises the config again, so the values from the fixture's constructor cannot be relied on
  // afterwards. Call it before `OpenScreen`. An empty "{}" is a case of its own: the key is then
  // absent, which is not the same as false.
  void SetGlobals(const std::string& tutorials) {
    game->Config()->Init(Json("{}"), MakeAttr<AttrDic>(), Json(tutorials), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  }
  // Does the same as the free function for the rescue popup, and hides it inside this fixture and
  // its tests. A missing director, track or clip gives null here too.
  static const Fernhaven::TimelineExtensions::InkwellBehaviour* Counter(RegionCompleteController& screen,
                                                                        const char* track) {
    Engyn::Director* director = screen.View().director.Get();
    Engyn::TimelineTrack* found =
        director ? PlayableDirectorExtensions::GetOutputTrack(*director, track) : nullptr;
    if (!found || found->clips.empty()) return nullptr;
    const auto* clip =
        dynamic_cast<const Fernhaven::TimelineExtensions::InkwellClip*>(found->clips[0].asset.Get());
    return clip ? &clip->Template() : nullptr;
  }
  // The holder showing item `index`; none when it is out of view.
  static Ref<RegionCompleteAnimalItem> ItemAt(RegionCompleteController& screen, int index) {
    // `GetItem` goes by place among the visible holders, not by animal, and gives an empty Ref
    // past the last one, which ends the loop.
    for (int i = 0;; ++i) {
      auto item = screen.View().animalList->GetItem(i);
      if (!item) return {};
      if (item->ItemIndex() == index) return item;
    }
  }
};

// Follows the points through the screen: 120 held less the bonus of 50 is 70 at the start, and 120
// once the intro is over. The bonus label reads "+50" before and after.
TEST_F(RegionComplete, ThePointsCountUpByTheRegionsBonusAfterTheIntro) {
  auto screen = OpenScreen(120);
  ASSERT_TRUE(screen);
  const auto& view = screen->View();
  EXPECT_EQ(Text(view.textRegionName), "region_coast_name") << "the table has no name for it";
  EXPECT_EQ(Text(view.textRescuePoint), "70");
  EXPECT_EQ(Text(view.textRegionScore), "+50");
  EXPECT_EQ(Played("stg_mp_win"), 0) << "the intro waits for the carousel and half a second";
  ASSERT_TRUE(host.StepUntil([&] { return screen->IsAnimFinished(); }, 900));
  struct Row {
    const char* track;
    double start, end;
    const char* format;
  };
  // The current value stands still at 70 while the target runs from 70 to 120. The bonus counter
  // goes from 50 to 50, and its plus sign comes from the format.
  const Row rows[] = {{RegionCompleteValues::TRACK_RESCUE_POINT_CURRENT_VALUE, 70, 70, "{0}"},
                      {RegionCompleteValues::TRACK_RESCUE_POINT_TARGET_VALUE, 70, 120, "{0}"},
                      {RegionCompleteValues::TRACK_RESCUE_POINT_BONUS_VALUE, 50, 50, "+{0}"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.track);
    const auto* counter = Counter(*screen, row.track);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->StartValue(), row.start);
    EXPECT_EQ(counter->EndValue(), row.end);
    EXPECT_EQ(counter->Format(), row.format);
  }
  EXPECT_EQ(Text(view.textRescuePoint), "120");
  EXPECT_EQ(Text(view.textRegionScore), "+50");
  const std::vector<std::string> sounds = SoundsPlayed();
  // Stops the test if there are fewer than three sounds, since the next lines index into the list.
  ASSERT_GE(sounds.size(), 3u);
  EXPECT_EQ(sounds[0], "stg_mp_win");
  EXPECT_EQ(sounds[1], "stg_fernhaven_region_complete");
  EXPECT_GE(std::count(sounds.begin(), sounds.end(), "sfx_travel_points"), 1) << "a tick as the points count";
  // The three item tracks are muted once the intro has played, so the carousel is the items' own.
  for (const char* track : {RegionCompleteValues::TRACK_ITEM_LEFT, RegionCompleteValues::TRACK_ITEM_CENTER,
                            RegionCompleteValues::TRACK_ITEM_RIGHT})
    EXPECT_TRUE(PlayableDirectorExtensions::GetOutputTrack(*view.director, track)->muted) << track;
  EXPECT_TRUE(view.animalList->IntroAnimFinished());
}

// With seven animals, numbered 0 to 6, the middle is item 3. The carousel must start there, and
// the intro must animate the holder that shows it, not a fixed one.
TEST_F(RegionComplete, SevenAnimalsStartOnTheMiddleOneWhichTheIntroHighlights) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  auto& list = *screen->View().animalList;
  // The carousel sets up its scrolling over some frames after the push; before that its holders
  // cannot be relied on.
  ASSERT_TRUE(host.StepUntil([&] { return list.IsScrollInited(); }, 60));
  EXPECT_EQ(list.Animals().size(), 7u);
  // The visible items: left, centre (item 3), right.
  ASSERT_TRUE(list.GetItem(1));
  EXPECT_EQ(list.GetItem(0)->ItemIndex(), 2);
  EXPECT_EQ(list.GetItem(1)->ItemIndex(), 3);
  EXPECT_EQ(list.GetItem(2)->ItemIndex(), 4);
  EXPECT_FALSE(list.GetItem(3)) << "only three in view";
  EXPECT_NEAR(list.GetItem(1)->DistanceFromCenter(), 0.f, 0.5f);
  ASSERT_TRUE(host.StepUntil([&] { return screen->IsAnimFinished(); }, 900));
  Engyn::Director& director = *screen->View().director;
  auto center = list.GetItem(1);
  // The tracks are bound at run time to the item that is really in the centre. Without this the
  // intro would move some other object, or none.
  EXPECT_EQ(director.Binding(RegionCompleteValues::TRACK_ITEM_CENTER).Get(),
            &center->Animator()->GetSceneObject());
  EXPECT_EQ(director.Binding(RegionCompleteValues::TRACK_ITEM_RIGHT_VFX_TRAIL_GEM), center->VfxTrailGem())
      << "the centre item's trails";
  host.StepFrames(5);
  // The centre item keeps its enlarged size after the intro, while its neighbours stay at 1, so
  // nothing jumps when the carousel takes over from the timeline.
  EXPECT_NEAR(center->GetTransform().LocalScale().x, RegionCompleteItemValues::SCALE_FACTOR, 0.001f);
  EXPECT_NEAR(list.GetItem(0)->GetTransform().LocalScale().x, 1.f, 0.001f);
}

// Scale and opacity fall in a straight line with distance and stop changing at 400 units. The
// director must have stopped first, as it would otherwise drive the same items.
TEST_F(RegionComplete, AnItemGrowsAndBrightensAsItNearsTheCentre) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  auto& list = *screen->View().animalList;
  // Once the timeline has stopped, the items are the carousel's alone.
  ASSERT_TRUE(host.StepUntil(
      [&] {
        return screen->IsAnimFinished() && screen->View().director->State() != Engyn::PlayState::Playing;
      },
      900));
  host.StepFrames(2);
  struct Case {
    float distance, scale, alpha;
  };
  // At 100 units a quarter of the way is gone: scale 1.15 - 0.15 x 0.25 = 1.1125 and alpha 1 - 0.3
  // x 0.25 = 0.925. Minus 100 gives the same, as only the distance counts. At 520 both stay at the
  // values for 400.
  const Case cases[] = {{0, 1.15f, 1.f},      {100, 1.1125f, 0.925f}, {-100, 1.1125f, 0.925f},
                        {200, 1.075f, 0.85f}, {400, 1.f, 0.7f},       {520, 1.f, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    // Item 3's centre `distance` right of the carousel's centre.
    list.ScrollTo(3, 0.5f - c.distance / list.DefaultWidth(), 0.5f);
    host.StepFrames(2);
    // Looked up again after each scroll, because the holder that shows item 3 need not be the one
    // it was before.
    auto item = ItemAt(*screen, 3);
    ASSERT_TRUE(item);
    EXPECT_NEAR(item->DistanceFromCenter(), std::abs(c.distance), 0.5f);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, c.scale, 0.002f);
    EXPECT_NEAR(item->View().canvasGroup->Alpha(), c.alpha, 0.002f);
    // The star is on only strictly within 400 units; at exactly 400 it is already off.
    EXPECT_EQ(item->View().vfxStar->ActiveSelf(), c.distance < 400 && c.distance > -400);
  }
}

// Feeds one item its nearness to the centre by hand, from 0 to 1 and back, and counts the ticks.
// There is one tick per pass through the middle range, not one for each step inside it.
TEST_F(RegionComplete, ThePassThroughTheMiddleTicksOnceEachWay) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(host.StepUntil([&] { return screen->IsAnimFinished(); }, 900));
  auto item = screen->View().animalList->GetItem(0);
  ASSERT_TRUE(item);
  // The tick shares its sound with other buttons, so the test counts from here on instead of from
  // zero.
  const int before = Played("btn_close");
  for (int i = 0; i <= 20; ++i) item->SetSnappingSize(static_cast<float>(i) / 20.f);
  EXPECT_EQ(Played("btn_close") - before, 1) << "towards the centre";
  for (int i = 20; i >= 0; --i) item->SetSnappingSize(static_cast<float>(i) / 20.f);
  EXPECT_EQ(Played("btn_close") - before, 2) << "and away again";
  // Runs through 0.45, 0.47 and 0.49 over and over. The first step enters the range and ticks; the
  // others stay inside and must be silent.
  for (int i = 0; i <= 10; ++i) item->SetSnappingSize(0.45f + 0.02f * static_cast<float>(i % 3));
  EXPECT_EQ(Played("btn_close") - before, 3) << "wobbling inside the range ticks once";
}

// Next makes room for the species button at x = 263 and moves to the middle, x = 0, when that
// button is off. With no setting at all the template's layout stands.
TEST_F(RegionComplete, TheSpeciesButtonAndNextsPlaceFollowTheGlobal) {
  struct Case {
    const char* name;
    const char* tutorials;
    bool species;
    float nextX;
  };
  const Case cases[] = {{"on", R"({"enable_animal_button_region_complete": true})", true, 263.f},
                        {"off", R"({"enable_animal_button_region_complete": false})", false, 0.f},
                        {"absent: as the template has them", "{}", true, 263.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGlobals(c.tutorials);
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->View().buttonSpecies->GetSceneObject().ActiveSelf(), c.species);
    EXPECT_FLOAT_EQ(screen->View().buttonNext->GetTransform().LocalPosition().x, c.nextX);
    screen->HideImmediate(true);
    Settle();
  }
}

// The back key may not skip the screen, and a trip to the animal list may not start the intro
// over. On return the timeline is placed at its end marker, where the buttons can be used straight
// away.
TEST_F(RegionComplete, TheBackKeyIsRefusedAndTheAnimalListComesBackToTheIntrosEnd) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  stack->OnSpecialButtonClickedEvent();
  host.StepFrames(30);
  EXPECT_TRUE(OnStackAny(screen.Get()));
  ASSERT_TRUE(host.StepUntil([&] { return screen->IsAnimFinished(); }, 900));
  host.StepFrames(60);
  // Counted before the list covers the screen; an intro that ran again on the return would raise
  // it.
  const int wins = Played("stg_mp_win");
  screen->OnClickButtonSpecies();
  EXPECT_EQ(AnimalsListPopupController::CacheOpeningRegionId, "coast");
  Settle();
  Ref<AnimalsListPopupController> list;
  ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController<AnimalsListPopupController>(*stack, list));
  stack->Pop();
  Settle();
  host.StepFrames(60);
  EXPECT_TRUE(OnStackAny(screen.Get()));
  EXPECT_EQ(Played("stg_mp_win"), wins) << "nothing replayed";
  Engyn::Director& director = *screen->View().director;
  EXPECT_NEAR(director.Time(), 2.6, 0.001) << "at the marker";
  EXPECT_EQ(wentOn, 0);
  // Next now leads to the choice, never straight on.
  screen->OnClickButtonNext();
  Ref<ChooseRegionPopupController> choice;
  EXPECT_TRUE(host.StepUntil(
      [&] {
        return UIStackControllerExtension::TryGetStackedController<ChooseRegionPopupController>(*stack,
                                                                                                choice);
      },
      300));
  EXPECT_EQ(wentOn, 0);
}

// The open panel takes the puzzle's place. Closing it brings the puzzle back only while the animal
// is still being collected; after a rescue the puzzle stays off, as the full picture has taken
// over.
TEST_F(GetAnimalPopup, TheDescriptionPanelCoversThePuzzleUntilItClosesUnlessTheAnimalIsRescued) {
  struct Case {
    bool rescued;
    bool puzzleBack;
  };
  for (const Case& k : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(k.rescued ? "rescued" : "in progress");
    if (k.rescued)
      Play(8, R"({"rgid":"wetland"})", "frog", 9, 2, 9, 500);
    else
      Play(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3]})", "frog", 4, 1, 9);
    auto popup = Open();
    ASSERT_TRUE(popup);
    const auto& view = popup->View();
    ASSERT_TRUE(view.descriptionPanel && view.generator && view.descriptionButton);
    EXPECT_FALSE(view.descriptionPanel->GetSceneObject().ActiveSelf()) << "closed by Init";
    ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
    Tap(*popup, "Panel/AnimalInfo");
    EXPECT_TRUE(view.descriptionPanel->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(view.generator->GetSceneObject().ActiveSelf());
    auto text = view.descriptionPanel->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), Localized("animal_frog_desc"));
    Tap(*popup, "Panel/DescriptionPanel/Close");
    EXPECT_FALSE(view.descriptionPanel->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view.generator->GetSceneObject().ActiveSelf(), k.puzzleBack);
    // Closing the panel must not close the popup with it.
    EXPECT_TRUE(OnStack(popup.Get())) << "the panel is the popup's own";
    popup->OnClickContinue();
    // Waits for the popup to be destroyed instead of for `wentOn`, which is not reset between the
    // two cases and would already be above 0 in the second.
    ASSERT_TRUE(host.StepUntil([&] { return !popup; }, 300));
  }
}

// The owl has a description key but the table has no text for it, so the label must stay empty.
// The region-complete screen differs: a region name missing from the table shows its key.
TEST_F(GetAnimalPopup, ADescriptionTheTableLacksShowsNoBareKey) {
  Play(8, R"({"anid":"owl","rgid":"forest","en_piece":[0]})", "owl", 1, 1, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Text(popup->View().animalDescription), "");
}

// Follows the text through waiting, rolling and stopping. While it is placed or rolled by code the
// scroll view is disabled, as it would otherwise pull the content back into its bounds; it is
// enabled again when the roll ends or is stopped.
TEST_F(GetAnimalPopup, TheRescuedDescriptionRollsInFromBelowAndAStopLeavesItWhereItIs) {
  Play(8, R"({"rgid":"wetland"})", "frog", 9, 2, 9, 500);
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& view = popup->View();
  Engyn::ScrollView* scroll = view.descriptionScroll.Get();
  ASSERT_TRUE(scroll && scroll->Content() && scroll->Viewport() && view.descriptionGroup);
  EXPECT_FLOAT_EQ(view.descriptionGroup->Alpha(), 1.f) << "as authored until the rescue";

  // The rescue starts once the pieces are in: the text waits transparent, one viewport and a
  // lead below its place, held still.
  ASSERT_TRUE(host.StepUntil([&] { return view.rescuedText->GetSceneObject().ActiveSelf(); }, 600));
  const float start = scroll->Viewport()->GetRect().height + 100.f;
  EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, start);
  EXPECT_FLOAT_EQ(view.descriptionGroup->Alpha(), 0.f);
  EXPECT_FALSE(scroll->Enabled());
  host.StepFrames(10);
  EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, start) << "not pulled back before its roll";

  // The timeline starts the roll: 0.425 s a hundred units, the fade half as long again.
  ASSERT_TRUE(host.StepUntil([&] { return scroll->Content()->AnchoredPosition().y < start; }, 300));
  const float rolled = TimeUntil([&] { return scroll->Enabled(); });
  // The time grows with the distance. If the viewport were 300 high, the start would be at 400 and
  // the roll would take 4 x 0.425 = 1.7 s, with the fade ending at 2.55 s.
  EXPECT_NEAR(rolled, start * 0.425f / 100.f, 0.05f);
  EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0.f, 0.01f);
  EXPECT_LT(view.descriptionGroup->Alpha(), 1.f) << "the fade outlasts the roll";
  host.StepFrames(60);
  EXPECT_NEAR(view.descriptionGroup->Alpha(), 1.f, 0.01f);

  // A roll stopped midway stays where it was, and the view is the player's again.
  popup->StartTweenDescription();
  host.StepFrames(3);
  EXPECT_FALSE(scroll->Enabled());
  // Read just before the stop, so the check at the end shows that the content neither jumps to its
  // place nor rolls on.
  const float was = scroll->Content()->AnchoredPosition().y;
  popup->StopAutoScroll();
  EXPECT_TRUE(scroll->Enabled());
  host.StepFrames(30);
  EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, was);
}

// The arrow is off until it is asked for, is drawn on a canvas with a high sorting order, and
// moves up and down around its starting place.
TEST_F(GetAnimalPopup, TheTutorialArrowShowsAboveEverythingAndBobs) {
  Play(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3]})", "frog", 4, 1, 9);
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& view = popup->View();
  ASSERT_TRUE(view.tutorialArrow && view.tutorialArrowCanvas);
  EXPECT_FALSE(view.tutorialArrow->ActiveSelf()) << "hidden when the popup appears";
  const float y = view.tutorialArrow->GetTransform().Position().y;
  popup->ShowTutorialArrow();
  EXPECT_TRUE(view.tutorialArrow->ActiveInHierarchy());
  EXPECT_EQ(view.tutorialArrowCanvas->SortingOrder(), 202);
  float highest = y;
  // The highest point is gathered frame by frame because the top of the bob can fall on any of
  // them. The arrow must have come down from it again by the last frame.
  for (int frame = 0; frame < 75; ++frame) {
    host.Step();
    highest = std::max(highest, view.tutorialArrow->GetTransform().Position().y);
  }
  EXPECT_NEAR(highest, y + 0.5f, 0.02f);
  EXPECT_LT(view.tutorialArrow->GetTransform().Position().y, highest) << "and back down";
}

// Today's goal of one type, running, with one step just counted.
class OneGoal : public DailyGoalManager {
 public:
  // Builds the goal from JSON through the game's own parser and data model, writing the type as
  // its enum description. Five steps are required and the test counts one, so the goal is under
  // way but not finished.
  explicit OneGoal(DailyGoalType type)
      : _goals(std::make_shared<DailyGoalCollectionDataModel>(
            *Lanternfold::Attributes::JsonAttrParser()
                 .ParseString(
                     R"({"global": [{"key": "unlock_level", "value": 0}, {"key": "start_time", "value": "00:00"},
                      {"key": "enabled", "value": true}], "daily_goal_v2": [{"id": 1, "type": ")" +
                     std::string(Lanternfold::Utils::EnumUtils<DailyGoalType>::GetDescription(type)) +
                     R"(", "require": 5, "duration": 24, "enabled": true}]})")
                 ->AsDic(),
            "")) {}
  bool IsUnlocked() const override { return true; }
  bool Enabled() const override { return true; }
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override { return _goals; }

 private:
  std::shared_ptr<DailyGoalCollectionDataModel> _goals;
};

// A goal about pieces is shown before the pieces are counted; one about a whole animal waits until
// the rescue has played. A goal that the popup has no part in is not shown at all, and neither is
// the animal goal while no animal is rescued.
TEST_F(GetAnimalPopup, TheDailyGoalStepShowsBeforeTheCountForPiecesAndAfterTheRescueForAnAnimal) {
  struct Case {
    const char* name;
    DailyGoalType goal;
    bool rescued;
    bool stepShown;
    bool continueAllowedWhenShown;  // before the count, or once the rescue's timeline stopped
  };
  const Case cases[] = {
      {"pieces, in progress", DailyGoalType::COLLECT_ANIMAL_PIECE, false, true, false},
      {"pieces, rescued", DailyGoalType::COLLECT_ANIMAL_PIECE, true, true, false},
      {"animal, rescued", DailyGoalType::COMPLETE_ANIMAL, true, true, true},
      {"animal, in progress", DailyGoalType::COMPLETE_ANIMAL, false, false, false},
      {"another goal", DailyGoalType::COMPLETE_WORD, true, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.rescued)
      Play(8, R"({"rgid":"wetland"})", "frog", 9, 2, 9, 500);
    else
      Play(8, R"({"anid":"frog","rgid":"wetland","en_piece":[0,1,2,3]})", "frog", 4, 1, 9);
    // Made after `Play`, so that it belongs to the player the popup will read.
    auto progress = std::make_shared<DailyGoalProgressModel>(nullptr, std::make_shared<OneGoal>(k.goal),
                                                             game->Player().get());
    PlayerDailyGoalSection::Of(*game->Player()).SetDailyGoalProgress(progress);
    // The step is counted for the case's own goal, so a step is on record in every case, also in
    // those where nothing may be shown. The popup's choice is tested there, not an empty record.
    progress->IncreaseDailyGoalProgress(k.goal, 1);
    ASSERT_TRUE(progress->LastSaveDailyGoal());
    auto popup = Open();
    ASSERT_TRUE(popup);
    int framesShown = 0;
    bool continueWhenFirstShown = false;
    std::string countWhenFirstShown;
    // Steps one frame at a time until the daily goal popup has been seen and has gone and the
    // rescue popup may continue. Where it must not appear, `framesShown` stays 0, so all 900
    // frames run and any late appearance is caught.
    for (int frame = 0; frame < 900 && !(popup->CanContinue() && framesShown > 0 &&
                                         !stack->IsTop<DailyGoalProgressPopupController>());
         ++frame) {
      host.Step();
      if (!stack->IsTop<DailyGoalProgressPopupController>()) continue;
      // Only the first frame with the step on top is recorded, since the question is what the
      // rescue popup had already done by then.
      if (framesShown++ == 0) {
        continueWhenFirstShown = popup->CanContinue();
        countWhenFirstShown = Text(popup->View().progressText);
      }
    }
    EXPECT_EQ(framesShown > 0, k.stepShown);
    ASSERT_TRUE(host.StepUntil([&] { return popup->CanContinue(); }, 900));
    if (k.stepShown) {
      EXPECT_EQ(continueWhenFirstShown, k.continueAllowedWhenShown);
      if (!k.rescued) {
        // Four pieces with one just added, so "3/9" is the state before the count.
        EXPECT_EQ(countWhenFirstShown, "3/9 pieces") << "the count waits for the step";
      }
      EXPECT_FALSE(stack->IsTop<DailyGoalProgressPopupController>()) << "gone by itself";
    }
    EXPECT_EQ(Text(popup->View().progressText), k.rescued ? "9/9" : "4/9 pieces");
    popup->OnClickContinue();
    ASSERT_TRUE(host.StepUntil([&] { return !popup; }, 300));
  }
}

}  // namespace
