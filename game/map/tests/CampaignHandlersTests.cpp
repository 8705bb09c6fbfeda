// The campaign's handlers: progress and its total, the next-level policy and chapter rewards,
// the closing coming-soon cell, the board's colours, the start-level offer, tracking, the two
// forms of the campaign bundle and the level-type factory.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <typeinfo>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/modes/daily/DailyPuzzleGameModeManager.hpp"
// Every part the board screen's fields name, so the screen can be made here.
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/modes/DefaultLevelProvider.hpp"
#include "game/modes/StandardMapConfigProvider.hpp"
#include "game/modes/StandardMusicHandler.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/campaign/StandardContentHandler.hpp"
#include "game/modes/campaign/StandardEndLevelSaveHandler.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"
#include "game/modes/campaign/ui/StandardEndLevelPopupHandler.hpp"
#include "game/modes/campaign/ui/StandardLevelTrackingHandler.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/infinite/InfiniteContentEndLevelSaveHandler.hpp"
#include "game/modes/infinite/InfiniteContentLevelProvider.hpp"
#include "game/modes/infinite/InfiniteContentLevelTrackingHandler.hpp"
#include "game/modes/infinite/ui/InfiniteContentBoardModifier.hpp"
#include "game/modes/infinite/ui/InfiniteContentEndLevelPopupHandler.hpp"
#include "game/modes/trivia/TriviaGameModeManager.hpp"
#include "game/modes/ui/BoardModifierView.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/modes/ui/StandardLevelMapModifier.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "game/progression/AvatarRewardController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace CampaignTest;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::MakeAttr;

// The shipped configuration: its content models in a game model, its globals in its config.
std::shared_ptr<GameModel> ShippedGame() {
  // The path starts at MG_SOURCE_DIR, so the tests read the real content in the source tree and
  // their expected colours and music change with it.
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
  std::stringstream text;
  text << file.rdbuf();
  auto document = Json(text.str());
  auto config = document->Get("config")->AsDic();
  auto game = std::make_shared<GameModel>();
  game->Parse(config);
  auto globals = MakeAttr<AttrDic>();
  // The globals come as a list of rows, each with a "key" and a "value". Init takes one
  // dictionary, so each row becomes an entry in it: a row with key "board_base_color" ends up as
  // globals["board_base_color"].
  for (const auto& row : *config->Get("globals")->AsDic()->Get("globals")->AsList()) {
    auto dic = row->AsDic();
    globals->Set(dic->GetValue("key")->ToString(), dic->Get("value"));
  }
  // Only the globals are filled in. The other sections stay empty and the services null, so a test
  // built on this config can rely on global values and on what Parse read, and on nothing else
  // from Init.
  game->Config()->Init(globals, MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                       MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
  return game;
}

// Makes a config whose globals are exactly the JSON given, so a test can leave a key out or give
// it a bad value, which the shipped content cannot show.
std::shared_ptr<ConfigModel> Globals(const std::string& globals) {
  auto config = std::make_shared<ConfigModel>();
  config->Init(Json(globals), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  return config;
}

// Each test gets a fresh host log, tracking manager and shipped game model. The host is declared
// first, so it is made before the others and destroyed after them.
class CampaignHandlers : public ::testing::Test {
 protected:
  CampaignHandlers() {
    // The sink copies each level record into tracked in the order it is sent, which lets the tests
    // check both the contents and the sequence. The members exist before the constructor's body
    // runs, so tracking can be used here.
    tracking->Levels.SetSink([this](const LevelTrackData& d) { tracked.push_back(d); });
  }
  // Looks for the text among the logged errors. Callers may pass a fragment, such as a global's
  // key, to show that no error mentions it.
  bool LoggedError(std::string_view text) { return host.Log().Contains(Engyn::LogType::Error, text); }

  Engyn::HeadlessHost host;
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<LevelTrackData> tracked;
  std::shared_ptr<GameModel> game = ShippedGame();
};

// The player stands at level 5, so levels 1 to 4 are already done. Finishing level 3 must neither
// move the player nor send a record; finishing level 5 must do both.
TEST_F(CampaignHandlers, OnlyANewlyCompletedLevelTracksTheNewTotal) {
  auto player = Player(5);
  StandardEndLevelSaveHandler save(player, tracking, game);
  auto levels = Levels(10);
  save.OnLevelCompleted(*levels->Levels()->GetLevel(3, 0));  // a replay
  EXPECT_EQ(player->HighestLevelNotCompleted(), 5);
  EXPECT_TRUE(tracked.empty());
  save.OnLevelCompleted(*levels->Levels()->GetLevel(5, 0));
  EXPECT_EQ(player->HighestLevelNotCompleted(), 6);
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].Event, "user.total_levels_completed");
  // The total is the number of levels completed and not the next level to play: the player now
  // stands at 6, so 5 are done.
  EXPECT_EQ(tracked[0].TotalLevels, 5);
}

