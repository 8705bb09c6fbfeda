// A duel's board drawn off-screen for a person to look at, mid-match: the player's and the bot's
// words in their colours (a crossing tile half in each), the seeded item still on its tile, the
// score bar with both panels, and a word's letters on their way. The file goes to the test's
// folder; its path is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/HttpResponse.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/tests/DuelScreenFixture.hpp"
#include "game/multiplayer/ui/BlockListViewController.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerChestController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerFriendsController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerMilestoneController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"

namespace {

namespace fs = std::filesystem;

TEST(DuelFrames, TheBoardMidDuel) {
  // GTEST_SKIP returns from the test body, so without the font no screen is built and no file is
  // written; the test counts as skipped, not failed.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  DuelTest::DuelScreen s(true, true);
  // Declared after the screen whose engine it is given, so it is destroyed first, while that
  // engine still exists. Keep this order.
  Engyn::SdlHost sdl{s.f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  // Two crossing words, one to each side, and a third word's letters on their way; the item
  // stays on its tile.
  const auto words = s.WordsClearOfTheItem();
  // Guards the Placed()[0] read further down: a failed ASSERT leaves the test here, before an
  // empty list could be indexed.
  ASSERT_EQ(s.adder.Placed().size(), 1u);
  auto& model = s.f.board->Model();
  // Compares each tile of one word with each tile of the other and stops at the first shared one;
  // words of 4 and 5 letters take at most 20 comparisons. The result of GetWord is dereferenced
  // unchecked, so both strings must be words of this level.
  auto crosses = [&model](const std::string& a, const std::string& b) {
    for (const auto& t : model.GetWordTiles(*model.Level()->GetWord(a)))
      for (const auto& u : model.GetWordTiles(*model.Level()->GetWord(b)))
        if (t == u) return true;
    return false;
  };
  std::string mine, theirs, flying;
  // The loops run to the end, but mine.empty() lets only the first crossing pair through. The a !=
  // b test matters because a word shares its tiles with itself and would otherwise pair up with
  // itself.
  for (const auto& a : words)
    for (const auto& b : words)
      if (mine.empty() && a != b && crosses(a, b)) {
        mine = a;
        theirs = b;
      }
  // The first word that is in neither half of the pair. It may still cross one of them; only being
  // a different word counts here.
  for (const auto& c : words)
    if (flying.empty() && c != mine && c != theirs) flying = c;
  // The opponent's word needs no check of its own, since it is set in the same branch as the
  // player's.
  ASSERT_FALSE(mine.empty() || flying.empty()) << "the seed left no crossing words clear of the item";
  s.Take(mine, MultiplayerGameManager::kPlayerIndex);
  s.Take(theirs, MultiplayerGameManager::kOpponentIndex);
  // The two waits differ on purpose of the picture: the crossing words get four seconds to settle
  // in their colours, while the third gets only 0.7, so the frame catches its letters before they
  // land.
  s.Seconds(4);
  s.Take(flying, MultiplayerGameManager::kPlayerIndex);
  s.Seconds(0.7);
  // Holds because the three taken words come from the list that avoids the item's tile. A word
  // taken through that tile would change what the frame shows.
  EXPECT_TRUE(s.adder.Placed()[0].Tile->Collectible()) << "the item still on the board";
  // An empty path is treated as a failed write. The size check is only a floor of 1000 bytes;
  // whether the picture looks right is left to the person who opens it.
  const std::string file = Engyn::WriteReviewFrame(sdl, s.f.host, "duel-board");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  // Each side took at least one word, so both entries must have risen above zero.
  EXPECT_GT(s.manager->Scores()[0], 0);
  EXPECT_GT(s.manager->Scores()[1], 0);
}

// The result popup over the finished board, once its animation has played: the banner, both
// portraits, the scores, the tug bar on the player's share and the trophies won.
void ResultFrame(BoardResult result, bool withWords, const std::string& name) {
  // The ASSERT macros need a function returning void, and a failure leaves only this helper, not
  // the calling test. The callers do nothing after the call, so nothing runs on a half-built
  // scene.
  DuelTest::DuelScreen s(false, true);
  Engyn::SdlHost sdl{s.f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  auto installer = Engyn::ScriptableObject::Create<ModelTest::TestInstaller>();
  // The lambda holds the screen by reference, so it must not be called once this function has
  // returned. The objects bound are the world's own, so the popup and the test look at the same
  // player and duel data.
  installer->Bindings = [&s](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<PlayerModel>().ToInstance(s.world.player);
    c.Bind<PlayerMultiplayerModel>().ToInstance(s.world.duels);
  };
  Lanternfold::Dependency::Services::Instance()->Install(
      Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
  s.f.host.Step();
  // Two words go to the player and one to the opponent, which gives the win its lead; the size
  // check covers indexes 0 to 2. Without words neither side scores from a word, which suits the
  // draw.
  if (withWords) {
    const auto words = s.WordsClearOfTheItem();
    ASSERT_GE(words.size(), 3u);
    s.Take(words[0], MultiplayerGameManager::kPlayerIndex);
    s.Take(words[1], MultiplayerGameManager::kPlayerIndex);
    s.Take(words[2], MultiplayerGameManager::kOpponentIndex);
  }
  s.Seconds(4);
  // The result is written straight into the match instead of being reached by playing to the end.
  // It has to be set before the popup's Init, which is handed this match.
  s.match->Result = result;
  auto barCanvas = Engyn::SceneObject::Create("TopBarCanvas");
  barCanvas->AddComponent<Engyn::RectTransform>();
  barCanvas->AddComponent<Engyn::Canvas>();
  auto scaler = barCanvas->AddComponent<Engyn::CanvasScaler>();
  scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The reference equals the off-screen size, so the ratios are 1080/1080 and 1920/1920 and the
  // layout is drawn at scale 1. Change one size without the other and the interface is scaled.
  scaler->SetReferenceResolution({1080, 1920});
  auto barObject =
      Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("TopBar"), &barCanvas->GetTransform());
  ASSERT_TRUE(barObject);
  auto bar = barObject->GetComponent<TopBarView>();
  auto tpl = Engyn::Resources::Load<MultiplayerEndLevelPopupController>("MultiplayerEndLevelPopup");
  ASSERT_TRUE(tpl);
  auto popup = Engyn::Instantiate(tpl);
  popup->Init(s.match, s.f.board.get(), bar);
  s.Seconds(4);
  const std::string file = Engyn::WriteReviewFrame(sdl, s.f.host, name);
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST(DuelFrames, TheResultOfAWin) {
  ResultFrame(BoardResult::Success, true, "duel-result-win");
}
TEST(DuelFrames, TheResultOfADraw) {
  ResultFrame(BoardResult::Draw, false, "duel-result-draw");
}

// The lobby's chest and milestone bar after the third win: the milestone passed and paid, the
// chest opened on its reward.
struct LobbyFrame : ScreenTest::ScreenFixture {
  // GoogleTest leaves TestBody pure virtual for its TEST macros to fill in. The empty override
  // lets a test create this fixture as a local variable; the framework then does not call SetUp on
  // it, and the tests start it themselves with StartRoot.
  void TestBody() override {}
  // The tests lean on these numbers: three victories for a chest, 20 gold as the reward, and
  // milestones at 100 and 250 trophies, the first paying 50 gold. Change them together with the
  // trophy counts and the gold expected below.
  DuelTest::DuelWorld world{R"({"globals": [{"key": "victories_count_for_chest", "value": 3},
      {"key": "chest_cooldown_type", "value": "COOLDOWN"}, {"key": "chest_cooldown_time", "value": 14400}],
    "rewards": [{"id": 1, "rewards": {"gold": 20}}],
    "milestones": [{"id": 1, "trophies": 100, "reward": {"gold": 50}},
                   {"id": 2, "trophies": 250, "reward": {"hint_power_up": 2}}]})"};
};

TEST(DuelFrames, TheLobbysChestFullAfterThreeWins) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  LobbyFrame s;
  // Assigned before StartRoot, as in the other tests with this fixture, so the bindings are in
  // place when the root starts.
  s.extraBindings = [&s](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<PlayerModel>().ToInstance(s.world.player);
    c.Bind<GameModel>().ToInstance(s.world.game);
    c.Bind<PlayerMultiplayerModel>().ToInstance(s.world.duels);
  };
  s.StartRoot();
  Engyn::SdlHost sdl{s.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  auto canvas = Engyn::SceneObject::Create("Lobby");
  canvas->AddComponent<Engyn::RectTransform>();
  canvas->AddComponent<Engyn::Canvas>();
  auto scaler = canvas->AddComponent<Engyn::CanvasScaler>();
  scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  auto backdrop = Engyn::SceneObject::Create("Backdrop", canvas->GetTransform());
  auto backRect = backdrop->AddComponent<Engyn::RectTransform>();
  // Anchors in opposite corners with a zero size delta stretch the backdrop over the whole canvas,
  // whatever its size.
  backRect->SetAnchorMin({0.f, 0.f});
  backRect->SetAnchorMax({1.f, 1.f});
  backRect->SetSizeDelta({0.f, 0.f});
  backdrop->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.1f, 0.16f, 0.2f, 1.f));
  // The bar's area at the top of the screen, as a screen's bar controller places it.
  auto area = Engyn::SceneObject::Create("TopBarArea", canvas->GetTransform());
  auto areaRect = area->AddComponent<Engyn::RectTransform>();
  // Both anchors sit on the top edge and the pivot is at the top too, so the area spans the full
  // width and hangs 160 units down from the edge.
  areaRect->SetAnchorMin({0.f, 1.f});
  areaRect->SetAnchorMax({1.f, 1.f});
  areaRect->SetPivot({0.5f, 1.f});
  areaRect->SetSizeDelta({0.f, 160.f});
  auto bar = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("TopBar"), &area->GetTransform())
                 ->GetComponent<TopBarView>();
  auto milestone = Engyn::Instantiate(
      Engyn::Resources::Load<MultiplayerMilestoneController>("Multiplayer/MultiplayerMilestone"),
      &canvas->GetTransform());
  auto chest =
      Engyn::Instantiate(Engyn::Resources::Load<MultiplayerChestController>("Multiplayer/MultiplayerChest"),
                         &canvas->GetTransform());
  ASSERT_TRUE(bar && milestone && chest);
  // Casting to a reference throws std::bad_cast if the transform is not a RectTransform, so a
  // wrong prefab stops the test here. The two pieces are set 500 units apart, at 350 and -150.
  dynamic_cast<Engyn::RectTransform&>(milestone->GetTransform()).SetAnchoredPosition({0.f, 350.f});
  dynamic_cast<Engyn::RectTransform&>(chest->GetTransform()).SetAnchoredPosition({0.f, -150.f});
  s.host.Step();
  // Three wins: two counted before, the third's token now.
  s.world.duels->SetVictoriesObjectiveForChest(3);
  s.world.duels->SetVictoriesAchievedForChest(2);
  s.world.duels->SetHasVictoryToken(true);
  // The shown count goes from 90 to 140, which passes the milestone at 100 and stops short of the
  // one at 250, so a single milestone is paid.
  s.world.duels->MaxTrophies = 140;
  s.world.duels->LastTrophiesShown = 90;
  chest->Init(bar);
  // The chest's animation starts from the milestone's callback, so the two play one after the
  // other, and the chest must have had its Init by then. The lambda keeps its own copy of the
  // chest handle. The milestone values are read here, before the animation starts.
  milestone->InitAndPlayAnim([chest] { chest->PlayAnim({}); }, bar, s.world.duels->GetNextMilestone(),
                             s.world.duels->GetPreviousMilestoneTrophies());
  // The token being spent is the sign that the win was counted. The limit of 900 makes a token
  // that stays fail the test instead of hanging it.
  ASSERT_TRUE(s.host.StepUntil([&s] { return !s.world.duels->HasVictoryToken(); }, 60 * 15));
  // The reward's icons landed; the opened chest stays a while.
  s.host.StepFrames(60 * 2, 1.0 / 60);
  const std::string file = Engyn::WriteReviewFrame(sdl, s.host, "chest-full");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  // 50 from the milestone at 100 trophies and 20 from the chest. The comparison is exact, so it
  // also relies on the player starting with no gold and on neither reward being paid twice.
  EXPECT_EQ(QPResourcesUtils::GetResource(s.world.player.get(), QPResourcesUtils::ResourceType::GOLD),
            50 + 20);
}

