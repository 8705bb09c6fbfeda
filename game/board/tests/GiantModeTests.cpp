// The giant board: its rules, the padded layout in the scroll view opened zoomed out, the entry
// wave, the automatic pan before a word's letters fly, the zoom-out before a hint, the letter
// selection that stops both, the side arrows and the mode's stop.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/PinchableScrollRect.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/giant/ui/GiantEnterLevelTileAnimation.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"

namespace {

using namespace RevealFixtures;
using Lanternfold::UIComponents::PinchableScrollRect;

struct Box {
  Engyn::Vector2 min, max;
};
Box WorldBox(const Engyn::RectTransform& rect) {
  // The box starts inside out, so the first corner sets all four sides and the remaining ones can
  // just widen it.
  Box box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Engyn::Vector3& c : rect.GetWorldCorners()) {
    box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
    box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
  }
  return box;
}

// A giant level from its "data" and "custom_data" text.
std::shared_ptr<LevelModel> GiantLevel(const std::string& json) {
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic();
  return std::make_shared<LevelModel>(*data, 0, 1, nullptr, LevelType::GIANT);
}

std::shared_ptr<LevelModel> GiantFixture() {
  return GiantLevel(
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_TEST_DATA_DIR) + "/giant-level.json"));
}

// A full grid of "x" cells shown at least `shown` rows and columns at a time.
std::shared_ptr<LevelModel> FullGiant(int32_t rows, int32_t columns, int32_t shown) {
  // The board is written as JSON text with a comma before every row and cell but the first. One
  // row of two cells becomes [["x","x"]]; the outer bracket is closed by the text appended at the
  // end.
  std::string board = "[";
  for (int32_t r = 0; r < rows; ++r) {
    board += r ? ",[" : "[";
    for (int32_t c = 0; c < columns; ++c) board += c ? ",\"x\"" : "\"x\"";
    board += "]";
  }
  return GiantLevel(R"({"data":{"letters":["x"],"board":)" + board +
                    R"(]},"custom_data":{"mode":"giant","min_rows_to_show":)" + std::to_string(shown) +
                    R"(,"min_columns_to_show":)" + std::to_string(shown) + "}}");
}

struct Giant : RevealFixture {
  Engyn::Ref<GiantPanelController> panel;

  void SetUp() override {
    // The standard factory gives a giant level its GiantGameModeManager, the type Mode() relies
    // on.
    modeFactory = std::make_unique<StandardGameModeFactory>();
    SetUpWorld();
    Engyn::Ref<Engyn::SceneObject> object = Engyn::Instantiate(
        Engyn::Resources::Load<Engyn::SceneObject>("Board/GiantPanel"), &canvas->GetTransform());
    ASSERT_TRUE(object);
    // The panel starts hidden so that a test can tell that the mode itself switches it on.
    object->SetActive(false);
    panel = object->GetComponent<GiantPanelController>();
    ASSERT_TRUE(panel && panel->GiantScrollRect && panel->GiantTileParent && panel->GiantFrontBoard);
    config->GiantPanelController = panel;
  }
  void Play(const std::shared_ptr<LevelModel>& level) {
    // Several tests play more than one level on the same board, so the previous level is cleared
    // before the next Init.
    board->Reset();
    board->Init(config, level, *bundle);
  }
  GiantGameModeManager& Mode() {
    // The cast is to a reference, so a board in another mode throws std::bad_cast here instead of
    // handing back a null pointer.
    return dynamic_cast<GiantGameModeManager&>(*board->Model().GameModeManager());
  }
  GiantViewController& View() { return dynamic_cast<GiantViewController&>(Mode().View()); }
  Engyn::RectTransform& RectOf(const Engyn::Ref<TileState>& state) {
    return dynamic_cast<Engyn::RectTransform&>(board->Tiles.TileView(state)->GetTransform());
  }
  PinchableScrollRect& Scroll() { return *panel->GiantScrollRect; }
  Engyn::RectTransform& ViewRect() { return dynamic_cast<Engyn::RectTransform&>(Scroll().GetTransform()); }
  Engyn::RectTransform& RectAt(int32_t row, int32_t column) {
    return dynamic_cast<Engyn::RectTransform&>(
        TileAt(static_cast<size_t>(row), static_cast<size_t>(column)).GetTransform());
  }
  // A view without an entry animation counts as not playing, so waiting on this ends at once in
  // that case.
  bool EntryPlaying() { return View().EnterAnimation() && View().EnterAnimation()->IsAnimating(); }
  // Past the entry, with the content at the target zoom.
  void Settle() {
    // The two waits are separate: the entry gets up to 600 steps of 1/60 s (10 s), then the
    // content's scale gets up to 15 s to reach CurrentZoom, which is the target and not the
    // present scale. A failed assertion leaves just this helper, and the calling test runs on.
    ASSERT_TRUE(host.StepUntil([&] { return !EntryPlaying(); }, 600, 1.0 / 60));
    ASSERT_TRUE(host.StepUntil(
        [&] { return std::abs(Scroll().Content()->LocalScale().x - Scroll().CurrentZoom()) < 1e-5f; }, 900,
        1.0 / 60));
    Frames(2);
  }
  // At full zoom, scrolled to the position.
  void ZoomInAt(Engyn::Vector2 position) {
    // The zoom has to come before the position. Zoomed out, the content has the size of the view
    // and there is nothing to scroll, so a position has a meaning only once the content is larger.
    Scroll().SetCurrentZoom(1.f);
    Settle();
    Scroll().SetNormalizedPosition(position);
    Frames(2);
  }
  std::vector<bool> Arrows() const {
    auto shown = [](const Engyn::Ref<Engyn::Image>& i) { return i->GetSceneObject().ActiveSelf(); };
    return {shown(panel->LeftArrow), shown(panel->RightArrow), shown(panel->BottomArrow),
            shown(panel->TopArrow)};
  }
};