// Whether a next level is offered depends on the level just finished and not on the player's own
// position, which stays at 4 throughout. Level 10 has no successor in a campaign of ten, while
// level 9 still leads to 10.
TEST_F(CampaignHandlers, TheNextLevelIsOfferedUntilTheCampaignsLast) {
  auto levels = Levels(10);
  StandardEndLevelPopupHandler popup(nullptr, Player(4), levels);
  EXPECT_FALSE(popup.CanPlayNextLevel(*levels->Levels()->GetLevel(10, 0), true));
  EXPECT_TRUE(popup.CanPlayNextLevel(*levels->Levels()->GetLevel(3, 0), false));  // a replay
  EXPECT_TRUE(popup.CanPlayNextLevel(*levels->Levels()->GetLevel(9, 0), true));
  // These levels are built without rewards, so the reward question is answered with no. The next
  // test asks it of a level that has one.
  EXPECT_FALSE(popup.DoesLevelHasReward(*levels->Levels()->GetLevel(3, 0)->SharedData()));
}

// Rewards sit on levels 2, 4, 7 and 9, and those of 2 and 7 are already obtained. The listing
// first looks for a reward not yet obtained, starting at the lower bound, and then lists every
// rewarded level from there up to the upper bound, obtained or not.
TEST_F(CampaignHandlers, RewardingLevelsSkipOnlyTheFirstOnesAlreadyObtained) {
  auto player = Player(1);
  auto levels =
      Levels(10, {{2, R"({"gold":5})"}, {4, R"({"gold":5})"}, {7, R"({"gold":5})"}, {9, R"({"gold":5})"}});
  // The finished-level records hold no words or grids. Only the closing true matters here: it
  // marks the level's reward as obtained.
  for (int32_t obtained : {2, 7})
    player->FinishedLevelsData()[obtained] =
        std::make_shared<FinishedLevelModel>(FinishedLevelModel::ByVariant<std::vector<std::string>>{},
                                             FinishedLevelModel::ByVariant<FinishedLevelModel::Grid>{}, true);
  // The provider shares the player and the level manager with the test, so it sees the finished
  // levels entered above.
  StandardLevelProvider provider(player, levels);
  struct Case {
    int32_t from, to;
    std::vector<int32_t> levels;
  };
  // Both bounds count. For 5 to 6 the search passes 7, which is obtained, and stops at 9, beyond
  // the upper bound, so the list is empty. An upper bound past the campaign's ten levels, such as
  // 20, does no harm, and a range that starts after the last reward gives an empty list.
  const Case cases[] = {
      {1, 10, {4, 7, 9}},              // 2 obtained is skipped, 7 obtained later is listed
      {1, 8, {4, 7}},     {5, 6, {}},  // the first unobtained at or after 5 is 9
      {8, 20, {9}},       {11, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    EXPECT_EQ(provider.GetLevelsWithRewards(c.from, c.to), c.levels);
  }
  // From 1 the search passes the obtained level 2 and gives 4; from 7 it passes the obtained 7 and
  // gives 9. Unlike the range listing, this one leaves out obtained rewards wherever they stand.
  EXPECT_EQ(provider.GetNextLevelWithReward(1), 4);
  EXPECT_EQ(provider.GetNextLevelWithReward(7), 9);
  StandardEndLevelPopupHandler popup(nullptr, player, levels);
  // Level 4 carries gold that has not been obtained.
  EXPECT_TRUE(popup.DoesLevelHasReward(*levels->Levels()->GetLevel(4, 0)->SharedData()));
}

// The next level comes from the player, the level models from the level manager and the chapter
// bounds from the map, so each source is set up with its own values.
TEST_F(CampaignHandlers, TheProviderFollowsThePlayerAndItsMapsCells) {
  auto player = Player(6);
  auto levels = Levels(10);
  StandardLevelProvider provider(player, levels);
  EXPECT_EQ(provider.NextLevel(), 6);
  // Both sides are the same shared level: the provider hands on the manager's model and does not
  // build another.
  EXPECT_EQ(provider.GetLevel(4, 0), levels->Levels()->GetLevel(4, 0));
  auto map = Map({{1}, {5}, {4}});
  // The chapter bounds are worked out from the map's cells, so the map must be set before they are
  // asked for.
  provider.SetMapModel(map);
  EXPECT_EQ(provider.GetFirstAndLastLevelInChapter(1), std::make_pair(1, 1));  // a one-level chapter
  // The argument is a level number and not a chapter index. The cells hold 1, 5 and 4 levels, so
  // they cover 1 to 1, 2 to 6 and 7 to 10; level 4 falls in the second.
  EXPECT_EQ(provider.GetFirstAndLastLevelInChapter(4), std::make_pair(2, 6));
  EXPECT_EQ(provider.GetFirstAndLastLevelInChapter(10), std::make_pair(7, 10));
}

// The handler appends to the list it is given. An empty list stays empty, as there is no last cell
// to link the closing one to.
TEST_F(CampaignHandlers, TheCampaignMapEndsWithOneLinkedComingSoonCell) {
  StandardContentHandler handler;
  std::vector<std::shared_ptr<MapCellData>> none;
  handler.SetContentNode(none);
  EXPECT_TRUE(none.empty());
  auto map = Map({{20}, {20}});
  // The list is a copy, so the added cell does not lengthen the map's own list. The cells
  // themselves are shared, so the link set on the last one shows in the map too.
  std::vector<std::shared_ptr<MapCellData>> cells = map->Data();
  handler.SetContentNode(cells);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[2]->NameTid(), MapCellData::kComingSoonTid);
  EXPECT_EQ(cells[1]->CellExternalData().NextCellData(), cells[2]);
  // The two cells cover levels 1 to 20 and 21 to 40, so the closing cell starts at 41.
  EXPECT_EQ(cells[2]->CellExternalData().StartingLevel(), 41);
}

