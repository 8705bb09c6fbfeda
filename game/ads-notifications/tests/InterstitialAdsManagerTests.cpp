/*
 * Checks when an interstitial may be played after a level: by finished levels, by cooldown, on
 * forced levels, and never with ads protection. The fixture pins the clock and scripts the ads
 * manager, so time, levels and video states move only when a test moves them. Start loads a table
 * and a player and hands the services to the manager; after that a test reports levels with
 * OnLevelEnded, asks with Can and plays with Play. Each source keeps its own level count and
 * interval position, while a closed interstitial restarts the cooldown for all three level-end
 * sources.
 */
#include <gtest/gtest.h>

#include "game/ads-notifications/BaseInterstitialSourceController.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/model/tests/ModelTestSupport.hpp"

using namespace RewardedTest;

namespace {

constexpr int32_t kNone = 0, kSagaMap = 1, kMultiplayer = 3, kDailyPuzzle = 4, kTrivia = 5;

// Interstitials on from level 20; the same tier for the three level-end sources.
std::string Ads(const std::string& tier, const std::string& more = "") {
  // tier is placed in all three lists, and more follows the last list directly, so it has to begin
  // with a comma.
  return R"({"interstitial_videos_enabled": true, "interstitial_videos_min_level": 20,
             "interstitial_videos_saga_map_frequency_conditions": [)" +
         tier + R"(], "interstitial_videos_multiplayer_frequency_conditions": [)" + tier +
         R"(], "interstitial_videos_trivia_frequency_conditions": [)" + tier + "]" + more + "}";
}

// The ads configuration finds the player's level through the services root.
struct Interstitials : ModelTest::RootFixture {
  ModelTest::ScopedLogCapture logs;
  PinnedClock pinned;
  LoadedGame loaded;
  std::shared_ptr<ScriptedGameAds> ads = std::make_shared<ScriptedGameAds>();
  std::shared_ptr<LevelledPlayerData> playerData = std::make_shared<LevelledPlayerData>();
  InterstitialAdsManager manager;

  void SetUp() override {
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(loaded.player);
    });
    StartRoot();
    // Errors logged while the root starts are dropped, because tests compare the complete error
    // list.
    logs.log->Errors.clear();
  }

  void Start(const std::string& table, int32_t level = 25, bool noAds = false) {
    // Configure comes first, as the provider handed to the ads and the manager is taken from the
    // configuration afterwards. The level is set both on the loaded player and in playerData, so
    // the two agree. A test may call Start again on the same manager.
    loaded.Configure(table);
    loaded.Level(level, noAds);
    playerData->PlayerLevel = level;
    ads->Provider = loaded.game->Config()->VideoAdsData();
    manager.SetServices({ads, ads->Provider, loaded.player, playerData});
  }
  bool Can(AdsSource source = AdsSource::PushLevelEnd, int32_t gameType = kSagaMap, bool next = false) {
    // Asks about level 30; next tells the manager to count the level being finished as well.
    return manager.CanVideoBePlayed(source, gameType, 30, next);
  }
  // Levels finished until the source allows one (at most 10); how many it took.
  int LevelsUntilAllowed(AdsSource source = AdsSource::PushLevelEnd, int32_t gameType = kSagaMap) {
    // Asks before it counts, so 0 means allowed already. The reported levels stay counted in the
    // manager, and a following Play starts from there.
    for (int n = 0; n <= 10; ++n) {
      if (Can(source, gameType)) return n;
      manager.OnLevelEnded(source);
    }
    return -1;
  }
  bool Play(AdsSource source = AdsSource::PushLevelEnd, int32_t gameType = kSagaMap) {
    // Available just for this call; going back to IDLE afterwards keeps a later check from finding
    // a leftover video. Tests that want the manager to hear of a change use BecomeInterstitial.
    ads->Interstitial = AdState::AVAILABLE;
    const bool played = manager.PlayVideo(source, gameType, 30);
    ads->Interstitial = AdState::IDLE;
    return played;
  }
};

}  // namespace

TEST_F(Interstitials, IntervalsTwoThenFourWithoutACooldown) {
  Start(Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 2, "b": 4}})"));
  EXPECT_EQ(LevelsUntilAllowed(), 2);
  // A successful play moves on from interval a to interval b and starts the count again, so four
  // levels are needed next.
  EXPECT_TRUE(Play());
  EXPECT_EQ(LevelsUntilAllowed(), 4);
  EXPECT_TRUE(Play());
  EXPECT_EQ(LevelsUntilAllowed(), 4) << "the last interval from then on";
  pinned.clock->AdvanceWall(100000);
  EXPECT_TRUE(Play());
  EXPECT_FALSE(Can()) << "time alone never allows one";
  manager.OnLevelEnded(AdsSource::PushLevelEnd);
  manager.OnLevelEnded(AdsSource::PushLevelEnd);
  manager.OnLevelEnded(AdsSource::PushLevelEnd);
  // Three levels have ended and the interval is 4: asking with next set makes it 3 + 1 = 4. Asking
  // plays nothing, so the count stays as it is.
  EXPECT_TRUE(Can(AdsSource::PushLevelEnd, kSagaMap, true)) << "the level being finished counts";
  EXPECT_EQ(LevelsUntilAllowed(AdsSource::PushLevelEndTrivia, kTrivia), 2) << "each source its own count";
}

