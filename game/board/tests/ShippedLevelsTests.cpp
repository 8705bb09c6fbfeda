/*
 * Both tests check shipped content for layout faults that only show up on screen. The first
 * generates campaign levels 1 to 20 on one drawn board, steps a frame, and compares tile
 * rectangles measured from the draw list rather than from the layout code. The second puts each
 * English feedback message into the label of the shipped feedback template and compares the
 * label's preferred size with its box. Both need the resource root to point at the content folder:
 * ShippedBoard does this for the first, while the second sets and resets it by hand.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/ui/DrawList.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace BoardFixtures;

// The screen rectangle a graphic's quads cover, from the frame's draw list.
std::map<const Engyn::Component*, Engyn::Rect> DrawnRects(const Engyn::DrawList& list) {
  std::map<const Engyn::Component*, Engyn::Rect> rects;
  for (const auto& command : list.commands) {
    // A command with fewer than four vertices cannot hold a quad, so it leaves no entry and a
    // lookup of its component fails.
    if (command.kind != Engyn::DrawKind::Graphic || command.vertexCount < 4) continue;
    // The bounds start inside out, so the first vertex replaces all four. Corners (10, 20) and
    // (110, 70) end up as Rect(10, 20, 100, 50).
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (uint32_t i = 0; i < command.vertexCount; ++i) {
      const Engyn::Vector2 p = list.vertices[command.firstVertex + i].position;
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
    // Keyed by the component that issued the command. If one component issues several, the last
    // one's rectangle wins.
    rects[command.source.Get()] = Engyn::Rect(minX, minY, maxX - minX, maxY - minY);
  }
  return rects;
}

TEST(ShippedLevels, Levels1To20LieInsideTheBackBoardAndNeverOverlap) {
  // The last argument puts the board on a canvas and gives it an image; without that, the back
  // board would have no rectangle to compare with.
  ShippedBoard f(1000.f, 1100.f, true);
  auto campaign = ShippedCampaign();
  constexpr float kSlack = 0.5f;
  for (int32_t number = 1; number <= 20; ++number) {
    SCOPED_TRACE(number);
    auto level = campaign->GetLevel(number, 0);
    ASSERT_TRUE(level);
    // One board serves all twenty levels, so the previous level is cleared before the next is
    // generated.
    f.board->Reset();
    f.Generate(level);
    // The draw list is read only after a frame has run on the new tiles.
    f.host.Step();
    auto rects = DrawnRects(f.host.GetDrawList());
    const auto boardRect = rects.find(f.backBoard->GetComponent<Engyn::Image>().Get());
    ASSERT_NE(boardRect, rects.end());
    const Engyn::Rect area = boardRect->second;
    std::vector<Engyn::Rect> tiles;
    for (const auto& state : f.board->Model().TileList()) {
      Tile* tile = f.board->Tiles.TileView(state);
      ASSERT_TRUE(tile);
      const auto drawn = rects.find(tile->Background().Get());
      ASSERT_NE(drawn, rects.end()) << "every tile is drawn";
      tiles.push_back(drawn->second);
    }
    // Compares the tile count with the level's non-empty cells. Without this, a level that
    // generated too few tiles, or none, would pass the geometry checks below.
    ASSERT_EQ(static_cast<int32_t>(tiles.size()), [&] {
      int32_t letters = 0;
      for (int32_t r = 0; r < level->Rows(); ++r)
        for (int32_t c = 0; c < level->Columns(); ++c) letters += level->IsBoardTileEmpty(r, c) ? 0 : 1;
      return letters;
    }());
    bool ok = true;
    for (size_t i = 0; i < tiles.size(); ++i) {
      const Engyn::Rect& t = tiles[i];
      // All four edges may stick out by up to kSlack, which absorbs rounding in the vertex
      // positions.
      const bool inside = t.x >= area.x - kSlack && t.y >= area.y - kSlack &&
                          t.x + t.width <= area.x + area.width + kSlack &&
                          t.y + t.height <= area.y + area.height + kSlack;
      EXPECT_TRUE(inside) << "tile " << i;
      ok = ok && inside;
      // Starting at i + 1 checks each pair once and never a tile against itself.
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        const Engyn::Rect& u = tiles[j];
        // Two rectangles are apart when a gap separates them on at least one axis. With a tile
        // from x = 0 to 100, a neighbour at 99.6 passes (100 <= 100.1), while one at 99.4 fails
        // this side (100 <= 99.9 is false).
        const bool apart = t.x + t.width <= u.x + kSlack || u.x + u.width <= t.x + kSlack ||
                           t.y + t.height <= u.y + kSlack || u.y + u.height <= t.y + kSlack;
        EXPECT_TRUE(apart) << "tiles " << i << " and " << j;
        ok = ok && apart;
      }
    }
    // The scene dump is long, so it is printed once per failing level and not once per failing
    // pair.
    if (!ok) std::cout << Engyn::testkit::Dump() << "\n";
  }
}

}  // namespace

namespace {

// Every text the board's feedback shows from code, in English, on the shipped label: one the label
// wraps past its height is cut on screen.
TEST(ShippedBoardFeedback, EveryTextSetInCodeFitsTheLabel) {
  Engyn::HeadlessHost host;
  RegisterBoardTypes();
  Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / Engyn::Resources::FolderName);
  Lanternfold::Locale::Localization english;
  Lanternfold::Locale::LocalizationFileReader::ReadFile(
      std::string(MG_SOURCE_DIR) + "/content/StreamingAssets/localization/en.json", english);
  auto source = Engyn::Resources::Load<Engyn::SceneObject>("Board/TextFeedback");
  ASSERT_TRUE(source);
  auto feedback = Engyn::Instantiate(source)->GetComponent<TextFeedbackController>();
  ASSERT_TRUE(feedback && feedback->MessageLabel());
  const auto label = feedback->MessageLabel()->Label();
  ASSERT_TRUE(label);
  const Engyn::Rect box = label->GetComponent<Engyn::RectTransform>()->GetRect();

  using R = WordValidationResult;
  // The select-tile prompt is not the answer to a validation result, so MessageFor cannot supply
  // it and it is added by hand.
  std::vector<std::string> keys{BoardTextFeedbackController::_kSelectTileMsg};
  // MessageFor returns null for a result that shows no text; those results add no key.
  for (R result : {R::Invalid, R::InBoard, R::InBonus, R::InBoardAlready, R::InBonusAlready,
                   R::BonusCanNotBeCollected, R::BlockedWord, R::TooShort, R::Offensive})
    if (const char* key = BoardTextFeedbackController::MessageFor(result)) keys.push_back(key);
  // The prompt plus four of the nine results. A message added to or dropped from MessageFor
  // changes the count, which stops the test before a text goes unmeasured.
  ASSERT_EQ(keys.size(), 5u);
  for (const auto& key : keys) {
    const std::string text = english.Get(key);
    ASSERT_FALSE(text.empty()) << key;
    // The preferred sizes depend on the current text, so each message is set before it is
    // measured.
    label->SetText(text);
    EXPECT_LE(label->PreferredHeight(), box.height) << key << ": \"" << text << "\" wraps past the label";
    EXPECT_LE(label->PreferredWidth(), box.width) << key;
  }
  Engyn::Resources::SetRoot({});
}

}  // namespace