// The shipped lobby as a player opens it, connected: the week's and the total trophies, the
// milestone bar, the chest and both buttons enabled.
TEST(DuelFrames, TheLobby) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  LobbyFrame s;
  auto fake = std::make_shared<Lanternfold::Connection::FakeConnectionManager>();
  auto session = std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  auto connection = std::make_shared<GameConnectionManager>(fake, session);
  s.extraBindings = [&](Lanternfold::Dependency::IBindingContainer& c) {
    // The lambda reads the stack when it is called, not when it is bound. The two-argument
    // shared_ptr points at the controller but shares ownership with Owner(), so no second owner
    // tries to delete it.
    c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
        [&s](Lanternfold::Dependency::IResolutionContainer&) {
          return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(s.stack.Owner(), s.stack.Get());
        });
    c.Bind<PlayerModel>().ToInstance(s.world.player);
    c.Bind<GameModel>().ToInstance(s.world.game);
    c.Bind<PlayerMultiplayerModel>().ToInstance(s.world.duels);
    c.Bind<GameConnectionManager>().ToInstance(connection);
  };
  s.StartRoot();
  fake->SetJoined(true);
  s.world.player->Sections.Register(s.world.duels);
  // Marked as visited before the lobby opens: the check below expects the lobby on top of the
  // stack, and a tutorial popup above it would break that.
  s.world.player->TutorialPopupsHistory()->VisitPopup(MultiplayerTutorialPopupController::HistoryId);
  s.world.duels->MaxTrophies = 140;
  // Equal to the maximum, so there is no gain left to show. With the milestone at 100 claimed
  // next, 140 lies on the way from 100 to 250.
  s.world.duels->LastTrophiesShown = 140;
  s.world.duels->OnMilestoneClaimed(s.world.Config().MilestonesData()[0]);
  s.world.duels->Weeks = {140, 60, 0};
  Engyn::SdlHost sdl{s.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  UIStackControllerExtension::InstantiateAndPushView(*s.stack, MultiplayerLobbyController::LoadPrefab());
  s.host.StepFrames(60 * 4, 1.0 / 60);
  auto top = s.stack->Top();
  // An empty stack gives a null reference here instead of a read through a null top, so the ASSERT
  // reports it as an ordinary failure.
  auto lobby = top ? Engyn::RefCast<MultiplayerLobbyController>(top->Controller)
                   : Engyn::Ref<MultiplayerLobbyController>();
  ASSERT_TRUE(lobby);
  EXPECT_TRUE(lobby->ButtonsActive());
  const std::string file = Engyn::WriteReviewFrame(sdl, s.host, "lobby");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// The search for a random opponent: the player's portrait, the strip spinning on the other side.
// The search, and a friend's request waiting for the player's answer (its block button shown).
TEST(DuelFrames, TheRequestPopups) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  struct Case {
    FriendlyMatchPopupController::PopupState state;
    const char* frame;
  };
  // Each case builds its own fixture and off-screen host, so no popup or binding carries over. A
  // failed ASSERT leaves the whole test, so the second case does not run if the first stops early.
  for (const Case& c : {Case{FriendlyMatchPopupController::PopupState::MATCHMAKING, "matchmaking-popup"},
                        Case{FriendlyMatchPopupController::PopupState::CONFIRM, "friendly-confirm"}}) {
    // Adds the frame's name to failure messages, which would otherwise look the same for both
    // cases.
    SCOPED_TRACE(c.frame);
    LobbyFrame s;
    // Inside this lambda c is the container and hides the loop's Case of the same name; the Case
    // is visible again after it.
    s.extraBindings = [&s](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [&s](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(s.stack.Owner(),
                                                                               s.stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(s.world.player);
      c.Bind<GameModel>().ToInstance(s.world.game);
      c.Bind<PlayerMultiplayerModel>().ToInstance(s.world.duels);
    };
    s.StartRoot();
    s.world.player->Sections.Register(s.world.duels);
    Engyn::SdlHost sdl{s.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
    auto match = std::make_shared<MatchInfo>(s.world.player);
    SocialData ada;
    ada.ID = "77";
    ada.Name = "Ada";
    ada.AvatarId = "avatar_fox";
    match->SetOpponent(ada);
    match->RequestId = "r1";
    auto popup = FriendlyMatchPopupController::SpawnPopup();
    ASSERT_TRUE(popup);
    popup->Init(match, c.state, "lobby");
    // Forty frames at 1/60 are about two thirds of a second, which gives the popup time to appear.
    s.host.StepFrames(40, 1.0 / 60);
    const std::string file = Engyn::WriteReviewFrame(sdl, s.host, c.frame);
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

// The duel friends as a player opens them: two online friends under their title, three offline
// ones under theirs, each with the duels won and lost against them.
TEST(DuelFrames, TheFriendsList) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  LobbyFrame s;
  auto fake = std::make_shared<Lanternfold::Connection::FakeConnectionManager>();
  auto session = std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  auto connection = std::make_shared<GameConnectionManager>(fake, session);
  auto friends = std::make_shared<FriendsManager>();
  friends->SetConnection(connection);
  s.extraBindings = [&](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
        [&s](Lanternfold::Dependency::IResolutionContainer&) {
          return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(s.stack.Owner(), s.stack.Get());
        });
    c.Bind<PlayerModel>().ToInstance(s.world.player);
    c.Bind<GameModel>().ToInstance(s.world.game);
    c.Bind<FriendsManager>().ToInstance(friends);
  };
  s.StartRoot();
  fake->SetJoined(true);
  const char* avatars[] = {"avatar_fox", "", "avatar_owl", "", "avatar_bear"};
  const char* names[] = {"Ada", "Bruno", "Clementine", "Dov", "Esme"};
  // Ids run from 70 to 74, and each friend has six duels split differently: Ada 1 won and 5 lost,
  // Clementine 3 and 3, Esme 5 and 1. Swapped columns or rows thus show in the picture. Each
  // friend is added before wins and losses are recorded under the id.
  for (int i = 0; i < 5; ++i) {
    auto data = std::make_shared<SocialData>();
    data->ID = std::to_string(70 + i);
    data->Name = names[i];
    data->AvatarId = avatars[i];
    friends->AddNewCustomFriend(data);
    for (int w = 0; w < i + 1; ++w) friends->AddWin(data->ID);
    for (int l = 0; l < 5 - i; ++l) friends->AddLoss(data->ID);
  }
  Engyn::SdlHost sdl{s.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  UIStackControllerExtension::InstantiateAndPushView(
      *s.stack,
      Engyn::Resources::Load<MultiplayerFriendsController>(MultiplayerFriendsController::TemplateName));
  s.host.StepFrames(30, 1.0 / 60);
  // Opening the screen must have sent a request by now; without one, back() on the empty list
  // would be undefined.
  ASSERT_FALSE(fake->Calls.empty());
  // The statuses' answer, as the back end gives it.
  const auto& status = fake->Calls.back();
  ASSERT_TRUE(status.OnResult);
  // No error, and a status for 70 and 72 only: Ada and Clementine go under the online title, while
  // 71, 73 and 74, absent from the answer, go under the offline one.
  status.OnResult(std::optional<Lanternfold::Base::Error>(), nullptr,
                  DuelTest::Json(R"({"result": {"status": {"70": true, "72": true}}})"));
  s.host.StepFrames(60 * 2, 1.0 / 60);
  const std::string file = Engyn::WriteReviewFrame(sdl, s.host, "friends");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// The block list's rows as its answer shows them (no back end here: the answer is handed in).
TEST(DuelFrames, TheBlockList) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  LobbyFrame s;
  s.extraBindings = [&](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<PlayerModel>().ToInstance(s.world.player);
    c.Bind<GameModel>().ToInstance(s.world.game);
  };
  s.StartRoot();
  Engyn::SdlHost sdl{s.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  auto screen = UIStackControllerExtension::InstantiateAndPushView(
      *s.stack, Engyn::Resources::Load<BlockListViewController>(BlockListViewController::TemplateName));
  ASSERT_TRUE(screen);
  s.host.StepFrames(30, 1.0 / 60);
  auto response = std::make_shared<Lanternfold::Network::HttpResponse>(200);
  // The second user has no avatar field, so the frame also shows a row built from a name alone.
  const std::string body = R"({"7": {"name": "Zed", "avatar": "avatar_owl"}, "9": {"name": "Amy"}})";
  response->SetBody(std::vector<uint8_t>(body.begin(), body.end()));
  // Calls the response handler directly, after the pushed screen has had 30 frames to set itself
  // up; 60 more then let the rows be laid out before the picture.
  screen->OnBlockedUserDataRequestResponse(response);
  s.host.StepFrames(60, 1.0 / 60);
  const std::string file = Engyn::WriteReviewFrame(sdl, s.host, "block-list");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
