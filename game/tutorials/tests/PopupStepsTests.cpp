// The bonus-word and daily-puzzle steps walked through their states as a scene would drive them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/board-screens/ui/BonusWordsPopupTutorialController.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/BonusWordTutorial.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using namespace BoardTutorialsSupport;

namespace {

// Builds an object with a rect and one C and returns the C itself. With a null parent the object
// stands at the top of the scene.
template <class C>
Engyn::Ref<C> Spawn(const char* name, Engyn::Transform* parent) {
  return Engyn::Build(name).Add<Engyn::RectTransform>().Add<C>().Spawn(parent)->template GetComponent<C>();
}

Engyn::Ref<Engyn::RectTransform> SpawnRect(const char* name, Engyn::Transform* parent) {
  return Engyn::Build(name).Add<Engyn::RectTransform>().Spawn(parent)->GetComponent<Engyn::RectTransform>();
}

// The game's bar (its bonus-words button inside), the overlay's copy and the step.
struct BonusWorld {
  // The order of these members is part of the setup, since later initialisers use earlier ones:
  // the step comes from the world, the bar hangs under `gameTopBar`, the button under the bar and
  // the arrow under the step.
  World world;
  Engyn::Ref<BonusWordTutorial> step =
      world.AddStep<BonusWordTutorial>("_bonusWordTutorial", "BonusWordTutorial");
  Engyn::Ref<Engyn::RectTransform> gameTopBar = SpawnRect("GameTopBar", nullptr);
  Engyn::Ref<TopBarView> bar = Spawn<TopBarView>("TopBar", &gameTopBar->GetTransform());
  Engyn::Ref<Engyn::Button> bonusButton = Spawn<Engyn::Button>("BonusWordsButton", &bar->GetTransform());
  Engyn::Ref<Engyn::RectTransform> tutoTopBar = SpawnRect("TutoTopBar", nullptr);
  Engyn::Ref<Engyn::Image> arrow = Spawn<Engyn::Image>("Arrow", &step->GetTransform());
  int completed = 0;

  BonusWorld() {
    // The fields and the callback are set before Init because Init already enters FIRST, which
    // lifts the button and shows the arrow. A BonusWorld is therefore in FIRST as soon as it is
    // built.
    SetField(*bar, "BonusWordsButton", bonusButton.Owner());
    SetField(*step, "_gameTopBar", gameTopBar.Owner());
    SetField(*step, "_tutoTopBar", tutoTopBar.Owner());
    SetField(*step, "_topArrowImage", arrow.Owner());
    step->RegisterOnCompleteAction([this] { ++completed; });
    step->Init(world.board.get(), nullptr);
  }

  // A popup as the bar opens it, with or without its own tutorial part.
  Engyn::Ref<BonusWordsPopupController> Popup(bool withTutorial) {
    auto popup = Spawn<BonusWordsPopupController>("BonusWordsPopup", nullptr);
    if (withTutorial) {
      auto tutorial = Spawn<BonusWordsPopupTutorialController>("Tutorial", &popup->GetTransform());
      // Hidden at first, so that finding it active later proves the step showed it.
      tutorial->GetSceneObject().SetActive(false);
      // The field is found by this exact spelling, lower-case "t" included.
      SetField(*popup, "_bonusWordsPopuptutorialController", tutorial.Owner());
    }
    return popup;
  }
  // Where the button hangs tells who has it at the moment: the overlay's bar in FIRST, the game's
  // bar afterwards.
  Engyn::Transform* ButtonParent() { return bonusButton->GetTransform().Parent(); }
};

}  // namespace

