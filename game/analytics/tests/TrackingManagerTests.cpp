/*
 * Runs the analytics parts against a recording tracker and compares what they send, mostly as
 * serialized JSON, so field order counts as much as the values. The fixture installs a user
 * service, fills a player and calls Init(), after which the tests call a part and look at the
 * tracker's recorded events, resources or funnel steps. Tests without the fixture cover the static
 * helpers, a manager without a tracker and a tracker that outlives its manager.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/Base64.hpp"
#include "game/analytics/FunnelTrackingManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/DailyGoalDataModel.hpp"
#include "game/progression/DailyGoalEvents.hpp"
#include "game/shell/CacheNotificationModel.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using RT = QPResourcesUtils::ResourceType;

// Fixes the user id, so that the Base64 ids derived from it can be written as literals in the
// expectations.
class UserInstaller : public Dependency::Installer {
  ENGYN_TYPE(UserInstaller, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Dependency::IBindingContainer& c) override {
    c.Bind<Login::IUserService>().ToInstance(std::make_shared<Login::FakeUserService>(1234));
  }
};

class OneRegion : public RegionManager {
 public:
  // Answers any id with a new region carrying that id, so a look-up cannot miss; no other field is
  // filled in.
  std::shared_ptr<RegionDataModel> GetRegionData(std::string_view id) const override {
    auto r = std::make_shared<RegionDataModel>();
    r->RegionId = std::string(id);
    return r;
  }
};

// The signal is a public member so that a test can raise results by hand.
class Validator : public IWordValidator {
 public:
  Validated& OnWordValidated() override { return validated; }
  const Liveness& Life() const override { return life; }
  Validated validated;
  Liveness life;
};

// Writes one known field, which shows where a board's own data lands: at the end of "game".
class Board : public IBoardTrackingInfoHelper {
 public:
  void FillGameTrackingInformation(AttrDic& game) override { game.SetValue("current_level", int32_t{7}); }
};

std::string Json(const AttrPtr<AttrDic>& dic) {
  return Attributes::JsonAttrSerializer().SerializeString(dic);
}

// The length comes from s.size(), so no terminating zero is encoded.
std::string B64(const std::string& s) {
  return Utils::Base64::Encode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

// A player of level 12 in "es" with 300 travel points, rescuing an animal in region "forest",
// a recording tracker, and a services root whose user is 1234.
struct Tracking : ::testing::Test {
  // Members are destroyed in reverse order, so the fixture lets go of the manager before the
  // tracker and the player, and the host goes last.
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackingManager> manager;
  std::shared_ptr<SavingAnimalModel> saving;

  // gtest builds a new fixture for each test, so this runs before every TEST_F and recorded events
  // do not carry over.
  Tracking() {
    Dependency::Services::Instance()->Install(
        Engyn::Ref<Dependency::Installer>(Engyn::ScriptableObject::Create<UserInstaller>()));
    host.Step();
    player->SetCampaignLanguage("es");
    player->SetHighestLevelNotCompleted(12);
    // Level events show this as "total_points", and a travel-points operation shows it as
    // "current_amount".
    player->Resources().Set("travel_points", 300);
    player->Resources().Set("gold", 40);
    saving = std::make_shared<SavingAnimalModel>(std::make_shared<OneRegion>(), nullptr);
    saving->AnimalId = "fox";
    saving->LastRegionId = "forest";
    // Two entries, hence "animal_pieces_collected":2 in the level events.
    saving->EarnedPieces = {1, 2};
    PlayerCollectionSection::Of(*player).SetSavingAnimal(saving);
    manager = std::make_shared<TrackingManager>(player, tracker);
    // Registers the language callback; without it the expected events would lack their last field.
    manager->Init();
  }

  std::string Last(const char* name) const {
    EXPECT_FALSE(tracker->Events.empty());
    // EXPECT_FALSE records a failure and carries on, so this return keeps back() away from an
    // empty vector. An ASSERT would not compile in a function that returns a value.
    if (tracker->Events.empty()) return "";
    EXPECT_EQ(tracker->Events.back().Name, name);
    return Json(tracker->Events.back().Data);
  }
  // User id, level and language are joined without separators and then encoded: level 5 gives
  // "12345es", which becomes "MTIzNDVlcw==".
  std::string Uid(int level) const { return B64("1234" + std::to_string(level) + "es"); }
};

TEST_F(Tracking, LevelEventsCarryTheLevelDataInOrder) {
  manager->Levels.LevelStart({.LevelType = "campaign",
                              .FirstTime = true,
                              .City = "city",
                              .Level = 5,
                              .LevelModelIndex = 3,
                              .EventId = "ev",
                              .MatchId = "m",
                              .MatchRequestId = "r"});
  // The start and word events share these fields. "max_level" is the player's 12 while "level" is
  // the 5 passed in; the city, the model index and the match ids are given to LevelStart but do
  // not appear in its expected text.
  const std::string common =
      R"({"max_level":12,"level_type":"campaign","level":5,"level_day":"","event_id":"ev",)"
      R"("total_points":300,"level_first_time":true,"region_id":"forest","animal_id":"fox",)"
      R"("level_uid":")" +
      Uid(5) + R"(","animal_pieces_collected":2)";
  EXPECT_EQ(Last("game.level_start"), R"({"game":)" + common + R"(,"level_start":false},"language":"es"})");
  // A literal as well, since the other checks use Uid() on the expected side and would not notice
  // a change in the helper itself.
  EXPECT_EQ(Uid(5), "MTIzNDVlcw==");

  manager->Levels.WordFound({.LevelType = "campaign",
                             .FirstTime = true,
                             .City = "city",
                             .Level = 5,
                             .LevelModelIndex = 3,
                             .EventId = "ev",
                             .MatchId = "m",
                             .Word = "SOL"});
  EXPECT_EQ(Last("game.word_found"), R"({"game":)" + common + R"(,"word":"SOL"},"language":"es"})");

  Validator validator;
  WordValidatorTracker words(validator);
  // This single result accounts for "number_total_combinations":1 below, so it has to be raised
  // before LevelEnd.
  validator.validated.Raise(WordValidatorTracker::Result::InBoard, true, "SOL");
  manager->Levels.LevelEnd({.LevelType = "campaign",
                            .FirstTime = true,
                            .City = "city",
                            .Level = 5,
                            .LevelModelIndex = 3,
                            .EventId = "ev",
                            .MatchId = "m",
                            .MatchRequestId = "r",
                            .WordValidatorTracker = &words,
                            .LevelPoints = 40,
                            .TotalPoints = 340,
                            .Result = BoardResult::Success,
                            .TimePlayed = 61});
  const std::string end = Last("game.level_end");
  // The end event takes "total_points" from the 340 passed in, not from the player's 300 that the
  // start event shows.
  const std::string endCommon =
      R"({"game":{"max_level":12,"level_type":"campaign","level":5,"level_day":"",)"
      R"("event_id":"ev","total_points":340,"level_first_time":true,"region_id":"forest",)"
      R"("animal_id":"fox","level_uid":")" +
      Uid(5) +
      R"(","animal_pieces_collected":2,"animal_collected":false,"level_points":40,)"
      R"("level_result":"win",)";
  // Only the beginning and the closing fields are compared; what lies between them can change
  // without failing here. If the text is shorter than expected, substr returns what there is and
  // the comparison fails.
  EXPECT_EQ(end.substr(0, endCommon.size()), endCommon);
  EXPECT_NE(end.find(R"("number_total_combinations":1,"time_played":61},"language":"es"})"),
            std::string::npos)
      << end;
}

TEST_F(Tracking, LevelEndOfACompletedAnimalTakesTheLastRecord) {
  // No pieces are in progress and a last record exists, so the event takes the owl, its region
  // "hills" and its three pieces from that record, even though AnimalId is still "fox".
  saving->EarnedPieces.clear();
  saving->LastSavingAnimal = std::make_unique<LastSavingAnimalModel>();
  saving->LastSavingAnimal->EarnedPieces = {1, 2, 3};
  auto animal = std::make_shared<AnimalDataModel>();
  animal->AnimalId = "owl";
  animal->RegionId = "hills";
  saving->LastSavingAnimal->RescuedAnimal = animal;
  manager->Levels.LevelEnd({.LevelType = "campaign",
                            .Level = 6,
                            .LevelPoints = 1,
                            .TotalPoints = 2,
                            .Result = BoardResult::Failure,
                            .TimePlayed = 3});
  const std::string end = Last("game.level_end");
  EXPECT_NE(end.find(R"("region_id":"hills","animal_id":"owl",)"), std::string::npos) << end;
  EXPECT_NE(end.find(R"("animal_pieces_collected":3,"animal_collected":true)"), std::string::npos) << end;
  // With no WordValidatorTracker given, "time_played" follows "level_result" directly, without
  // word counts between them.
  EXPECT_NE(end.find(R"("level_result":"lost","time_played":3})"), std::string::npos) << end;
}

TEST(TrackingManagerTest, LevelResults) {
  struct Case {
    BoardResult result;
    QuitReason quit;
    const char* text;
  } cases[] = {
      {BoardResult::Success, QuitReason::NONE, "win"},
      {BoardResult::Failure, QuitReason::NONE, "lost"},
      {BoardResult::Draw, QuitReason::NONE, "draw"},
      {BoardResult::None, QuitReason::NONE, "TODO"},
      {BoardResult::Quit, QuitReason::NONE, "quit"},
      {BoardResult::Success, QuitReason::PLAYER_QUIT, "quit"},
      {BoardResult::Draw, QuitReason::OPPONENT_QUIT, "quit_opponent"},
      {BoardResult::None, QuitReason::ERROR, "quit_error"},
      {static_cast<BoardResult>(9), QuitReason::NONE, "TODO"},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelTracking::GetLevelResult(c.result, c.quit), c.text);
}

TEST(TrackingManagerTest, TrackingStrings) {
  // An underscore is added only where a capital follows a non-capital. In "ABCWord" the W follows
  // C, so the words run together; in "TOP_BAR" the B follows an underscore, so there are two.
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {{"AutoRefill", "auto_refill"}, {"GoldPurchase", "gold_purchase"},
               {"DAILY_GOAL", "daily__goal"}, {"already_lower", "already_lower"},
               {"TOP_BAR", "top__bar"},       {"", ""},
               {"ABCWord", "abcword"}};
  for (const auto& c : cases) EXPECT_EQ(TrackingNames::GetTrackingString(std::string_view(c.name)), c.text);
}

// Amounts are 64-bit but the expected ones are 32-bit. A plain cast would turn 2^32 into 0 and
// INT32_MAX + 1 into a negative number, so that a gain would read as spending; the expected values
// stop at the nearer limit instead.
TEST_F(Tracking, EconomyAmountsSaturateAtThe32BitEdges) {
  struct Case {
    // The cases widen the limit with int64_t{...} before adding or subtracting 1, because the same
    // sum in int would overflow.
    int64_t amount;
    int32_t sent;
  } cases[] = {{0, 0},
               {-5, -5},
               {INT32_MAX, INT32_MAX},
               {int64_t{INT32_MAX} + 1, INT32_MAX},
               {int64_t{1} << 32, INT32_MAX},
               {INT32_MIN, INT32_MIN},
               {int64_t{INT32_MIN} - 1, INT32_MIN},
               {INT64_MIN, INT32_MIN}};
  for (const auto& c : cases)
    manager->Economy.EconomyTrack({RT::GOLD, "gold", c.amount, nullptr, "store", "", "pack"});
  // ASSERT rather than EXPECT, because the loop below indexes Resources by case and would run past
  // the end if one were missing.
  ASSERT_EQ(tracker->Resources.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(tracker->Resources[i].Amount, cases[i].sent) << cases[i].amount;
    EXPECT_EQ(tracker->Resources[i].Amount < 0, cases[i].amount < 0) << "spending stays spending";
  }
}

TEST_F(Tracking, EconomyOperationFields) {
  Board board;
  // A hint goes out under the name "booster" with its own kind in "booster_type", and it carries
  // the region, the animal and the board's fields. "current_amount" is 0 because the fixture gives
  // the player no hints.
  manager->Economy.EconomyTrack({.ResourceType = RT::POWER_UP_HINT,
                                 .Amount = 2,
                                 .BaseBoard = &board,
                                 .Category = "bonus_words",
                                 .Subcategory = "chest",
                                 .ItemReference = "item"});
  // No board is given, so no board fields follow; for travel points the region and animal are
  // absent too, and "booster_type" is empty.
  manager->Economy.EconomyTrack({.ResourceType = RT::TRAVEL_POINTS, .Amount = -3, .Category = "map"});
  ASSERT_EQ(tracker->Resources.size(), 2u);
  const auto& hint = tracker->Resources[0];
  EXPECT_EQ(hint.ResourceName, "booster");
  EXPECT_EQ(hint.Category, "bonus_words");
  EXPECT_EQ(hint.Subcategory, "chest");
  EXPECT_EQ(hint.ItemId, "item");
  EXPECT_EQ(Json(hint.AdditionalData),
            R"({"operation":{"current_amount":0},"game":{"max_level":12,"booster_type":"hint_power_up",)"
            R"("region_id":"forest","animal_id":"fox","current_level":7}})");
  const auto& points = tracker->Resources[1];
  EXPECT_EQ(points.ResourceName, "points");
  // "current_amount" is the player's 300, not 297: tracking reports the balance and does not apply
  // the -3.
  EXPECT_EQ(Json(points.AdditionalData),
            R"({"operation":{"current_amount":300},"game":{"max_level":12,"booster_type":""}})");
}

TEST_F(Tracking, EverySinkCallAlsoReachesTheTracker) {
  int economy = 0, funnel = 0, levels = 0;
  // The sinks refer to locals of this test while the manager belongs to the fixture, so nothing
  // may be tracked after the body ends.
  manager->Economy.SetSink([&](const EconomyTrackData&) { ++economy; });
  manager->Funnel.SetSink([&](FunnelStep) { ++funnel; });
  manager->Levels.SetSink([&](const LevelTrackData&) { ++levels; });
  manager->Economy.EconomyTrack({.ResourceType = RT::GOLD, .Amount = 1, .Category = "map"});
  manager->TrackFunnelStep(FunnelStep::GDPR);
  manager->Levels.LevelStart({.LevelType = "campaign", .HasStarted = true, .Level = 21});
  manager->Levels.LevelEnd({.LevelType = "campaign", .Level = 21, .Result = BoardResult::Success});
  manager->Levels.WordFound({.LevelType = "campaign", .Level = 21, .Word = "W"});
  manager->Levels.ChooseRegion(21, "desert");
  manager->Levels.TrackTotalLevelsCompleted(30);
  manager->Levels.TrackFunnelLevelEvent(21, FunnelLevelEvent::START_LEVEL);
  manager->Levels.TrackFunnelLevelEvent(15, FunnelLevelEvent::END_LEVEL);
  EXPECT_EQ(economy, 1);
  // Two steps reach the tracker but this sink hears one: END_LEVEL_15 comes in through Levels,
  // whose own sink counts it.
  EXPECT_EQ(funnel, 1);
  // One for each call on Levels, including the funnel event of level 21, which sends no step.
  EXPECT_EQ(levels, 7);
  EXPECT_EQ(tracker->Resources.size(), 1u);
  // ASSERT, since the next line reads index 1. The first entry is the GDPR step.
  ASSERT_EQ(tracker->Funnels.size(), 2u) << "level 21 has no funnel step";
  EXPECT_EQ(tracker->Funnels[1].Step, "15025_END_LEVEL_15");
  std::vector<std::string> names;
  for (const auto& e : tracker->Events) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"game.level_start", "game.level_end", "game.word_found",
                                             "game.region_decision", "user.total_levels_completed"}));
  // "region_selected" is the region of the animal being saved, "forest"; the argument "desert" is
  // the one not selected.
  EXPECT_EQ(Json(tracker->Events[3].Data),
            R"({"game":{"max_level":12,"level":21,"level_uid":")" + Uid(21) +
                R"(","region_selected":"forest","region_not_selected":"desert"},"language":"es"})");
  EXPECT_EQ(Json(tracker->Events[4].Data), R"({"game":{"total_levels":30},"language":"es"})");
}

TEST_F(Tracking, FunnelOperations) {
  // The tracker comes first here, whereas TrackingManager takes the player first.
  FunnelTrackingManager funnel(tracker, player);
  // The text is a number padded to five digits, an underscore and the step's name. A minus sign
  // goes in front of the padding, so -1 gives "-00001".
  struct Case {
    FunnelStep step;
    const char* text;
  } cases[] = {{FunnelStep::START_LEVEL_1, "01050_START_LEVEL_1"},
               {FunnelStep::NONE, "-00001_NONE"},
               {FunnelStep::TITLE_SCREEN, "00000_TITLE_SCREEN"},
               {FunnelStep::END_LEVEL_20, "15500_END_LEVEL_20"}};
  for (const auto& c : cases) {
    auto op = funnel.CreateOperation(c.step);
    EXPECT_EQ(op.Step, c.text);
    EXPECT_TRUE(op.System);
    EXPECT_FALSE(op.AutoCompleted);
  }
  auto op = funnel.CreateOperation(FunnelStep::GDPR);
  EXPECT_EQ(op.Type, "GDPR");
  // The level is the player's highest uncompleted one, 12, whichever step is being sent.
  EXPECT_EQ(Json(op.AdditionalData), R"({"game":{"basic":{"level":12}}})");
  // Levels 1 to 20 have funnel steps; the probes sit on both edges, with 0 and 21 just outside.
  for (int level : {1, 7, 20}) {
    EXPECT_TRUE(FunnelTrackingManager::IfCanFormStepDo(level, FunnelLevelEvent::START_LEVEL, nullptr));
    EXPECT_TRUE(FunnelTrackingManager::IfCanFormStepDo(level, FunnelLevelEvent::END_LEVEL, nullptr));
  }
  for (int level : {0, 21, -1})
    EXPECT_FALSE(FunnelTrackingManager::IfCanFormStepDo(level, FunnelLevelEvent::START_LEVEL, nullptr));
}

TEST_F(Tracking, SmallEventsAndTheLanguageOnEach) {
  // The source is lower-cased as it stands. It does not follow GetTrackingString, which would give
  // "top__bar".
  manager->Screens.OpenController("Store", "TOP_BAR");
  EXPECT_EQ(Last("controller.open"),
            R"({"opening_data":{"controller":"store","source":"top_bar"},"language":"es"})");
  // An event without data of its own still arrives with a dictionary, holding only the language.
  manager->Screens.TrackClickOfferSideButton();
  EXPECT_EQ(Last("offer.open"), R"({"language":"es"})");
  manager->Screens.TrackInviteFriendPopupOpen();
  EXPECT_EQ(Last("invite_friend.open"), R"({"language":"es"})");
  manager->Screens.TrackFailImageDownload("animal_list_popup", "Pixel 7", "fox_png");
  EXPECT_EQ(
      Last("fail_image_dowload"),
      R"({"error":{"error_id":"animal_list_popup","device":"Pixel 7","image_id":"fox_png"},"language":"es"})");
  RegionDataModel region;
  region.RegionId = "forest";
  region.DisplayName = "Forest";
  manager->Screens.TrackRegionInfo(region);
  EXPECT_EQ(Last("region_info.open"), R"({"region":{"id":"forest","region_name":"Forest"},"language":"es"})");
  CacheNotificationModel note;
  // Too large for 32 bits, so this also checks that "scheduled_ts" keeps its full 64-bit value.
  note.TimeMilli = 1700000000000;
  note.Message = "come back";
  manager->Notifications.TrackNotification(note);
  EXPECT_EQ(Last("push_notification_sent"),
            R"({"pn":{"scheduled_ts":1700000000000,"sns_message_id":"come back","campaign_id":"",)"
            R"("notification_id":""},"language":"es"})");
  manager->Notifications.TrackOpenFromNotification(note);
  EXPECT_EQ(tracker->Events.back().Name, "push_notification_click");
  const size_t before = tracker->Events.size();
  manager->Social.FacebookLogin();
  EXPECT_EQ(tracker->Events.size(), before) << "no signed-in account: nothing to send";

  // No second Init() is needed: the callback asks the player each time an event is sent.
  player->SetCampaignLanguage("fr");
  manager->Screens.TrackClickOfferSideButton();
  EXPECT_EQ(Last("offer.open"), R"({"language":"fr"})");
  // This also covers the notification click, whose data is not compared above.
  for (const auto& e : tracker->Events) EXPECT_TRUE(e.Data->ContainsKey("language")) << e.Name;
  for (const auto& e : tracker->Events) EXPECT_FALSE(e.HasDelegate) << e.Name;
}

TEST_F(Tracking, DailyGoalEvents) {
  DailyGoalDataModel goal;
  goal.Id = 17;
  goal.Type = DailyGoalType::COMPLETE_BONUS_WORD;
  goal.Require = 5;
  // Built outside the manager from its Context(), yet its events carry the language, because the
  // callback sits on the tracker and not in the manager's parts.
  DailyGoalEvents(manager->Context()).TrackDailyGoalOpen(DailyGoalOpenType::Automatic, &goal, {});
  // "source" and "type" keep the enumerators' own spelling, without the lower-casing of
  // GetTrackingString. The id encodes user and goal, "1234_17".
  EXPECT_EQ(
      Last("daily_goal.open"),
      R"({"daily_goal":{"source":"Automatic","objective_amount":5,"objective_completed":0,"time_left":0,"id":")" +
          B64("1234_17") + R"(","type":"COMPLETE_BONUS_WORD"},"language":"es"})");
  EXPECT_EQ(B64("1234_17"), "MTIzNF8xNw==");

  // Each reward is written as name_amount and joined by commas. "weight" is left out, so the first
  // pool gives "gold_50,hint_power_up_2" and the second an empty string.
  ResourcePool rewards{{"gold", 50}, {"weight", 3}, {"hint_power_up", 2}};
  ResourcePool onlyWeight{{"weight", 1}};
  // A null goal is accepted: its amount is 0, its type is empty and the id encodes "1234_" with
  // nothing after the underscore.
  DailyGoalEvents(manager->Context()).TrackDailyGoalProgress(nullptr, {}, true, &rewards, &onlyWeight);
  EXPECT_EQ(
      Last("daily_goal.progress"),
      R"({"daily_goal":{"completed":true,"objective_amount":0,"objective_completed":0,"time_left":0,"id":")" +
          B64("1234_") +
          R"(","type":"","reward":"gold_50,hint_power_up_2","bonus_reward":""},"language":"es"})");
}

TEST(TrackingManagerTest, WithoutATrackerOnlyTheSinksHear) {
  TrackingManager manager;
  manager.Init();
  int levels = 0;
  manager.Levels.SetSink([&](const LevelTrackData&) { ++levels; });
  manager.Levels.LevelStart({.LevelType = "campaign", .HasStarted = true, .Level = 1});
  // These three calls have no expectation of their own; they must simply get through with neither
  // player nor tracker.
  manager.Economy.EconomyTrack({.ResourceType = RT::GOLD, .Amount = 1, .Category = "map"});
  manager.TrackFunnelStep(FunnelStep::GDPR);
  manager.Screens.OpenController("Store", "x");
  EXPECT_EQ(levels, 1);
}

TEST(TrackingManagerTest, TheTrackerOutlivesTheManager) {
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  {
    // The inner scope destroys the manager while the tracker lives on.
    TrackingManager manager(std::make_shared<PlayerModel>(), tracker);
    manager.Init();
  }
  // The callback captured the manager's `this`; were it still registered, this call would run it
  // on a destroyed object. The missing "language" shows that the destructor removed it.
  tracker->TrackEvent("game.later", nullptr, nullptr);
  ASSERT_EQ(tracker->Events.size(), 1u);
  EXPECT_FALSE(tracker->Events[0].Data->ContainsKey("language"));
}

}  // namespace
