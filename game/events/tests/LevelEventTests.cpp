// Level events as data: the parse of the fixture event (its levels, map and look) and of rows that
// name missing parts, then a play through the event's handlers: the next level, the rewards paid
// once, the last level, and the map's look operation by operation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/events/EventLevelModeMapModelProvider.hpp"
#include "game/events/EventLevelProvider.hpp"
#include "game/events/LevelEventEndLevelSaveHandler.hpp"
#include "game/events/LevelEventLevelEndPopupHandler.hpp"
#include "game/events/LevelEventParser.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "game/events/ui/EventLevelMapModifier.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using EventsTest::EventsWorld;

std::string Fixture() {
  std::ifstream file(std::string(MG_TEST_DATA_DIR) + "/level-event.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The fixture with one text replaced.
std::string FixtureWith(const std::string& from, const std::string& to) {
  // Replaces the first match only. A text that is not in the fixture fails the test here and
  // returns the fixture unchanged, so a changed data file cannot quietly turn a case into a plain
  // parse.
  std::string text = Fixture();
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Scales bytes to the range 0 to 1 with full alpha, so 0xFF becomes exactly 1. The arguments are
// the digits of the fixture's colours: #3B2A14 is written Html(0x3B, 0x2A, 0x14).
Engyn::Color Html(uint8_t r, uint8_t g, uint8_t b) {
  return Engyn::Color{r / 255.f, g / 255.f, b / 255.f, 1.f};
}

class LevelEventTest : public EventsWorld {
 protected:
  // Uses the events model's own parsers, unlike Events() of the base fixture, so levels, map and
  // look are really read. Null means that the event was dropped or is of another kind.
  std::shared_ptr<LevelEventModel> Parse(const std::string& configuration) {
    auto events = std::make_shared<EventsModel>(*EventsTest::Json(configuration)->AsDic(), game->Config(),
                                                game->Player(), "1.9.5");
    // Holds each parsed model until the fixture ends, so the event handed out does not outlive the
    // model it came from.
    eventsModels.push_back(events);
    return events->Events().empty() ? nullptr
                                    : std::dynamic_pointer_cast<LevelEventModel>(events->Events()[0]);
  }
  // The arguments change places on the way: the helper takes the level first, the record's
  // constructor the last rewarded level first. Record(4, 3) is a player who completed level 4 and
  // was paid for level 3.
  std::shared_ptr<PlayerEventLevelsModel> Record(int32_t level, int32_t lastRewarded) {
    return std::make_shared<PlayerEventLevelsModel>(PlayerEventModel::InitializationData{"forest_walk_1"},
                                                    nullptr, lastRewarded, level);
  }
  std::vector<std::shared_ptr<EventsModel>> eventsModels;
};

TEST_F(LevelEventTest, TheFixtureEventComesWithItsLevelsMapAndLook) {
  const std::shared_ptr<LevelEventModel> event = Parse(Fixture());
  ASSERT_TRUE(event);
  EXPECT_EQ(event->EventId, "forest_walk_1");
  EXPECT_TRUE(event->IsRunning());
  EXPECT_EQ(event->NumberOfLevels(), 10);
  // Levels are looked up by their number, starting at 1, so the tenth is the last one.
  ASSERT_TRUE(event->LevelModelCollection->GetLevel(10, 0));
  EXPECT_EQ(event->LevelModelCollection->GetLevel(1, 0)->Words().size(), 2u)
      << "the shipped board of level 1";
  ASSERT_TRUE(event->MapConfig);
  // The event's map is a single world whose cell holds all ten levels.
  ASSERT_EQ(event->MapConfig->GetCells().size(), 1u);
  EXPECT_EQ(event->MapConfig->GetCells()[0].TotalLevels(), 10);
  EXPECT_EQ(event->MapConfig->GetCells()[0].BackgroundImage(), "bg_forest");
  EXPECT_EQ(event->MapMusicPath, "music_forest_walk_map");
  EXPECT_EQ(event->LevelMusicPath, "music_forest_walk_level");
  const EventVisualConfig& look = event->EventVisual;
  EXPECT_EQ(look.NodeImage, "squirrel_node");
  EXPECT_EQ(look.NodeImagePressed, "squirrel_node_press");
  EXPECT_EQ(look.EndPathNodeImage, "world_node_forest");
  EXPECT_EQ(look.TimerBackground, "");
  EXPECT_EQ(look.NodeTextColor, Html(0x3B, 0x2A, 0x14));
  EXPECT_EQ(look.NodeActiveTextColor, Html(0xB3, 0x5A, 0x00));
  EXPECT_EQ(look.NodeBlockedTextColor, Html(0x8A, 0x8F, 0x99));
  EXPECT_EQ(look.TimerTextColor, Html(0xFF, 0xD5, 0x4A));
  EXPECT_EQ(look.BoardColor, Html(0x6B, 0x4E, 0x9A));
  EXPECT_EQ(look.TextColor, Html(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(look.WheelLetterColor, Html(0x2E, 0x1F, 0x45));
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log->Errors.empty()) << log->Errors.front();
}

TEST_F(LevelEventTest, AnEventNamingAMissingPartIsDroppedAndAnAbsentColourIsNone) {
  struct Case {
    const char* name;
    std::string from, to;
    bool kept;
  };
  // The first two texts run on into the following key, which picks the row to change by more than
  // its name. Each of the first three cases breaks one reference, and any one of them drops the
  // whole event; a missing colour does not.
  const Case cases[] = {
      {"no \"level_events\" row of its name", R"("config_name": "forest_walk", "starting)",
       R"("config_name": "nowhere", "starting)", false},
      {"its levels missing", R"("config_name": "forest_walk", "starting)",
       R"("config_name": "other_walk", "starting)", false},
      {"its map missing", R"("map": "forest_walk_map", "map_music")", R"("map": "no_map", "map_music")",
       false},
      {"a colour left empty", R"("board_color": "#6B4E9A")", R"("board_color": "")", true},
      {"a colour left out", R"("timer_text_color": "#FFD54A",)", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<LevelEventModel> event = Parse(FixtureWith(c.from, c.to));
    EXPECT_EQ(event != nullptr, c.kept);
    if (!event) continue;
    // The expectation is derived from the replaced text: the board's colour must be absent just in
    // the case that touched "board", and the timer's just in the one that touched "timer". So each
    // case also shows that the other colour was left alone.
    EXPECT_EQ(event->EventVisual.BoardColor.has_value(), c.from.find("board") == std::string::npos);
    EXPECT_EQ(event->EventVisual.TimerTextColor.has_value(), c.from.find("timer") == std::string::npos);
    EXPECT_TRUE(event->EventVisual.WheelLetterColor) << "the others stay";
  }
  // Events dropped for a missing part leave no error line either.
  EXPECT_TRUE(log->Errors.empty()) << log->Errors.front();
}

TEST_F(LevelEventTest, ALevelThatFailsACheckIsDroppedTheOthersStay) {
  // Level 4 gets a wheel that cannot spell its board's words, level 6 a board with no word.
  std::string text = Fixture();
  // Finds the level by its id, then the first letters list after it, and replaces that list with
  // its brackets. The comma in the search text matters: without it, level 1 would also match level
  // 10.
  auto spoil = [&text](const std::string& level, const std::string& letters) {
    const size_t at = text.find("\"level_id\": " + level + ",");
    ASSERT_NE(at, std::string::npos);
    const size_t open = text.find("\"letters\": [", at);
    const size_t close = text.find(']', open);
    text.replace(open, close - open + 1, "\"letters\": [" + letters + "]");
  };
  spoil("4", R"("Q")");
  // Searched only after level 4 was changed, because that replacement shifts the positions behind
  // it.
  const size_t six = text.find("\"level_id\": 6,");
  const size_t board = text.find("\"board\": [", six);
  // The board is a list of lists, so its end is the first double bracket; the added 2 takes both
  // brackets into the replaced part.
  const size_t end = text.find("]]", board);
  text.replace(board, end - board + 2, R"("board": [["", ""]])");
  const std::shared_ptr<LevelEventModel> event = Parse(text);
  ASSERT_TRUE(event);
  // Ten levels less the two spoiled ones. The others keep their numbers: level 5 is still found at
  // 5 and does not move up to 4.
  EXPECT_EQ(event->NumberOfLevels(), 8);
  EXPECT_FALSE(event->LevelModelCollection->GetLevel(4, 0));
  EXPECT_FALSE(event->LevelModelCollection->GetLevel(6, 0));
  EXPECT_TRUE(event->LevelModelCollection->GetLevel(5, 0));
}

TEST_F(LevelEventTest, APlayFromLevelFourOnMovesOnPaysEachRewardOnceAndStopsAtTheLast) {
  const std::shared_ptr<LevelEventModel> event = Parse(Fixture());
  ASSERT_TRUE(event);
  // The provider, the save handler, the end handler and the map's look all share this one record,
  // so a level saved through one is seen at once by the others.
  auto record = Record(4, 3);
  EventLevelProvider provider(record, event);
  LevelEventEndLevelSaveHandler save(record);
  LevelEventLevelEndPopupHandler end(record, event);
  EventLevelMapModifier look(event, record);

  EXPECT_EQ(provider.NextLevel(), 5);
  std::vector<int32_t> marked;
  // The first action runs for the level the player stands on, and the empty second one belongs to
  // the other levels. With level 4 completed only level 5 is marked, out of ten tried.
  for (int32_t level = 1; level <= 10; ++level)
    look.DoIfPlayer(level, "en", [&] { marked.push_back(level); }, {});
  EXPECT_EQ(marked, std::vector<int32_t>{5}) << "the player's marker";
  EventLevelModeMapModelProvider map(record, event);
  ASSERT_TRUE(map.MapModel());
  EXPECT_EQ(map.MapModel()->TotalCells(), 1);

  // Winning level 5.
  std::shared_ptr<LevelModel> five = provider.GetLevel(5, 0);
  ASSERT_TRUE(five);
  // Saving raises the record from 4 to 5, and the provider's next level follows to 6 without being
  // told.
  save.OnLevelCompleted(*five);
  EXPECT_EQ(record->Level(), 5);
  EXPECT_EQ(provider.NextLevel(), 6);
  EXPECT_TRUE(end.CanPlayNextLevel(*five, true));

  // Level 3's reward was paid; replaying it pays nothing and leaves the record.
  std::shared_ptr<LevelModel> three = provider.GetLevel(3, 0);
  ASSERT_TRUE(three && three->HasReward());
  // Level 3 has a reward, but the last rewarded level is already 3, so nothing is due.
  EXPECT_FALSE(end.DoesLevelHasReward(*three->SharedData()));
  // The record only moves up: completing level 3 with the record at 5 leaves it at 5.
  save.OnLevelCompleted(*three);
  EXPECT_EQ(record->Level(), 5);

  // Level 7 pays once, on its first win.
  for (int32_t level = 6; level <= 7; ++level) save.OnLevelCompleted(*provider.GetLevel(level, 0));
  std::shared_ptr<LevelModel> seven = provider.GetLevel(7, 0);
  ASSERT_TRUE(end.DoesLevelHasReward(*seven->SharedData()));
  ASSERT_TRUE(end.GetReward(*seven));
  // The payment is noted separately from the completion. Until this call the reward of level 7 is
  // still due; afterwards the last rewarded level is 7 and the same question answers no.
  end.OnRewarded(*seven);
  EXPECT_EQ(record->LastLevelRewarded(), 7);
  EXPECT_FALSE(end.DoesLevelHasReward(*seven->SharedData()));
  // Level 8 lies above the last rewarded one, so here it is the missing reward that decides and
  // not the record.
  EXPECT_FALSE(end.DoesLevelHasReward(*provider.GetLevel(8, 0)->SharedData())) << "a level without a reward";

  // The last level offers no next one; nor does any once the event has ended.
  std::shared_ptr<LevelModel> ten = provider.GetLevel(10, 0);
  ASSERT_TRUE(ten);
  EXPECT_FALSE(end.CanPlayNextLevel(*ten, true));
  EXPECT_FALSE(provider.GetLevel(11, 0));
  // Moves the clock to the end second itself. Level 5 allowed a next level earlier in this test
  // and no longer does, so the time is read at each question.
  clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + event->EndTimestamp * Engyn::Clock::TicksPerSecond);
  EXPECT_FALSE(end.CanPlayNextLevel(*five, true));
  EXPECT_TRUE(log->Errors.empty()) << log->Errors.front();
}

TEST_F(LevelEventTest, TheMapLookAnswersEachOperationWithTheEventsValues) {
  // The fixture leaves this image empty. An empty name skips the action, so a name is put in to
  // see the action run.
  const std::shared_ptr<LevelEventModel> event =
      Parse(FixtureWith(R"("portrait_container_image": "")", R"("portrait_container_image": "frame")"));
  ASSERT_TRUE(event);
  const std::shared_ptr<LevelEventModel> plain = Parse(FixtureWith(
      R"("node_text_color": "#3B2A14", "node_active_text_color": "#B35A00", "node_blocked_text_color": "#8A8F99")",
      R"("node_text_color": "", "node_active_text_color": "", "node_blocked_text_color": "")"));
  ASSERT_TRUE(plain);
  // Both looks share a player who has completed level 4 and so stands on level 5.
  auto record = Record(4, 0);
  EventLevelMapModifier look(event, record);
  EventLevelMapModifier plainLook(plain, record);
  const LevelModelShared& level = *event->LevelModelCollection->GetLevelBaseData(2);

  std::vector<std::string> texts;
  auto text = [&texts](const std::string& name) { texts.push_back(name); };
  // The node's images do not depend on its state: each of the three states gives the same pair,
  // six names before the remaining two.
  for (NodeState state : {NodeState::Blocked, NodeState::Playing, NodeState::Completed}) {
    look.DoWithNodeLevelImage(state, level, text);
    look.DoWithButtomImagePressed(state, level, text);
  }
  look.DoWithEndPathImage(text);
  look.DoWithPortraitContainerImage(text);
  look.DoWithTimerBackground(text);  // empty: not called
  EXPECT_EQ(texts, (std::vector<std::string>{"squirrel_node", "squirrel_node_press", "squirrel_node",
                                             "squirrel_node_press", "squirrel_node", "squirrel_node_press",
                                             "world_node_forest", "frame"}));

  std::vector<Engyn::Color> colours;
  auto colour = [&colours](const Engyn::Color& c) { colours.push_back(c); };
  // The order of the states gives the order of the expected colours: blocked, then active for the
  // level being played, then the usual text colour for a completed one.
  for (NodeState state : {NodeState::Blocked, NodeState::Playing, NodeState::Completed})
    look.DoWithNodeColor(state, colour);
  look.DoWithTimerColor(colour);
  EXPECT_EQ(colours, (std::vector<Engyn::Color>{Html(0x8A, 0x8F, 0x99), Html(0xB3, 0x5A, 0x00),
                                                Html(0x3B, 0x2A, 0x14), Html(0xFF, 0xD5, 0x4A)}));
  colours.clear();
  for (NodeState state : {NodeState::Blocked, NodeState::Playing, NodeState::Completed})
    plainLook.DoWithNodeColor(state, colour);
  // A colour left out means that the action is not called at all, rather than called with some
  // substitute, so the node keeps what it had.
  EXPECT_TRUE(colours.empty()) << "no colour keeps the usual one";
  look.DoWithNodeColor(NodeState::Playing, nullptr);  // an absent action is skipped

  // Begins at 0 so that the expected 1 can come only from the action being called.
  float scale = 0.f;
  look.DoWithNodeScale(level, [&scale](float s) { scale = s; });
  EXPECT_EQ(scale, 1.f);
  EXPECT_TRUE(look.NeedToHideComingSoonText());
  EXPECT_FALSE(look.ShowGameTypeReminders());
  // The player is on the level after the completed one, 4 + 1 = 5, and no longer on 4 itself.
  EXPECT_TRUE(look.IsPlayerInLevel(5, "en"));
  EXPECT_FALSE(look.IsPlayerInLevel(4, "en"));
  EXPECT_EQ(look.GetUserName(5, "en", false), "") << "no social users here";
  // Set to 7 to make the reset visible: the call finds no user and returns false, yet it still
  // writes 0 to the level. It is set again before the second call for the same reason.
  int32_t userLevel = 7;
  // Created before the scene object and the image, so it is also destroyed after their references
  // are released.
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> node = Engyn::SceneObject::Create("Node");
  Engyn::Image& noImage = *node->AddComponent<Engyn::Image>();
  EXPECT_FALSE(look.TryDisplayNextFakeUser(5, noImage, userLevel));
  EXPECT_EQ(userLevel, 0);
  userLevel = 7;
  EXPECT_FALSE(look.TryDisplayPreviousFakeUser(5, noImage, userLevel));
  EXPECT_EQ(userLevel, 0);
  EXPECT_FALSE(look.TryDisplayFakeUser(5, "en", noImage));
}

}  // namespace