TEST_F(Giant, TheRulesCountBonusWordsWithoutDictionaryOrOffensiveCheck) {
  Play(GiantFixture());
  GiantGameModeManager& mode = Mode();
  EXPECT_TRUE(mode.AcceptBonusWords());
  EXPECT_TRUE(mode.CollectBonusWords());
  EXPECT_FALSE(mode.AllowsDictionary());
  EXPECT_FALSE(mode.HandleOffensiveWords());
  EXPECT_EQ(mode.RowsToDisplayCount(board->Model()), 8);
  EXPECT_EQ(mode.ColumnsToDisplayCount(board->Model()), 8);
  EXPECT_FALSE(board->Reveal.WordValidationManager()->AreOffensiveWordsActive());
  EXPECT_EQ(mode.View().BackBoard().Get(), panel->GiantTileParent.Get());
  EXPECT_EQ(mode.View().FrontBoard().Get(), &panel->GiantFrontBoard->GetSceneObject());
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(panel->View(), &View());
  EXPECT_EQ(Scroll().GetPinchPivot(), PinchableScrollRect::PinchPivotMode::ORIGIN);
  EXPECT_TRUE(panel->GiantFrontBoard->GetSceneObject().ActiveSelf());
  // The tiles must hang in the scroll view's tile parent, or panning and zooming would leave them
  // behind.
  for (const auto& tile : board->Model().TileList())
    EXPECT_EQ(RectOf(tile).Parent(), panel->GiantTileParent.Get());
}

TEST_F(Giant, APanelThatOutlivesItsViewReadsNoneAndForwardsNothing) {
  Play(GiantFixture());
  // A second panel: the view releases the board's own panel when it goes, not this one.
  Engyn::Ref<Engyn::SceneObject> object = Engyn::Instantiate(
      Engyn::Resources::Load<Engyn::SceneObject>("Board/GiantPanel"), &canvas->GetTransform());
  Engyn::Ref<GiantPanelController> other = object->GetComponent<GiantPanelController>();
  ASSERT_TRUE(other);
  other->Init(Mode(), View());
  ASSERT_EQ(other->View(), &View());
  // Stopping the mode and dropping its manager ends the view while the second panel still exists.
  // That panel must notice by itself, as nobody tells it.
  Mode().Stop();
  board->Model().SetGameModeManager(nullptr);
  EXPECT_EQ(other->View(), nullptr);
  // A scroll event can still arrive after the view has gone; it has to be ignored and must not
  // reach the old view.
  other->OnBoardMoved(Engyn::Vector2{0.5f, 0.5f});
  EXPECT_EQ(panel->View(), nullptr);
}

