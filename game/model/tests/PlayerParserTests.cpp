// The player document: its keys in their write order, the round trip, the fresh player and the
// reading rules of the save format.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/features/KeptFeatureSection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameType.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerKeysSection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerParser.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/PlayerDailyPuzzleSection.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/VanityPlayerSection.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using namespace Lanternfold::Attributes;

// The whole file is copied into a string. A file that cannot be opened gives an empty string
// rather than an exception, and shows up as a failed comparison in the test that asked for it.
std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/player/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The root of the text must be a JSON object, since the result is taken as a dictionary. Tests
// change this tree with Set and Remove before parsing it or comparing it.
AttrPtr<AttrDic> Doc(const std::string& json) {
  return JsonAttrParser().ParseString(json)->AsDic();
}

// The text comes out compact, with no spaces and no newline at the end, and follows the order of
// the keys. Two equal texts therefore have the same keys in the same order as well as the same
// values.
std::string Text(const AttrPtr<Attr>& attr) {
  return JsonAttrSerializer().SerializeString(attr);
}

// The fixture puts a parser and the registered sections around one player. Tests feed it JSON,
// then look at the player, at the section members below or at the document written back. The
// sections are shared pointers held here, so a test can reach the very object the player reads
// into.
class PlayerParserTest : public PlayerTest::PlayerFixture {
 public:
  using PlayerFixture::game;
  using PlayerFixture::player;

  void SetUp() override {
    // The base set-up runs first, because the lines after it use the game, and the parser is built
    // from the player and the configuration taken from that game.
    PlayerFixture::SetUp();
    Configure(R"([{"id": "en", "enabled_campaign": true, "config": "en"},
                  {"id": "fr", "enabled_campaign": true, "config": "fr"},
                  {"id": "de", "enabled_campaign": false, "config": "de"}])");
    player = game->Player();
    events->SetGame(game);
    parser = std::make_shared<PlayerParser>(player, game, game->Config(), nullptr);
    // The list's type is spelled out because the members are shared pointers to different classes,
    // which a bare braced list could not bring to one element type.
    for (const std::shared_ptr<IPlayerSection>& section :
         std::initializer_list<std::shared_ptr<IPlayerSection>>{
             adsReminder, gameTypeReminder, notification, friends, vanitySection, piggyBank, wrenna, trivia,
             achievements, multiplayer, events, ranking, daily})
      player->Sections.Register(section);
    // The collection and daily goal sections are not in the list above. The returned references
    // are dropped, so these two calls count only for what they do to the player.
    PlayerCollectionSection::Of(*player);
    PlayerDailyGoalSection::Of(*player);
    // Many tests compare the error list with an exact content or size, so whatever was logged up
    // to here has to go or it would be counted as theirs.
    log.log->Errors.clear();  // the root's own set-up
  }
  // The configuration in force: version 412, the daily puzzle and the duels from level 10, the
  // collection from level 20 (its pictures of 10 pieces over 5 levels), and the language table.
  void Configure(const std::string& languages) {
    SetGlobals(R"({"config_version": 412, "daily_puzzle_unlock_level": 10, "bonus_words_progression": [5, 10],
                   "bonus_words_gold_rewards": [25, 50]})",
               R"({"region_list_unlock_level": 20})");
    // The language table is spliced in as raw JSON text. The literal before it leaves two objects
    // open, the inner languages object and the root, and the closing braces added after it end
    // both.
    game->Parse(JsonAttrParser().ParseString(
        R"({"multiplayer": {"globals": [{"key": "min_player_level", "value": 10}]},
            "animal_milestones": {"animal_milestones": [{"lvl": 1, "rq_lvl": 5, "rq_piece": 10}]},
            "languages": {"languages": )" +
        languages + "}}"));
  }
  // The document is parsed into the fixture's one player, which stays loaded afterwards. A test
  // can thus inspect the player after the call, and a second call parses over the state left by
  // the first.
  std::string RoundTrip(const std::string& json) {
    parser->Parse(Doc(json));
    return Text(parser->Serialize(player));
  }

  // The notification popup's accepted flag lives in the device's preferences: each test has its own.
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<PlayerParser> parser;
  std::shared_ptr<PlayerAdsReminderModel> adsReminder = std::make_shared<PlayerAdsReminderModel>();
  std::shared_ptr<PlayerGameTypeReminderModel> gameTypeReminder =
      std::make_shared<PlayerGameTypeReminderModel>();
  std::shared_ptr<GameNotificationPlayerModel> notification = std::make_shared<GameNotificationPlayerModel>();
  std::shared_ptr<PlayerEventsModel> events = std::make_shared<PlayerEventsModel>();
  std::shared_ptr<PlayerEventRankingSection> ranking = std::make_shared<PlayerEventRankingSection>();
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  std::shared_ptr<VanityManager> vanity = std::make_shared<VanityManager>();
  // It is built from the vanity manager, and members are initialized in the order of their
  // declaration, so vanity has to stay declared above it.
  std::shared_ptr<VanityPlayerSection> vanitySection = std::make_shared<VanityPlayerSection>(vanity);
  std::shared_ptr<PiggyBankStorageManager> piggyBank = std::make_shared<PiggyBankStorageManager>();
  std::shared_ptr<KeptFeatureSection> wrenna = std::make_shared<KeptFeatureSection>("feed_wrenna");
  std::shared_ptr<KeptFeatureSection> trivia = std::make_shared<KeptFeatureSection>("trivia");
  std::shared_ptr<PlayerAchievementsModel> achievements = std::make_shared<PlayerAchievementsModel>();
  // This initializer runs while the fixture is being constructed, before SetUp, so it sees game as
  // the base class's constructor left it.
  std::shared_ptr<PlayerMultiplayerModel> multiplayer = std::make_shared<PlayerMultiplayerModel>(game);
  std::shared_ptr<PlayerDailyPuzzleSection> daily = std::make_shared<PlayerDailyPuzzleSection>();
  // Declared last, the capture is built after the other members and destroyed before them. It
  // already exists when SetUp runs, which is why SetUp empties it at its end.
  ModelTest::ScopedLogCapture log;
};

