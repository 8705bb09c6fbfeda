// The notification permission popup on a headless engine with the game's templates: when it may
// appear, what accepting and refusing keep, the one-time reward and the end of the flow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/notifications/INotificationServices.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/ui/GameNotificationConfirmationPopupController.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::MakeAttr;

// Allows starts false here, since the popup has no reason to appear once the platform allows
// notifications. Requests counts the times the platform was asked.
class RecordingServices : public Engyn::Object, public Notifications::INotificationServices {
 public:
  void RequestPermissions() override { ++Requests; }
  bool UserAllows() override { return Allows; }
  bool Allows = false;
  int Requests = 0;
};

class Inserter : public GameNotificationPopupInserter {
 public:
  using GameNotificationPopupInserter::GameNotificationPopupInserter;
};

// The numbers the tests work with: first shown at level 5, back after a refusal five levels and
// 86400 seconds later, and 50 gold for accepting.
const char* kGlobals = R"({"notification_popup_enabled": true, "notification_popup_first_level_appear": 5,
    "notification_popup_reappear_time": 86400, "notification_popup_reappear_levels": 5,
    "notification_accept_reward": {"gold": 50}})";

// Holds what the popup flow shares: an inserter drives a manager, the manager opens the popup on
// the stack, and the player's choice ends up in `answer`. Tests check both ends, the stack and
// `answer`.
struct PopupTest : ScreenTest::ScreenFixture {
  std::shared_ptr<Engyn::FakeClock> fakeClock = std::make_shared<Engyn::FakeClock>();
  // Declared after the fake clock because members are built in order and this one takes it; the
  // runner depends on the scheduler above it in the same way.
  Engyn::Testing::ScopedClock clock{fakeClock};
  ModelTest::ScopedLogCapture logs;
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Utils::UpdateCoroutineRunner>(scheduler);
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<GameNotificationPlayerModel> answer = std::make_shared<GameNotificationPlayerModel>();

  PopupTest() {
    // Must be set before StartRoot for the root to have the binding.
    extraBindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        // The pointer leads to the stack controller but shares ownership with its owner, so no
        // second owner of the controller is created.
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    logs.log->Errors.clear();
    // Acceptance is kept in the device's preferences, so one from an earlier test would keep the
    // popup away.
    Engyn::Prefs::Current().DeleteKey(GameNotificationPlayerModel::kAcceptedPrefsKey);
    Configure(kGlobals);
    Level(5);
  }
  // Replaces the whole configuration. The globals are the one section with content; the others are
  // empty.
  void Configure(const std::string& globals) {
    auto json = [](const std::string& t) { return Attributes::JsonAttrParser().ParseString(t)->AsDic(); };
    game->Config()->Init(json(globals), MakeAttr<AttrDic>(), json("{}"), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  }
  // Initializes the player anew at the given level with an empty resource pool, so calling it in
  // the middle of a test also takes the gold back to 0.
  void Level(int32_t level) {
    LanguagesProgressionData::Records records;
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    records.emplace_back("en", record);
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    d.Resources = std::make_shared<ResourcePool>();
    player->Init(std::move(d));
  }
  // Each call makes a new manager over the current `answer`. A manager made earlier keeps the old
  // object, so a test that replaces `answer` must ask for another.
  std::shared_ptr<GameNotificationPopupManager> Manager() {
    return std::make_shared<GameNotificationPopupManager>(
        game, player, GameNotificationPopupManager::Collaborators{services, runner, answer});
  }
  // A frame has two halves: the host moves the interface, the scheduler moves the coroutines of
  // the runner. Stepping one alone would leave the flow waiting.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.Step();
      scheduler->Frame();
    }
  }
  // Gives the top popup's controller if it is a T, and an empty reference if the stack is empty or
  // another popup is on top.
  template <class T>
  Engyn::Ref<T> Top() {
    auto top = stack->Top();
    return top ? Engyn::Ref<T>(dynamic_cast<T*>(top->Controller.Get())) : Engyn::Ref<T>();
  }
  int64_t Gold() { return QPResourcesUtils::GetResource(player.get(), ResourceType::GOLD); }
};

