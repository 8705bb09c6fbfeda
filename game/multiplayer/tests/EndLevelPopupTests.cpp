// The duel's result popup over a scored duel: the settlement, the count-up, the tug bar and the
// trophy burst into the top bar's counter, from the shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/PointsHandler.hpp"
#include "game/multiplayer/ui/SliderHandler.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialData.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Ref;
using Type = QPResourcesUtils::ResourceType;

class ScoredDuel : public MultiplayerOfflineController {
 public:
  using MultiplayerGameManager::AddPoints;
  using MultiplayerOfflineController::MultiplayerOfflineController;
};

// Keeps the calls in order and does not pass them to the base class, so a test can compare the
// whole sequence.
class CountingAchievements : public EmptyAchievementsModel {
 public:
  void IncreaseAchievementProgress(AchievementType type, int32_t value) override {
    Counted.push_back({type, value});
  }
  std::vector<std::pair<AchievementType, int32_t>> Counted;
};

// Returning false reports that no offer was triggered; the tests need just the number of attempts.
class CountingOffers : public OfferManager {
 public:
  bool TryTriggerOffer() override {
    ++Tried;
    return false;
  }
  int Tried = 0;
};

class CountingInterstitials : public InterstitialAdsManager {
 public:
  void OnLevelEnded(AdsSource source) override { Sources.push_back(source); }
  std::vector<AdsSource> Sources;
};

// Stores the id and not the match, so the record stays valid after the match is gone. LastRematch
// comes from the base class, which still handles rematch requests itself.
class RecordingFriendlyMatches : public FriendlyMatchManager {
 public:
  void ShowPopupConfirm(const MatchInfo& match) override { Confirmed.push_back(match.MatchId()); }
  std::vector<std::string> Confirmed;
};

// Holds the duel, board, services and canvas one popup needs. Members are built in the order
// written, before the constructor body binds them.
struct PopupTest : ScreenTest::ScreenFixture {
  // Adds a win bonus of 10 trophies to the bot table; the expected trophy counts for wins below
  // include it.
  DuelTest::DuelMatch duel{DuelTest::BotTable(R"(, {"key": "win_bonus_trophies", "value": 10})")};
  std::shared_ptr<BoardFixtures::TestBoard> board = std::make_shared<BoardFixtures::TestBoard>();
  std::shared_ptr<ScoredDuel> manager;
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  std::shared_ptr<RecordingFriendlyMatches> friendly = std::make_shared<RecordingFriendlyMatches>();
  std::shared_ptr<CountingAchievements> achievements = std::make_shared<CountingAchievements>();
  std::shared_ptr<CountingOffers> offers = std::make_shared<CountingOffers>();
  std::shared_ptr<CountingInterstitials> interstitials = std::make_shared<CountingInterstitials>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  Ref<Engyn::SceneObject> canvas;
  Ref<TopBarView> topBar;

