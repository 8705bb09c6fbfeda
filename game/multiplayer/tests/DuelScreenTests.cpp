// The duel on drawn tiles: words painted in the side's colours, their letters flying to the
// side's panel and counting as they land, the items placed from the match's seed and flown to
// the panel that took them, the score bar sliding in and out, the player's word counter, the
// portraits and the sides' cosmetic tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board-screens/ui/TravelingExtraScoreMultiplayer.hpp"
#include "game/board-screens/ui/TravelingLetterMultiplayer.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/tests/DuelScreenFixture.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "game/progression/VanityConfig.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using namespace DuelTest;

// Steps a duel screen through time and compares what is drawn with the scores kept behind it. A
// word is either handed straight to the view with the test's own callbacks, or taken through the
// fixture's Take, after which the manager's scores and pending points are read. Flying letters and
// items are counted as components below the board's effects container, so zero means they have
// left it. The last three tests need no duel screen: they drive the word counter, the portrait and
// the tile choice directly.
template <class T>
size_t Flying(DuelScreen& s) {
  return s.f.config->BoardFxContainer->GetSceneObject().GetComponentsInChildren<T>().size();
}

// A tally the callbacks write to by reference, so it has to outlive the frames the test steps.
struct Counts {
  int single = 0;
  int all = 0;
  // Stays -1 until the word's end callback runs, so a call that never came cannot pass for an end
  // with no letters landed.
  int singleAtAll = -1;
};

// The wait before take-off is bracketed from both sides: no letter at 0.4 s, all four of "cats" at
// 0.6 s.
TEST(DuelScreen, AWordsLettersLeaveTogetherAndEachLandingCountsTheLastEndingTheWord) {
  DuelScreen s;
  Counts c;
  s.view->OnWordValidated(
      "cats", MultiplayerGameManager::kOpponentIndex, [&c] { ++c.single; },
      [&c] {
        ++c.all;
        // Copies the letter count at the moment the word ends. An end raised before the last
        // landing would leave 3 or less here, which the final totals alone would not show.
        c.singleAtAll = c.single;
      },
      false);
  s.Seconds(0.4);
  EXPECT_EQ(c.single, 0) << "the letters wait half a second";
  EXPECT_EQ(Flying<TravelingLetterMultiplayer>(s), 0u);
  s.Seconds(0.2);
  EXPECT_EQ(Flying<TravelingLetterMultiplayer>(s), 4u) << "the four letters leave together";
  s.Seconds(4);
  EXPECT_EQ(c.single, 4);
  EXPECT_EQ(c.all, 1);
  EXPECT_EQ(c.singleAtAll, 4) << "the word ends with its last letter";
  EXPECT_EQ(Flying<TravelingLetterMultiplayer>(s), 0u) << "each letter goes on landing";
  EXPECT_EQ(s.view->LettersInFlight(), 0);

  s.view->OnWordValidated(
      "dog", 0, [&c] { ++c.single; }, [&c] { ++c.all; }, false);
  s.Seconds(2);
  // The tally carries on from "cats", so a value still at 4 means "dog" landed no letter.
  EXPECT_EQ(c.single, 4) << "a word not of the level runs nothing";
}

// "cats" runs along row 0 and "car" down column 0, so they share the tile at 0,0. The order of the
// two calls matters: the first side fills the shared tile and the second gets the half.
TEST(DuelScreen, ACrossingTileStaysTheFirstSidesColourWithTheSecondsHalfOnTop) {
  DuelScreen s;
  const Engyn::Color player = s.world.Config().PlayerColor();
  const Engyn::Color opponent = s.world.Config().OpponentColor();
  ASSERT_NE(player, opponent);
  s.view->OnWordValidated("cats", 0, {}, {}, false);
  s.view->OnWordValidated("car", 1, {}, {}, false);
  struct Cell {
    int32_t row, column;
    Engyn::Color filled;
    bool half;
  };
  // No time is stepped before this loop, so the colours must already be set when OnWordValidated
  // returns. The tiles at 1,0 and 2,0 belong to "car" alone and are filled in the opponent's
  // colour.
  for (const Cell& cell : std::vector<Cell>{{0, 0, player, true},
                                            {0, 1, player, false},
                                            {0, 3, player, false},
                                            {1, 0, opponent, false},
                                            {2, 0, opponent, false}}) {
    Tile& tile = s.TileAt(cell.row, cell.column);
    ASSERT_TRUE(tile.Filled());
    EXPECT_TRUE(tile.Filled()->GetSceneObject().ActiveSelf()) << cell.row << "," << cell.column;
    EXPECT_EQ(tile.Filled()->GetColor(), cell.filled) << cell.row << "," << cell.column;
    if (cell.half) {
      ASSERT_TRUE(tile.SemiFilledRight());
      const Engyn::Color half = tile.SemiFilledRight()->GetColor();
      // Alpha is replaced by 1 before comparing, because it depends on how far the fade has come;
      // red, green and blue must match already.
      EXPECT_EQ(Engyn::Color(half.r, half.g, half.b, 1.f), opponent) << "fading in";
    }
  }
  s.Seconds(3);
}

