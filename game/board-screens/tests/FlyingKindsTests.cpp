// The board's flying kinds on their shipped templates, flying to tiles of the shipped tile
// template, and the travel particles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/TravelingCoin.hpp"
#include "game/board-screens/ui/TravelingExtraScoreMultiplayer.hpp"
#include "game/board-screens/ui/TravelingFeatureCollectible.hpp"
#include "game/board-screens/ui/TravelingLetterBlocked.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board-screens/ui/TravelingLetterMultiplayer.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/progression/CustomTile.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace BoardScreensTest;
using Engyn::Vector2;
using Engyn::Vector3;

// A fixture with one tile that the flights copy from and fly to. The two event lists run in
// parallel: entry i of one is the time of entry i of the other. A test that flies several elements
// in a loop and reads times has to clear both together.
struct KindsTest : Fixture {
  Ref<Tile> tile;
  std::vector<std::string> events;
  std::vector<float> eventTimes;

  // The tile is spawned under a board rectangle, not straight on the canvas, so its parent gives
  // the local space in which the fall offsets are measured. The letter is set here because the
  // copied labels are compared with it.
  KindsTest() {
    auto board = Engyn::SceneObject::Create("Board", canvas->GetTransform());
    auto rect = board->AddComponent<Engyn::RectTransform>();
    rect->SetSizeDelta({1000, 1000});
    tile = Spawn<Tile>("Board/Tile", &board->GetTransform());
    tile->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({500, -500});
    tile->Cell()->SetLetter("M");
    // One frame passes before a test reads the tile's position or size.
    host.Step();
  }
  void Listen(TravelingElementUIExtension& e) {
    e.OnStartArrival() += [this] { Note("arrival"); };
    e.OnComplete() += [this] { Note("complete"); };
  }
  void Note(std::string what) {
    events.push_back(std::move(what));
    eventTimes.push_back(Engyn::Time::time());
  }
  // Places the element and subscribes before handing it back, so nothing raised from Setup onwards
  // is missed. The caller still has to call Setup and, for the kinds that travel, TravelTo.
  template <class T>
  Ref<T> Flying(const std::string& path, Vector3 from) {
    auto e = Spawn<T>(path);
    e->GetTransform().SetPosition(from);
    Listen(*e);
    return e;
  }
  // The component's object must have a RectTransform, since the result is dereferenced unchecked.
  static Vector2 SizeOf(const Engyn::Component& c) {
    return TransformExtension::Size(*c.GetComponent<Engyn::RectTransform>());
  }
  static int Count(const std::vector<std::string>& list, const std::string& what) {
    return static_cast<int>(std::count(list.begin(), list.end(), what));
  }
};

TEST_F(KindsTest, TheNormalLetterCopiesTheTileLabelAndCompletesWhereTheTileIs) {
  auto letter = Flying<TravelingLetterNormal>("Board/TravelingLetterNormal", {100, 300, 0});
  letter->Setup(tile);
  ASSERT_EQ(letter->LabelContainer()->ChildCount(), 1);
  auto& copy = letter->LabelContainer()->GetChild(0);
  EXPECT_EQ(copy.GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(), "M");
  EXPECT_EQ(SizeOf(copy), SizeOf(*tile->Label()));
  Vector3 completedAt;
  // The position is taken inside the handler because the letter is destroyed soon afterwards. The
  // locals are captured by reference, so the flight has to finish within this test, which the
  // waits below see to.
  letter->OnComplete() += [&] { completedAt = letter->GetTransform().Position(); };
  letter->TravelTo(tile->Center(), true);
  host.StepUntil([&] { return !events.empty(); }, 200);
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  EXPECT_EQ(completedAt, tile->Center()) << "at travel end";
  // Checked while the letter may still exist: the effect hangs on the tile, not on the letter, and
  // is there by the time complete is raised.
  EXPECT_EQ(tile->FxContainer()->ChildCount(), 1) << "the arrival effect on the tile";
  host.StepUntil([&] { return !letter; }, 100);
  EXPECT_FALSE(letter);

  // No tile: nothing copied.
  auto none = Flying<TravelingLetterNormal>("Board/TravelingLetterNormal", {100, 300, 0});
  // An empty tile reference is accepted and leaves the container without a copy.
  none->Setup({});
  EXPECT_EQ(none->LabelContainer()->ChildCount(), 0);
}