TEST_F(Giant, TheContentIsPaddedToTheViewportsProportionsAndOpensZoomedOut) {
  struct Case {
    const char* name;
    std::shared_ptr<LevelModel> level;
    bool paddedInWidth;
  };
  // The grid is padded in width when its columns / rows is below the view's width / height,
  // otherwise in height. The cases put the view's ratio between 1.2 (10 rows of 12) and 5 (4 rows
  // of 20).
  const Case cases[] = {
      {"the 20 x 20 fixture is narrower than the view", GiantFixture(), true},
      {"4 x 20 is wider", FullGiant(4, 20, 4), false},
      {"20 x 4 is narrower", FullGiant(20, 4, 4), true},
      {"10 x 12: wider than square, narrower than the view", FullGiant(10, 12, 6), true},
      {"one tile", FullGiant(1, 1, 1), true},
  };
  const float viewWidth = ViewRect().GetRect().width;
  const float viewHeight = ViewRect().GetRect().height;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.level);
    const float side = board->Tiles.BoardGenerator().FinalSize().x;
    const Engyn::Vector2 size = panel->GiantTileParent->SizeDelta();
    EXPECT_NEAR(size.x / size.y, viewWidth / viewHeight, 1e-3f);
    // The outer edges of the grid are gathered from the tile centres, half a side out in each
    // direction. Sums of opposite edges near zero then mean that the grid is centred on its
    // parent.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const auto& state : board->Model().TileList()) {
      const Engyn::Vector2 at = RectOf(state).AnchoredPosition();
      left = std::min(left, at.x - side / 2.f);
      right = std::max(right, at.x + side / 2.f);
      bottom = std::min(bottom, at.y - side / 2.f);
      top = std::max(top, at.y + side / 2.f);
    }
    // The tiles lie centred in the tile parent, none cut off.
    EXPECT_NEAR(left + right, 0.f, 0.01f);
    EXPECT_NEAR(bottom + top, 0.f, 0.01f);
    EXPECT_LE(right - left, size.x + 0.01f);
    EXPECT_LE(top - bottom, size.y + 0.01f);
    if (c.paddedInWidth) {
      EXPECT_NEAR(top - bottom, size.y, 0.01f) << "the height is the tiles'";
    } else {
      EXPECT_NEAR(right - left, size.x, 0.01f) << "the width is the tiles'";
    }
    // This is the scale at which the whole content fits the view. Both quotients agree because the
    // content has the view's proportions: a 300 x 200 view over 3000 x 2000 content gives 0.1
    // either way.
    const float minPinch = std::min(viewWidth / size.x, viewHeight / size.y);
    EXPECT_FLOAT_EQ(View().MinPinch(), minPinch);
    // The zoom is read straight after Play, without a frame, so the board must open zoomed out and
    // not ease into it.
    EXPECT_FLOAT_EQ(Scroll().CurrentZoom(), minPinch);
    EXPECT_FLOAT_EQ(Scroll()._minZoom, minPinch);
    EXPECT_FLOAT_EQ(Scroll()._maxZoom, 1.f);
  }
  // Zoomed out, the whole board is in view.
  Play(GiantFixture());
  // Tiles change their scale during the entry and pop beyond full size, so their boxes can be
  // trusted only after it has ended and the zoom has arrived.
  Settle();
  const Box view = WorldBox(ViewRect());
  for (const auto& state : board->Model().TileList()) {
    const Box tile = WorldBox(RectOf(state));
    EXPECT_GE(tile.min.x, view.min.x - 0.01f);
    EXPECT_LE(tile.max.x, view.max.x + 0.01f);
    EXPECT_GE(tile.min.y, view.min.y - 0.01f);
    EXPECT_LE(tile.max.y, view.max.y + 0.01f);
  }
}

