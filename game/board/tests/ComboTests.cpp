// Combos on a board in play: the shipped combo pieces (message, score display, effects, colours,
// travel points) driven by words found, repeated, invalid and by the level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/ComboColorController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/ComboFxController.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/board/ui/ComboScoreController.hpp"
#include "game/board/ui/TravelPointsComboParticleController.hpp"
#include "game/board/ui/TravelingComboScore.hpp"
#include "game/board/ui/TravelingEventPoints.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace RevealFixtures;
using Engyn::Ref;

// Eight words, none crossing another: each found word is one word of the run.
const std::vector<std::string> kEight{"cat.dog", ".......", "pen.sun", ".......",
                                      "map.bee", ".......", "owl.fig"};
// Same words as kEight, read row by row and left to right, so index k - 1 is the k-th word a test
// finds. Change both lists together: a word missing from the rows would not validate as a board
// word.
const std::vector<std::string> kEightWords{"cat", "dog", "pen", "sun", "map", "bee", "owl", "fig"};

// The tests drive the combo only through the board: a word is validated, the reveal runs, and the
// combo's count, message, score display and particles are then read back.
struct Combo : RevealFixture {
  Ref<Engyn::SceneObject> canvas;
  Ref<ComboController> combo;

  void SetUp() override {
    SetUpWorld();
    // The player again, with statistics (the combo streak is counted there).
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.PlayerStatistics = std::make_shared<PlayerStatistics>(nullptr);
    player->Init(std::move(data));
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    std::vector<std::string> sounds{"btn_close", "sfx_bonus_word_start",
                                    BaseBoardAnimationManager::kTilesDestroySound,
                                    TravelPointsComboParticleController::kAwardSound};
    // Six step sounds are enough for a run of any length, because SoundFor stays at sfx_combo_06
    // from step 6 upwards.
    for (int i = 1; i <= 6; ++i) sounds.push_back(ComboMessagesController::SoundFor(i));
    for (const auto& s : sounds) library->sounds.push_back({s, {}, "sfx", false});
    audio->SetLibrary(library);
    canvas = Engyn::Build("ComboCanvas").Add<Engyn::RectTransform>().Add<Engyn::Canvas>().Spawn();
    // Loaded so that a fault of the shipped template shows its message.
    auto tpl = Ref<Engyn::SceneObject>::FromObject(
        Engyn::Resources::LoadOrThrow("Board/Combo", Engyn::AssetKind::Template));
    combo = Engyn::Instantiate(tpl, &canvas->GetTransform(), false)->GetComponent<ComboController>();
    ASSERT_TRUE(combo);
    // The config gets the combo and the combo gets the board here in SetUp, so both links stand
    // before a test calls Start through Play.
    config->ComboController = combo;
    combo->SetBaseBoardController(board);
    Frames();
  }
  // Reads the running total. Tests take it before and after a word and compare the difference, so
  // points left from earlier words do not matter.
  int64_t TravelPoints() const {
    return QPResourcesUtils::GetResource(player.get(),
                                         QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
  }
  // The template is itself a ComboMessagesController among the combo's children, so it is filtered
  // out by identity. What remains are the messages on show, and an empty list means none is
  // showing.
  std::vector<Ref<ComboMessagesController>> Messages() const {
    std::vector<Ref<ComboMessagesController>> out;
    for (const auto& m : combo->GetSceneObject().GetComponentsInChildren<ComboMessagesController>())
      if (m != combo->MessageTemplate()) out.push_back(m);
    return out;
  }
  // The level started, with combos on as the campaign board switches them for a first play (the
  // test board skips that step; the board screen's tests cover repeats).
  void Play(const std::vector<std::string>& rows) {
    Start(rows);
    combo->SetEnabled(true);
  }
  // Returns when the reveal has settled, not when the combo's particle has landed. A test that
  // reads the points afterwards has to call Land or step more frames first.
  void Find(const std::string& word) {
    Validate(word);
    SettleReveals();
  }
  // Until every combo particle has landed (at most `seconds`).
  bool Land(double seconds = 4) {
    // The default 4 seconds become at most 4 * 60 = 240 steps. True only means that nothing is
    // flying now: a particle that has not started yet is not waited for, which is why some tests
    // first wait for IsAnimating to become true.
    return host.StepUntil([&] { return !combo->IsAnimating(); }, static_cast<int>(seconds * 60), 1.0 / 60);
  }
  ComboScoreController& Score() const { return *combo->ScoreController(); }
  ComboScoreAnimator::Body Body() const { return Score().Animator()->CurrentBodyAnimation(); }
};

TEST_F(Combo, EachWordOfARunShowsItsStepAndFliesItsPoints) {
  // Canvases on screen, the highest at 12: each message draws at 13.
  canvas->GetComponent<Engyn::Canvas>()->SetSortingOrder(7);
  Engyn::Build("Popup")
      .Add<Engyn::RectTransform>()
      .Add<Engyn::Canvas>([](Engyn::Canvas& c) { c.SetSortingOrder(12); })
      .Spawn();
  Play(kEight);
  ASSERT_TRUE(combo->Enabled());
  // The expected points and visual states below are written with the literal 5, so the shipped
  // template's cap is checked before the loop relies on it.
  ASSERT_EQ(Score().MaxComboScore(), 5);
  const int64_t streaksBefore = player->GetPlayerStatistics()->ComboStreaks();
  // k-th word: the message of step k - 1 and min(k - 1, 5) points on top of the word's own.
  for (size_t k = 1; k <= 7; ++k) {
    SCOPED_TRACE("word " + std::to_string(k));
    const int64_t before = TravelPoints();
    const auto soundsBefore = Sounds().size();
    Find(kEightWords[k - 1]);
    const int step = static_cast<int>(k) - 1;
    const auto messages = Messages();
    // The first word is step 0: it starts the run but is no combo yet, so there is no message, no
    // particle and no active score display, and only the word's own point arrives.
    if (k == 1) {
      EXPECT_TRUE(messages.empty());
      EXPECT_FALSE(combo->IsAnimating());
      EXPECT_FALSE(Score().ComboActive());
      // Land has nothing to wait for without a combo particle, so a fixed second gives the word's
      // own point time to arrive.
      Seconds(1);
      EXPECT_EQ(TravelPoints() - before, 1);
      continue;
    }
    ASSERT_EQ(messages.size(), 1u);
    // Messages go up to step 6 while points and visuals stop at 5. The seventh word is step 6: it
    // shows combo_06 but pays 1 + 5 = 6 points, the same as the sixth word.
    EXPECT_EQ(messages[0]->Key(), "combo_0" + std::to_string(std::min(step, 6)));
    const auto sounds = Sounds();
    // Counts from the entries recorded before this word, so a result of 1 means the step's sound
    // played exactly once for it, whatever earlier words played.
    EXPECT_EQ(std::count(sounds.begin() + static_cast<long>(soundsBefore), sounds.end(),
                         "sfx_combo_0" + std::to_string(std::min(step, 6))),
              1);
    // The message draws over every other canvas on screen.
    auto own = messages[0]->GetComponent<Engyn::Canvas>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->SortingOrder(), 13);
    EXPECT_TRUE(own->OverrideSorting());
    // The score display: intro on the run's first combo, then the step's visual.
    EXPECT_TRUE(Score().ComboActive());
    // Holds on every pass, not just at step 1: later combos of the same run leave the intro as the
    // current body animation.
    EXPECT_EQ(Body(), ComboScoreAnimator::Body::Intro);
    // Visuals are indexed from zero: step 1 gives state 0, step 5 gives state 4, and step 6 stays
    // at 4. Exactly one visual is active at a time.
    const int state = std::min(step, 5) - 1;
    EXPECT_EQ(Score().VisualState(), state);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Score().ScoreVisuals()[static_cast<size_t>(i)]->ActiveSelf(), i == state) << i;
    EXPECT_EQ(Score().ComboLabel()->ActiveSelf(), state != 4) << "no label on the last visual";
    ASSERT_TRUE(combo->FxController()->CurrentFx()) << "one effect stays";
    // The combo's points are paid by the particle, so the total is read only after landing. The
    // message must also be gone before the next pass, which expects to find exactly one.
    ASSERT_TRUE(Land());
    EXPECT_EQ(TravelPoints() - before, 1 + std::min(step, 5));
    EXPECT_TRUE(Messages().empty()) << "the message is gone at its end";
  }
  // Seven words make six combos, because the first word of a run does not count towards the
  // streak.
  EXPECT_EQ(player->GetPlayerStatistics()->ComboStreaks() - streaksBefore, 6);
}