// A letter is worth one point, so the totals follow from word lengths: 4 + 5 + 4 = 13 for the
// player and 3 + 3 + 3 = 9 for the opponent.
TEST(DuelScreen, PointsCountAsTheLettersLandAndTheEndWaitsForTheLast) {
  DuelScreen s;
  auto& hud = *s.f.config->MultiplayerIngameController;
  s.Take("cats", 0);
  EXPECT_EQ(s.manager->Scores()[0], 0) << "nothing before the letters land";
  s.Seconds(3);
  EXPECT_EQ(s.manager->Scores()[0], 4);
  EXPECT_EQ(hud.Panels()[0]->ScoreLabel()->Text(), "4");
  for (const char* word : {"car", "sue", "sun"}) s.Take(word, 1);
  s.Take("ropes", 0);
  s.Take("monk", 0);
  int ended = 0;
  // Asked for while the letters of the last words are still in the air. The request has to be
  // remembered, since the test does not repeat it and expects the result once the pending points
  // reach zero.
  s.manager->LaunchEndLevelSuccess([&ended] { ++ended; });
  EXPECT_EQ(s.match->Result, BoardResult::None) << "points still in flight";
  EXPECT_FALSE(s.manager->GameFinishedCalled());
  s.Seconds(4);
  EXPECT_EQ(s.manager->PendingScoreToReward(), 0);
  EXPECT_EQ(s.manager->Scores()[0], 13);
  EXPECT_EQ(s.manager->Scores()[1], 9);
  EXPECT_EQ(hud.Panels()[1]->ScoreLabel()->Text(), "9");
  EXPECT_EQ(s.match->Result, BoardResult::Success);
  EXPECT_TRUE(s.manager->GameFinishedCalled());
}

// Stops at 0.6 s, just after the half-second wait, so the board is destroyed with letters in the
// air and both callbacks still due.
TEST(DuelScreen, TheBoardGoneWithLettersInFlightCallsNothingBack) {
  DuelScreen s;
  Counts c;
  s.view->OnWordValidated(
      "ropes", 1, [&c] { ++c.single; }, [&c] { ++c.all; }, false);
  s.Seconds(0.6);
  ASSERT_GT(Flying<TravelingLetterMultiplayer>(s), 0u);
  // The manager is detached before the board is released, the same order the popup fixture's
  // destructor keeps.
  s.f.board->Model().SetGameModeManager(nullptr);
  s.f.board.reset();
  s.Seconds(4);
  EXPECT_EQ(c.single, 0);
  EXPECT_EQ(c.all, 0);
}

TEST(DuelScreen, TheSeededItemLiesOnItsTileAndFliesToTheSideThatTookIt) {
  DuelScreen s(true);
  ASSERT_EQ(s.adder.Placed().size(), 1u);
  const auto tile = s.adder.Placed()[0].Tile;
  ASSERT_TRUE(tile->Collectible()) << "drawn on the live board";
  ASSERT_EQ(s.manager->ExtraScoreCollectibles().size(), 1u);
  std::string word;
  // Looks for a word that covers the item's tile. Where two words cross there, the empty check
  // keeps the first in level order.
  for (const auto& w : s.f.board->Model().Level()->Words())
    for (const auto& t : s.f.board->Model().GetWordTiles(w))
      if (t == tile && word.empty()) word = w.Word;
  ASSERT_FALSE(word.empty());
  s.Take(word, 1);
  EXPECT_EQ(Flying<TravelingExtraScoreMultiplayer>(s), 1u);
  s.Seconds(8);
  EXPECT_EQ(Flying<TravelingExtraScoreMultiplayer>(s), 0u) << "gone once counted";
  // One point a letter and three for the item: a four-letter word would give 4 + 3 = 7.
  EXPECT_EQ(s.manager->Scores()[1], static_cast<int32_t>(word.size()) + 3);
  EXPECT_EQ(s.manager->PendingScoreToReward(), 0);
  EXPECT_TRUE(s.manager->ExtraScoreCollectibles().empty());
}