// The keys are returned in iteration order and compared as vectors, so a key at the wrong place
// fails a test just as an absent or extra one does.
std::vector<std::string> KeysOf(const AttrDic& dic) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dic) keys.emplace_back(key);
  return keys;
}

// Keys 1 to 52 in their write order, then the feature sections in their fixed order.
const std::vector<std::string> kWriteOrder = {"multi_language_saved",
                                              "total_levels_completed",
                                              "name",
                                              "gdpr_version",
                                              "avatar",
                                              "bonus_words_progression",
                                              "resources",
                                              "settings",
                                              "video_ads_data",
                                              "lives",
                                              "last_config_version_used",
                                              "last_save_ts",
                                              "player_statistics",
                                              "must_display_daily_unlock_animation",
                                              "must_display_multiplayer_unlock_animation",
                                              "inbox_history_data",
                                              "event_ranking",
                                              "saved_level",
                                              "saved_daily_puzzle",
                                              "campaign_language",
                                              "language_progression",
                                              "finished_daily_puzzles",
                                              "last_sticker_unlocked",
                                              "one_time_offers_bought",
                                              "triggered_tutorials_completed",
                                              "daily_rewards",
                                              "reward_stack_states",
                                              "game_type_last_played_time_stamp",
                                              "invited_players",
                                              "tutorial_popups_history",
                                              "links_info",
                                              "store_history",
                                              "share_popup_last_shown_time",
                                              "screen_shot_index",
                                              "events",
                                              "achievements",
                                              "multiplayer",
                                              "collectible_remover",
                                              "ads_reminder",
                                              "game_type_reminder",
                                              "daily_puzzle_progression",
                                              "game_notification",
                                              "tutorial",
                                              "locally_enabled_offers",
                                              "time_resources_last_saved_timestamp",
                                              "saving_animal",
                                              "current_random_background_index",
                                              "current_random_background_count",
                                              "should_show_region_list_toast",
                                              "daily_goal_progress",
                                              "should_show_daily_goal_toast",
                                              "should_show_daily_goal_unlock",
                                              "friends",
                                              "vanity",
                                              "piggy_bank",
                                              "feed_wrenna",
                                              "trivia"};

// The piggy bank writes the local day of writing: with the fixture's clock at midday, the zone is
// pinned so that day is the documents' day wherever the tests run.
struct GoldenDay {
  // The offset is held for as long as the object lives, so a test declares it as a local before
  // its first parse or write and keeps it to the end.
  Lanternfold::Utils::ScopedLocalOffset zone{0};
};