TEST_F(Combo, OnlyAnInvalidWordBreaksTheRun) {
  Play(kEight);
  SetBonusWords({"act"});
  Find("cat");
  Find("dog");
  ASSERT_EQ(combo->ComboCount(), 2);
  struct Case {
    const char* word;
    Result result;
  };
  // The order of the cases matters. \"cat\" was found above, so it is already on the board, and
  // the first \"act\" has to be accepted as a bonus word for the second to count as a repeat.
  for (const Case& c : std::vector<Case>{{"do", Result::TooShort},
                                         {"cat", Result::InBoardAlready},
                                         {"act", Result::InBonus},
                                         {"act", Result::InBonusAlready}}) {
    SCOPED_TRACE(c.word);
    Validate(c.word);
    SettleReveals();
    ASSERT_FALSE(validated.empty());
    EXPECT_EQ(std::get<0>(validated.back()), c.result);
    EXPECT_EQ(combo->ComboCount(), 2) << "neither broken nor extended";
  }
  // None of the four words above started the break animation, so the display is still where the
  // run's first combo put it.
  EXPECT_EQ(Body(), ComboScoreAnimator::Body::Intro);
  // No settling follows: the count, the score display and the effect must all have reacted by the
  // time Validate returns.
  Validate("zzzz");
  EXPECT_EQ(std::get<0>(validated.back()), Result::Invalid);
  EXPECT_EQ(combo->ComboCount(), 0);
  EXPECT_FALSE(Score().ComboActive());
  EXPECT_EQ(Body(), ComboScoreAnimator::Body::Break);
  EXPECT_FALSE(combo->FxController()->CurrentFx());
  // Lets whatever the broken run still has in flight land before the new run begins.
  ASSERT_TRUE(Land());
  // A new run starts over: its second word is step 1 again.
  Find("pen");
  EXPECT_TRUE(Messages().empty());
  Find("sun");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0]->Key(), "combo_01");
}