TEST_F(KindsTest, TheHintLetterLoadsAnotherBackgroundOnlyAndSoundsWhenPlaced) {
  struct Case {
    const char* name;
    std::string custom;  // the custom tile's background picture ("": no customization)
    bool loads;
  };
  // The tile is shared by the rows and keeps the look it was given, so the row without a custom
  // look has to come first. The last two rows differ only in the picture's name: a name equal to
  // that of the sprite already shown asks for no load.
  const Case cases[] = {
      {"no custom look", "", false},
      {"another picture", "tile_bg_moss", true},
      {"the picture shown already", "letter_bg", false},
  };
  auto texture = Engyn::Texture2D::Create(4, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.custom.empty()) {
      auto look = std::make_shared<CustomTile>("custom", "");
      look->ImageBackground = c.custom;
      tile->InitForShowingCustomTile(look);
    }
    auto origin = Rect("Origin", {200, 200}, {800, 1700, 0});
    auto letter = Flying<TravelingLetterHint>("Board/TravelingLetterHint", origin->Position());
    auto background = letter->LetterBackground()->GetComponent<Engyn::Image>();
    auto shown = Engyn::Sprite::Create(texture, Engyn::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    shown->SetName("letter_bg");
    // The sprite has to be in place before Setup, which compares its name with the custom
    // picture's.
    background->SetSprite(shown);
    letter->Setup(tile, origin);
    // Sizes from the button to the tile's letter; the background a tenth larger than the start.
    EXPECT_EQ(letter->StartVisualsSize(), (Vector2{200, 200}));
    EXPECT_EQ(letter->EndVisualsSize(), SizeOf(*tile->Label()));
    EXPECT_EQ(SizeOf(*letter->LetterBackground()), (Vector2{220, 220}));
    // Loading from the bundles fails here, which disables the image: a load was asked for.
    EXPECT_EQ(!background->Enabled(), c.loads);
    // Sounds and events left by the previous row would otherwise be counted again, and the single
    // expected sound would become two.
    Engyn::CurrentAudioBackend().Clear();
    events.clear();
    letter->TravelTo(tile->Center(), true);
    host.StepUntil([&] { return !letter; }, 200);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(Played("sfx_hint_letter_placed"), 1);
  }
}

TEST_F(KindsTest, DuelLettersTakeTheOpponentsColourForIndexOneOnly) {
  // 2 and -1 are not valid opponents either: any index here other than 1 falls back to the
  // player's colour.
  for (int index : {0, 1, 2, -1}) {
    SCOPED_TRACE(index);
    auto letter = Flying<TravelingLetterMultiplayer>("Board/TravelingLetterMultiplayer", {100, 100, 0});
    letter->Setup(tile, index);
    EXPECT_EQ(letter->Filled()->GetColor(),
              index == 1 ? MultiplayerModel::DefaultOpponentColor : MultiplayerModel::DefaultPlayerColor);
    ASSERT_TRUE(letter->CopiedLabel());
    EXPECT_EQ(letter->CopiedLabel()->GetColor(), Engyn::Color::white());
    EXPECT_EQ(letter->EndScale(), Vector3::one()) << "the tile's label at both ends";
    // This letter is never sent off, so it would not go by itself; it is removed at once to leave
    // the next index a clean scene.
    Engyn::DestroyImmediate(&letter->GetSceneObject());
  }
}