// Each colour is looked up on its own: a colour passed to the constructor wins, otherwise the
// global is parsed, and white stands in when that fails.
TEST_F(CampaignHandlers, StaticColoursComeAsGivenOrFromTheGlobalsAndWhiteWhenAGlobalIsBad) {
  const Engyn::Color red{1.f, 0.f, 0.f, 1.f};
  // Only the base colour is given. The other two are nullopt and so must come from the shipped
  // globals.
  StaticBoardModifier shipped(game->Config().get(), red, std::nullopt, std::nullopt);
  EXPECT_EQ(shipped.BaseColor(), red);
  Engyn::Color text, wheel;
  ASSERT_TRUE(Engyn::Color::ParseHtml("#FFFFFF", text));
  ASSERT_TRUE(Engyn::Color::ParseHtml("#1F2E25", wheel));
  EXPECT_EQ(shipped.TextColor(), text);
  EXPECT_EQ(shipped.WheelLetterColor(), wheel);
  // Neither a given colour nor a well-formed global may log anything.
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 0u);

  // GG is not a hexadecimal pair, so the base colour cannot be parsed, and the text colour has no
  // entry at all. The wheel's colour is well formed, as the control.
  auto bad = Globals(R"({"board_base_color":"#GG0000","wheel_letter_color":"#102030"})");
  StaticBoardModifier broken(bad.get(), std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(broken.BaseColor(), Engyn::Color::white());  // malformed
  EXPECT_EQ(broken.TextColor(), Engyn::Color::white());  // missing
  EXPECT_TRUE(LoggedError("[StaticBoardModifier] No HTML colour in the global board_base_color"));
  EXPECT_TRUE(LoggedError("[StaticBoardModifier] No HTML colour in the global board_text_color"));
  // The errors name the global they concern, so the absence of this key shows that the good one
  // was not reported.
  EXPECT_FALSE(LoggedError("wheel_letter_color"));
}

// Moves one modifier through two known backgrounds and an unknown one, so each call must replace
// what the previous background set.
TEST_F(CampaignHandlers, TheBoardTakesItsBackgroundsColoursAndMusicElseTheGlobals) {
  StandardBoardModifier modifier(game->LevelsCustomizationConfig(), game->Config().get());
  // The two colours have the same value in the shipped content, so the base colour alone cannot
  // tell a background's own setting from the global one. The ambiance music does that.
  Engyn::Color lake, global;
  ASSERT_TRUE(Engyn::Color::ParseHtml("#4E9A5B", lake));    // found tiles are leaf green everywhere
  ASSERT_TRUE(Engyn::Color::ParseHtml("#4E9A5B", global));  // and the daily board's
  modifier.SetLevelBackground("bg_lake");
  EXPECT_EQ(modifier.BaseColor(), lake);
  EXPECT_EQ(modifier.AmbianceMusic(), "ambiance_lake");
  modifier.SetLevelBackground("bg_forest");
  EXPECT_EQ(modifier.AmbianceMusic(), "ambiance_forest");
  // An unknown background is an ordinary case: the colour falls back to the global, the music to
  // an empty name, and no error is logged.
  modifier.SetLevelBackground("bg_nowhere");
  EXPECT_EQ(modifier.BaseColor(), global);
  EXPECT_EQ(modifier.AmbianceMusic(), "");
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 0u);
}