  // Bindings come first, then the root, then the manager and the canvas with the top bar. The
  // popup is left to Open, so a test can still change the match or the friends.
  PopupTest() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(duel.world.player);
      c.Bind<GameModel>().ToInstance(duel.world.game);
      c.Bind<PlayerMultiplayerModel>().ToInstance(duel.world.duels);
      c.Bind<FriendsManager>().ToInstance(friends);
      c.Bind<FriendlyMatchManager>().ToInstance(std::static_pointer_cast<FriendlyMatchManager>(friendly));
      c.Bind<IAchievementsModel>().ToInstance(achievements);
      c.Bind<OfferManager>().ToInstance(offers);
      c.Bind<InterstitialAdsManager>().ToInstance(interstitials);
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(appEvents);
    };
    StartRoot();
    manager = std::make_shared<ScoredDuel>(duel.Services());
    board->Model().SetGameModeManager(manager);
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
    auto bar =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("TopBar"), &canvas->GetTransform());
    // A missing template leaves the reference empty here instead of being dereferenced; the tests
    // that read the bar assert it or its counter first.
    topBar = bar ? bar->GetComponent<TopBarView>() : Ref<TopBarView>();
    host.Step();
  }
  // Takes the manager off the board while both still exist. Members go in reverse order
  // afterwards, so the fixture's reference to the manager is dropped before the board.
  ~PopupTest() override { board->Model().SetGameModeManager(nullptr); }

  // Turns the bot into a real opponent with a known id. Call it before Open, which hands the match
  // to the popup.
  void Real(const std::string& id = "77") {
    duel.match->SetTypeOfOpponent(MatchInfo::OpponentType::REAL);
    auto opponent = std::make_shared<MatchInfo::PlayerMatchInfo>("Ada", 9, 0, 0, "", "", "", "");
    opponent->Id = id;
    duel.match->SetOpponentData(opponent);
  }
  // Scores and result are set before Init because opening settles the match from them. A missing
  // template is reported with EXPECT and an empty reference, since a fatal ASSERT cannot be used
  // in a function that returns a value.
  Ref<MultiplayerEndLevelPopupController> Open(int32_t mine, int32_t theirs, BoardResult result) {
    manager->AddPoints(MultiplayerGameManager::kPlayerIndex, mine);
    manager->AddPoints(MultiplayerGameManager::kOpponentIndex, theirs);
    duel.match->Result = result;
    auto tpl = Engyn::Resources::Load<MultiplayerEndLevelPopupController>("MultiplayerEndLevelPopup");
    EXPECT_TRUE(tpl) << "the shipped template";
    if (!tpl) return {};
    auto popup = Engyn::Instantiate(tpl, &canvas->GetTransform());
    popup->Init(duel.match, board.get(), topBar);
    return popup;
  }
  int64_t Trophies() const {
    return QPResourcesUtils::GetResource(duel.world.player.get(), Type::MULTI_PLAYER_TROPHIES);
  }
  // Steps whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 2.6 s gives 156
  // even if the product falls just below it.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  static bool Shown(const Engyn::Transform* t) { return t && t->GetSceneObject().ActiveSelf(); }
  Engyn::Transform* Find(MultiplayerEndLevelPopupController& popup, const char* path) {
    return popup.GetTransform().Find(path).Get();
  }
  // Gives null when the path is not found, so callers assert the label before reading its text.
  Engyn::TextLabel* Label(MultiplayerEndLevelPopupController& popup, const char* path) {
    Engyn::Transform* t = Find(popup, path);
    return t ? t->GetSceneObject().GetComponent<Engyn::TextLabel>().Get() : nullptr;
  }
};

// One world per case: a test's root and engine are made and gone with it.
struct PopupWorld : PopupTest {
  // googletest leaves TestBody pure virtual, so an empty one is needed to create the fixture by
  // hand. Setup and cleanup sit in the constructor and destructor, which run for such an object
  // too.
  void TestBody() override {}
};