// The blocked letter makes two flights: one to the tile, which raises nothing and turns it red,
// then the fall to one side, which raises complete and ends in its destruction.
TEST_F(KindsTest, TheBlockedLetterFallsAsideFadingThenGoes) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "to the left" : "to the right");
    events.clear();
    eventTimes.clear();
    auto letter = Flying<TravelingLetterBlocked>("Board/TravelingLetterBlocked", {100, 1500, 0});
    letter->Setup(tile, false, left);
    ASSERT_TRUE(letter->NewLabel());
    // -1 lies outside the range of an alpha, so a handler that never ran would fail the check for
    // 0 below.
    float endAlpha = -1.f;
    Vector3 endPosition;
    letter->OnComplete() += [&] {
      endAlpha = letter->LabelCanvasGroup()->Alpha();
      endPosition = letter->GetTransform().Position();
    };
    letter->TravelTo(tile->Center(), true);
    // First arrival at the tile: red, and a fall of 0.4 s begins.
    host.StepUntil([&] { return letter->Falling(); }, 200);
    EXPECT_EQ(letter->NewLabel()->GetColor(), Engyn::Color::red());
    EXPECT_TRUE(events.empty()) << "nothing raised at the tile";
    const Vector3 end = TravelingLetterBlocked::FallDestination(*tile, left);
    const float width = tile->GetComponent<Engyn::RectTransform>()->GetRect().width;
    const Vector3 start = tile->GetTransform().Position();
    // The offsets are compared in the space of the tile's parent, where the width and the drop of
    // 70 are expressed; world distances would also carry any scale of the canvas. A tile 100 wide
    // would give -200 to the left and 200 to the right.
    const Vector3 localEnd = tile->GetTransform().Parent()->InverseTransformPoint(end);
    const Vector3 localStart = tile->GetTransform().LocalPosition();
    EXPECT_NEAR(localEnd.x - localStart.x, left ? -2 * width : 2 * width, 1e-3f);
    EXPECT_NEAR(localEnd.y - localStart.y, -70.f, 1e-3f);
    (void)start;
    // The fall's travel follows its appear phase.
    const float travelStart = Engyn::Time::time() + letter->TravelController().AppearTime();
    float alphaAtHalf = -1.f;
    host.StepUntil(
        [&] {
          // Samples once, on the first frame at or past 0.19 s, just short of the 0.2 s midpoint:
          // a negative value means not sampled yet. The letter is tested first because the
          // predicate runs every frame and must not read a destroyed one.
          if (letter && alphaAtHalf < 0.f && Engyn::Time::time() - travelStart >= 0.19f)
            alphaAtHalf = letter->LabelCanvasGroup()->Alpha();
          return !events.empty();
        },
        200);
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_NEAR(eventTimes[0] - travelStart, 0.4f, 2.5f / 60.f);
    EXPECT_NEAR(alphaAtHalf, 1.f, 0.05f) << "the fade waits for the second half";
    EXPECT_NEAR(endAlpha, 0.f, 0.05f);
    // The end is compared with the destination computed before the fall, which ties the measured
    // offsets to where the letter really stops.
    EXPECT_EQ(endPosition, end);
    host.StepUntil([&] { return !letter; }, 100);
    EXPECT_FALSE(letter) << "destroyed after its second arrival";
  }
}

// Unlike the letters above, the coin raises an arrival before it completes.
TEST_F(KindsTest, TheCoinArrivesThenCompletes) {
  auto icon = Rect("Icon", {64, 64}, {100, 100, 0});
  auto coin = Flying<TravelingCoin>("Board/TravelingCoin", icon->Position());
  coin->Setup(icon);
  coin->TravelTo({900, 1800, 0}, true);
  host.StepUntil([&] { return !coin; }, 200);
  EXPECT_EQ(events, (std::vector<std::string>{"arrival", "complete"}));
}