// The expected document is the golden one with four keys edited, so a difference anywhere else
// fails. The comparison goes through Text on both sides, which makes the layout of the file itself
// irrelevant.
TEST_F(PlayerParserTest, AGoldenDocumentComesBackByteForByteButTheDocumentedDifferences) {
  GoldenDay day;
  const std::string golden = ReadData("golden.json");
  const std::string written = RoundTrip(golden);
  // Written from the configuration in force; recomputed from the unlock state; the goals come
  // from the configuration only; the older plain popup ids are written as {"id"} entries.
  AttrPtr<AttrDic> expected = Doc(golden);
  // The number is the config_version given in Configure, not the one the golden document carries.
  expected->SetValue("last_config_version_used", 412);
  expected->Set("tutorial_popups_history", Doc(R"({"visited_tutorial_popups":[{"id":"p1"}]})"));
  expected->Remove("must_display_collection_unlock_animation");
  expected->Remove("goals");
  EXPECT_EQ(written, Text(expected));
  EXPECT_EQ(KeysOf(*Doc(written)), kWriteOrder);
  // This has to be checked before the second round trip: the written text lacks the flag's key, so
  // parsing it computes the flag again and turns it to true.
  EXPECT_FALSE(player->Display.MustDisplayCollectionUnlockAnimation) << "as read";
  EXPECT_FALSE(player->Store.StoreSown);
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{}) << "no error";
  // Written again, the document is the same; the collection flag, never written, is recomputed.
  EXPECT_EQ(RoundTrip(written), written);
  // Level 13 is below the 20 set by region_list_unlock_level, so with no saved value the animation
  // is still to come and the flag is true.
  EXPECT_TRUE(player->Display.MustDisplayCollectionUnlockAnimation)
      << "the collection is still locked at level 13";
}

// A save written by the writer before the player's sections registered themselves: every section
// is read and written back byte for byte, in the same order.
TEST_F(PlayerParserTest, AGoldenSaveReadsAndWritesBackByteForByte) {
  GoldenDay day;
  const std::string golden = ReadData("golden-save.json");
  // The stored file ends with a newline that the serializer does not write, so one is added. Here
  // the raw bytes of the file are compared, not a parsed copy.
  EXPECT_EQ(RoundTrip(golden) + "\n", golden);
  // This checks the golden file itself against the key list, so the two cannot drift apart
  // unnoticed.
  EXPECT_EQ(KeysOf(*Doc(golden)), kWriteOrder);
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{});
  // The events' section of the earlier form is read once and written in the new one, in its place.
  std::string earlier = golden;
  const std::string section = R"("events":{"trophies":["cup"],"player_events":[]})";
  // The replacement below needs a real position. With npos, string::replace would throw, so the
  // test stops here with a clear failure if the golden file changes its events.
  ASSERT_NE(earlier.find(section), std::string::npos);
  // Both the outer key and the order of the two inner keys differ from the new form. The result
  // must still equal the golden text, so neither may leave a trace in what is written.
  earlier.replace(earlier.find(section), section.size(),
                  R"("player_events":{"events":[],"trophies":["cup"]})");
  EXPECT_EQ(RoundTrip(earlier) + "\n", golden);
}

// Parsing an empty dictionary shows the default of each value checked below. It also covers Init,
// which fills in objects the document does not have.
TEST_F(PlayerParserTest, AnEmptyDocumentIsAFreshPlayer) {
  GoldenDay day;
  parser->Parse(MakeAttr<AttrDic>());
  // No campaign language is given, and en is the first enabled entry of the configured table.
  EXPECT_EQ(player->CampaignLanguage(), "en");
  for (const char* id : {"en", "fr", "de"})
    EXPECT_EQ(player->GetLanguagesProgressionData().GetLanguageStoredData(id)->Level, 1);
  EXPECT_EQ(player->Resources().Count(), 0);
  EXPECT_TRUE(player->Profile.Settings()->MusicEnabled);
  EXPECT_TRUE(player->Profile.Settings()->NotificationsEnabled);
  EXPECT_FALSE(player->Profile.Settings()->SaveBatteryEnabled);
  EXPECT_TRUE(PlayerCollectionSection::Of(*player).ShouldShowRegionListToastMsg);
  EXPECT_TRUE(PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalToastMsg);
  EXPECT_TRUE(PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalUnlockPopup);
  // The three unlock flags are absent and every language stands at level 1, below the thresholds
  // of 10 and 20, so each flag is computed as true.
  EXPECT_TRUE(player->Display.MustDisplayDailyUnlockAnimation);
  EXPECT_TRUE(player->Display.MustDisplayMultiPlayerUnlockAnimation);
  EXPECT_TRUE(player->Display.MustDisplayCollectionUnlockAnimation);
  EXPECT_EQ(player->SavedLevel(), nullptr);
  EXPECT_EQ(player->Profile.LastSaveTimestamp(), 0);
  // The pointer is used on the next line, so the test must stop here if the section is not found.
  ASSERT_NE(player->Section<PlayerEventRankingSection>(), nullptr);
  EXPECT_NE(player->Section<PlayerEventRankingSection>()->StoredEventRanking(), nullptr);
  // Init gives a new player the first animal and a goal of the day.
  EXPECT_NE(PlayerCollectionSection::Of(*player).SavingAnimal(), nullptr);
  // The file holds the whole document of a fresh player, so a new key or a changed default shows
  // here even when no line above looks at it.
  EXPECT_EQ(Text(parser->Serialize(player)) + "\n", ReadData("fresh.json"));
}

