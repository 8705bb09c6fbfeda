// The player's event records and trophies: the "events" section read and written, the level and
// tournament records, and the stored ranking.
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/events/EventForOtherVersion.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventTournamentPersistancyManager.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "game/model/QPResourcesUtils.hpp"

namespace {

using namespace Lanternfold::Attributes;
using EventsTest::Json;

// Turns a node into one line of JSON, so that a whole tree can be compared at once; a missing key,
// a changed order or another spelling of a number all make the texts differ.
std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

// The keys stand in the order the writer gives them, because a round trip is compared as text.
// Level 4 and last rewarded 3 differ, so swapping the two would show.
const char* const kLevelRecord =
    R"({"event_id": "lv", "rewarded": false, "type": "LEVELS", "level": 4, "last_level_rewarded": 3,
        "collectible_remover": {"level": 4, "positions": [{"row": 1, "column": 2}]}})";
// Nearly every value here is distinct, so a field read from the wrong key shows up in the round
// trip.
const char* const kTournamentRecord =
    R"({"event_id": "tn", "rewarded": false, "type": "TOURNAMENT", "discovered": true,
        "enter_level_tutorial_shown": true, "ribbon": "rb", "big_icon": "bi", "event_banner": "eb",
        "ribbon_text": "rt", "ranking_background_finished": "rbf", "reward_config": "rc",
        "button_ranking_color": "#FF8000CC", "end_timestamp": 123})";

// Tests feed a save through Save() into the shared records object and read the result back through
// Written(); errors raised on the way collect in the log.
class PlayerEventsTest : public EventsTest::EventsWorld {
 protected:
  PlayerEventsTest() { game->Parse(Json("{}")); }
  // The section of a save holding these records and trophies.
  static AttrPtr<AttrDic> Save(const std::string& records, const std::string& trophies = "[]") {
    // The records are pasted between brackets, so they come as a bare comma-separated list, while
    // the trophies bring their own brackets. Trophies stand first, as in the written form, which
    // lets a test compare this save with Written() as text.
    return Json(R"({"events": {"trophies": )" + trophies + R"(, "player_events": [)" + records + "]}}")
        ->AsDic();
  }
  // Each call fills a fresh dictionary, so no key of an earlier write can hide one that is missing
  // now.
  AttrPtr<AttrDic> Written() const {
    auto out = MakeAttr<AttrDic>();
    records->Write(*out);
    return out;
  }
  // The window from ten before to ten after kNow contains the present, so the event counts as
  // running.
  void AddRunningLevelEvent(const std::string& id) {
    game->EventsModel()->AddEvent(std::make_shared<LevelEventModel>(id, kNow - 10, kNow + 10));
  }
};

TEST_F(PlayerEventsTest, ASaveWithoutEventsWritesTwoEmptyLists) {
  records->Read(*Json(R"({"name": "x"})")->AsDic());
  EXPECT_TRUE(records->Trophies().empty());
  EXPECT_TRUE(records->SavedEvents().empty());
  // Both keys are written even with nothing to hold, so a reader of this form finds the two lists
  // in any case.
  EXPECT_EQ(Text(Written()), R"({"events":{"trophies":[],"player_events":[]}})");
  EXPECT_EQ(records->Key(), "events");
}

TEST_F(PlayerEventsTest, ALevelAndATournamentRecordComeBackWithEveryKey) {
  // A level record is written back while its event runs; without this event the text comparison
  // below would lose "lv".
  AddRunningLevelEvent("lv");
  auto save = Save(std::string(kLevelRecord) + ", " + kTournamentRecord, R"(["cup", "cup", "star"])");
  records->Read(*save);
  ASSERT_EQ(records->SavedEvents().size(), 2u);
  auto level = std::dynamic_pointer_cast<PlayerEventLevelsModel>(records->SavedEvents()[0]);
  auto tournament = std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->SavedEvents()[1]);
  // A cast to the wrong record type gives null, so the test has to stop here before the pointers
  // are used.
  ASSERT_TRUE(level && tournament);
  EXPECT_EQ(level->Level(), 4);
  EXPECT_EQ(level->LastLevelRewarded(), 3);
  EXPECT_EQ(level->CollectibleRemover()->HighestLevelSaved(), 4);
  EXPECT_TRUE(tournament->Discovered);
  EXPECT_EQ(tournament->RibbonText.Value(), "rt");
  EXPECT_EQ(tournament->EndTimestamp, 123);
  // The last two digits, CC, are 204, so the alpha is 204/255 = 0.8. The write must turn that
  // fraction back into CC exactly.
  EXPECT_FLOAT_EQ(tournament->ButtonPositionColor.a, 204.f / 255.f);
  EXPECT_EQ(Text(Written()), Text(save)) << "every key, in order, the colour as the same digits";
  EXPECT_TRUE(records->HasTrophy("star"));
  EXPECT_FALSE(records->HasTrophy("medal"));
  // A trophy is appended without a search for an equal one: two cups and a star become four
  // entries, the third cup last.
  records->AddTrophy("cup");
  EXPECT_EQ(records->Trophies(), (std::vector<std::string>{"cup", "cup", "star", "cup"}));
}