// One top bar is used for both modifiers. The second update must therefore replace the text key
// and also drop the level number left by the first.
TEST_F(CampaignHandlers, TheTopBarShowsTheLevelsNumberOrTheRandomLevel) {
  Engyn::Ref<Engyn::SceneObject> label = Engyn::SceneObject::Create("Level");
  label->AddComponent<Engyn::TextLabel>();
  Engyn::Ref<TopBarView> topBar = Engyn::SceneObject::Create("TopBar")->AddComponent<TopBarView>();
  topBar->SetLevelLabel(label->AddComponent<Lanternfold::Locale::LocalizedTextMesh>());
  StandardBoardModifier campaign(game->LevelsCustomizationConfig(), game->Config().get());
  BoardModifierView::UpdateLevelNumber(campaign, *topBar, 7);
  const auto& key = topBar->LevelLabel()->GetLocalizedTextKey();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Key(), "campaign_language_level");
  ASSERT_EQ(key->Params().size(), 1u);
  // The level number travels as a parameter of the localized text, in its text form.
  EXPECT_EQ(key->Params()[0].Key(), "7");
  InfiniteContentBoardModifier infinite(game->LevelsCustomizationConfig(), game->Config().get(), nullptr);
  BoardModifierView::UpdateLevelNumber(infinite, *topBar, 7);
  EXPECT_EQ(topBar->LevelLabel()->GetLocalizedTextKey()->Key(), "campaign_language_level_random");
  EXPECT_TRUE(topBar->LevelLabel()->GetLocalizedTextKey()->Params().empty());
}

// The offers' handler, recording what it is asked to show.
class RecordingOffers : public OfferPopupUIHandler {
  ENGYN_TYPE(RecordingOffers, (OfferPopupUIHandler))
 public:
  // Notes the source and returns an empty reference, which tells the caller that no popup was
  // opened.
  Engyn::Ref<StorePopupController> DisplayPopup(ShopOpeningSource source) override {
    Sources.push_back(source);
    return {};
  }
  std::vector<ShopOpeningSource> Sources;
};