TEST(DuelScreen, TheBarSlidesInWhenShownAndOutAWhileAfterTheEnd) {
  DuelScreen s;
  auto& hud = *s.f.config->MultiplayerIngameController;
  ASSERT_TRUE(hud.ToMove());
  // Positions are read only after a forced layout pass, as the two markers may not have been
  // placed by the canvas before it.
  Engyn::Canvas::ForceUpdateCanvases();
  const float in = hud.GetTransform().Find("BarIn")->Position().y;
  const float out = hud.GetTransform().Find("BarOut")->Position().y;
  ASSERT_GT(out, in) << "out above the screen";
  // Checked almost at once, to show that the bar starts from the outer marker and does not simply
  // appear in place.
  s.Seconds(0.05);
  EXPECT_NEAR(hud.ToMove()->Position().y, out, 0.5f);
  s.Seconds(1);
  EXPECT_NEAR(hud.ToMove()->Position().y, in, 0.5f);
  s.manager->OnFinished.Raise();
  // Raising the event by hand ends the duel for the bar alone. It must still be in at 1.5 s and be
  // out by 3 s.
  s.Seconds(1.5);
  EXPECT_NEAR(hud.ToMove()->Position().y, in, 0.5f) << "it stays a while";
  s.Seconds(1.5);
  EXPECT_NEAR(hud.ToMove()->Position().y, out, 0.5f);
}

TEST(DuelCombo, OnlyThePlayersNewBoardWordsCountAndNothingButTheEndResetsIt) {
  BoardFixtures::ShippedBoard f;
  auto screen = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene");
  auto shipped = screen->GetComponentsInChildren<MultiplayerComboController>(true);
  ASSERT_EQ(shipped.size(), 1u);
  ASSERT_TRUE(shipped[0]->MessageTemplate()) << "the shipped counter shows messages";
  // Works on a copy, so enabling and counting leave the loaded scene's own counter as it was.
  auto combo = Engyn::Instantiate(shipped[0]);
  ASSERT_TRUE(combo);
  combo->ValidWords(1);
  EXPECT_EQ(combo->ComboCount(), 0) << "off outside duels";
  combo->SetEnabled(true);
  using R = WordValidationResult;
  struct Step {
    R result;
    bool userWritten;
    int32_t count;
  };
  // The steps run on one counter and build on each other, so their order matters. Three of the
  // eight raise the count; an invalid word, a bonus word, a repeated word or one by the opponent
  // leaves it where it was instead of breaking the combo.
  for (const Step& step : std::vector<Step>{{R::InBoard, true, 1},
                                            {R::InBoard, false, 1},
                                            {R::Invalid, true, 1},
                                            {R::InBonus, true, 1},
                                            {R::InBoardAlready, true, 1},
                                            {R::InBoard, true, 2},
                                            {R::InBoard, false, 2},
                                            {R::InBoard, true, 3}}) {
    combo->OnWordValidated(step.result, step.userWritten, "word");
    EXPECT_EQ(combo->ComboCount(), step.count) << static_cast<int>(step.result) << " " << step.userWritten;
  }
  std::vector<std::string> keys;
  // Inactive messages are searched too. Three keys for eight steps show that a message comes with
  // a rise in the count, not with every word.
  for (const auto& message : combo->GetSceneObject().GetComponentsInChildren<ComboMessagesController>(true))
    keys.push_back(message->Key());
  EXPECT_EQ(keys, (std::vector<std::string>{"combo_01", "combo_02", "combo_03"}));
  combo->ResetCombo();
  EXPECT_EQ(combo->ComboCount(), 0);
}

