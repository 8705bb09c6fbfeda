/*
 * Checks the tutorials for items on tiles: the special-tile step, which opens with the level, and
 * the step that answers a missed word while a bomb is on the board. The fixture builds the
 * special-tile step's widgets by hand, wires them by field name, and puts the items on the board
 * before the manager hears of the level. Lifting a tile or the wheel above the darkening means
 * giving it another parent, so the tests compare parents to tell what is raised and what is home.
 * They move time on by hand to get past the fades, then read the completed tutorials from the
 * player's profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/tutorials/tests/GuidedLevelSupport.hpp"
#include "game/tutorials/ui/CollectibleTutoInitializer.hpp"
#include "game/tutorials/ui/CollectibleTutorialOnFirstFail.hpp"
#include "game/tutorials/ui/SpecialTileTutorial.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace GuidedLevelSupport;
using Kind = BaseCollectibleModel::CollectibleType;
using Words = std::vector<std::string>;

// A bomb as the board screens make one: its tries are the item's own.
class TestBomb : public CollectibleBehaviour {
  ENGYN_TYPE(TestBomb, (CollectibleBehaviour))
 public:
  // Answers from a field, so one class can play a bomb or a squirrel; Put sets the kind before the
  // item is attached to its tile.
  Kind Type() const override { return KindOf; }
  void OnCollecting() override {}
  Kind KindOf = Kind::BOMB;
};

// The float counterpart of SetRefField: it writes the float field of that name, passes over other
// types, and does nothing when no name matches.
struct SetFloat {
  std::string_view name;
  float value;
  template <class F, class... Rest>
  void operator()(std::string_view field, F& f, Rest&&...) {
    if constexpr (std::is_same_v<F, float>)
      if (field == name) f = value;
  }
};

// The special-tile step's own parts: its canvas group, the explanation panel with the text and
// the two places for it, the close button and the arrow's template.
struct SpecialParts {
  Engyn::Ref<SpecialTileTutorial> step;
  // The step moves text under either top or bottom, so the text's parent tells which place it
  // chose.
  Engyn::Ref<Engyn::RectTransform> panel, text, top, bottom;
  Engyn::Ref<Engyn::SceneObject> button, arrow;
};

struct Collectibles : ::testing::Test {
  // The guided tutorial belongs to level 1 here, while Load plays level 2 by default, so it does
  // not take the place of the step under test.
  GuidedLevel f{R"({"first_hand_tutorial_level": 1})"};

  // Call it before Load: the manager picks its step as the level starts, and with no special-tile
  // step wired an item starts nothing. It also replaces f.overlay, so Elements() then means this
  // step's own container.
  SpecialParts AddSpecialTile() {
    SpecialParts p;
    f.overlay = BuildOverlay(f.tutorials->GetTransform(), "SpecialTileTutorial");
    Engyn::Transform& at = f.overlay.root->GetTransform();
    f.overlay.root->AddComponent<Engyn::CanvasGroup>();
    p.step = f.overlay.root->AddComponent<SpecialTileTutorial>();
    // Inside the lambda, at is the anchored position and hides the outer Transform of the same
    // name.
    auto rect = [&](const char* name, Engyn::Transform& parent, Engyn::Vector2 size, Engyn::Vector2 at) {
      return Engyn::Build(name)
          .Add<Engyn::RectTransform>([size, at](Engyn::RectTransform& r) {
            r.SetSizeDelta(size);
            r.SetAnchoredPosition(at);
          })
          .Spawn(&parent)
          ->GetComponent<Engyn::RectTransform>();
    };
    p.panel = rect("Panel", at, {900.f, 300.f}, {0.f, -200.f});
    p.top = rect("TextTop", at, {900.f, 200.f}, {0.f, 700.f});
    p.bottom = rect("TextBottom", at, {900.f, 200.f}, {0.f, -200.f});
    // The text begins under the bottom place, so finding it under the top one proves that the step
    // moved it.
    p.text = rect("Text", p.bottom->GetTransform(), {900.f, 200.f}, {0.f, 0.f});
    p.text->GetSceneObject().AddComponent<Engyn::TextLabel>();
    auto explanation = p.text->GetSceneObject().AddComponent<Lanternfold::Locale::LocalizedTextMesh>();
    p.button =
        Engyn::Ref<Engyn::SceneObject>(&rect("Close", at, {300.f, 120.f}, {0.f, -500.f})->GetSceneObject());
    p.arrow = Engyn::Build("Arrow")
                  .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                    r.SetSizeDelta({60.f, 80.f});
                  })
                  .Add<Engyn::Image>()
                  .Spawn(&at);
    // The template stays hidden; the arrow the step shows has to be active, which the bomb test
    // checks.
    p.arrow->SetActive(false);
    using BoardTutorialsSupport::SetField;
    SetField(*p.step, "_letterSelector", f.selector.Owner());
    SetField(*p.step, "_arrowPrefab", p.arrow.Owner());
    SetField(*p.step, "_background", p.panel.Owner());
    SetField(*p.step, "_tutoExplanation", explanation.Owner());
    SetField(*p.step, "_button", p.button.Owner());
    SetField(*p.step, "_textContainer", p.text.Owner());
    SetField(*p.step, "_posTextTop", p.top.Owner());
    SetField(*p.step, "_posTextBot", p.bottom.Owner());
    SetField(*p.step, "_elementsCanvas", f.overlay.elements.Owner());
    // The one field set on the manager rather than on the step: it is how the manager finds the
    // step.
    SetField(*f.manager, "_specialTileTutorial", p.step.Owner());
    return p;
  }

  // An item of that kind on the tile at (row, column).
  Engyn::Ref<ICollectible> Put(Kind kind, int32_t row, int32_t column) {
    auto object =
        Engyn::Build("Bomb").Add<Engyn::RectTransform>().Add<TestBomb>().Spawn(&f.canvas->GetTransform());
    Engyn::Ref<TestBomb> bomb = object->GetComponent<TestBomb>();
    bomb->KindOf = kind;
    Engyn::Ref<TileState> tile =
        f.board->Model().Board()[static_cast<size_t>(row)][static_cast<size_t>(column)];
    // An item is recorded in three places: on its tile, in its own link back to the tile, and in
    // the model's list. Taking one off the board by hand has to undo the tile's record and the
    // list's, as the arrow test does between its cases.
    tile->SetCollectible(Engyn::Ref<ICollectible>(bomb.Get()));
    bomb->SetTile(tile);
    f.board->Model().Collectibles().push_back(Engyn::Ref<ICollectible>(bomb.Get()));
    return Engyn::Ref<ICollectible>(bomb.Get());
  }
  Tile& TileAt(int32_t row, int32_t column) {
    // Goes from the model's cell to its drawn tile. The indexes are not checked, so a level must
    // be loaded and have a tile at that place.
    return *f.board->Tiles.TileView(
        f.board->Model().Board()[static_cast<size_t>(row)][static_cast<size_t>(column)]);
  }
  Engyn::Transform* ParentOf(int32_t row, int32_t column) {
    return TileAt(row, column).GetTransform().Parent();
  }
  // The parent of a tile at rest; a lifted one hangs under the overlay's elements or, for a bomb's
  // tile, under the step itself.
  Engyn::Transform* Home() { return &f.backBoard->GetTransform(); }
  Engyn::Transform* Elements() { return &f.overlay.elements->GetTransform(); }
  const std::vector<std::string>& Completed() { return f.player->Profile.TriggeredTutorialsCompleted(); }
  // The level without its start, the items put, then the start.
  void Load(const std::vector<std::tuple<Kind, int32_t, int32_t>>& items, int32_t number = 2) {
    // The last argument holds back the start. The manager chooses a step inside the start, so the
    // items must already be on their tiles by then. In this layout "cat" fills row 0 and "act" row
    // 2.
    f.Load("tac", {"cat", "act"}, number, "", false);
    for (const auto& [kind, row, column] : items) Put(kind, row, column);
    f.manager->Init(f.board.get(), Engyn::Ref<BoardSceneController>());
    f.manager->OnLevelInitialized(f.level.get());
  }
};

TEST_F(Collectibles, TheBombsTileRisesWithItsArrowAndTheButtonEndsIt) {
  SpecialParts p = AddSpecialTile();
  Load({{Kind::BOMB, 0, 1}});
  ASSERT_EQ(f.manager->CurrentStep().Get(), p.step.Get());
  EXPECT_EQ(p.text->GetSceneObject()
                .GetComponent<Lanternfold::Locale::LocalizedTextMesh>()
                ->GetLocalizedTextKey()
                ->Key(),
            "tutorial_bomb");
  EXPECT_TRUE(p.button->ActiveSelf());
  // Taken before the tile changes parent, to show that the lift does not shift it on the screen.
  const Engyn::Vector3 where = TileAt(0, 1).GetTransform().Position();
  f.StepFor(0.35);
  EXPECT_EQ(ParentOf(0, 1), &p.step->GetTransform()) << "above the darkening";
  EXPECT_LT((TileAt(0, 1).GetTransform().Position() - where).Magnitude(), 1e-3f) << "where it was drawn";
  ASSERT_TRUE(p.step->Arrow());
  EXPECT_TRUE(p.step->Arrow()->ActiveSelf());
  f.StepFor(0.35);
  EXPECT_NEAR(p.step->Arrow()->GetTransform().LocalScale().x, 1.f, 1e-4f);
  // Closing sends the tile home at once, but the tutorial is recorded and its object hidden only
  // after the fade, hence the checks on both sides of the wait.
  p.step->Close();
  EXPECT_EQ(ParentOf(0, 1), Home());
  EXPECT_TRUE(Completed().empty()) << "after the fade";
  f.StepFor(0.35);
  EXPECT_FALSE(p.step->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Completed(), std::vector<std::string>{"BOMB"});
  EXPECT_FALSE(f.manager->CurrentStep());
}

// Drives the step without the manager: the initializer prepares it, then Init starts it. The row
// decides where the text goes (row 0 to the bottom place, row 2 to the top) and the threshold
// decides the arrow's side, so the four cases cover each pairing.
TEST_F(Collectibles, TheArrowGoesUnderATileCloseToThePanelAndTheTextOppositeItsHalf) {
  SpecialParts p = AddSpecialTile();
  f.Load("tac", {"cat", "act"}, 2, "", false);
  f.host.StepFrames(2);
  struct Case {
    int32_t row;
    float margin;  // the threshold minus the tile-to-panel distance
    AnimationHelper::ArrowDock dock;
    Engyn::RectTransform* text;
  };
  for (const Case& c : std::vector<Case>{{0, 1.f, AnimationHelper::ArrowDock::BOTTOM, p.bottom.Get()},
                                         {0, -1.f, AnimationHelper::ArrowDock::TOP, p.bottom.Get()},
                                         {2, 1.f, AnimationHelper::ArrowDock::BOTTOM, p.top.Get()},
                                         {2, -1.f, AnimationHelper::ArrowDock::TOP, p.top.Get()}}) {
    auto& tile = dynamic_cast<Engyn::RectTransform&>(TileAt(c.row, 0).GetTransform());
    // Both edges are turned into world coordinates, so that the tile and the panel can be compared
    // although they have different parents.
    const float tileBottom = tile.TransformPoint(Engyn::Vector3::up() * tile.GetRect().yMin()).y;
    const float panelTop = p.panel->TransformPoint(Engyn::Vector3::up() * p.panel->GetRect().yMax()).y;
    // The threshold is set just beside the measured distance. For a distance of 100, a margin of 1
    // gives 101 and the arrow docks at the bottom; a margin of -1 gives 99 and it docks at the
    // top.
    SetFloat threshold{"_maximumContentTileDistanceBeforeInversingArrow", tileBottom - panelTop + c.margin};
    p.step->Fields(threshold);
    Engyn::Ref<Engyn::SceneObject> item = Put(Kind::BOMB, c.row, 0)->CollectibleObject();
    CollectibleTutoInitializer(f.board.get(), Kind::BOMB, "tutorial_bomb", false).Initialize(*p.step);
    p.step->Init(f.board.get(), f.level.get());
    EXPECT_EQ(p.step->Dock(), c.dock) << c.row << " " << c.margin;
    EXPECT_EQ(p.text->GetTransform().Parent(), &c.text->GetTransform()) << c.row;
    p.step->Close();
    f.StepFor(0.35);
    ASSERT_TRUE(p.step->Finished());
    // The same step and board serve the next case, so the bomb leaves the tile, the list and the
    // scene; otherwise the next case would begin with two bombs.
    TileAt(c.row, 0).Cell()->SetCollectible({});
    f.board->Model().Collectibles().clear();
    Engyn::Destroy(item.Get());
  }
}

TEST_F(Collectibles, TheSquirrelsWordIsAskedUntilItIsWritten) {
  SpecialParts p = AddSpecialTile();
  // Read before the level starts, while the wheel is still at home.
  Engyn::Transform* wheelHome = f.selector->GetTransform().Parent();
  Load({{Kind::SQUIRREL, 2, 1}});
  ASSERT_EQ(f.manager->CurrentStep().Get(), p.step.Get());
  EXPECT_EQ(p.text->GetSceneObject()
                .GetComponent<Lanternfold::Locale::LocalizedTextMesh>()
                ->GetLocalizedTextKey()
                ->Key(),
            "tutorial_squirrel");
  f.StepFor(0.35);
  // For a squirrel the button does not end the step: it begins the second half, which asks for a
  // word through the squirrel's tile. (2, 1) is the middle letter of "act", so that is the word.
  p.step->Close();
  EXPECT_FALSE(p.button->ActiveSelf());
  EXPECT_EQ(p.step->ForcedWord(), "act");
  EXPECT_EQ(f.selector->GetTransform().Parent(), Elements());
  // The tiles of both words are raised, not just those of the one asked for.
  for (int32_t row : {0, 2})
    for (int32_t column = 0; column < 3; ++column)
      EXPECT_EQ(ParentOf(row, column), Elements()) << row << column;
  auto key =
      p.text->GetSceneObject().GetComponent<Lanternfold::Locale::LocalizedTextMesh>()->GetLocalizedTextKey();
  EXPECT_EQ(key->Key(), "tutorial_force_word");
  ASSERT_EQ(key->Params().size(), 1u);
  EXPECT_EQ(key->Params()[0].Key(), "ACT");
  EXPECT_EQ(f.board->Model().BoardWordsOverride(), std::optional<Words>(Words{"act"}));

  // "cat" is a word of this level, but the override leaves "act" as the one accepted word, so
  // "cat" is not marked as found and the request stays.
  f.board->Validate("cat");
  f.host.StepFrames(2);
  EXPECT_TRUE(p.step->Forcing()) << "another word keeps the request";
  EXPECT_FALSE(f.board->Model().IsWordAlreadyFound("cat"));
  EXPECT_EQ(f.board->Model().BoardWordsOverride(), std::optional<Words>(Words{"act"}));

  f.board->Validate("act");
  f.host.StepFrames(2);
  // Tiles and wheel are home as soon as the word is accepted; the completion and the lifted
  // override are checked after the fade.
  EXPECT_TRUE(p.step->Finished());
  EXPECT_EQ(ParentOf(0, 0), Home());
  EXPECT_EQ(ParentOf(2, 1), Home());
  EXPECT_EQ(f.selector->GetTransform().Parent(), wheelHome);
  f.StepFor(0.35);
  EXPECT_EQ(Completed(), std::vector<std::string>{"SQUIRREL"});
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
}

TEST_F(Collectibles, ASquirrelWithNoWordLeftThroughItsTileFinishesAtTheButton) {
  SpecialParts p = AddSpecialTile();
  Load({{Kind::SQUIRREL, 2, 1}});
  f.StepFor(0.35);
  // With the letters of each word shown, no word is left to ask for, so the button has to finish
  // the step as it does for a bomb.
  for (const WordData& word : f.level->Words()) f.board->Model().RevealWordTiles(word);
  BoardTutorialsSupport::ScopedLogCapture log;
  p.step->Close();
  EXPECT_FALSE(p.step->Forcing());
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
  f.StepFor(0.35);
  EXPECT_EQ(Completed(), std::vector<std::string>{"SQUIRREL"});
}

TEST_F(Collectibles, TheInitializerRefusesAnotherKindOfStep) {
  f.Load("tac", {"cat", "act"}, 2, "", false);
  // A matching bomb is on the board, so a missing item cannot be the reason for the exception.
  Put(Kind::BOMB, 0, 0);
  auto other = f.AddStep<BoardTutorialsSupport::RecordingStep>("", "Other");
  CollectibleTutoInitializer initializer(f.board.get(), Kind::BOMB, "tutorial_bomb", false);
  EXPECT_THROW(initializer.Initialize(*other), Engyn::InvalidCastError);
}

// Wires the missed-word step and no special-tile step, so a bomb shows nothing at the start and
// the first current step is the one under test.
struct FirstFail : Collectibles {
  Engyn::Ref<CollectibleTutorialOnFirstFail> step;
  void SetUp() override {
    step = f.AddStep<CollectibleTutorialOnFirstFail>("_bombDissolveFailedTutorial", "BombFailedTutorial");
  }
  TestBomb& Bomb() {
    // Needs a bomb on the board: front() on an empty list is undefined.
    return dynamic_cast<TestBomb&>(*f.board->Model().GetAllCollectibles(Kind::BOMB).front());
  }
};

TEST_F(FirstFail, AMissedWordLiftsTheBombsWordAndStopsItsTries) {
  Engyn::Transform& wheel = f.selector->GetTransform();
  Engyn::Transform* wheelHome = wheel.Parent();
  // The place among the siblings is kept too, because it sets the drawing order; the right parent
  // alone would not put the wheel back as it was.
  const int wheelIndex = wheel.GetSiblingIndex();
  Load({{Kind::BOMB, 2, 0}});
  ASSERT_FALSE(f.manager->CurrentStep()) << "no special-tile step: nothing at the start";
  const Engyn::Vector3 wheelAt = wheel.Position();
  // "tca" uses the wheel's letters but is no word of the level, so it counts as a miss. The bomb
  // sits on the first letter of "act", which makes that the word to ask for.
  f.board->Validate("tca");
  ASSERT_EQ(f.manager->CurrentStep().Get(), step.Get());
  EXPECT_FALSE(Bomb().SubstractTries);
  EXPECT_EQ(step->Word(), "act");
  EXPECT_EQ(f.board->Model().BoardWordsOverride(), std::optional<Words>(Words{"act"}));
  EXPECT_EQ(f.overlay.text->GetLocalizedTextKey()->Key(), "tutorial_first_word_step");
  EXPECT_EQ(f.overlay.text->GetLocalizedTextKey()->Params()[0].Key(), "ACT");
  EXPECT_FALSE(step->Lines().empty());
  EXPECT_EQ(wheel.Parent(), Elements());
  EXPECT_EQ(ParentOf(2, 0), Home()) << "the bomb's own tile stays";
  EXPECT_EQ(ParentOf(2, 1), Elements());
  EXPECT_EQ(ParentOf(0, 0), Home()) << "another word's tile stays";
  f.StepFor(0.5);
  EXPECT_LT((wheel.Position() - wheelAt).Magnitude(), 1e-3f) << "the lifted wheel keeps its place";

  f.board->Validate("cat");
  EXPECT_EQ(f.manager->CurrentStep().Get(), step.Get()) << "only the bomb's word ends it";
  f.board->Validate("act");
  // This step ends within the validation itself, with no fade to wait for.
  EXPECT_FALSE(f.manager->CurrentStep());
  EXPECT_EQ(wheel.Parent(), wheelHome);
  EXPECT_EQ(wheel.GetSiblingIndex(), wheelIndex);
  EXPECT_EQ(ParentOf(2, 1), Home());
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
  EXPECT_EQ(Completed(), std::vector<std::string>{"BOMB_DISSOLVE_FAILED"});
  EXPECT_FALSE(Bomb().SubstractTries) << "for the rest of the level";
}

// Two ways to have nothing to teach. A missing bomb is logged as one error, while a bomb whose
// letter is already shown is an ordinary case and logs none; both must complete the step and leave
// no override.
TEST_F(FirstFail, WithoutABombOrWithItsLetterShownItEndsDuringItsStart) {
  struct Case {
    const char* what;
    bool bomb;
    bool revealed;
    size_t errors;
  };
  for (const Case& c :
       std::vector<Case>{{"no bomb", false, false, 1u}, {"its letter shown", true, true, 0u}}) {
    f.Load("tac", {"cat", "act"}, 2, "", false);
    // The fixture is shared by the cases, so the list is emptied before each one.
    f.board->Model().Collectibles().clear();
    if (c.bomb) Put(Kind::BOMB, 2, 0);
    if (c.revealed) f.board->Model().Board()[2][0]->SetRevealed(true);
    int completed = 0;
    // Registered before Init, because the completion comes during that call and a later
    // registration would miss it.
    step->RegisterOnCompleteAction([&completed] { ++completed; });
    BoardTutorialsSupport::ScopedLogCapture log;
    step->Init(f.board.get(), f.level.get());
    EXPECT_EQ(completed, 1) << c.what;
    EXPECT_EQ(log.log->ErrorsWith("No item"), c.errors) << c.what;
    EXPECT_FALSE(step->GetSceneObject().ActiveSelf()) << c.what;
    EXPECT_FALSE(f.board->Model().BoardWordsOverride()) << c.what;
  }
}

}  // namespace