TEST_F(Combo, WinningResetsTheRunWithTheExitAnimation) {
  // Just two words, so \"dog\" completes the level as the second word of the run.
  Play({"cat.dog"});
  Find("cat");
  ASSERT_EQ(combo->ComboCount(), 1);
  Validate("dog");
  // The count is 1 on entry, so the wait cannot end on a zero left from before the win. Its result
  // is not checked here; if the 600 steps run out, the expectations below show which part did not
  // happen.
  host.StepUntil([&] { return !board->Reveal.WordFoundAnimPlaying() && combo->ComboCount() == 0; }, 600,
                 1.0 / 60);
  EXPECT_EQ(combo->ComboCount(), 0);
  EXPECT_EQ(Body(), ComboScoreAnimator::Body::Exit);
  EXPECT_FALSE(Score().ComboActive());
}

TEST_F(Combo, TheBoardsEndWaitsForTheLastParticleToLand) {
  Play(kEight);
  Find("cat");
  // Taken once \"cat\" has settled, so the difference at the end covers only what \"dog\" brings.
  const int64_t before = TravelPoints();
  Find("dog");
  // The reveal can settle before the particle starts, so up to 60 frames are allowed for it to
  // appear. Without this the loop below could finish before there was any flight to measure.
  ASSERT_TRUE(combo->IsAnimating() || host.StepUntil([&] { return combo->IsAnimating(); }, 60, 1.0 / 60));
  auto& animations = *board->BaseBoardAnimationManager();
  int frames = 0;
  while (!animations.AreBoardAnimationsFinished() && frames < 600) {
    // Checked on every frame the board still reports running animations: the one particle must be
    // in flight the whole time, so nothing else is what delays the end.
    EXPECT_EQ(combo->AnimatingParticles().size(), 1u);
    Frames();
    ++frames;
  }
  // False here means the loop stopped at its limit of 600 frames with the board still held.
  EXPECT_TRUE(animations.AreBoardAnimationsFinished());
  EXPECT_GT(frames, 60) << "the flight takes its time";
  EXPECT_EQ(TravelPoints() - before, 1 + 1) << "paid by the time the board may end";
}