TEST_F(Interstitials, ACooldownLetsOneThroughBeforeTheInterval) {
  Start(Ads(R"({"cooldown": 240, "levels": [1, 1000000], "frequency": {"a": 5}})"));
  manager.OnLevelEnded(AdsSource::PushLevelEnd);
  pinned.clock->AdvanceWall(239);
  // One finished level is short of the interval of 5, so only the cooldown can allow a video here.
  // At 239 s it does not; at exactly 240 s it does.
  EXPECT_FALSE(Can());
  pinned.clock->AdvanceWall(1);
  EXPECT_TRUE(Can()) << "after a single level, 240 s on";
  EXPECT_TRUE(Play());
  ads->BecomeInterstitial(AdState::SHOWING);
  pinned.clock->AdvanceWall(30);  // the video runs
  ads->BecomeInterstitial(AdState::IDLE);
  pinned.clock->AdvanceWall(239);
  // 30 + 239 = 269 s have passed since the play but only 239 since the close. Measured from the
  // play, the video would be allowed already.
  EXPECT_FALSE(Can()) << "the cooldown runs from the close";
  pinned.clock->AdvanceWall(1);
  EXPECT_TRUE(Can());
}

TEST_F(Interstitials, AClosedInterstitialReArmsEverySourcesCooldown) {
  Start(Ads(R"({"cooldown": 240, "levels": [1, 1000000], "frequency": {"a": 5}})"));
  // The cooldown had 200 s behind it when the interstitial closed. 100 s later 300 s have passed
  // in all, enough for the old start but not for the new one.
  pinned.clock->AdvanceWall(200);
  ads->BecomeInterstitial(AdState::SHOWING);
  ads->BecomeInterstitial(AdState::IDLE);
  pinned.clock->AdvanceWall(100);
  for (AdsSource source :
       {AdsSource::PushLevelEnd, AdsSource::PushLevelEndMultiplayer, AdsSource::PushLevelEndTrivia})
    EXPECT_FALSE(Can(source, kNone)) << Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source);
  // 100 + 140 = 240 s since the close, which is the full cooldown. No level has ended for any
  // source, so time alone allows these.
  pinned.clock->AdvanceWall(140);
  for (AdsSource source :
       {AdsSource::PushLevelEnd, AdsSource::PushLevelEndMultiplayer, AdsSource::PushLevelEndTrivia})
    EXPECT_TRUE(Can(source, kNone)) << Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source);
}

TEST_F(Interstitials, ForcedCampaignLevels) {
  // The interval of 9 and a cooldown of 0 keep the frequency rule from allowing anything here, so
  // an allowed row can only come from the forced levels.
  const std::string table = Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 9}})",
                                R"(, "interstitial_videos_saga_map_forced_levels": [3, 30])");
  struct Case {
    const char* name;
    int32_t gameType;
    int32_t level;
    bool next;
    bool noAds;
    bool allowed;
  };
  const Case cases[] = {
      {"a forced level below the minimum level", kSagaMap, 3, false, false, true},
      {"the infinite campaign", 2, 3, false, false, true},
      {"the next level is forced", kSagaMap, 2, true, false, true},
      {"not forced, below the minimum level", kSagaMap, 2, false, false, false},
      {"with ads protection", kSagaMap, 3, false, true, false},
      {"a duel is never forced", kMultiplayer, 3, false, false, false},
      {"nor the daily puzzle", kDailyPuzzle, 3, false, false, false},
      {"nor trivia", kTrivia, 3, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The player is at level 5, below the minimum of 20. The manager is reused between rows, which
    // works because the rows only ask and never play or end a level.
    Start(table, 5, c.noAds);
    EXPECT_EQ(manager.CanVideoBePlayed(AdsSource::PushLevelEnd, c.gameType, c.level, c.next), c.allowed);
  }
  // Every game type in the table is a known one, so the forced-level check must not have logged
  // anything.
  EXPECT_TRUE(logs.log->Errors.empty());
  Start(R"({"interstitial_videos_enabled": false, "interstitial_videos_saga_map_forced_levels": [3]})", 5);
  EXPECT_FALSE(manager.CanVideoBePlayed(AdsSource::PushLevelEnd, kSagaMap, 3, false)) << "switched off";
}