// Runs the start-of-level step against a real screen component and checks both the request that
// reaches the offers' handler and the state the screen is left in.
TEST_F(CampaignHandlers, TheLevelStartOffersTheLevelStartsOfferThroughTheScreen) {
  Engyn::Ref<RecordingOffers> offers = Engyn::SceneObject::Create("Offers")->AddComponent<RecordingOffers>();
  Engyn::Ref<BoardSceneController> screen =
      Engyn::SceneObject::Create("Board")->AddComponent<BoardSceneController>();
  // This shared pointer points to the component but shares ownership with an empty one, so it
  // never deletes it. The scene object keeps the component, which must therefore outlive the start
  // handler.
  StandardStartLevelPopupHandler start(
      std::shared_ptr<OfferPopupUIHandler>(std::shared_ptr<void>(), offers.Get()));
  start.OnLevelStart(*screen);
  // Comparing the whole list also shows that the offer was asked for once only.
  EXPECT_EQ(offers->Sources, std::vector<OfferPopupUIHandler::ShopOpeningSource>{
                                 OfferPopupUIHandler::ShopOpeningSource::ON_LEVEL_START});
  // No offer shown, so the screen's gate stays open for the next one.
  EXPECT_TRUE(screen->Overlays.CanAddExternalPopup());
}

// Two handlers send to the same tracking manager, so their records land in one list in call order.
// Each call below is matched to its records by position.
TEST_F(CampaignHandlers, LevelsAreTrackedUnderTheModesCategoryWithTheFunnelForTheCampaign) {
  BoardFixtures::TestBoard board;
  // Set before the level ends, because the level-end record takes its playing time from the board;
  // it is checked as 42 below.
  board.Routines.TimePlayed = 42;
  StandardLevelTrackingHandler campaign(tracking);
  campaign.LevelStart(board.PlayRecord(), true, false, "forest", 7, 1, "");
  campaign.LevelEnd(board.PlayRecord(), true, "forest", 7, 1, 30, 300, BoardResult::Success, "",
                    QuitReason::NONE);
  campaign.WordFound(board.PlayRecord(), true, "forest", 7, 1, "cat", "");
  campaign.ChooseRegion(7, "lake");
  InfiniteContentLevelTrackingHandler infinite(tracking);
  infinite.LevelStart(board.PlayRecord(), false, false, "forest", 12, 0, "");
  infinite.LevelEnd(board.PlayRecord(), false, "forest", 12, 0, 0, 0, BoardResult::Quit, "",
                    QuitReason::PLAYER_QUIT);
  struct Seen {
    std::string event, category;
    int64_t level;
  };
  // A campaign start or end sends two records, the game event and then the funnel's, while the
  // infinite mode sends only the game event. That gives 2 + 2 + 1 + 1 for the campaign and 1 + 1
  // for the infinite mode, eight in all. The funnel and region records carry no category.
  const Seen expected[] = {
      {"game.level_start", "map", 7},
      {"funnel.level_event", "", 7},
      {"game.level_end", "map", 7},
      {"funnel.level_event", "", 7},
      {"game.word_found", "map", 7},
      {"game.region_decision", "", 7},
      {"game.level_start", "infinite_content", 12},
      {"game.level_end", "infinite_content", 12},
  };
  // This has to stop the test on a mismatch, since the loop and the checks after it index both
  // lists by position.
  ASSERT_EQ(tracked.size(), std::size(expected));
  for (size_t i = 0; i < tracked.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tracked[i].Event, expected[i].event);
    EXPECT_EQ(tracked[i].LevelType, expected[i].category);
    EXPECT_EQ(tracked[i].Level, expected[i].level);
  }
  // Both funnel records have the same event name, so this field is what tells a start from an end.
  EXPECT_EQ(tracked[1].FunnelEvent, FunnelLevelEvent::START_LEVEL);
  EXPECT_EQ(tracked[3].FunnelEvent, FunnelLevelEvent::END_LEVEL);
  EXPECT_EQ(tracked[2].TimePlayed, 42);
  // Compares addresses: the record refers to the board's own tracker.
  EXPECT_EQ(tracked[2].WordValidatorTracker, board.Reveal.WordValidatorTracker().get());
  EXPECT_EQ(tracked[2].Result, BoardResult::Success);
  EXPECT_EQ(tracked[4].Word, "cat");
  // The region passed to ChooseRegion is recorded as the one the player did not pick.
  EXPECT_EQ(tracked[5].RegionNotSelect, "lake");
  EXPECT_EQ(tracked[7].QuitReason, QuitReason::PLAYER_QUIT);
  EXPECT_EQ(campaign.TrackingCategory(), "map");
  EXPECT_EQ(infinite.TrackingCategory(), "infinite_content");
}