TEST_F(Combo, AParticleDestroyedInFlightNoLongerHoldsTheBoard) {
  Play(kEight);
  Find("cat");
  Find("dog");
  ASSERT_TRUE(host.StepUntil([&] { return combo->IsAnimating(); }, 60, 1.0 / 60));
  const auto flying = combo->AnimatingParticles();
  ASSERT_EQ(flying.size(), 1u);
  // The particle disappears without landing, so the combo has to stop counting it because it is
  // gone, not because its flight completed.
  Engyn::Destroy(&flying[0]->GetSceneObject());
  Frames();
  EXPECT_FALSE(combo->IsAnimating());
  // Once the tiles' own animations end, well before the flight would have landed (over 100
  // frames).
  EXPECT_TRUE(host.StepUntil([&] { return board->BaseBoardAnimationManager()->AreBoardAnimationsFinished(); },
                             60, 1.0 / 60));
}

TEST_F(Combo, TheFlyingPointsDrawATrailAndTheEventFormLoadsItsIcon) {
  Play(kEight);
  Find("cat");
  Find("dog");
  ASSERT_TRUE(Land());
  EXPECT_EQ(Played(TravelPointsComboParticleController::kAwardSound), 1);

  // A flying label sent across the screen leaves a trail of its last positions, cleared at its end.
  auto label = Engyn::Instantiate(Engyn::Resources::Load<TravelingComboScore>("Board/TravelingComboScore"),
                                  &canvas->GetTransform(), false);
  auto visual = Engyn::Build("Visual").Add<Engyn::RectTransform>().Spawn(&canvas->GetTransform());
  label->Setup(visual->GetComponent<Engyn::RectTransform>());
  EXPECT_EQ(label->LabelContainer()->GetTransform().ChildCount(), 1) << "the visual copied";
  EXPECT_TRUE(label->TrailLine()->Points().empty());
  int arrived = 0, completed = 0;
  auto a = label->OnStartArrival().Subscribe([&arrived] { ++arrived; });
  auto b = label->OnComplete().Subscribe([&completed] { ++completed; });
  label->TravelTo(label->GetTransform().Position() + Engyn::Vector3(400.f, 600.f, 0.f), false);
  // The trail grows during the flight and is cleared at the end, so its length is sampled on every
  // step and the maximum kept. Reading it only after completion would show zero.
  size_t longestTrail = 0;
  host.StepUntil(
      [&] {
        longestTrail = std::max(longestTrail, label->TrailLine()->Points().size());
        return completed > 0;
      },
      120, 1.0 / 60);
  EXPECT_EQ(longestTrail, TravelingComboScore::kTrailPoints);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(label->TrailLine()->Points().empty());
  EXPECT_FALSE(label->LabelContainer()->GetSceneObject().ActiveSelf()) << "hidden at the travel's end";

  // A tournament point's flight raises its arrival as it lands, before its end: a particle pays
  // its point on the arrival, so the point is in the wallet when the particle finishes.
  auto point = Engyn::Instantiate(Engyn::Resources::Load<TravelingEventPoints>("Board/TravelingEventPoints"),
                                  &canvas->GetTransform(), false);
  ASSERT_TRUE(point);
  std::string order;
  auto c = point->OnStartArrival().Subscribe([&order] { order += "arrive "; });
  auto d = point->OnComplete().Subscribe([&order] { order += "end"; });
  point->TravelTo(point->GetTransform().Position() + Engyn::Vector3(300.f, 500.f, 0.f), false);
  // The wait ends as soon as anything is recorded, so \"arrive end\" also shows that both events
  // came within one step. An end that came a frame later would leave only \"arrive \" here.
  host.StepUntil([&] { return !order.empty(); }, 120, 1.0 / 60);
  EXPECT_EQ(order, "arrive end");

  // A tournament point: the event's icon cannot load here, so the first icon is switched off,
  // and the point is paid in the event's resource.
  auto particle = Engyn::Instantiate(combo->ParticleTemplate(), &canvas->GetTransform(), false);
  // The particle is driven directly instead of by a combo, so the test switches the copy on itself
  // before animating it.
  particle->GetSceneObject().SetActive(true);
  int finished = 0;
  particle->Animate(1, QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS, "event_small_icon",
                    [&finished](TravelParticleController&) { ++finished; });
  host.StepUntil([&] { return finished > 0; }, 300, 1.0 / 60);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(particle->ResourceIcons().front()->Enabled());
  // Compared as a total, not as a difference: the single point flown by this particle is the only
  // event point the player is expected to hold.
  EXPECT_EQ(
      QPResourcesUtils::GetResource(player.get(), QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS),
      1);
}