// Each case is a document and a check on the state after parsing it. All of them run on the same
// player, so a case also relies on parse replacing what the one before left behind.
TEST_F(PlayerParserTest, ReadingRulesOfTheSaveFormat) {
  struct Case {
    const char* name;
    const char* document;
    // The check gets the fixture as an argument because these lambdas capture nothing. An ASSERT
    // that fails inside returns from the lambda only, and the loop goes on with the next case.
    std::function<void(PlayerParserTest&)> check;
  };
  const Case cases[] = {
      {"a single-language save becomes en, whatever the progress says",
       R"({"level": 12, "finished_levels": {"3": {"reward_obtained": true}, "x": {}}, "campaign_language": "fr",
           "language_progression": {"fr": {"level": 30}}})",
       [](PlayerParserTest& t) {
         // Only "en" is read; the campaign language's record is made at level 1 when first asked.
         const auto& records = t.player->GetLanguagesProgressionData().Data();
         // The lines below index the first record, which needs at least one to exist.
         ASSERT_GE(records.size(), 1u);
         EXPECT_EQ(records[0].first, "en");
         // The document says level 30 for fr, but without multi_language_saved that table is not
         // read, so fr starts at 1.
         EXPECT_EQ(t.player->GetLanguagesProgressionData().GetLanguageStoredData("fr")->Level, 1);
         // The top-level level of 12 lands in en, although the campaign language of the same
         // document is fr.
         EXPECT_EQ(records[0].second->Level, 12);
         // Level keys are text in JSON and numbers in the model: "3" becomes 3, while "x" cannot
         // be converted and causes the single error expected below.
         EXPECT_EQ(records[0].second->FinishedLevelsData.count(3), 1u);
         EXPECT_EQ(records[0].second->NextRandomLevelIndex, 0);
         EXPECT_EQ(t.player->CampaignLanguage(), "fr") << "the migration keeps the campaign language";
         EXPECT_EQ(t.log.log->Errors.size(), 1u) << "the key that is no number";
       }},
      {"a single-language level below 1 reads 1", R"({"level": -4})",
       [](PlayerParserTest& t) {
         EXPECT_EQ(t.player->GetLanguagesProgressionData().Data()[0].second->Level, 1);
       }},
      {"with multi_language_saved the single-language level is ignored",
       R"({"multi_language_saved": true, "level": 12, "language_progression": {"fr": {"level": 7}}})",
       [](PlayerParserTest& t) {
         EXPECT_EQ(t.player->GetLanguagesProgressionData().GetLanguageStoredData("fr")->Level, 7);
         // The top-level 12 would have gone to en, so en staying at 1 shows that it was ignored.
         EXPECT_EQ(t.player->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level, 1);
       }},
      {"a campaign language not enabled falls back to the first enabled one",
       R"({"multi_language_saved": true, "campaign_language": "de"})",
       [](PlayerParserTest& t) {
         // The table does contain de, but with enabled_campaign false. The choice falls on en, and
         // the refused id is named in the log.
         EXPECT_EQ(t.player->CampaignLanguage(), "en");
         EXPECT_EQ(t.log.log->Errors, std::vector<std::string>{"Language not available: de"});
       }},
      {"an unknown campaign language too", R"({"multi_language_saved": true, "campaign_language": "xx"})",
       [](PlayerParserTest& t) {
         EXPECT_EQ(t.player->CampaignLanguage(), "en");
         EXPECT_EQ(t.log.log->Errors, std::vector<std::string>{"Language not available: xx"});
       }},
      {"a saved unlock flag stays, even while locked",
       R"({"multi_language_saved": true, "must_display_daily_unlock_animation": false,
           "must_display_multiplayer_unlock_animation": false, "must_display_collection_unlock_animation": false})",
       [](PlayerParserTest& t) {
         // With no language progress everything is still locked, and computing the flags would
         // give true. Only the saved false values can explain the result.
         EXPECT_FALSE(t.player->Display.MustDisplayDailyUnlockAnimation);
         EXPECT_FALSE(t.player->Display.MustDisplayMultiPlayerUnlockAnimation);
         EXPECT_FALSE(t.player->Display.MustDisplayCollectionUnlockAnimation);
       }},
      {"absent unlock flags: true only while locked",
       R"({"multi_language_saved": true, "language_progression": {"fr": {"level": 12}}})",
       [](PlayerParserTest& t) {
         // The level is fr's 12 while en, the campaign language, is at 1. 12 reaches the daily
         // threshold of 10, so the flag is false, but not the collection's 20, so that one stays
         // true.
         EXPECT_FALSE(t.player->Display.MustDisplayDailyUnlockAnimation)
             << "unlocked from level 10, in any language";
         EXPECT_TRUE(t.player->Display.MustDisplayCollectionUnlockAnimation) << "locked until level 20";
       }},
      {"three languages, two played: 6 levels completed, all three written",
       R"({"multi_language_saved": true, "language_progression": {"en": {"level": 5}, "fr": {"level": 3}}})",
       [](PlayerParserTest& t) {
         AttrPtr<AttrDic> written = t.parser->Serialize(t.player)->AsDic();
         // The current level does not count as completed: en at 5 gives 4, fr at 3 gives 2 and de
         // at 1 gives 0, 6 in total.
         EXPECT_EQ(written->GetValue("total_levels_completed")->ToInt(), 6);
         EXPECT_EQ(KeysOf(*written->Get("language_progression")->AsDic()),
                   (std::vector<std::string>{"en", "fr", "de"}));
       }},
      {"the four game types come back, 0 when never played",
       R"({"game_type_last_played_time_stamp": {"trivia": 8, "unknown": 3}})",
       [](PlayerParserTest& t) {
         // The entry named "unknown" is dropped on reading and the types without an entry are
         // written as 0. The order is the writer's own, not that of the document.
         EXPECT_EQ(Text(t.parser->Serialize(t.player)->AsDic()->Get("game_type_last_played_time_stamp")),
                   R"({"event":0,"daily_puzzle":0,"multiplayer":0,"trivia":8})");
       }},
      {"a negative wallet amount reads as 0, with an error", R"({"resources": {"gold": -5, "hint": 2}})",
       [](PlayerParserTest& t) {
         EXPECT_EQ(t.player->Resources().Get("gold"), 0);
         EXPECT_EQ(t.player->Resources().Get("hint"), 2);
         ASSERT_EQ(t.log.log->Errors.size(), 1u);
         // Only the name of the resource is looked for, so the wording of the message may change.
         EXPECT_NE(t.log.log->Errors[0].find("gold"), std::string::npos);
       }},
      {"repeated ids of a set collapse, in order", R"({"locally_enabled_offers": ["a", "b", "a"]})",
       [](PlayerParserTest& t) {
         // The second "a" is dropped and the first keeps its place, so the result is a, b and not
         // b, a.
         EXPECT_EQ(t.player->Store.LocallyUnlockedOffers(), (std::vector<std::string>{"a", "b"}));
       }},
      {"objects the model does not hold are not written", R"({"multi_language_saved": true})",
       [](PlayerParserTest& t) {
         // Init has given the player an animal and a daily goal during the parse, so both are
         // taken away by hand afterwards. The other keys listed below are absent because the
         // document had none of them.
         PlayerCollectionSection::Of(*t.player).SetSavingAnimal(nullptr);
         PlayerDailyGoalSection::Of(*t.player).SetDailyGoalProgress(nullptr);
         AttrPtr<AttrDic> written = t.parser->Serialize(t.player)->AsDic();
         for (const char* key : {"saved_level", "saved_daily_puzzle", "saving_animal", "daily_goal_progress",
                                 "vanity", "feed_wrenna", "trivia"})
           EXPECT_FALSE(written->ContainsKey(key)) << key;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is emptied before each parse, since several checks compare it exactly and would
    // otherwise see the errors of earlier cases.
    log.log->Errors.clear();
    parser->Parse(Doc(c.document));
    c.check(*this);
  }
}

