// The board is given its services, and going with its screen mid-play (a restart, the app
// quitting) it leaves nothing that calls it back. The lead runs these under the address
// sanitizer, where a routine resuming a freed board, or a cycle keeping one, is reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/dependency/MissingDependencyException.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/tests/RevealFixtures.hpp"

namespace {

using namespace RevealFixtures;
using Lanternfold::Dependency::Services;

struct BoardLife : RevealFixture {
  void SetUp() override { SetUpWorld(); }
  int Calls(const std::string& call) const {
    return static_cast<int>(std::count(calls->begin(), calls->end(), call));
  }
};

// Bound by no test root.
class Unbound : public Engyn::Object {};

TEST_F(BoardLife, TheBoardIsGivenTheBoundServicesAndALookupOfAnAbsentOneIsNull) {
  EXPECT_EQ(board->Player(), player);
  EXPECT_NE(board->StackController(), nullptr);
  EXPECT_EQ(board->Adverts.InterstitialManager(), Services::Find<InterstitialAdsManager>());
  EXPECT_EQ(Services::Find<PlayerModel>(), player);
  const auto listeners = Services::FindList<IBoardResultListener>();
  ASSERT_EQ(listeners.size(), 1u);
  EXPECT_EQ(listeners[0], listener);
  EXPECT_EQ(Services::Find<Unbound>(), nullptr);
  EXPECT_TRUE(Services::FindList<Unbound>().empty());
}

// "lamp" along row 0 crosses "pie" down column 3.
const std::vector<std::string> kLampPie{"Lamp", "...I", "...E", "dog."};

TEST_F(BoardLife, TheBoardGoingWithItsScreenMidRevealHintAndEndPopupCallsNothingBack) {
  Start(kLampPie);
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  Validate("lamp");
  board->Hints.HintTile(TileAt(3, 1), {}, 1.f);
  Frames(3);
  ASSERT_TRUE(board->Reveal.WordFoundAnimPlaying()) << "the found word's letters fly";
  ASSERT_EQ(board->Routines.RunningBoardRoutines(), 2u) << "the reveal and the waiting hint";
  Engyn::Ref<EndLevelPopupController> popup =
      Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup"))
          ->GetComponent<EndLevelPopupController>();
  ASSERT_TRUE(popup);
  board->ConfigureEndLevelPopup(*popup);
  ASSERT_EQ(popup->BaseBoard(), board.get());
  ASSERT_EQ(popup->Handlers(), bundle.get());
  const auto found = board->Model().WordsFound();
  const size_t validatedBefore = validated.size();

  // The screen, the board area under the canvas and the board, then the mode's bundle.
  Engyn::Destroy(&screen->GetSceneObject());
  Engyn::Destroy(canvas.Get());
  board.reset();
  EXPECT_EQ(popup->BaseBoard(), nullptr);
  Engyn::Destroy(&popup->GetSceneObject());
  bundle.reset();
  Seconds(5);

  EXPECT_EQ(validated.size(), validatedBefore) << "no crossing word checked by a resumed reveal";
  EXPECT_TRUE(listener->Results.empty()) << "no result after the board went";
  EXPECT_EQ(Calls("OnLevelCompleted"), 0) << "no save";
  EXPECT_EQ(found, (std::vector<std::string>{"lamp"})) << "\"pie\" would come with the landing";
  screen = nullptr;
  canvas = nullptr;
  popup = nullptr;
  config = nullptr;
  host.Step();
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore) << "nothing holds the destroyed objects";
}

// A root without the game's defaults: the board, made for a screen, fails once, naming the first
// required service missing; the player, which it may go without, does not stop it.
class NothingInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(NothingInstaller, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};

struct BareRoot : ScreenTest::ScreenFixture {
  BareRoot() {
    Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(Engyn::ScriptableObject::Create<NothingInstaller>()));
    host.Step();
  }
};

TEST_F(BareRoot, TheBoardsInjectionFailsOnceNamingTheMissingRequiredService) {
  ASSERT_EQ(Services::Find<PlayerModel>(), nullptr);
  ASSERT_EQ(Services::Find<InterstitialAdsManager>(), nullptr);
  try {
    Board board(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const Lanternfold::Dependency::MissingDependencyException& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("Missing dependency InterstitialAdsManager for ", 0), 0u) << text;
    EXPECT_EQ(text.find("Missing", 1), std::string::npos) << "one message: " << text;
  }
}

// A routine the board starts knows its own end: counted while it runs, let go once it ended, and
// stopped with the board's other routines.
Engyn::Routine StepsThenEnds(int* steps, int count) {
  for (int i = 0; i < count; ++i) {
    ++*steps;
    co_yield nullptr;
  }
}

TEST_F(BoardLife, ARoutineTheBoardStartsIsCountedUntilItsEndAndStoppedWithTheBoard) {
  Start(kLampPie);
  int ending = 0, endless = 0;
  ASSERT_TRUE(board->Routines.StartBoardRoutine(StepsThenEnds(&ending, 2)));
  ASSERT_TRUE(board->Routines.StartBoardRoutine(StepsThenEnds(&endless, 1000)));
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 2u);
  Frames(5);
  EXPECT_EQ(ending, 2);
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 1u) << "the ended one is let go";
  board->Routines.StopBoardRoutines();
  const int stoppedAt = endless;
  Frames(5);
  EXPECT_EQ(endless, stoppedAt) << "stopped with the board's routines";
  EXPECT_EQ(board->Routines.RunningBoardRoutines(), 0u);
  EXPECT_FALSE(board->Routines.StartBoardRoutine(nullptr)) << "none for none";
}

}  // namespace