TEST(DuelResultPopup, OpeningSettlesTheMatchOnceByResultAndOpponent) {
  struct Case {
    const char* name;
    BoardResult result;
    bool real;
    int32_t pointsBack;  // of a loss of 6 and a gain of 4
    int32_t wins, losses;
    int64_t trophies;  // a score of 12, a bonus of 10 on a win
    int winSounds;
  };
  // With a loss of 6 and a gain of 4, a win gives back 6 + 4 = 10, a draw returns the 6 and a
  // defeat returns nothing. Trophies are the player's own 12 points, plus 10 on a win, whoever the
  // opponent is.
  const Case cases[] = {
      {"win, bot", BoardResult::Success, false, 10, 0, 0, 22, 1},
      {"lose, bot", BoardResult::Failure, false, 0, 0, 0, 12, 0},
      {"draw, bot", BoardResult::Draw, false, 6, 0, 0, 12, 0},
      // The real opponent is no friend: no score is kept against a stranger.
      {"win, real", BoardResult::Success, true, 10, 0, 0, 22, 1},
      {"lose, real", BoardResult::Failure, true, 0, 0, 0, 12, 0},
      {"draw, real", BoardResult::Draw, true, 6, 0, 0, 12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PopupWorld t;
    // The sound is put into the library under the name the test later counts, so that a win can be
    // told from the silent results.
    t.audio->Library()->sounds.push_back({"stg_mp_win", {}, "ui", false});
    if (c.real) t.Real();
    t.duel.match->SetMatchMakingPointLoss(6);
    t.duel.match->SetMatchMakingPointGain(4);
    // Set before opening, since the settlement adds to it: 110 after a win, 106 after a draw, 100
    // after a defeat.
    t.duel.world.duels->MatchMakingPoints = 100;
    auto popup = t.Open(12, 7, c.result);
    ASSERT_TRUE(popup);
    EXPECT_EQ(t.duel.world.duels->MatchMakingPoints, 100 + c.pointsBack);
    EXPECT_EQ(t.friends->GetMatchHistory("77").Wins, c.wins);
    EXPECT_EQ(t.friends->GetMatchHistory("77").Losses, c.losses);
    EXPECT_EQ(popup->TrophiesToGive(), c.trophies);
    EXPECT_EQ(t.Trophies(), c.trophies) << "credited at once, before any animation";
    EXPECT_EQ(t.Played("stg_mp_win"), c.winSounds);
    EXPECT_EQ(t.interstitials->Sources, std::vector<AdsSource>{AdsSource::PushLevelEndMultiplayer});
    EXPECT_EQ(PopupTest::Shown(t.Find(*popup, "Panel/BottomButtons")), c.real)
        << "rematch for a real opponent only";
    EXPECT_EQ(PopupTest::Shown(t.Find(*popup, "Panel/BottomButtons/AddFriend")), c.real);
    EXPECT_EQ(PopupTest::Shown(t.Find(*popup, "Panel/WinFx")), c.result == BoardResult::Success);
    const char* visuals = c.result == BoardResult::Success   ? "Panel/Win"
                          : c.result == BoardResult::Failure ? "Panel/Lose"
                                                             : "Panel/Draw";
    EXPECT_TRUE(PopupTest::Shown(t.Find(*popup, visuals)));
    EXPECT_FALSE(PopupTest::Shown(t.Find(*popup, "Panel/Next"))) << "not before the burst";
    // The whole animation: nothing is credited again.
    t.Seconds(5);
    EXPECT_EQ(t.Trophies(), c.trophies);
    EXPECT_EQ(t.duel.world.duels->MatchMakingPoints, 100 + c.pointsBack);
  }
}

TEST_F(PopupTest, AFriendAlreadyHidesAddFriend) {
  Real("42");
  auto known = std::make_shared<SocialData>();
  known->ID = "42";
  // The friend is known by the same id as the opponent before the popup opens; the rematch buttons
  // stay and just this one goes.
  friends->AddNewCustomFriend(known);
  auto popup = Open(3, 5, BoardResult::Failure);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(Find(*popup, "Panel/BottomButtons")));
  EXPECT_FALSE(Shown(Find(*popup, "Panel/BottomButtons/AddFriend")));
}

TEST_F(PopupTest, AddingTheOpponentMakesAFriendAndHidesTheButton) {
  Real("43");
  auto popup = Open(3, 5, BoardResult::Failure);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Shown(Find(*popup, "Panel/BottomButtons/AddFriend")));
  popup->AddFriend();
  EXPECT_FALSE(Shown(Find(*popup, "Panel/BottomButtons/AddFriend")));
  ASSERT_TRUE(friends->GetFriend("43"));
  // The name comes from the opponent's match data, where Real put it.
  EXPECT_EQ(friends->GetFriend("43")->Name, "Ada");
}

// The times below add up from opening: counting is over by 2.6 s, the icons are out at 2.8 s, the
// counter has changed by 3.55 s and the last icon is gone by 3.75 s.
TEST_F(PopupTest, TheScoresCountUpTheBarSwingsAndTheTrophiesFlyIntoTheCounter) {
  auto popup = Open(30, 12, BoardResult::Success);
  ASSERT_TRUE(popup && topBar);
  Engyn::TextLabel* mine = Label(*popup, "Panel/Scores/Player");
  Engyn::TextLabel* theirs = Label(*popup, "Panel/Scores/Opponent");
  auto slider = Find(*popup, "Panel/TugBar")->GetSceneObject().GetComponent<Engyn::Slider>();
  ASSERT_TRUE(mine && theirs && slider);
  EXPECT_EQ(mine->Text(), "0");
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_FALSE(topBar->Interactable()) << "the bar waits for the burst";
  Seconds(2.6);  // the pause and 1.5 s of counting at 0.05 s a point
  EXPECT_EQ(mine->Text(), "30");
  EXPECT_EQ(theirs->Text(), "12");
  // The player's share of all points, 30 of 42 or about 0.714.
  EXPECT_NEAR(slider->Value(), 30.f / 42.f, 1e-4f);
  Seconds(0.2);  // the burst's delay
  EXPECT_EQ(popup->FlyingIcons(), 40) << "30 points and the win bonus of 10";
  Seconds(0.75);
  EXPECT_TRUE(Shown(Find(*popup, "Panel/Next")));
  EXPECT_TRUE(topBar->Interactable());
  const ResourceContainer* counter = topBar->GetResourceContainer(Type::MULTI_PLAYER_TROPHIES);
  ASSERT_TRUE(counter && counter->Amount);
  EXPECT_EQ(counter->Amount->Text(), "40") << "the counter shows the trophies as it bumps";
  Seconds(0.2);
  EXPECT_EQ(popup->FlyingIcons(), 0) << "landed and gone";
  EXPECT_EQ(Trophies(), 40);
}

