// The daily-puzzle step on today's daily board with the shipped items: the star tile's butterfly
// stays hidden while the step explains the bar, and comes back when it ends.
#include <gtest/gtest.h>

#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board/tests/DailyFixtures.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "platform/engyn/controls/Button.hpp"

namespace {

struct DailyStep : DailyTest::DailyFixture {
  // Gives the spawner the shipped items before StartDaily, so that the star tile gets its
  // butterfly.
  void SetUp() override {
    DailyFixture::SetUp();
    config->CollectibleSpawner->SetCollectibleTemplates(CollectibleTest::ItemsFixture::ShippedTemplates());
  }
};

TEST_F(DailyStep, TheStarTilesButterflyIsHiddenFromTheStartUntilTheEnd) {
  StartDaily();
  Frames(1);
  Tile* star = daily->GetStarTile();
  ASSERT_TRUE(star && star->Collectible()) << "the day's butterfly placed";
  // Held from before the step starts, so the loop follows this same object as it is hidden and
  // shown again.
  Engyn::Ref<Engyn::SceneObject> butterfly = star->Collectible()->CollectibleObject();
  ASSERT_TRUE(butterfly && butterfly->ActiveSelf());

  auto spawn = [this](const char* name) {
    return Engyn::Build(name).Add<Engyn::RectTransform>().Spawn(&canvas->GetTransform());
  };
  auto step = spawn("DailyPuzzleTutorial")->AddComponent<DailyPuzzleTutorial>();
  auto gotIt =
      Engyn::Build("GotIt").Add<Engyn::RectTransform>().Add<Engyn::Button>().Spawn(&step->GetTransform());
  auto tutoTopBar = spawn("TutoTopBar");
  // The fields are wired before Init, which already moves the points into the overlay's bar.
  BoardTutorialsSupport::SetField(*step, "_gotItButton", gotIt->GetComponent<Engyn::Button>().Owner());
  BoardTutorialsSupport::SetField(*step, "_gameTopBar",
                                  topBar->GetSceneObject().GetComponent<Engyn::RectTransform>().Owner());
  BoardTutorialsSupport::SetField(*step, "_tutoTopBar",
                                  tutoTopBar->GetComponent<Engyn::RectTransform>().Owner());
  int completed = 0;
  step->RegisterOnCompleteAction([&completed] { ++completed; });
  const Engyn::Ref<Engyn::SceneObject>& points = topBar->TopBarView()->ButterflyPointsContainer();
  ASSERT_TRUE(points);

  // Started directly with the daily board and a null level, without a manager.
  step->Init(daily.get(), nullptr);
  struct Row {
    const char* state;
    bool butterflyShown;
    bool barInTheOverlay;
    int completed;
  };
  // The first row is the state right after Init, the others follow one press each: three rows, two
  // presses, and the completion is counted once, at the second press.
  const Row rows[] = {{"FIRST", false, true, 0}, {"SECOND", false, true, 0}, {"END", true, false, 1}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].state);
    if (i > 0) gotIt->GetComponent<Engyn::Button>()->OnClick().Invoke();
    EXPECT_EQ(butterfly->ActiveSelf(), rows[i].butterflyShown);
    EXPECT_EQ(points->GetTransform().Parent() == &tutoTopBar->GetTransform(), rows[i].barInTheOverlay);
    EXPECT_EQ(completed, rows[i].completed);
  }
  // The loop shows only that the points have left the overlay; this checks that they are back
  // under their own view.
  EXPECT_EQ(points->GetTransform().Parent(), &topBar->TopBarView()->GetTransform()) << "the bar home again";
}

}  // namespace