TEST_F(KindsTest, TheExtraScoreCountsItsPointsOneTickAtATime) {
  struct Case {
    int score;
    int ticks;
  };
  // One tick is expected per point; zero and negative scores both give no ticks but must still
  // complete and destroy the element.
  for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
    SCOPED_TRACE(c.score);
    events.clear();
    eventTimes.clear();
    std::vector<float> tickTimes;
    auto item = Rect("Item", {90, 90}, tile->Center());
    item->GetSceneObject().AddComponent<Engyn::Image>();
    auto flying =
        Flying<TravelingExtraScoreMultiplayer>("Board/TravelingExtraScoreMultiplayer", tile->Center());
    flying->Setup(item, c.score, tile, 1, [&] { tickTimes.push_back(Engyn::Time::time()); });
    EXPECT_FALSE(flying->ScoreLabel()->GetSceneObject().ActiveSelf()) << "hidden until it counts";
    // Worked out before the flight starts: with nothing to count, complete is due once the appear
    // and travel times have passed.
    const float arrivedAt = Engyn::Time::time() + flying->TravelController().AppearTime() +
                            flying->TravelController().TravelTime();
    flying->TravelTo({540, 1800, 0}, false);
    // Waits for destruction, not for the event, because the counting goes on after the arrival.
    host.StepUntil([&] { return !flying; }, 600);
    EXPECT_FALSE(flying) << "destroys itself";
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    // Stops the test on a wrong count, as the code below indexes the list and reads its last
    // entry.
    ASSERT_EQ(static_cast<int>(tickTimes.size()), c.ticks);
    if (c.ticks == 0) {
      EXPECT_NEAR(eventTimes[0], arrivedAt, 2.5f / 60.f) << "nothing to count: done on arrival";
      continue;
    }
    // The template's times: delay 0.1, duration 0.6 with the count halfway, 0.25 apart.
    const float interval = 0.25f, duration = 0.6f;
    // The rises overlap, each starting 0.25 s after the one before and ticking 0.3 s in. From the
    // start of the first rise, three points tick at 0.3, 0.55 and 0.8 s, and the last rise ends at
    // 1.1 s, which is 0.3 s after the last tick.
    for (int i = 1; i < c.ticks; ++i) EXPECT_NEAR(tickTimes[i] - tickTimes[i - 1], interval, 2.5f / 60.f);
    EXPECT_NEAR(eventTimes[0] - tickTimes.back(), duration / 2.f, 2.5f / 60.f) << "after the third rise";
  }
}

// This kind is never sent travelling: Setup alone starts its rise, fade and removal.
TEST_F(KindsTest, TheFeatureItemRisesFadesAndGoes) {
  auto icon = Rect("Icon", {80, 80}, tile->Center());
  icon->GetSceneObject().AddComponent<Engyn::Image>();
  auto feature = Flying<TravelingFeatureCollectible>("Board/TravelingFeatureCollectible", tile->Center());
  // Read before Setup, which starts the rise.
  const float y0 = feature->GetTransform().LocalPosition().y;
  feature->Setup(icon, tile);
  EXPECT_EQ(feature->Label()->Text(), "+1");
  EXPECT_EQ(feature->IconContainer()->ChildCount(), 1);
  EXPECT_EQ(tile->FxContainer()->ChildCount(), 1) << "the collect effect";
  EXPECT_TRUE(
      Engyn::tween::IsActive(Engyn::tween::TweenId(std::string(TravelingFeatureCollectible::MoveUpId))));
  const float start = Engyn::Time::time();
  // At 0.75 s the rise of 20 local units is done and the item is still opaque; the fade falls in
  // the 0.5 s left before it goes at 1.25 s.
  host.StepUntil([&] { return Engyn::Time::time() - start >= 0.75f; }, 100);
  EXPECT_NEAR(feature->GetTransform().LocalPosition().y - y0, 20.f, 0.05f);
  EXPECT_NEAR(feature->VisualContainer()->Alpha(), 1.f, 0.05f);
  host.StepUntil([&] { return !feature; }, 100);
  EXPECT_NEAR(Engyn::Time::time() - start, 1.25f, 2.5f / 60.f);
  // The handlers were attached when it was spawned, so an empty list means that neither event was
  // raised.
  EXPECT_TRUE(events.empty()) << "it raises nothing";
}

}  // namespace