TEST_F(Interstitials, BadGameTypesUnsupportedSourcesAndEarlyCallsAreLogged) {
  {
    // A manager of its own that never got services, so the one in the fixture stays unaffected.
    InterstitialAdsManager early;
    EXPECT_FALSE(early.CanVideoBePlayed(AdsSource::PushLevelEnd, kSagaMap, 30, false));
    EXPECT_FALSE(early.CanVideoBePlayed(AdsSource::PushLevelEnd, kSagaMap, 30, false));
    early.OnLevelEnded(AdsSource::PushLevelEnd);
    // Three early calls, one line: the message is logged on the first call only.
    EXPECT_EQ(logs.log->Errors, std::vector<std::string>{InterstitialAdsManager::kEarlyCallLog}) << "once";
    logs.log->Errors.clear();
    // Setting services after the manager has been used is logged as well.
    early.SetServices({});
    EXPECT_EQ(logs.log->Errors, std::vector<std::string>{InterstitialAdsManager::kLateSetUpLog});
  }
  Start(Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 1}})"));
  logs.log->Errors.clear();
  // The forced-level check logs the unknown type 9 and answers no, but the frequency rule still
  // allows the video: the interval is 1 and the level being finished counts.
  EXPECT_TRUE(manager.CanVideoBePlayed(AdsSource::PushLevelEnd, 9, 30, true)) << "not forced, but allowed";
  EXPECT_EQ(logs.log->Errors, std::vector<std::string>{
                                  "Trying to check if Interstitial forced level with an incorrect gameType"});
  logs.log->Errors.clear();
  // An unsupported source is refused when asked about and ignored when a level ends, with one line
  // for each call that names the source.
  EXPECT_FALSE(manager.CanVideoBePlayed(AdsSource::BoardButton, kSagaMap, 30, false));
  manager.OnLevelEnded(AdsSource::DailyPuzzle);
  EXPECT_EQ(logs.log->Errors,
            (std::vector<std::string>{
                "Tried to ask for an interstitial Ads Source that is not supported [BoardButton]",
                "Tried to ask for an interstitial Ads Source that is not supported [DailyPuzzle]"}));
}

TEST_F(Interstitials, LoadsAndPlaysGoThroughTheAdsManagerOnlyWhenReady) {
  Start(Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 1}})"));
  // Sent while the level is still running: next set to true counts it, so the interval of 1 is met
  // before OnLevelEnded.
  manager.LoadVideo(AdsSource::PushLevelEnd, kSagaMap, 30, true);
  ads->Interstitial = AdState::LOADING;
  // A load is already under way, so this call must not reach the ads manager; Calls below holds a
  // single load.
  manager.LoadVideo(AdsSource::PushLevelEnd, kSagaMap, 30, true);
  manager.OnLevelEnded(AdsSource::PushLevelEnd);
  EXPECT_FALSE(manager.PlayVideo(AdsSource::PushLevelEnd, kSagaMap, 30)) << "still loading";
  ads->Interstitial = AdState::AVAILABLE;
  EXPECT_TRUE(manager.PlayVideo(AdsSource::PushLevelEnd, kSagaMap, 30));
  EXPECT_EQ(ads->Calls,
            (std::vector<std::string>{"load interstitial PushLevelEnd", "play interstitial PushLevelEnd"}));
  auto rule = std::dynamic_pointer_cast<BaseInterstitialSourceController>(
      manager.SourceController(AdsSource::PushLevelEnd));
  // The attempt made while loading returned false and must not use up an interval, so the index
  // moved from 0 to 1 and not to 2.
  EXPECT_EQ(rule->SourceFrequencyIndex(), 1) << "only the started one counted";

  Start(Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 1}})"), 25, true);
  ads->Calls.clear();
  ads->Interstitial = AdState::IDLE;
  manager.LoadVideo(AdsSource::PushLevelEnd, kSagaMap, 30, true);
  EXPECT_TRUE(ads->Calls.empty()) << "ads protection";
}

TEST_F(Interstitials, ARestartStartsEveryCountAgain) {
  Start(Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 2, "b": 3}})"));
  EXPECT_EQ(LevelsUntilAllowed(), 2);
  EXPECT_TRUE(Play());
  manager.OnLevelEnded(AdsSource::PushLevelEnd);
  manager.OnLevelEnded(AdsSource::PushLevelEndMultiplayer);
  manager.OnRestart();
  EXPECT_EQ(LevelsUntilAllowed(), 2) << "the first interval again";
  // One multiplayer level had been counted before the restart. Had it survived, one more would be
  // enough instead of two.
  EXPECT_EQ(LevelsUntilAllowed(AdsSource::PushLevelEndMultiplayer, kMultiplayer), 2);
}

TEST_F(Interstitials, TheManagersStateFollowsTheAdsManager) {
  Start(Ads(R"({"cooldown": 0, "levels": [1, 1000000], "frequency": {"a": 1}})"));
  std::vector<std::pair<AdState, AdState>> seen;
  // sub is declared after seen and so is destroyed first, before the vector its handler writes to.
  auto sub = manager.OnVideoAdsStateUpdate.Subscribe([&](AdState a, AdState b) { seen.emplace_back(a, b); });
  ads->BecomeInterstitial(AdState::LOADING);
  EXPECT_EQ(manager.InterstitialAdState(), AdState::LOADING);
  // An assertion, because seen[0] is read next; it also shows that one change is passed on once.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::make_pair(AdState::IDLE, AdState::LOADING));
}