// The cap limits the icons and not the credit: 3000 points and the bonus of 10 are paid in full
// while 50 icons fly.
TEST_F(PopupTest, AHugeScoreFliesFiftyIconsAndIsCreditedWhole) {
  auto popup = Open(3000, 0, BoardResult::Success);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Trophies(), 3010);
  ASSERT_TRUE(Label(*popup, "Panel/Trophies/Amount"));
  EXPECT_EQ(Label(*popup, "Panel/Trophies/Amount")->Text(), "+3010");
  // The same waiting time as for a small score: the counting takes no longer for 3000 points than
  // for 30.
  Seconds(2.5 + 0.2);
  EXPECT_EQ(popup->FlyingIcons(), MultiplayerEndLevelPopupController::kMaxFlyingIcons);
  EXPECT_EQ(Find(*popup, "Foreground")->ChildCount(), 50);
  Seconds(2);
  EXPECT_EQ(Trophies(), 3010);
}

// With no points at all there is no share to work out, so the bar must settle in the middle. The
// next button has to come even though no icon lands to bring it.
TEST_F(PopupTest, NoPointsNoIconsAndNextStillComes) {
  auto popup = Open(0, 0, BoardResult::Draw);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->TrophiesToGive(), 0);
  auto slider = Find(*popup, "Panel/TugBar")->GetSceneObject().GetComponent<Engyn::Slider>();
  Seconds(2.5 + 0.2);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_EQ(popup->FlyingIcons(), 0);
  Seconds(1);
  EXPECT_TRUE(Shown(Find(*popup, "Panel/Next")));
}

TEST(DuelResultPopup, LeavingCountsTheDuelAndAFriendlyOneAndTriesAnOffer) {
  for (bool friendlyRequest : {false, true}) {
    SCOPED_TRACE(friendlyRequest ? "from a friendly request" : "matchmaking");
    PopupWorld t;
    // The request id is what marks a duel as friendly, and here it is set before the popup opens.
    if (friendlyRequest) t.duel.match->RequestId = "req-1";
    auto popup = t.Open(4, 2, BoardResult::Success);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(t.achievements->Counted.empty()) << "only when leaving";
    popup->Exit();
    std::vector<std::pair<AchievementType, int32_t>> expected{{AchievementType::PLAY_MULTIPLAYER, 1}};
    if (friendlyRequest) expected.push_back({AchievementType::PLAY_FRIENDLY_MATCH, 1});
    // Compares order as well as content: the general count comes first, the friendly one after it.
    EXPECT_EQ(t.achievements->Counted, expected);
    EXPECT_EQ(t.offers->Tried, 1);
    const ResourceContainer* trophies = t.topBar->GetResourceContainer(Type::MULTI_PLAYER_TROPHIES);
    ASSERT_TRUE(trophies && trophies->Container);
    // The counter must hang under the bar itself again once the popup is left.
    EXPECT_EQ(trophies->Container->Parent(), &t.topBar->GetTransform()) << "the counter is back in the bar";
  }
}

// The board screen's exit action, as the board raises it once it is left.
struct OnAScreen : PopupTest {
  // Initialised after the whole PopupTest constructor, so the engine and the root are already
  // running when the screen is created.
  Ref<BoardSceneController> screen =
      Engyn::SceneObject::Create("BoardScreen")->AddComponent<BoardSceneController>();
  OnAScreen() {
    // The first board lets go of the manager before it is replaced. The manager then moves to a
    // board that belongs to the screen, through which the popup can reach the exit action.
    board->Model().SetGameModeManager(nullptr);
    board = std::make_shared<BoardFixtures::TestBoard>(screen.Get());
    board->Model().SetGameModeManager(manager);
  }
  // Raises the action directly, so what the popup attached runs without a real screen change.
  void LeaveBoard() { screen->Exits.OnExitBoard().Raise(); }
};

