/*
 * Drives a single shipped tile, outside any generated board, through its states and animations.
 * The looks tests compare which parts are active and which colours they have after reveals, loaded
 * records and custom colours. The sequence tests queue timed sequences on the tile and step frames
 * until they finish, are killed or lose their target. The remaining tests cover taps on the tile's
 * button and the durations that animations return. Time moves only when a test steps frames, so
 * each wait is chosen to end just after, or midway through, the animation it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/tests/TemplateFixtures.hpp"
#include "game/progression/CustomTile.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/controls/Button.hpp"

namespace {

using namespace BoardFixtures;

struct TileFixture {
  // Must stay above `tile`: members are initialised in declaration order, and ShippedTile loads
  // from the resource root that ShippedBoard sets.
  ShippedBoard board;
  Engyn::Ref<Tile> tile = ShippedTile();
  void Frames(double seconds) {
    // Steps until the given time is covered, rounding up to whole frames: 0.31 s takes 19 frames,
    // about 0.317 s.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) board.host.Step(1.0 / 60.0);
  }
};

bool Shown(const Engyn::Component* part) {
  // Looks only at the part's own active flag, not at its parents; a missing part counts as not
  // shown.
  return part && part->GetSceneObject().ActiveSelf();
}

TEST(TileLooks, FromHiddenToWordFound) {
  TileFixture f;
  Tile& tile = *f.tile;
  // Both colours are read before any reveal, as the reference for the label checks below.
  const Engyn::Color wheel = tile.WheelLetterColor();
  const Engyn::Color text = tile.TextColor();
  struct Look {
    bool label, background, filled;
  };
  auto look = [&] {
    return Look{Shown(tile.Label().Get()), Shown(tile.Background().Get()), Shown(tile.Filled().Get())};
  };
  auto expect = [&](const char* step, Look want) {
    SCOPED_TRACE(step);
    Look got = look();
    EXPECT_EQ(got.label, want.label);
    EXPECT_EQ(got.background, want.background);
    EXPECT_EQ(got.filled, want.filled);
    // The reveal flag must agree with the label in every state, so it is tested here and not at
    // each step.
    EXPECT_EQ(tile.IsLetterRevealed(), want.label);
  };
  expect("hidden", {false, true, false});
  EXPECT_EQ(tile.Letter(), "a");

  tile.Highlight(0.f);
  f.Frames(0.31);
  // Shows that the highlight had really begun; otherwise the later check that a reveal stops it
  // would prove nothing.
  EXPECT_NE(tile.Background()->GetColor(), Engyn::Color::white()) << "highlighting";
  int revealed = 0;
  tile.OnTileRevealed().Add([&](Tile&) { ++revealed; });
  tile.RevealLetter();
  expect("letter shown", {true, true, false});
  EXPECT_EQ(tile.Background()->GetColor(), Engyn::Color::white()) << "the highlight stopped";
  EXPECT_EQ(tile.Label()->GetColor(), wheel);
  EXPECT_EQ(revealed, 1);
  // A highlight that was reset but still running would tint the background again within these two
  // seconds.
  f.Frames(2.0);
  EXPECT_EQ(tile.Background()->GetColor(), Engyn::Color::white()) << "and stays stopped";

  // The label takes the text colour at once, while the switch from background to filled part is
  // checked only after half a second of frames.
  tile.RevealWord();
  EXPECT_EQ(tile.Label()->GetColor(), text);
  f.Frames(0.5);
  expect("word found", {true, false, true});
  EXPECT_FLOAT_EQ(tile.Filled()->GetColor().a, 1.f);
  EXPECT_TRUE(tile.IsShownAsFoundWord());

  tile.RevealLetter();
  EXPECT_EQ(tile.Label()->GetColor(), text) << "a letter in the text colour keeps it";
  // One event came from the first reveal; RevealWord and the second RevealLetter add two more, so
  // revealing a letter that is already shown still notifies listeners.
  EXPECT_EQ(revealed, 3);
}

TEST(TileLooks, SavedStatesAndItems) {
  TileFixture f;
  using Info = SavedLevelModel::SavedTileInfo;
  struct Case {
    const char* what;
    bool withItem;
    // The values stand in this order: hidden, has an item, item type, tries. {true, true, 0, 4} is
    // a hidden tile whose item has 4 tries.
    Info record;
    bool shown, keepsItem;
  };
  const std::vector<Case> cases = {
      {"a shown record drops the item", true, {false, true, 0, 4}, true, false},
      {"a hidden record keeps the item with its tries", true, {true, true, 0, 4}, false, true},
      {"a shown record without an item", false, {false, false, 0, -1}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engyn::Ref<Tile> tile = ShippedTile();
    Engyn::Ref<ICollectible> item = c.withItem ? MakeItem(Kind::BOMB, 1) : Engyn::Ref<ICollectible>();
    // Attaching must also link the item back to the tile's cell, which the next check verifies.
    tile->UpdateCollectible(item);
    if (item) {
      EXPECT_EQ(AsItem(item)->GetTile(), tile->Cell());
    }
    tile->Cell()->LoadTileState(&c.record);
    EXPECT_EQ(tile->IsLetterRevealed(), c.shown);
    EXPECT_EQ(tile->HasCollectible(), c.keepsItem);
    if (item) {
      // `Disabled` is a count, so 1 means that a dropped item was disabled exactly once, not
      // merely at least once.
      EXPECT_EQ(AsItem(item)->Disabled, c.keepsItem ? 0 : 1);
    }
    if (c.keepsItem) {
      EXPECT_EQ(AsItem(item)->Tries, 4);
    }
  }
  Engyn::Ref<Tile> bare = ShippedTile();
  // Every value that should change starts out wrong for a hidden tile without an item, so the
  // comparison shows which ones UpdateTileState writes: 7 survives, 3 becomes -1.
  Info info{false, true, 7, 3};
  bare->Cell()->UpdateTileState(info);
  EXPECT_EQ(info, (Info{true, false, 7, -1})) << "-1 tries; the type is left as it was";
}

TEST(TileLooks, CustomColoursOneAtATime) {
  // Not used directly; it keeps the resource root set for the ShippedTile calls.
  ShippedBoard board;
  const Engyn::Color plainText = ShippedTile()->TextColor();
  const Engyn::Color plainWheel = ShippedTile()->WheelLetterColor();
  const Engyn::Color gold(1.f, 0.8f, 0.f, 1.f);
  // Each custom tile sets a single colour and the other is compared with the plain tile, so a
  // mix-up or a missing fallback would show.
  auto hinted = std::make_shared<CustomTile>();
  hinted->LetterColorHinted = gold;
  Engyn::Ref<Tile> a = ShippedTile(hinted);
  EXPECT_EQ(a->WheelLetterColor(), gold);
  EXPECT_EQ(a->TextColor(), plainText);
  auto filled = std::make_shared<CustomTile>();
  filled->LetterColorFilled = gold;
  Engyn::Ref<Tile> b = ShippedTile(filled);
  EXPECT_EQ(b->TextColor(), gold);
  EXPECT_EQ(b->WheelLetterColor(), plainWheel);
}

TEST(TileSequences, PlayInLaunchOrderWhateverEndsThem) {
  TileFixture f;
  Tile& tile = *f.tile;
  std::vector<std::string> log;
  // Builds a sequence that logs when it begins to play, then idles. `name` is captured by value
  // because the parameter is gone when the callback runs; `log` outlives the sequences, so a
  // reference will do.
  auto step = [&](std::string name, float seconds) {
    auto sequence = Engyn::tween::MakeSequence();
    sequence->AppendCallback([&log, name] { log.push_back(name + " starts"); });
    sequence->AppendInterval(seconds);
    return sequence;
  };
  auto first = step("first", 0.2f);
  tile.LaunchSequence(first, [&] { log.push_back("first done"); });
  tile.LaunchSequence(step("second", 0.2f), [&] { log.push_back("second done"); });
  EXPECT_TRUE(tile.IsAnimating());
  // Played one after the other, the two take 0.4 s, so 0.6 s is enough for both. The log order
  // proves that the second waits for the first one's end callback.
  f.Frames(0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"first starts", "first done", "second starts", "second done"}));
  EXPECT_FALSE(tile.IsAnimating());

  // Killed without completing: the next still plays.
  log.clear();
  // At 5 s this is far longer than the 0.4 s stepped here, so only the kill can let the next one
  // start. Its end callback must not run, hence no "killed done" in the log.
  auto killed = step("killed", 5.f);
  tile.LaunchSequence(killed, [&] { log.push_back("killed done"); });
  tile.LaunchSequence(step("after kill", 0.1f));
  f.Frames(0.1);
  killed->Kill();
  f.Frames(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"killed starts", "after kill starts"}));

  // The item's pulse dies with its object: the queue goes on.
  log.clear();
  Engyn::Ref<ICollectible> item = MakeItem(Kind::BOMB);
  tile.Cell()->SetCollectible(item);
  auto itemPulse = step("item", 5.f);
  // Ties the sequence to the item's object, so that destroying the object ends it without a call
  // to Kill.
  itemPulse->SetTarget(item->CollectibleObject().Get());
  tile.LaunchSequence(itemPulse);
  tile.LaunchSequence(step("after item", 0.1f));
  f.Frames(0.1);
  Engyn::Destroy(item->CollectibleObject().Get());
  f.Frames(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"item starts", "after item starts"}));
  EXPECT_FALSE(tile.IsAnimating());

  // The reveal pulse: the tile grows and comes back.
  tile.DoRevealScaleAnimation(0.f);
  f.Frames(0.25);
  // Checked midway, since a pulse that never ran would also pass the final check for scale 1.
  EXPECT_GT(tile.GetTransform().LocalScale().x, 1.1f);
  f.Frames(0.4);
  EXPECT_NEAR(tile.GetTransform().LocalScale().x, 1.f, 1e-4);
}

TEST(TileTaps, TheButtonCallsTheSelectionActionOnly) {
  TileFixture f;
  Tile& tile = *f.tile;
  Engyn::Ref<Engyn::Button> button = tile.GetSceneObject().GetComponent<Engyn::Button>();
  ASSERT_TRUE(button);
  button->OnClick().Invoke();  // no action: nothing
  std::vector<Tile*> tapped;
  tile.StartLetterSelection([&](Tile& t) { tapped.push_back(&t); });
  button->OnClick().Invoke();
  tile.StopLetterSelection();
  button->OnClick().Invoke();
  // Three clicks and one entry: those before StartLetterSelection and after StopLetterSelection
  // leave no trace.
  EXPECT_EQ(tapped, std::vector<Tile*>{&tile});
}

TEST(TileAnimations, AnswerWhenTheyEnd) {
  TileFixture f;
  Tile& tile = *f.tile;
  // The returned time includes the delay: 0.2 s of waiting plus 0.5 s of growth. The scale drops
  // to 0 at once, so the tile stays invisible during the delay.
  EXPECT_FLOAT_EQ(tile.AppearScaleAnimation(0.2f), 0.7f);
  EXPECT_FLOAT_EQ(tile.GetTransform().LocalScale().x, 0.f);
  f.Frames(0.75);
  EXPECT_NEAR(tile.GetTransform().LocalScale().x, 1.f, 1e-4);
  bool faded = false;
  // Again delay and duration together, 0.5 + 0.25 = 0.75 s; the callback is due by then.
  EXPECT_FLOAT_EQ(tile.FadeAnimation(0.5f, 0.5f, 0.25f, [&] { faded = true; }), 0.75f);
  f.Frames(0.8);
  EXPECT_TRUE(faded);
  EXPECT_NEAR(tile.FadeGroup()->Alpha(), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(tile.DisappearAnimation(300.f, 0.1f), 0.4f);
  f.Frames(0.45);
  // The distance is downwards: 300 takes the tile from y = 0 to -300. The 0.4 s returned are the
  // 0.1 s delay and 0.3 s of movement.
  EXPECT_NEAR(tile.GetTransform().LocalPosition().y, -300.f, 1e-3);
  EXPECT_FALSE(tile.GetSceneObject().ActiveSelf()) << "the fade group's object is hidden";
}

}  // namespace