// Builds a small level of each type and checks the exact class of the rules made for it, including
// a number that belongs to no type.
TEST_F(CampaignHandlers, TheLevelTypeChoosesTheRules) {
  BoardFixtures::TestBoard board;
  StandardGameModeFactory factory;
  struct Case {
    int32_t type;
    // A type_info cannot be copied, so the case holds a reference; the object behind it lives
    // until the program ends.
    const std::type_info& rules;
  };
  const Case cases[] = {
      {0, typeid(DailyPuzzleGameModeManager)}, {1, typeid(ClassicGameModeManager)},
      {2, typeid(ClassicGameModeManager)},     {3, typeid(GiantGameModeManager)},
      {4, typeid(ClassicGameModeManager)},     {5, typeid(TriviaGameModeManager)},
      {9, typeid(ClassicGameModeManager)},  // none of the six
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto data = Json(R"({"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}})");
    LevelModel level(*data, 0, 3, nullptr, static_cast<LevelType>(c.type));
    auto rules = factory.CreateGameModeManager(level, board);
    ASSERT_TRUE(rules);
    // Applied to the object, typeid gives its run-time class, so a class derived from the expected
    // one would not pass.
    EXPECT_EQ(typeid(*rules), c.rules);
  }
  EXPECT_TRUE(LoggedError("StandardGameModeFactory: no game mode for level type 9"));
  // Types 1, 2 and 4 get the classic rules by choice and must log nothing. Only 9 reaches them as
  // a fallback, hence a single error over the whole loop.
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 1u);
}

TEST_F(CampaignHandlers, ThePopupsOpenByResultAndTheGetAnimalStepGoesOnWithoutAnAnimal) {
  BoardFixtures::TestBoard board;  // no stack: each popup attempt is logged by its kind
  auto config = std::make_shared<BoardConfigData>();
  EndLevelPopupView popup;  // the campaign shows the standard popups
  struct Case {
    BoardResult result;
    const char* popupKind;
  };
  // Success alone opens the end-level popup. Every other result, even None and Draw, goes to the
  // lose popup.
  const Case cases[] = {{BoardResult::Success, "end-level popup"},
                        {BoardResult::Failure, "lose popup"},
                        {BoardResult::Draw, "lose popup"},
                        {BoardResult::None, "lose popup"},
                        {BoardResult::Quit, "lose popup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popupKind);
    // Cleared for each case, so the single error counted below belongs to this result and not to
    // an earlier one.
    host.Log().Clear();
    popup.ShowPopup(board, config, c.result);
    EXPECT_TRUE(
        LoggedError(std::string("EndLevelPopupHandler: no stack or template for the ") + c.popupKind));
    EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 1u);
  }
  // Counts the calls of the continuation, which must run once and before ShowGetAnimalPopup
  // returns.
  int wentOn = 0;
  // No rescue record: nothing to show, and the board is not left waiting.
  popup.ShowGetAnimalPopup([&] { ++wentOn; }, board);
  EXPECT_EQ(wentOn, 1);
}