// Both callbacks append to one list, which makes the order of the two stages visible: Parsing is
// raised first, with the document at hand, and Initialized follows.
TEST_F(PlayerParserTest, FeaturesReadTheirSectionsAfterTheParserAndBeforeInit) {
  std::vector<std::string> order;
  parser->Parsing() += [&](const AttrDic& doc) {
    order.push_back("parsing " + doc.GetValue("name")->ToString() + " name now " + player->Name());
  };
  auto initialized =
      player->Initialized.Subscribe([&](PlayerModel& p) { order.push_back("init " + p.Name()); });
  parser->Parse(Doc(R"({"name": "Moss", "friends": {"n": 1}})"));
  // Exactly two entries are expected, so a stage raised twice fails as well. The lines below index
  // into the list and need them.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[1], "init Moss");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The rest of the entry, the player's name at that moment, is not compared.
  EXPECT_EQ(order[0].rfind("parsing Moss", 0), 0u);
  EXPECT_EQ(Text(friends->Section()), R"({"n":1})");
}

// A feature's own section, as a feature adds one: registered on the player, read at every parse and
// written at its place, with no change to the parser.
class FixtureSection : public IPlayerSection {
 public:
  FixtureSection(std::string key, int32_t place) : key(std::move(key)), place(place) {}
  std::string_view Key() const override { return key; }
  int32_t SaveOrder() const override { return place; }
  void Read(const AttrDic& document) override {
    // The counter goes up even when the document lacks the section, so a test can tell a section
    // that was read and found nothing from one that was not read.
    ++reads;
    // An absent key sets the count back to 0 instead of leaving it, so no value of an earlier
    // document stays behind.
    count = document.ContainsKey(key) ? document.Get(key)->AsDic()->GetValue("count")->ToInt() : 0;
  }
  void Write(AttrDic& document) const override {
    auto section = MakeAttr<AttrDic>();
    section->SetValue("count", count);
    document.Set(key, section);
  }
  std::string key;
  int32_t place;
  int32_t count = 0;
  int reads = 0;
};