// Rematch leaves the popup at once but puts the request off. The opponent's id, the source and the
// match id must all survive until the exit action is raised.
TEST_F(OnAScreen, ARematchWithARealOpponentIsAskedOnceTheBoardIsLeft) {
  Real("77");
  duel.match->SetMatchId("match-5");
  auto popup = Open(4, 2, BoardResult::Failure);
  popup->Rematch();
  EXPECT_FALSE(friendly->LastRematch()) << "not before the board is left";
  LeaveBoard();
  ASSERT_TRUE(friendly->LastRematch());
  ASSERT_TRUE(friendly->LastRematch()->Opponent);
  EXPECT_EQ(friendly->LastRematch()->Opponent->ID, "77");
  EXPECT_EQ(friendly->LastRematch()->Source, "end_level");
  EXPECT_EQ(friendly->LastRematch()->MatchId, "match-5");
  EXPECT_EQ(achievements->Counted.size(), 1u) << "the rematch leaves as the next button does";
}

// An action added earlier stands in for whatever was due on exit. Against the bot it must be
// dropped, so the counter stays at 0, and no request takes its place.
TEST_F(OnAScreen, ARematchAgainstTheBotClearsTheExitAction) {
  auto popup = Open(4, 2, BoardResult::Failure);
  int earlier = 0;
  screen->Exits.OnExitBoard().Add(Engyn::Action<>::Keyed(&earlier, "earlier", [&earlier] { ++earlier; }));
  popup->Rematch();
  LeaveBoard();
  EXPECT_EQ(earlier, 0);
  EXPECT_FALSE(friendly->LastRematch());
}

TEST_F(OnAScreen, AnAcceptedRematchOpensItsConfirmPopupAfterLeaving) {
  auto popup = Open(4, 2, BoardResult::Success);
  {
    // The request lives in this inner block alone. The checks after it show that the popup still
    // has the match when the local one is gone, which the later exit action depends on.
    MatchInfo request;
    request.SetMatchId("rematch-9");
    popup->AcceptRematch(request);
  }
  ASSERT_TRUE(popup->AcceptedRematch());
  EXPECT_EQ(popup->AcceptedRematch()->MatchId(), "rematch-9");
  EXPECT_TRUE(friendly->Confirmed.empty());
  LeaveBoard();
  EXPECT_EQ(friendly->Confirmed, std::vector<std::string>{"rematch-9"});
}

// The count-up's gap by the largest score: 0:0 none, 30:12 0.05 s, 5:3 the 0.15 s cap.
TEST(PointsHandler, CountsTogetherOnePointPerGapAfterThePause) {
  struct Case {
    std::vector<int32_t> scores;
    float gap;
    float countingTime;
  };
  // The gap fits 1.5 s shared over the larger score: 1.5 / 30 = 0.05. For 5 that would be 0.3, so
  // the cap of 0.15 applies and counting takes 5 x 0.15 = 0.75 s.
  const Case cases[] = {{{0, 0}, 0.15f, 0.f}, {{30, 12}, 0.05f, 1.5f}, {{5, 3}, 0.15f, 0.75f}};
  Engyn::HeadlessHost host;
  for (const auto& c : cases) {
    auto a = Engyn::SceneObject::Create("A")->AddComponent<Engyn::TextLabel>();
    auto b = Engyn::SceneObject::Create("B")->AddComponent<Engyn::TextLabel>();
    // Any text but "0" will do, so that the "0" found below must have been written by the
    // constructor.
    a->SetText("x");
    PointsHandler points({a, b}, c.scores);
    SCOPED_TRACE(c.scores[0]);
    EXPECT_FLOAT_EQ(points.PointGapDuration(), c.gap);
    EXPECT_EQ(a->Text(), "0");
    points.Advance(0.99f);
    EXPECT_EQ(a->Text(), "0") << "the pause";
    // The 0.01 uses up the one-second pause and the rest is two and a half gaps, which makes two
    // points. Stopping between two steps keeps rounding from deciding the result.
    points.Advance(0.01f + c.gap * 2.5f);
    // Each label stops at its own score, so 0:0 stays at 0 while the others show 2.
    EXPECT_EQ(a->Text(), std::to_string(std::min(2, c.scores[0])));
    EXPECT_EQ(b->Text(), std::to_string(std::min(2, c.scores[1])));
    points.Advance(c.countingTime);
    EXPECT_EQ(a->Text(), std::to_string(c.scores[0])) << "within the animation's time";
    EXPECT_EQ(b->Text(), std::to_string(c.scores[1]));
    // One enormous step checks that the end is a limit and not a matter of frame length.
    points.Advance(1e6f);
    EXPECT_EQ(a->Text(), std::to_string(c.scores[0])) << "never past the score";
  }
}