TEST_F(PopupTest, AppearsOnlyWhenEverySixConditionsHold) {
  // The fake clock stands still during the loop, so this moment and now + 1 can test the time
  // limit to the second.
  const int64_t now = Utils::TimeUtils::Timestamp();
  struct Case {
    const char* name;
    bool enabled, accepted, allows;
    int32_t level, levelToAppear;
    int64_t timestampToAppear;
    bool appears;
  };
  // Starts from a case where all holds and then breaks the conditions one at a time. Both limits
  // of a refusal are inclusive: level 10 with a limit of 10 and the exact second pass, level 9 or
  // one second early does not.
  const Case cases[] = {
      {"all hold", true, false, false, 5, 0, 0, true},
      {"the popup is off", false, false, false, 5, 0, 0, false},
      {"accepted on this device", true, true, false, 5, 0, 0, false},
      {"the platform allows already", true, false, true, 5, 0, 0, false},
      {"below the first level", true, false, false, 4, 0, 0, false},
      {"below the level a refusal set", true, false, false, 9, 10, 0, false},
      {"at the level a refusal set", true, false, false, 10, 10, now, true},
      {"before the time a refusal set", true, false, false, 10, 10, now + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.enabled ? kGlobals : R"({"notification_popup_enabled": false})");
    Level(c.level);
    answer->Accepted = c.accepted;
    answer->LevelToAppear = c.levelToAppear;
    answer->TimestampToAppear = c.timestampToAppear;
    services->Allows = c.allows;
    // Reset for each case, because the same services object counts through the whole loop.
    services->Requests = 0;
    EXPECT_EQ(Manager()->CheckAppearNotificationPopup(), c.appears);
    EXPECT_EQ(services->Requests, c.enabled ? 0 : 1) << "asked at once only with the popup off";
  }
  for (const auto& e : logs.log->Errors) ADD_FAILURE() << e;
}

// Plays the flow twice, first as a new player and then with the same save on another device, to
// separate what belongs to the save from what belongs to the device.
TEST_F(PopupTest, AcceptingPaysOncePerSaveAsksEachDeviceAndEndsAfterTheRewardPopup) {
  auto manager = Manager();
  Inserter inserter(manager);
  ASSERT_EQ(inserter.State(), PopupInserter::InternalState::WAITING);
  inserter.Start();
  Step(3);
  ASSERT_TRUE(Settle());
  auto popup = Top<GameNotificationConfirmationPopupController>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->ResourceWidgetContainer());
  EXPECT_TRUE(popup->ResourceWidgetContainer()->GetSceneObject().ActiveSelf());
  ASSERT_EQ(popup->ResourceWidgetContainer()->Widgets().size(), 1u) << "+50 gold";
  EXPECT_TRUE(popup->ConfirmButtonTextReward()->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(popup->GetImage()->GetSprite()) << "the bell picture";

  // The gold, both flags, the platform's request and the preference are all done within this call,
  // before the reward popup is seen.
  popup->Confirm();
  EXPECT_EQ(Gold(), 50);
  EXPECT_TRUE(answer->Accepted);
  EXPECT_TRUE(answer->Rewarded);
  EXPECT_EQ(services->Requests, 1);
  EXPECT_EQ(Engyn::Prefs::Current().GetInt(GameNotificationPlayerModel::kAcceptedPrefsKey), 1);
  // The reward popup follows the confirmation and closes itself; the flow ends after it.
  bool sawReward = false;
  // Goes frame by frame to catch the reward popup while it is open. The limit of 600 frames turns
  // a stuck flow into a failed check and not an endless loop.
  for (int frame = 0; frame < 600 && inserter.State() != PopupInserter::InternalState::DONE; ++frame) {
    Step(1);
    if (Top<RewardInstantPopupController>()) {
      sawReward = true;
      // The flow must not count as done while the reward popup is still open, or whatever follows
      // could open over it.
      EXPECT_EQ(inserter.State(), PopupInserter::InternalState::PROCESSING);
    }
  }
  EXPECT_TRUE(sawReward);
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::DONE);
  EXPECT_FALSE(Top<RewardInstantPopupController>());
  EXPECT_FALSE(manager->CheckAppearNotificationPopup()) << "accepted here";

  // The save on another device: the reward came with it, the acceptance did not.
  auto saved = MakeAttr<AttrDic>();
  answer->Serialize(*saved);
  // Plays the other device: the save travels in `saved`, the preference does not. It is removed
  // before the model is made because the model reads it in its constructor.
  Engyn::Prefs::Current().DeleteKey(GameNotificationPlayerModel::kAcceptedPrefsKey);
  answer = std::make_shared<GameNotificationPlayerModel>(*saved);
  EXPECT_FALSE(answer->Accepted);
  EXPECT_TRUE(answer->Rewarded);
  // A new manager is needed here, as the first one still holds the old answer.
  auto second = Manager();
  EXPECT_TRUE(second->CheckAppearNotificationPopup());
  EXPECT_FALSE(second->MustGiveReward());
  Inserter again(second);
  again.Start();
  Step(3);
  ASSERT_TRUE(Settle());
  auto plain = Top<GameNotificationConfirmationPopupController>();
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->ResourceWidgetContainer()->GetSceneObject().ActiveSelf()) << "no reward shown";
  plain->Confirm();
  Step(200);
  EXPECT_EQ(Gold(), 50) << "no second reward";
  // One request from each device, counted on the same services object.
  EXPECT_EQ(services->Requests, 2) << "this device asks for itself";
  EXPECT_FALSE(Top<RewardInstantPopupController>());
  EXPECT_EQ(again.State(), PopupInserter::InternalState::DONE);
  EXPECT_TRUE(logs.log->Errors.empty());
}