TEST(BonusWordTutorial, WalksFirstSecondThirdThroughThePopupAndItsTutorial) {
  using State = BonusWordTutorial::State;
  BonusWorld w;
  // FIRST: the step and its arrow up, the button lifted into the overlay's bar.
  EXPECT_EQ(w.step->CurrentState(), State::FIRST);
  EXPECT_TRUE(w.step->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(w.arrow->GetSceneObject().ActiveSelf());
  EXPECT_EQ(w.ButtonParent(), &w.tutoTopBar->GetTransform());

  // SECOND: the bar's popup shown: the step hides, the button goes home, the popup's part shows.
  auto popup = w.Popup(true);
  w.bar->OnBonusWordsPopupShown.Raise(*popup);
  EXPECT_EQ(w.step->CurrentState(), State::SECOND);
  EXPECT_FALSE(w.step->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(w.arrow->GetSceneObject().ActiveSelf());
  EXPECT_EQ(w.ButtonParent(), &w.bar->GetTransform());
  // The search includes inactive children, so a part that was never shown would still be found and
  // fail the check on its activity, not this one.
  auto* tutorial = popup->GetComponentInChildren<BonusWordsPopupTutorialController>(true).Get();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->GetSceneObject().ActiveSelf());
  EXPECT_EQ(w.completed, 0);

  // Another popup while in SECOND: the bar no longer tells the step.
  auto again = w.Popup(true);
  w.bar->OnBonusWordsPopupShown.Raise(*again);
  EXPECT_EQ(w.step->CurrentState(), State::SECOND);

  // THIRD: the popup's tutorial closed ends the step, once.
  tutorial->OnClicked();
  EXPECT_EQ(w.step->CurrentState(), State::THIRD);
  EXPECT_EQ(w.completed, 1);
  // The popup's part can still be clicked after the end; the count staying at 1 shows that the
  // step ignores it.
  tutorial->OnClicked();
  EXPECT_EQ(w.completed, 1);
}

// With no tutorial part there is nothing whose closing could end SECOND, so one event takes the
// step from FIRST to THIRD. The button must still go back to the game's bar on this shorter way.
TEST(BonusWordTutorial, APopupWithoutItsTutorialPartEndsTheStepAtOnce) {
  BonusWorld w;
  auto popup = w.Popup(false);
  w.bar->OnBonusWordsPopupShown.Raise(*popup);
  EXPECT_EQ(w.step->CurrentState(), BonusWordTutorial::State::THIRD);
  EXPECT_EQ(w.completed, 1);
  EXPECT_EQ(w.ButtonParent(), &w.bar->GetTransform());
}

namespace {

// The constructor binds the parts but does not call Init, unlike BonusWorld's, because the tests
// choose the board: the daily one for the walk, the world's campaign board for the failing cast.
struct DailyWorld {
  World world;
  // Shares the world's hint manager, so a test that wants all of it gone has to release this
  // board, the world's board and the hints.
  std::shared_ptr<DailyPuzzleBoardController> daily =
      std::make_shared<DailyPuzzleBoardController>(nullptr, world.hints, nullptr);
  Engyn::Ref<DailyPuzzleTutorial> step =
      world.AddStep<DailyPuzzleTutorial>("_dailyPuzzleTutorial", "DailyPuzzleTutorial");
  Engyn::Ref<Engyn::Button> gotIt = Spawn<Engyn::Button>("GotIt", &step->GetTransform());
  Engyn::Ref<Engyn::TextLabel> textFirst = Spawn<Engyn::TextLabel>("TextFirst", &step->GetTransform());
  Engyn::Ref<Engyn::TextLabel> textSecond = Spawn<Engyn::TextLabel>("TextSecond", &step->GetTransform());
  Engyn::Ref<Engyn::Image> arrowButterfly = Spawn<Engyn::Image>("ArrowButterfly", &step->GetTransform());
  Engyn::Ref<Engyn::Image> arrowStars = Spawn<Engyn::Image>("ArrowStars", &step->GetTransform());
  int completed = 0;

  DailyWorld() {
    SetField(*step, "_gotItButton", gotIt.Owner());
    SetField(*step, "_textFirstStep", textFirst.Owner());
    SetField(*step, "_textSecondStep", textSecond.Owner());
    SetField(*step, "_arrowButterfly", arrowButterfly.Owner());
    SetField(*step, "_arrowStars", arrowStars.Owner());
    step->RegisterOnCompleteAction([this] { ++completed; });
  }
  // Which of the step's parts show: step, first text, butterfly arrow, second text, stars arrow.
  std::vector<bool> Shown() const {
    // These are the objects' own flags, not their visibility under a hidden parent. The last row
    // of the walk therefore demands that the texts and arrows are switched off themselves, and not
    // merely covered by the hidden step.
    return {step->GetSceneObject().ActiveSelf(), textFirst->GetSceneObject().ActiveSelf(),
            arrowButterfly->GetSceneObject().ActiveSelf(), textSecond->GetSceneObject().ActiveSelf(),
            arrowStars->GetSceneObject().ActiveSelf()};
  }
};

}  // namespace

TEST(DailyPuzzleTutorial, TheGotItButtonWalksFirstSecondEnd) {
  using State = DailyPuzzleTutorial::State;
  DailyWorld w;
  w.step->Init(w.daily.get(), nullptr);
  struct Row {
    State state;
    std::vector<bool> shown;
    int completed;
  };
  // Row 0 is the state right after Init, row 1 after the first click and row 2 after the second.
  // The first text and the butterfly arrow give way to the second text and the stars arrow, and
  // the completion count moves only in the last row.
  const std::vector<Row> rows = {
      {State::FIRST, {true, true, true, false, false}, 0},
      {State::SECOND, {true, false, false, true, true}, 0},
      {State::END, {false, false, false, false, false}, 1},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // The first row is checked before any click, so three rows take two clicks.
    if (i > 0) w.gotIt->OnClick().Invoke();
    EXPECT_EQ(w.step->CurrentState(), rows[i].state);
    EXPECT_EQ(w.Shown(), rows[i].shown);
    EXPECT_EQ(w.completed, rows[i].completed);
  }
  // The states move only forward, and the end completes once.
  w.gotIt->OnClick().Invoke();
  // Asks for FIRST directly, past the button, so the rule against going back is tested in
  // EnterState itself.
  w.step->EnterState(State::FIRST);
  EXPECT_EQ(w.step->CurrentState(), State::END);
  EXPECT_EQ(w.completed, 1);
}

// Init insists on a daily board and throws on another kind instead of starting half bound. The
// exact message is compared, so rewording it means changing this test, and the count of 0 shows
// that the failed start completes nothing.
TEST(DailyPuzzleTutorial, AnotherBoardKindIsAnInvalidCast) {
  DailyWorld w;
  try {
    w.step->Init(w.world.board.get(), nullptr);
    FAIL() << "no error on a campaign board";
  } catch (const Engyn::InvalidCastError& e) {
    EXPECT_EQ(std::string(e.what()), "DailyPuzzleTutorial: the board is not a daily puzzle's board");
  }
  EXPECT_EQ(w.completed, 0);
}

// The board is released after the step has begun, so a step must not need it for its frames, its
// taps or its completion. Each case builds its own world inside the lambda and returns how often
// the step completed.
TEST(PopupSteps, TheBoardGoneMidStepLeavesTheStepRunningToItsEnd) {
  // Each step started, its board destroyed, then its timed parts and its taps.
  const std::vector<std::pair<const char*, std::function<int()>>> cases = {
      {"daily puzzle",
       [] {
         DailyWorld w;
         w.step->Init(w.daily.get(), nullptr);
         // A shared object goes only with its last owner, so both boards and the hints the test
         // holds are released before the frames run.
         w.daily.reset();
         w.world.board.reset();
         w.world.hints.reset();
         // Thirty steps of 1/30 s make one second, time for the step's timed parts to run without
         // a board.
         for (int i = 0; i < 30; ++i) w.world.host.Step(1.0 / 30.0);
         // Two clicks, as in the walk above: FIRST to SECOND, then SECOND to END, which completes.
         w.gotIt->OnClick().Invoke();
         w.gotIt->OnClick().Invoke();
         return w.completed;
       }},
      {"bonus word",
       [] {
         BonusWorld w;
         // The step is already in FIRST here, since building the world called Init.
         w.world.board.reset();
         w.world.hints.reset();
         for (int i = 0; i < 30; ++i) w.world.host.Step(1.0 / 30.0);
         // A popup without its tutorial part ends the step with one event, so this case needs no
         // click.
         auto popup = w.Popup(false);
         w.bar->OnBonusWordsPopupShown.Raise(*popup);
         return w.completed;
       }},
  };
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run(), 1);
  }
}