// The bundle's members over a root that binds the services its handlers take.
class CampaignBundle : public ModelTest::RootFixture {
 protected:
  // The bindings are registered before the root starts. They hold the fixture's own instances, so
  // a test can compare what a handler returns with these members by address.
  void SetUp() override {
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<LevelManager>().ToInstance(levels);
      c.Bind<MapModel>().ToInstance(map);
    });
    StartRoot();
  }
  std::shared_ptr<GameModel> game = ShippedGame();
  std::shared_ptr<LevelManager> levels = Levels(10);
  // One cell of ten levels, which covers the same levels 1 to 10 as the level manager.
  std::shared_ptr<MapModel> map = Map({{10}});
};

// Compares the run-time class of the member with T exactly; an object of a class derived from T
// gives false. The member is taken by reference, so its dynamic type is kept.
template <class T, class U>
bool Is(U& member) {
  return typeid(member) == typeid(T);
}

TEST_F(CampaignBundle, EachFormHoldsItsHandlerInEachSlot) {
  for (bool infinite : {false, true}) {
    SCOPED_TRACE(infinite);
    NoEventModeHandlers bundle(game->Player(), infinite);
    // One entry for each slot, in a fixed order, since a failure is reported by position. The two
    // forms differ in five of them: level saving at the end, end popup, level provider, tracking
    // and board modifier. The rest must hold the same class in both.
    const bool slots[] = {
        infinite ? Is<InfiniteContentEndLevelSaveHandler>(bundle.Definition().EndLevelSaveHandler())
                 : Is<StandardEndLevelSaveHandler>(bundle.Definition().EndLevelSaveHandler()),
        Is<StandardStartLevelPopupHandler>(bundle.StartLevelPopupHandler()),
        infinite ? Is<InfiniteContentEndLevelPopupHandler>(bundle.Definition().EndLevelPopupHandler())
                 : Is<StandardEndLevelPopupHandler>(bundle.Definition().EndLevelPopupHandler()),
        infinite ? Is<InfiniteContentLevelProvider>(bundle.Definition().LevelProvider())
                 : Is<StandardLevelProvider>(bundle.Definition().LevelProvider()),
        Is<StandardSaveLevelHandler>(bundle.Definition().SaveLevelHander()) &&
            bundle.Definition().SaveLevelHander().CanSaveLoadLevel(),
        infinite ? Is<InfiniteContentLevelTrackingHandler>(bundle.Definition().LevelTrackingHandler())
                 : Is<StandardLevelTrackingHandler>(bundle.Definition().LevelTrackingHandler()),
        bundle.Definition().ReturnToMapCheckers().size() == 1,
        bundle.Definition().MapModifier() && Is<StandardLevelMapModifier>(*bundle.Definition().MapModifier()),
        Is<StandardMusicHandler>(bundle.Definition().MusicHandler()),
        infinite ? Is<InfiniteContentBoardModifier>(bundle.Definition().BoardModifier())
                 : Is<StandardBoardModifier>(bundle.Definition().BoardModifier()),
        Is<StandardMapConfigProvider>(bundle.Definition().MapModelProvider()) &&
            bundle.Definition().MapModelProvider().MapModel() == map,
        Is<StandardGameModeFactory>(bundle.GameModeFactory()),
        true,  // the collectible remover, below
        Is<StandardContentHandler>(bundle.Definition().ContentHandler()),
    };
    // An expectation rather than an assertion, so every wrong slot is reported in one run. Slots
    // are numbered from 1: index 5, the tracking handler, is printed as slot 6.
    for (size_t i = 0; i < std::size(slots); ++i) EXPECT_TRUE(slots[i]) << "slot " << i + 1;
    // The remover is handed to a callback instead of being returned, so its address is caught here
    // and compared with the player's own. It stays null if the callback is not run.
    CollectibleRemover* remover = nullptr;
    bundle.Definition().WithCollectibleRemover([&](CollectibleRemover& r) { remover = &r; });
    EXPECT_EQ(remover, game->Player()->Features.GetCollectibleRemover().get());
    EXPECT_EQ(bundle.Definition().LevelTrackingHandler().TrackingCategory(),
              infinite ? "infinite_content" : "map");
    // The avatar rewards have none for this level.
    EXPECT_FALSE(bundle.Definition().ReturnToMapCheckers()[0]->HasRewardForMap(3, true));
  }
}

}  // namespace