// The control points are used up from the back of the list: back() is the opening hold,
// points[moves - 1] the first move and points[0] the last one, which ends on the share.
TEST(SliderHandler, HoldsSwingsAcrossTheMiddleAndEndsOnTheShareOnce) {
  Engyn::HeadlessHost host;
  for (float final : {0.5f, 1.f, 0.2f}) {
    // The number of moves and the wobbles may differ from one handler to the next, so the rules
    // are checked over 20 fresh ones for each share.
    for (int run = 0; run < 20; ++run) {
      SCOPED_TRACE(final);
      auto slider = Engyn::SceneObject::Create("S")->AddComponent<Engyn::Slider>();
      // Starts away from the middle, so the 0.5 read below must come from the handler's
      // constructor.
      slider->SetValue(0.9f);
      SliderHandler handler(final, slider);
      int ended = 0;
      handler.OnEndAction.Add(Engyn::Action<>::Keyed(&ended, "end", [&ended] { ++ended; }));
      EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
      const auto& points = handler.ControlPoints();
      ASSERT_TRUE(points.size() == 4u || points.size() == 5u) << "a hold and 3 or 4 moves";
      EXPECT_FLOAT_EQ(points.back().Duration, 1.f);
      const size_t moves = points.size() - 1;
      EXPECT_FLOAT_EQ(points[moves - 1].StartPosition, 0.5f) << "the first move leaves the middle";
      EXPECT_FLOAT_EQ(points[0].EndPosition, final);
      for (size_t i = 0; i < moves; ++i) {
        // The moves share 1.5 s evenly: 0.5 s each for three, 0.375 s each for four.
        EXPECT_FLOAT_EQ(points[i].Duration, 1.5f / static_cast<float>(moves));
        // Leaves out the first move, which starts from the exact middle and not from a wobble.
        if (i + 1 < moves) {
          // Each wobble lies across the middle from the position it leads to.
          const float q = points[i].StartPosition;
          // For a share of 0.2 the last move must start between 0.55 and 0.60; for 0.5 or 1 it
          // must start between 0.40 and 0.45. An end at exactly 0.5 counts as the upper side.
          if (points[i].EndPosition >= 0.5f)
            EXPECT_TRUE(q >= 0.40f && q <= 0.45f) << q;
          else
            EXPECT_TRUE(q >= 0.55f && q <= 0.60f) << q;
        }
      }
      handler.Advance(0.5f);
      EXPECT_FLOAT_EQ(slider->Value(), 0.5f) << "held";
      // One long frame through the hold and several moves: the rest goes to the next point.
      handler.Advance(2.f - 1.5f / static_cast<float>(moves) / 2.f);
      // Hold and moves last 2.5 s together, and the two steps stop half a move short of that. With
      // three moves the clock stands at 0.5 + 1.75 = 2.25 s, so the last move alone is left, 0.25
      // s into its 0.5 s.
      EXPECT_EQ(handler.ControlPoints().size(), 1u);
      EXPECT_NEAR(handler.ControlPoints().back().Time, 1.5f / static_cast<float>(moves) / 2.f, 1e-4f);
      EXPECT_EQ(ended, 0);
      // Longer than what remains, so the value must stop on the share and not run past it.
      handler.Advance(1.f);
      EXPECT_FLOAT_EQ(slider->Value(), final);
      EXPECT_EQ(ended, 1);
      handler.Advance(1.f);
      EXPECT_EQ(ended, 1) << "raised once";
    }
  }
}

}  // namespace