TEST_F(Giant, TheEntryDelayGrowsFromTheCentre) {
  struct Case {
    const char* name;
    Engyn::Vector2Int at;
    int32_t rows, columns;
    float delay;
  };
  // 20 x 20: the centre is (9, 9); m = |(9, 9)| x 5, the longest delay m x 0.8.
  const float m = std::hypot(9.f, 9.f) * 5.f;
  auto formula = [m](float d) { return m * 0.8f * std::pow(d / m, 3.f) * 2.2f + 0.8f; };
  // A single tile is its own centre and makes the longest distance zero, so the formula would
  // divide zero by zero. The expected value there is the plain base delay of 0.8 s.
  const Case cases[] = {
      {"the centre", {9, 9}, 20, 20, 0.8f},
      {"the top-left corner", {0, 0}, 20, 20, formula(std::hypot(9.f, 9.f))},
      {"the bottom-right corner", {19, 19}, 20, 20, formula(std::hypot(10.f, 10.f))},
      {"one tile", {0, 0}, 1, 1, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GiantEnterLevelTileAnimation::Delay(c.at, c.rows, c.columns), c.delay, 1e-5f);
  }

  Play(GiantFixture());
  // The time is taken right after Play, since the delays are measured from the start of the entry.
  const float start = Now();
  Tile& centre = TileAt(9, 9);
  Tile& corner = TileAt(0, 0);
  EXPECT_TRUE(EntryPlaying());
  EXPECT_EQ(centre.GetTransform().LocalScale().x, 0.f);
  EXPECT_EQ(centre.FadeGroup()->Alpha(), 0.f);
  Seconds(0.78);
  EXPECT_EQ(centre.GetTransform().LocalScale().x, 0.f) << "still waiting at " << Now() - start;
  // This brings the total to 0.95 s, the end of the centre tile's pop. The corner waits about 1.70
  // s and must still have no size.
  Seconds(0.8 + 0.15 - 0.78);
  EXPECT_NEAR(centre.GetTransform().LocalScale().x, 1.8f, 0.1f) << "popped to 1.8 in 0.15 s";
  EXPECT_NEAR(centre.FadeGroup()->Alpha(), 1.f, 1e-4f);
  EXPECT_EQ(corner.GetTransform().LocalScale().x, 0.f);
  // The last tile ends the entry at its delay + 1.05 s.
  float last = 0.f;
  for (const auto& state : board->Model().TileList())
    last = std::max(last, GiantEnterLevelTileAnimation::Delay(state->BoardPosition(), 20, 20));
  ASSERT_TRUE(host.StepUntil([&] { return !EntryPlaying(); }, 600, 1.0 / 60));
  // The last tile is the bottom-right one, so the entry ends near 2.03 + 1.05 = 3.08 s. The
  // tolerance is two and a half frames, as the end is noticed only on a step.
  EXPECT_NEAR(Now() - start, last + GiantEnterLevelTileAnimation::kSequenceDuration, 2.5f / 60.f);
  for (const auto& state : board->Model().TileList()) EXPECT_FLOAT_EQ(RectOf(state).LocalScale().x, 1.f);
}