TEST_F(Combo, DisablingMidRunHidesTheScoreWhileRunningPiecesFinish) {
  Play(kEight);
  Find("cat");
  Find("dog");
  ASSERT_EQ(Messages().size(), 1u);
  ASSERT_TRUE(Score().VisualsContainer()->ActiveSelf());
  // The word's own point for \"dog\" is already in this amount, so the single point expected after
  // landing is the combo's, for step 1.
  const int64_t before = TravelPoints();
  combo->SetEnabled(false);
  EXPECT_FALSE(Score().VisualsContainer()->ActiveSelf());
  EXPECT_EQ(Messages().size(), 1u) << "the running message plays on";
  ASSERT_TRUE(Land());
  EXPECT_EQ(TravelPoints() - before, 1) << "the particle already started lands";
  EXPECT_TRUE(Messages().empty());
  // Disabled: words count for nothing.
  Find("pen");
  Find("sun");
  // Disabling neither clears the count nor lets it grow: it stays at the 2 reached before the
  // switch.
  EXPECT_EQ(combo->ComboCount(), 2);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(combo->IsAnimating());
}

TEST(ComboPieces, ColoursKeysAndSounds) {
  Engyn::HeadlessHost host;
  auto colours = Engyn::SceneObject::Create("Colours")->AddComponent<ComboColorController>();
  EXPECT_EQ(colours->GetComboColor(1), Engyn::Color(1.f, 1.f, 1.f, 1.f)) << "no colours: white";
  EXPECT_EQ(colours->GetComboColor(9), Engyn::Color(1.f, 1.f, 1.f, 1.f));
  const Engyn::Color red(1.f, 0.f, 0.f, 1.f), blue(0.f, 0.f, 1.f, 1.f);
  colours->SetComboColors({red, blue});
  struct Case {
    int combo;
    Engyn::Color colour;
    const char* key;
    const char* sound;
  };
  // With two colours, step 1 takes the first and step 2 the second; steps past the end keep the
  // last, and step 0 falls back to the first. Keys and sounds stop at 6 instead, so step 40 gives
  // combo_06.
  for (const Case& c : std::vector<Case>{{0, red, "combo_01", "sfx_combo_01"},
                                         {1, red, "combo_01", "sfx_combo_01"},
                                         {2, blue, "combo_02", "sfx_combo_02"},
                                         {5, blue, "combo_05", "sfx_combo_05"},
                                         {6, blue, "combo_06", "sfx_combo_06"},
                                         {40, blue, "combo_06", "sfx_combo_06"}}) {
    SCOPED_TRACE(c.combo);
    EXPECT_EQ(colours->GetComboColor(c.combo), c.colour);
    // The step 0 row checks the colour alone; its key and sound are not compared.
    if (c.combo >= 1) {
      EXPECT_EQ(ComboMessagesController::KeyFor(c.combo), c.key);
      EXPECT_EQ(ComboMessagesController::SoundFor(c.combo), c.sound);
    }
  }
}