TEST_F(PopupTest, ARefusalAtLevelTwelveReturnsFromLevelSeventeenADayLater) {
  Level(12);
  auto manager = Manager();
  Inserter inserter(manager);
  inserter.Start();
  Step(3);
  ASSERT_TRUE(Settle());
  auto popup = Top<GameNotificationConfirmationPopupController>();
  ASSERT_TRUE(popup);
  // Read just before closing, because the day of waiting counts from the refusal.
  const int64_t refused = Utils::TimeUtils::Timestamp();
  // Closing without confirming is what counts as a refusal: it pays nothing and doesn't ask the
  // platform, but sets both limits.
  popup->Close();
  Step(200);
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::DONE);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(services->Requests, 0);
  EXPECT_FALSE(answer->Accepted);
  // The level at the refusal plus five: 12 + 5 = 17.
  EXPECT_EQ(answer->LevelToAppear, 17);
  EXPECT_EQ(answer->TimestampToAppear, refused + 86400);

  // Kept by the save, read back the same.
  auto saved = MakeAttr<AttrDic>();
  answer->Serialize(*saved);
  answer = std::make_shared<GameNotificationPlayerModel>(*saved);
  EXPECT_EQ(answer->LevelToAppear, 17);
  EXPECT_EQ(answer->TimestampToAppear, refused + 86400);

  Level(16);
  // The full day has passed, so level 16 is the one thing still keeping the popup away.
  fakeClock->AdvanceWall(86400);
  EXPECT_FALSE(Manager()->CheckAppearNotificationPopup()) << "level 16";
  Level(17);
  // Now the level is reached and the clock goes back one second, leaving the time as the one
  // condition not met.
  fakeClock->AdvanceWall(-1);
  EXPECT_FALSE(Manager()->CheckAppearNotificationPopup()) << "a second short of the day";
  fakeClock->AdvanceWall(1);
  EXPECT_TRUE(Manager()->CheckAppearNotificationPopup());
}

// The section's values of the wrong kind read as their defaults; a fresh save writes nothing new.
TEST(GameNotificationPlayerModel, ReadsKindsSafelyAndWritesOnlyWhatItHolds) {
  Engyn::HeadlessHost host;
  ModelTest::ScopedLogCapture logs;
  auto doc = Attributes::JsonAttrParser().ParseString(
      R"({"game_notification": {"rewarded": "yes", "timestamp_to_appear": 1.5, "level_to_appear": 8, "x": 1}})");
  GameNotificationPlayerModel model(*doc->AsDic());
  EXPECT_FALSE(model.Rewarded);
  // A fraction is not cut to 1 here; it counts as the wrong kind and reads as 0.
  EXPECT_EQ(model.TimestampToAppear, 0);
  EXPECT_EQ(model.LevelToAppear, 8);
  auto out = MakeAttr<AttrDic>();
  model.Serialize(*out);
  // Values of the wrong kind are written back as their defaults, the unknown "x" is kept as it
  // was, and the acceptance does not appear because it belongs to the device.
  EXPECT_EQ(Attributes::JsonAttrSerializer().SerializeString(out->Get("game_notification")),
            R"({"rewarded":false,"timestamp_to_appear":0,"level_to_appear":8,"x":1})");

  auto fresh = MakeAttr<AttrDic>();
  GameNotificationPlayerModel none(*fresh);
  none.Serialize(*fresh);
  // Defaults are not added to a section that never had them, so a player who has not answered
  // leaves it empty.
  EXPECT_EQ(Attributes::JsonAttrSerializer().SerializeString(fresh->Get("game_notification")), "{}");
  Engyn::Prefs::Current().SetInt(GameNotificationPlayerModel::kAcceptedPrefsKey, 2);
  EXPECT_FALSE(GameNotificationPlayerModel(*fresh).Accepted) << "only 1 is accepted";
  EXPECT_TRUE(logs.log->Errors.empty());
}

}  // namespace