TEST_F(PlayerParserTest, ARegisteredSectionIsReadAndSavedAtItsPlace) {
  const std::string golden = ReadData("golden-save.json");
  // These two are registered in the reverse of their places, so a correct order in the save can
  // come only from SaveOrder. Adding 5 to the place of "lives" puts the second one before the key
  // that follows it in the table.
  auto last = std::make_shared<FixtureSection>("fixture_last", PlayerSaveOrder::Last + 10);
  auto between = std::make_shared<FixtureSection>("fixture_between", PlayerSaveOrder::Of("lives") + 5);
  player->Sections.Register(last);
  player->Sections.Register(between);
  AttrPtr<AttrDic> document = Doc(golden);
  // Set adds both entries to the golden document without regard to their places, as a section is
  // found by its key when reading.
  document->Set("fixture_last", Doc(R"({"count": 3})"));
  document->Set("fixture_between", Doc(R"({"count": 4})"));
  parser->Parse(document);
  EXPECT_EQ(last->reads, 1);
  EXPECT_EQ(last->count, 3);
  EXPECT_EQ(between->count, 4);
  // Two sections of this class are registered. The lookup by type gives the one registered first,
  // even though the other has the earlier place.
  EXPECT_EQ(player->Section<FixtureSection>(), last.get()) << "the first registered of the type";
  // The same rule holds for the two kept features: SetUp registers wrenna before trivia.
  EXPECT_EQ(player->Section<KeptFeatureSection>(), wrenna.get());

  // The count moves from 4 to 5 after the parse, so the 5 expected below proves that the section's
  // present state is written and not a copy of what was read.
  ++between->count;
  AttrPtr<AttrDic> written = parser->Serialize(player)->AsDic();
  std::vector<std::string> order = kWriteOrder;
  order.insert(std::find(order.begin(), order.end(), "lives") + 1, "fixture_between");
  order.push_back("fixture_last");
  EXPECT_EQ(KeysOf(*written), order);
  EXPECT_EQ(Text(written->Get("fixture_between")), R"({"count":5})");
  // Without them the save is the golden one again.
  written->Remove("fixture_last");
  written->Remove("fixture_between");
  EXPECT_EQ(Text(written) + "\n", golden);

  // A section registered again under its key replaces the first; an absent section reads empty.
  auto again = std::make_shared<FixtureSection>("fixture_last", PlayerSaveOrder::Last + 10);
  player->Sections.Register(again);
  parser->Parse(Doc(golden));
  // The replaced object gets no further call: its counter stays at the 1 of the first parse, while
  // the new object counts this one.
  EXPECT_EQ(last->reads, 1) << "no longer registered";
  EXPECT_EQ(again->reads, 1);
  // The golden document has no "fixture_last" entry, so the count is 0.
  EXPECT_EQ(again->count, 0);
}