TEST(DuelPortrait, APictureShowsAtOnceNeitherCallsBackEmptyAndAFailedAvatarLeavesTheDefault) {
  BoardFixtures::ShippedBoard f;
  auto object = Engyn::Build("Portrait")
                    .Add<Engyn::RectTransform>()
                    .Child(Engyn::Build("Picture").Add<Engyn::RectTransform>().Add<Engyn::Image>())
                    .Add<MultiplayerPortraitController>()
                    .Spawn();
  auto portrait = object->GetComponent<MultiplayerPortraitController>();
  auto picture = object->GetTransform().Find("Picture")->GetSceneObject().GetComponent<Engyn::Image>();
  // Fields offers the visitor fields of several types. The compile-time type check is needed
  // because assigning an image reference to the others would not compile; the name check then
  // picks the one field.
  auto setPicture = [&](const char* name, auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Engyn::Ref<Engyn::Image>>)
      if (std::string(name) == "_userPortrait") field = picture;
  };
  portrait->Fields(setPicture);
  // Taken before the first Init, as this is the default picture the later calls must restore.
  const Engyn::Ref<Engyn::Sprite> origin = picture->GetSprite();
  auto texture = Engyn::Texture2D::Create(8, 4, "friend");
  // Calls are counted apart from the sprite because an empty sprite is a valid answer: the second
  // Init must call back with one, while the third must not call at all.
  struct Answer {
    int calls = 0;
    Engyn::Ref<Engyn::Sprite> sprite;
  } answer;
  auto record = [&answer](const Engyn::Ref<Engyn::Sprite>& sprite) {
    ++answer.calls;
    answer.sprite = sprite;
  };

  portrait->Init("Fern", Engyn::Color::white(), texture, "", "", record);
  EXPECT_EQ(answer.calls, 1);
  ASSERT_TRUE(answer.sprite);
  EXPECT_EQ(answer.sprite->Texture(), texture);
  EXPECT_EQ(answer.sprite->Pivot(), Engyn::Vector2(0.f, 0.f));

  portrait->Init("Ash", Engyn::Color::white(), nullptr, "", "", record);
  EXPECT_EQ(answer.calls, 2);
  EXPECT_FALSE(answer.sprite) << "neither a picture nor an avatar";
  EXPECT_EQ(picture->GetSprite(), origin) << "the last player's picture is gone";

  // No avatars are loaded here: the load fails, and the callback stays silent.
  portrait->Init("Rowan", Engyn::Color::white(), nullptr, "https://pictures.invalid/a.png", "fox", record);
  EXPECT_EQ(answer.calls, 2);
  EXPECT_EQ(picture->GetSprite(), origin);
}

TEST(DuelTiles, EachSideGetsItsOwnTileElseTheDefaultAndOnlyThePlayersIsLogged) {
  auto tile = [](const char* id) {
    auto t = std::make_shared<CustomTile>(id, std::string(id) + "_name");
    return t;
  };
  VanityConfig vanity;
  for (const char* id : {"moss", "ember", "plain"}) vanity.AllVanityItems.Add(tile(id));
  // A known id of the wrong kind: the wheel is in the same list, yet must be refused as a tile.
  vanity.AllVanityItems.Add(std::make_shared<CustomWheel>("wheel", "wheel_name"));
  vanity.DefaultTileId = "plain";
  // Not added to the list above, so "rival" can be reached through this field alone, whereas the
  // player's default is named by an id that the list contains.
  vanity.OpponentDefaultTile = tile("rival");
  struct Case {
    std::string player, opponent;
    std::string playerTile, opponentTile;
    bool logged;
  };
  DuelWorld world;
  // The rows cover owned tiles, empty ids, unknown ids and an id that names a wheel.
  for (const Case& c : std::vector<Case>{{"moss", "ember", "moss", "ember", false},
                                         {"", "", "plain", "rival", true},
                                         {"gone", "gone", "plain", "rival", true},
                                         {"wheel", "wheel", "plain", "rival", true}}) {
    MatchInfo match(world.player);
    match.PlayerData()->CustomTile = c.player;
    match.SetOpponentData(
        std::make_shared<MatchInfo::PlayerMatchInfo>("Bot", 3, 0, 0, "", "", c.opponent, ""));
    ModelTest::ScopedLogCapture log;
    const auto tiles = MultiplayerViewController::ChooseCustomTiles(match, &vanity);
    ASSERT_TRUE(tiles[0] && tiles[1]) << c.player;
    EXPECT_EQ(tiles[0]->Id, c.playerTile);
    EXPECT_EQ(tiles[1]->Id, c.opponentTile);
    // Both sides fall back in the logged rows, yet one error is expected. For "gone" it is the log
    // prefix followed by "gone", from the player's id.
    EXPECT_EQ(log.log->Errors,
              c.logged ? std::vector<std::string>{MultiplayerViewController::kInvalidTileLog + c.player}
                       : std::vector<std::string>{})
        << c.player;
  }
  // With a null config both entries come back empty, so a caller has to check them before use.
  MatchInfo match(world.player);
  const auto none = MultiplayerViewController::ChooseCustomTiles(match, nullptr);
  EXPECT_FALSE(none[0] || none[1]) << "no cosmetics loaded: the tiles' own look";
}

}  // namespace