// Without an effect template no effect shows, and without a score visual no state and no points;
// each is logged once.
TEST_F(Combo, MissingEffectsAndVisualsShowNothingAndCapPointsAtZero) {
  auto fx = Engyn::SceneObject::Create("BareFx")->AddComponent<ComboFxController>();
  auto score = Engyn::SceneObject::Create("BareScore")->AddComponent<ComboScoreController>();
  // Cleared after the bare pieces are made, so the error counts below cover only the calls that
  // follow.
  host.Log().Clear();
  fx->OnCombo(1);
  // A second combo without a template must not log again: two calls, one error.
  fx->OnCombo(3);
  EXPECT_FALSE(fx->CurrentFx());
  score->Init(true);
  score->OnCombo(2);
  // State -1 stands for no visual shown. The cap equals the number of visuals, here 0, so
  // min(step, 0) gives no combo points at any step.
  EXPECT_EQ(score->VisualState(), -1);
  EXPECT_EQ(score->MaxComboScore(), 0);
  const auto errors = host.Log().Messages(Engyn::LogType::Error);
  EXPECT_EQ(std::count_if(
                errors.begin(), errors.end(),
                [](const std::string& e) { return e.find("No combo effect template") != std::string::npos; }),
            1);
  EXPECT_EQ(std::count_if(
                errors.begin(), errors.end(),
                [](const std::string& e) { return e.find("No combo score visual") != std::string::npos; }),
            1);
}

TEST_F(Combo, WithoutScoreVisualsARunFliesNoPoints) {
  // A combo whose score child has no visuals but whose particle is the shipped one, so the flight
  // itself can still run.
  Ref<Engyn::SceneObject> tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {
    "name": "BareCombo",
    "components": [{"$type": "RectTransform"},
                   {"$type": "ComboController", "_comboScoreController": "Score", "_travelPointsParticle": "Particle"}],
    "children": [{"name": "Score", "components": [{"$type": "RectTransform"}, {"$type": "ComboScoreController"}]},
                 {"template": "res:Board/ComboParticle", "name": "Particle", "active": false}]}})",
                                                               "BareCombo.tpl.json");
  auto bare = Engyn::Instantiate(tpl, &canvas->GetTransform(), false)->GetComponent<ComboController>();
  bare->SetBaseBoardController(board);
  // Takes the place of the fixture's combo in the config, and is done before Start, in the same
  // order as SetUp does it.
  config->ComboController = bare;
  Frames();
  Start(kEight);
  // Play would enable the fixture's combo instead of this one, so the level is started and the
  // combo switched on by hand.
  bare->SetEnabled(true);
  Find("cat");
  const int64_t before = TravelPoints();
  Find("dog");
  EXPECT_EQ(bare->ComboCount(), 2);
  // A particle still flies and has to land even though it carries no points. The start is awaited
  // first, otherwise the wait for the landing could pass before the flight began.
  ASSERT_TRUE(host.StepUntil([&] { return bare->IsAnimating(); }, 60, 1.0 / 60));
  ASSERT_TRUE(host.StepUntil([&] { return !bare->IsAnimating(); }, 300, 1.0 / 60));
  EXPECT_EQ(TravelPoints() - before, 1) << "the word's own point only";
}

}  // namespace