// One section owning several keys far apart in the save order, each written at its own place.
class FixtureKeysSection : public PlayerKeysSection {
 public:
  std::string_view Key() const override { return "fixture_early"; }
  // The place is asked for each key. One key goes right after "lives" and the other right after
  // "tutorial", with many keys of other sections in between.
  int32_t SaveOrderOf(std::string_view key) const override {
    return key == "fixture_late" ? PlayerSaveOrder::Of("tutorial") + 5 : PlayerSaveOrder::Of("lives") + 5;
  }
  void Read(const AttrDic& document) override { early = document.GetValue("fixture_early")->ToInt(); }
  void Write(AttrDic& document) const override {
    // The later key is written first on purpose of the check: the order of these calls differs
    // from the order of the places, so the saved order must come from SaveOrderOf.
    document.SetValue("fixture_late", early + 1);
    document.SetValue("fixture_early", early);
  }
  int32_t early = 0;
};

TEST_F(PlayerParserTest, ASectionOfSeveralKeysSavesEachAtItsOwnPlace) {
  const std::string golden = ReadData("golden-save.json");
  auto keys = std::make_shared<FixtureKeysSection>();
  player->Sections.Register(keys);
  AttrPtr<AttrDic> document = Doc(golden);
  document->SetValue("fixture_early", 7);
  parser->Parse(document);
  EXPECT_EQ(keys->early, 7);
  // SaveOrder is the place of the section as a whole, and differs from the place SaveOrderOf gives
  // for the same key.
  EXPECT_EQ(keys->SaveOrder(), PlayerSaveOrder::Last + 10)
      << "a key the table does not list follows them all";

  AttrPtr<AttrDic> written = parser->Serialize(player)->AsDic();
  std::vector<std::string> order = kWriteOrder;
  // Each position is searched in the list as it stands, so the first insertion cannot shift the
  // second to a wrong place.
  order.insert(std::find(order.begin(), order.end(), "lives") + 1, "fixture_early");
  order.insert(std::find(order.begin(), order.end(), "tutorial") + 1, "fixture_late");
  EXPECT_EQ(KeysOf(*written), order);
  // The section writes early + 1 under this key, and 7 was read, so 8 is expected.
  EXPECT_EQ(written->GetValue("fixture_late")->ToInt(), 8);
  written->Remove("fixture_early");
  written->Remove("fixture_late");
  EXPECT_EQ(Text(written) + "\n", golden);
}

// The daily puzzle's section owns its three keys and its model: each parse makes a new model, the
// player reaches it, and one given to the player's Init replaces it.
TEST_F(PlayerParserTest, TheDailyPuzzleSectionOwnsItsKeysAndItsModel) {
  const std::string golden = ReadData("golden-save.json");
  parser->Parse(Doc(golden));
  // This shared pointer keeps the first model alive over the next parse. The comparison further
  // down then cannot be misled by a new model at a reused address, and the model can be handed to
  // Init at the end.
  const std::shared_ptr<PlayerDailyPuzzleModel> read = daily->Model();
  ASSERT_TRUE(read);
  EXPECT_EQ(player->Features.GetPlayerDailyPuzzleModel(), read);
  AttrPtr<AttrDic> keys = MakeAttr<AttrDic>();
  // Writing into an empty dictionary shows exactly the keys that belong to this section, without
  // those of the others.
  daily->Write(*keys);
  EXPECT_EQ(KeysOf(*keys), (std::vector<std::string>{"saved_daily_puzzle", "finished_daily_puzzles",
                                                     "daily_puzzle_progression"}));
  // Each key takes its place from the common table, which spreads the three over the save instead
  // of keeping them together.
  for (const auto& key : KeysOf(*keys)) EXPECT_EQ(daily->SaveOrderOf(key), PlayerSaveOrder::Of(key)) << key;

  parser->Parse(Doc("{}"));
  ASSERT_TRUE(daily->Model());
  EXPECT_NE(daily->Model(), read) << "a new model at every parse";
  EXPECT_TRUE(daily->Model()->FinishedDailyPuzzleData().empty());
  AttrPtr<AttrDic> fresh = parser->Serialize(player)->AsDic();
  // Without a puzzle in progress its key is left out altogether, while the finished puzzles are
  // written as an empty object.
  EXPECT_FALSE(fresh->ContainsKey("saved_daily_puzzle"));
  EXPECT_EQ(Text(fresh->Get("finished_daily_puzzles")), "{}");

  PlayerModel::InitData data;
  // The model handed over is the one from the first parse, so the section must let go of the one
  // it made in the second.
  data.PlayerDailyPuzzleModel = read;
  player->Init(std::move(data));
  EXPECT_EQ(daily->Model(), read);
  EXPECT_EQ(player->Features.GetPlayerDailyPuzzleModel(), read);
}