TEST_F(Giant, TheArrowsFollowTheScrollPositionButNotDuringTheEntry) {
  Play(GiantFixture());
  const std::vector<bool> before = Arrows();
  // The position is moved and the panel told of it during the entry; without the entry this would
  // change the arrows.
  Scroll().SetNormalizedPosition({1.f, 1.f});
  panel->OnBoardMoved();
  EXPECT_EQ(Arrows(), before) << "unchanged while the entry plays";
  Settle();
  ZoomInAt({0.f, 0.f});
  panel->OnBoardMoved();

  // An arrow shows when there is more board on its side. Position (0, 0) is the bottom-left
  // corner, which leaves the right and the top.
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, true})) << "left, right, bottom, top";
  Scroll().SetNormalizedPosition({1.f, 1.f});
  Frames(2);  // the scroll view's value change reaches the panel through its stored call
  EXPECT_EQ(Arrows(), (std::vector<bool>{true, false, true, false}));
  Scroll().SetNormalizedPosition({0.5f, 0.5f});
  Frames(2);
  EXPECT_EQ(Arrows(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(Giant, AWordInViewPansNowhereAndItsLettersFlyAtOnce) {
  auto level = GiantFixture();
  Play(level);
  Settle();
  // Zoomed out, the whole board is visible, so there is no overhang, the pause is zero and no pan
  // is created.
  EXPECT_EQ(View().InitiatePauseBeforeTileTravelAnimation(*level->GetWord("scat")), 0.f);
  EXPECT_FALSE(View().Pan());
  Validate("scat");
  Frames(3);
  EXPECT_FALSE(View().Pan());
  EXPECT_FALSE(Letters().empty()) << "the letters fly without a pause";
}

TEST_F(Giant, AWordOffTheRightEdgePansByItsOverhangAtThirtyUnitsASecond) {
  auto level = GiantFixture();
  Play(level);
  Settle();
  // At full zoom and scrolled fully left, the word in row 9, columns 17 to 19, lies beyond the
  // right edge.
  ZoomInAt({0.f, 0.5f});
  const Box view = WorldBox(ViewRect());
  // The overhang is how far the word's rightmost tile reaches past the view's right edge, in world
  // units. It must be positive, or the pan checks would prove nothing.
  float overhang = 0.f;
  for (int32_t column = 17; column <= 19; ++column)
    overhang = std::max(overhang, WorldBox(RectAt(9, column)).max.x - view.max.x);
  ASSERT_GT(overhang, 0.f);
  // The content and the scroll position are measured before the pan starts, because the expected
  // end is worked out from where it began.
  const Box content = WorldBox(*panel->GiantTileParent);
  const float startX = Scroll().NormalizedPosition().x;
  const float startY = Scroll().NormalizedPosition().y;

  const float pause = View().InitiatePauseBeforeTileTravelAnimation(*level->GetWord("sac"));
  // At thirty units a second an overhang of 15 gives a pause of 0.5 s. The letters wait exactly as
  // long as the pan takes.
  EXPECT_NEAR(pause, overhang / 30.f, 1e-4f);
  ASSERT_TRUE(View().Pan());
  // A scroll position runs from 0 to 1 over the hidden part of the content, its width less the
  // view's. With content 100 wide, a view of 40 and an overhang of 15, the position moves by 15 /
  // 60 = 0.25.
  EXPECT_NEAR(View().Pan()->End.x,
              startX + overhang / ((content.max.x - content.min.x) - (view.max.x - view.min.x)), 1e-5f);
  EXPECT_NEAR(View().Pan()->End.y, startY, 1e-5f);
  Seconds(pause / 2);
  ASSERT_TRUE(View().Pan());
  // Half the time must bring half the way, so the pan runs at an even speed.
  EXPECT_NEAR(Scroll().NormalizedPosition().x, (startX + View().Pan()->End.x) / 2.f, 0.02f);
  Seconds(pause / 2 + 0.05);
  EXPECT_FALSE(View().Pan());
  EXPECT_NEAR(WorldBox(RectAt(9, 19)).max.x, view.max.x, 0.05f) << "the word's last tile at the view's edge";
}

TEST_F(Giant, TheHintZoomOutLastsItsZoomTimesHalfASecondThenPausesBriefly) {
  Play(GiantFixture());
  Settle();
  ZoomInAt({0.5f, 0.5f});
  const float minPinch = View().MinPinch();
  std::vector<float> pauses;
  const float start = Now();
  float called = -1.f;
  View().InitiatePauseHintTilePowerUp([&](float pause) {
    pauses.push_back(pause);
    called = Now();
  });
  EXPECT_FLOAT_EQ(Scroll().CurrentZoom(), minPinch) << "the target at once; the content eases out";
  ASSERT_TRUE(View().UnPinch());
  // The duration is the zoom distance times half a second: from 1 down to 0.2 takes 0.4 s. As the
  // smallest zoom is above zero, it stays under half a second.
  const float duration = (1.f - minPinch) * 0.5f;
  EXPECT_NEAR(View().UnPinch()->Duration, duration, 1e-5f);
  // Stopping three frames short of the end shows that the callback is not made early.
  Seconds(duration - 3.0 / 60);
  EXPECT_TRUE(pauses.empty());
  ASSERT_TRUE(host.StepUntil([&] { return !pauses.empty(); }, 120, 1.0 / 60));
  // The whole list is compared, so the callback must have run once, with the 0.3 s pause as its
  // argument.
  EXPECT_EQ(pauses, std::vector<float>{0.3f});
  EXPECT_NEAR(called - start, duration, 2.5f / 60.f);
  EXPECT_FALSE(View().UnPinch());
}

TEST_F(Giant, StartingALetterSelectionStopsThePanAndTheZoomOut) {
  auto level = GiantFixture();
  Play(level);
  Settle();
  ZoomInAt({0.f, 0.5f});
  ASSERT_GT(View().InitiatePauseBeforeTileTravelAnimation(*level->GetWord("sac")), 0.f);
  int hintPauses = 0;
  // The pan and the zoom-out are started together, so that one selection has to stop both.
  View().InitiatePauseHintTilePowerUp([&](float) { ++hintPauses; });
  ASSERT_TRUE(View().Pan() && View().UnPinch());
  board->Hints.StartLetterSelection([](Tile&) {}, board->Hints.BuildTilesSelectableByPowerUps());
  EXPECT_FALSE(View().Pan());
  EXPECT_FALSE(View().UnPinch());
  EXPECT_FALSE(Scroll().Enabled());
  // A second is longer than any zoom-out, so a hint still pending would have fired by now if it
  // had not been held back.
  Seconds(1);
  EXPECT_EQ(hintPauses, 0) << "no hint while the selection runs";
  board->Hints.StopLetterSelection();
  EXPECT_TRUE(Scroll().Enabled());
  // The held hint comes back after the selection ends, and it must come once, neither lost nor
  // doubled.
  Seconds(1);
  EXPECT_EQ(hintPauses, 1) << "the paid hint was kept and comes after the selection";
}

TEST_F(Giant, ASecondHintDuringTheZoomOutWaitsForTheSameEnd) {
  Play(GiantFixture());
  Settle();
  ZoomInAt({0.f, 0.5f});
  std::vector<int> pauses;
  View().InitiatePauseHintTilePowerUp([&](float) { pauses.push_back(1); });
  // The second request arrives while the first zoom-out runs. It must neither replace the first
  // callback nor be dropped, and the numbers 1 and 2 show the order.
  View().InitiatePauseHintTilePowerUp([&](float) { pauses.push_back(2); });
  Seconds(2);
  EXPECT_EQ(pauses, (std::vector<int>{1, 2})) << "both hints, in the order asked";
  EXPECT_FALSE(View().UnPinch());
}

TEST_F(Giant, TheNextModeStopsTheGiantPanel) {
  // The template's size is kept before the first level, because the padding changes the tile
  // parent and the end of the test expects this size back.
  const Engyn::Vector2 templateSize = panel->GiantTileParent->SizeDelta();
  Play(GiantFixture());
  Settle();
  const float side = board->Tiles.BoardGenerator().FinalSize().x;
  ASSERT_NE(panel->GiantTileParent->SizeDelta(), templateSize);
  // A second giant level lays out in the template's tile parent again: the same tiles.
  Play(GiantFixture());
  // The tile side is compared across two levels in the same parent. If the second layout started
  // from the already padded size, the tiles would come out different.
  EXPECT_FLOAT_EQ(board->Tiles.BoardGenerator().FinalSize().x, side);
  board->Reset();
  // A plain three-letter level makes the board leave the giant mode. The old mode must then
  // restore the parent's size, hide its panel, front board and scroll view, and let go of its
  // view.
  board->Init(config, LevelFromBoard(R"([["c","a","t"]])"), *bundle);
  EXPECT_EQ(panel->GiantTileParent->SizeDelta(), templateSize);
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->GiantFrontBoard->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Scroll().GetSceneObject().ActiveSelf());
  EXPECT_EQ(panel->View(), nullptr) << "the gone view is released";
}

}  // namespace