TEST_F(PlayerEventsTest, WhichRecordsTheSaveKeeps) {
  // "lv" has finished, "gone" has left the configuration, "on" runs.
  game->EventsModel()->AddEvent(std::make_shared<LevelEventModel>("lv", kNow - 20, kNow - 10));
  AddRunningLevelEvent("on");
  // The extra text goes in just before the closing brace and so must begin with a comma. Without
  // it, ("on", "LEVELS", true) gives an object with event_id "on", rewarded true and type
  // "LEVELS".
  auto record = [](const char* id, const char* type, bool rewarded, const char* extra = "") {
    return std::string(R"({"event_id": ")") + id + R"(", "rewarded": )" + (rewarded ? "true" : "false") +
           R"(, "type": ")" + type + "\"" + extra + "}";
  };
  // For the level records the event decides: "on" stays although rewarded, while "lv" and "gone"
  // fall out although unrewarded. For the tournaments the reward decides: "old" stays although its
  // end, 5, is long past, and "paid" falls out.
  records->Read(*Save(record("lv", "LEVELS", false) + ", " + record("gone", "LEVELS", false) + ", " +
                      record("on", "LEVELS", true) + ", " +
                      record("old", "TOURNAMENT", false, R"(, "end_timestamp": 5)") + ", " +
                      record("paid", "TOURNAMENT", true)));
  // Reading filters nothing; the choice is made when the records are written.
  EXPECT_EQ(records->SavedEvents().size(), 5u) << "all read";
  std::string kept;
  // Each round reads back what the last one wrote, so a record that survives one save must survive
  // the following ones too.
  for (int save = 0; save < 3; ++save) {
    AttrPtr<AttrDic> written = Written();
    kept.clear();
    for (const auto& item : *written->Get("events")->AsDic()->Get("player_events")->AsList())
      kept += item->AsDic()->GetValue("event_id")->ToString() + " ";
    EXPECT_EQ(kept, "on old ") << "save " << save;
    records->Read(*written);
  }
}

TEST_F(PlayerEventsTest, AnUnreadableRecordIsSkippedAndTheRestLoads) {
  // The type is matched by exact case, so "levels" is as unknown as "QUIZ", and the bare 7 is no
  // object at all. A bad colour costs the colour, not the record.
  auto save = Save(R"({"event_id": "q", "type": "QUIZ"}, {"event_id": "l", "type": "levels"}, 7,
                      {"event_id": "c", "type": "TOURNAMENT", "button_ranking_color": "not a colour"},
                      {"event_id": "e", "type": "TOURNAMENT", "button_ranking_color": ""},
                      {"event_id": "w", "type": "TOURNAMENT"}, )" +
                       std::string(kLevelRecord),
                   R"(["cup"])");
  records->Read(*save);
  // Three skipped records and the two bad colours of "c" and "e" make five. "w" has no colour key;
  // it reads as white too, but without an error line.
  EXPECT_EQ(log->Errors.size(), 5u) << "three records skipped, two colours read as white";
  std::string ids;
  for (const auto& record : records->SavedEvents()) ids += record->EventId + " ";
  EXPECT_EQ(ids, "c e w lv ");
  // The first three survivors are the tournaments; index 3 is the level record, for which this
  // cast would give null.
  for (size_t i = 0; i < 3; ++i) {
    auto tournament = std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->SavedEvents()[i]);
    ASSERT_TRUE(tournament);
    EXPECT_EQ(PlayerEventTournamentPersistancyManager::ColorText(tournament->ButtonPositionColor),
              "#FFFFFFFF");
    EXPECT_EQ(tournament->EndTimestamp, 0) << "no end: finished long ago";
  }
  EXPECT_EQ(records->Trophies(), std::vector<std::string>{"cup"});
}