// The reminders and the notification popup are sections kept across parses: each parse reads
// them afresh, so nothing of an earlier save survives into a save that lacks them.
TEST_F(PlayerParserTest, ThePlayersOwnSectionsReadEveryParseAfresh) {
  parser->Parse(Doc(R"({"ads_reminder": {"ads_reminder_timestamp": 77, "ads_amount_until_reminder": 3},
                        "game_type_reminder": {"game_type_last_reminded_timestamp": {"daily_puzzle": 5}},
                        "game_notification": {"rewarded": true}})"));
  EXPECT_EQ(player->Section<PlayerAdsReminderModel>(), adsReminder.get());
  EXPECT_EQ(adsReminder->AdsReminderTimestamp, 77);
  EXPECT_EQ(gameTypeReminder->GetLastReminded(GameType::DAILY_PUZZLE), 5);
  // The document does not set this flag, so the test does it by hand. The next parse has to take
  // it back, which the last line checks.
  notification->Accepted = true;

  parser->Parse(Doc("{}"));
  AttrPtr<AttrDic> written = parser->Serialize(player)->AsDic();
  EXPECT_EQ(Text(written->Get("ads_reminder")),
            R"({"ads_reminder_timestamp":0,"ads_amount_until_reminder":0})");
  EXPECT_EQ(gameTypeReminder->GetLastReminded(GameType::DAILY_PUZZLE), 0);
  // The first document had "rewarded" as true. The empty object shows that it did not carry over.
  EXPECT_EQ(Text(written->Get("game_notification")), "{}");
  EXPECT_FALSE(notification->Accepted);
}

// Values from the save reach the log cut and escaped, whatever their size.
TEST_F(PlayerParserTest, HostileSaveValuesAreLoggedShortAndInert) {
  // The raw literal keeps the escapes as text, and the JSON parser turns them into control
  // characters. The value then has 1 + 8 + 1 characters before the x's, and with 1048576 of those
  // it is 1048586 bytes long, the size expected in the log.
  const std::string hostile = R"(\u001b]0;owned\u0007)" + std::string(1 << 20, 'x');
  // The long text stands in a different place in each document: once as a value, then as the key
  // of a resource, of a finished level in both save forms, and of the word tracker's data.
  const std::string documents[] = {
      R"({"multi_language_saved": true, "campaign_language": ")" + hostile + "\"}",
      R"({"multi_language_saved": true, "resources": {")" + hostile + R"(": -5}})",
      R"({"finished_levels": {")" + hostile + R"(": {}}})",
      R"({"multi_language_saved": true, "language_progression": {"en": {"level": 2, "finished_levels_data": {")" +
          hostile + R"(": {}}}}})",
      R"({"multi_language_saved": true, "saved_level": {"word_validator_tracker_data": {")" + hostile +
          R"(": 1}}})",
  };
  for (const auto& document : documents) {
    // Each document is over a megabyte, so only its first 60 characters are used to name it in a
    // failure.
    SCOPED_TRACE(document.substr(0, 60));
    log.log->Errors.clear();
    parser->Parse(Doc(document));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(log.log->Errors.empty()) << "the value is reported";
    for (const auto& line : log.log->Errors) {
      // The bound holds for the whole line, message included, and the value is cut to meet it.
      EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
      EXPECT_EQ(line.find('\x1b'), std::string::npos);
      EXPECT_EQ(line.find('\x07'), std::string::npos);
      // The line must still tell the full size of the value it cut, counted after the JSON escapes
      // were resolved.
      EXPECT_NE(line.find("\u2026(1048586 bytes)"), std::string::npos) << line.substr(0, 400);
    }
  }
}

}  // namespace