TEST_F(PlayerEventsTest, TheEarlierFormIsReadOnceAndWrittenInTheNewOne) {
  AddRunningLevelEvent("lv");
  // In the earlier form "player_events" is a dictionary at the top of the save holding both lists;
  // in the new one it is a list inside "events". The same name at two depths has to be told apart.
  records->Read(
      *Json(std::string(R"({"player_events": {"events": [)") + kLevelRecord + R"(], "trophies": ["cup"]}})")
           ->AsDic());
  ASSERT_EQ(records->SavedEvents().size(), 1u);
  EXPECT_EQ(records->SavedEvents()[0]->EventId, "lv");
  EXPECT_EQ(records->Trophies(), std::vector<std::string>{"cup"});
  AttrPtr<AttrDic> written = Written();
  // This looks at the top level; the name still occurs one level down, inside "events".
  EXPECT_FALSE(written->ContainsKey("player_events"));
  EXPECT_EQ(Text(written), Text(Save(kLevelRecord, R"(["cup"])")));
  // The new form wins over a leftover of the earlier one.
  records->Read(
      *Json(R"({"player_events": {"trophies": ["old"]}, "events": {"trophies": ["new"]}})")->AsDic());
  // The two forms are not merged, and a read replaces what was held: neither "old" nor the "cup"
  // of the first read is left.
  EXPECT_EQ(records->Trophies(), std::vector<std::string>{"new"});
}

TEST_F(PlayerEventsTest, ALevelRecordsProgress) {
  // The last argument is the level reached so far, 1, as the error text below repeats.
  PlayerEventLevelsModel record({"lv", false}, nullptr, 0, 1);
  // Going from 1 to 3 skips level 2. That is logged, yet the level is still taken.
  record.OnLevelCompleted(3);
  ASSERT_EQ(log->Errors.size(), 1u);
  EXPECT_EQ(
      log->Errors[0],
      "a player completed a level in an event that he shouldn't have done. Previous last level 1, level "
      "completed 3");
  EXPECT_EQ(record.Level(), 3);
  // A level below the one reached changes nothing and logs nothing; 4 is the next after 3, so it
  // passes without a line.
  record.OnLevelCompleted(2);
  record.OnLevelCompleted(4);
  EXPECT_EQ(record.Level(), 4);
  EXPECT_EQ(log->Errors.size(), 1u);
  // Level 6 is above the 4 completed: logged, but stored all the same.
  record.SetLastLevelRewarded(6);
  ASSERT_EQ(log->Errors.size(), 2u);
  EXPECT_EQ(log->Errors[1],
            "a player received a reward for a level higher than its advancement. Rewarded level 6, level "
            "completed 4");
  EXPECT_EQ(record.LastLevelRewarded(), 6);
}

TEST_F(PlayerEventsTest, ARecordIsMadeOnceAndANewTournamentStartsFromNoPoints) {
  PlayerModel& player = *game->Player();
  // Both counters start above zero, so a reset can be seen.
  QPResourcesUtils::SetResource(player, QPResourcesUtils::ResourceType::EVENT_POINTS, 50);
  QPResourcesUtils::SetResource(player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS, 5);
  LevelEventModel level("lv", kNow - 10, kNow + 10);
  auto first = records->GetPlayerEventModel(level);
  // Pointers are compared, so the second call must return the very same record and not an equal
  // copy.
  EXPECT_EQ(records->GetPlayerEventModel(level), first);
  EXPECT_EQ(records->SavedEvents().size(), 1u);
  auto levels = std::dynamic_pointer_cast<PlayerEventLevelsModel>(first);
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->Level(), 0);
  EXPECT_FALSE(levels->Rewarded);
  EXPECT_EQ(QPResourcesUtils::GetResource(&player, QPResourcesUtils::ResourceType::EVENT_POINTS), 50)
      << "a level event leaves the points";

  TournamentEventModel tournament(kNow - 10, kNow + 10);
  tournament.EventId = "tn";
  tournament.EventBigIcon = "big";
  tournament.EventRibbon = "rib";
  tournament.EventBanner = "ban";
  tournament.EventBackgroundFinished = "done";
  tournament.RibbonText = Tid("rt");
  tournament.RewardConfig = "weekly";
  tournament.ButtonPositionColor = Engyn::Color(0.f, 0.5f, 1.f, 1.f);
  auto made = std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(tournament));
  ASSERT_TRUE(made);
  // Making a tournament record also changes the player: both point counters stand at 0 afterwards.
  // A caller that still needs the old points must read them first.
  EXPECT_EQ(QPResourcesUtils::GetResource(&player, QPResourcesUtils::ResourceType::EVENT_POINTS), 0);
  EXPECT_EQ(
      QPResourcesUtils::GetResource(&player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS), 0);
  EXPECT_FALSE(made->Discovered || made->EnterLevelTutorialShown || made->Rewarded);
  // Four distinct words joined in a fixed order show a swap of two fields in one comparison.
  EXPECT_EQ(made->EventBigIcon + made->EventRibbon + made->EventBanner + made->RankingBackgroundFinished,
            "bigribbandone");
  EXPECT_EQ(made->RibbonText.Value(), "rt");
  EXPECT_EQ(made->RewardConfig, "weekly");
  EXPECT_EQ(made->EndTimestamp, kNow + 10);
  // 0.5 times 255 is 127.5, which rounds up to 128, or 80 in hex; cutting it off would give 7F.
  EXPECT_EQ(PlayerEventTournamentPersistancyManager::ColorText(made->ButtonPositionColor), "#0080FFFF");
  // These 7 are points gained after the record was made, which a repeated lookup must not wipe.
  QPResourcesUtils::SetResource(player, QPResourcesUtils::ResourceType::EVENT_POINTS, 7);
  EXPECT_EQ(records->GetPlayerEventModel(tournament), made);
  EXPECT_EQ(QPResourcesUtils::GetResource(&player, QPResourcesUtils::ResourceType::EVENT_POINTS), 7)
      << "only a new record resets";
  // An event of another kind gets no record, so callers have to expect null here.
  EXPECT_EQ(records->GetPlayerEventModel(EventForOtherVersion("o", kNow - 10, kNow + 10)), nullptr);
}

TEST_F(PlayerEventsTest, TheWalkOverTheRecords) {
  int calls = 0;
  auto count = [&](const std::shared_ptr<PlayerEventModel>&) {
    ++calls;
    return ContinueIteration::True;
  };
  // The result tells whether the walk reached a record, not whether it ran to the end.
  EXPECT_FALSE(records->ForeachSavedPlayerModels(count)) << "no records";
  records->Read(*Save(std::string(kLevelRecord) + ", " + kTournamentRecord));
  EXPECT_TRUE(records->ForeachSavedPlayerModels(count));
  EXPECT_EQ(calls, 2);
  calls = 0;
  // The callback stops the walk at the first of two records, and the result is still true.
  EXPECT_TRUE(records->ForeachSavedPlayerModels([&](const std::shared_ptr<PlayerEventModel>&) {
    ++calls;
    return ContinueIteration::False;
  }));
  EXPECT_EQ(calls, 1);
  // The records read above are still held; the player's level alone closes the walk, before the
  // callback is called.
  SetLevel(2);
  calls = 0;
  EXPECT_FALSE(records->ForeachSavedPlayerModels(count)) << "below the events' level";
  EXPECT_EQ(calls, 0);
}

TEST_F(PlayerEventsTest, TheStoredRankingAsItCame) {
  PlayerEventRankingSection ranking;
  // The section keeps the dictionary as it is, without interpreting its keys.
  ranking.Read(*Json(R"({"event_ranking": {"rank": 7, "list": [1, 2]}})")->AsDic());
  auto out = MakeAttr<AttrDic>();
  ranking.Write(*out);
  EXPECT_EQ(Text(out), R"({"event_ranking":{"rank":7,"list":[1,2]}})");
  // A save without the key replaces the earlier answer with an empty dictionary, so the old
  // ranking does not linger and the pointer is not null.
  ranking.Read(*Json("{}")->AsDic());
  ASSERT_TRUE(ranking.StoredEventRanking());
  EXPECT_EQ(ranking.StoredEventRanking()->Count(), 0);
  // A null answer is written as an empty object, so the key stays in the save.
  ranking.SetStoredEventRanking(nullptr);
  out = MakeAttr<AttrDic>();
  ranking.Write(*out);
  EXPECT_EQ(Text(out), R"({"event_ranking":{}})");
}

}  // namespace
