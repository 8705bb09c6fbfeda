// The duel lobby from its shipped template, its entry button and the name editor, and the match
// popup's states and portrait strip, on a real screen stack under a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/ads-notifications/CountingInterstitialAdsManager.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "game/model/RawPlayerSection.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/multiplayer/ui/FriendlyMatchErrorPopupController.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/multiplayer/ui/RouletteController.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/UserNameUtils.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::Connection::FakeConnectionManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;
using PopupState = FriendlyMatchPopupController::PopupState;

// Builds the duel configuration around the three values that vary. The flag is written as the bare
// word true or false, because std::to_string would turn a bool into 1 or 0. The tests lean on the
// fixed values as well: level 5 unlocks duels and the one milestone sits at 100 trophies.
std::string Table(bool pvp, int minBotGames, int chestCooldown = 0) {
  return R"({"globals": [{"key": "active", "value": true}, {"key": "min_player_level", "value": 5},
      {"key": "pvp_active", "value": )" +
         std::string(pvp ? "true" : "false") + R"(}, {"key": "min_bot_games", "value": )" +
         std::to_string(minBotGames) + R"(}, {"key": "victories_count_for_chest", "value": 3},
      {"key": "chest_cooldown_type", "value": "COOLDOWN"}, {"key": "chest_cooldown_time", "value": )" +
         std::to_string(chestCooldown) + R"(}],
    "rewards": [{"id": 1, "rewards": {"gold": 20}}],
    "milestones": [{"id": 1, "trophies": 100, "reward": {"gold": 50}}]})";
}

// Gives each lobby, button and popup test a running stack with the duel model, a fake connection
// and counting ads. Whatever the screens resolve is the same object the test holds, so a test can
// change the state from outside and read the effects back.
struct Duels : ScreenTest::ScreenFixture {
  explicit Duels(const std::string& table = Table(true, 3), int32_t level = 12) : world(table, level, 0) {
    // Stored before StartRoot, which needs the bindings. The lambda reads members declared further
    // down; that works because all members are initialised before the constructor body runs.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // The pointer handed out shares the stack owner's lifetime and does not become a
            // separate owner of the controller.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      c.Bind<PlayerMultiplayerModel>().ToInstance(world.duels);
      c.Bind<InterstitialAdsManager>().ToInstance(
          std::static_pointer_cast<InterstitialAdsManager>(interstitials));
      c.Bind<GameConnectionManager>().ToInstance(connection);
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<FriendlyMatchManager>().ToInstance(friendly);
      Lanternfold::Dependency::EngynDependencyContainerExtensions::BindEngynComponent<
          Lanternfold::Utils::EngynUpdateRunner>(c);
      // Resolves to the runner bound just above, so both names lead to one object and coroutines
      // advance with the frames the tests step.
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToLookup<Lanternfold::Utils::EngynUpdateRunner>();
    };
    StartRoot();
    world.player->Sections.Register(world.duels);
    // The tutorial was seen, unless a test says otherwise.
    world.player->TutorialPopupsHistory()->VisitPopup(MultiplayerTutorialPopupController::HistoryId);
    host.Step();
  }
  // Whole frames of 1/60 second, rounded to the nearest: 1.05 seconds are 63 frames.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  template <class T>
  Ref<T> Top() {
    auto top = stack->Top();
    return top ? Engyn::RefCast<T>(top->Controller) : Ref<T>();
  }
  // Returns what is on top after half a second, not the view just pushed. The result is null if a
  // popup has covered the lobby, which the tutorial test uses as its check.
  Ref<MultiplayerLobbyController> OpenLobby() {
    auto lobby =
        UIStackControllerExtension::InstantiateAndPushView(*stack, MultiplayerLobbyController::LoadPrefab());
    Seconds(0.5);
    return Top<MultiplayerLobbyController>();
  }
  static std::string Key(const Engyn::Component& under, const char* path) {
    auto t = under.GetTransform().Find(path);
    auto text = t ? t->GetSceneObject().GetComponent<Lanternfold::Locale::LocalizedTextMesh>()
                  : Ref<Lanternfold::Locale::LocalizedTextMesh>();
    return text && text->GetLocalizedTextKey() ? text->GetLocalizedTextKey()->Key() : std::string("<none>");
  }
  static bool Shown(const Engyn::Component& under, const char* path) {
    auto t = under.GetTransform().Find(path);
    return t && t->GetSceneObject().ActiveInHierarchy();
  }

  DuelTest::DuelWorld world;
  std::shared_ptr<CountingInterstitialAdsManager> interstitials =
      std::make_shared<CountingInterstitialAdsManager>();
  std::shared_ptr<FakeConnectionManager> fake = std::make_shared<FakeConnectionManager>();
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  // Reads fake and session, so it has to stay below them.
  std::shared_ptr<GameConnectionManager> connection = std::make_shared<GameConnectionManager>(fake, session);
  // Built without services. The popup tests need it just for the block it records.
  std::shared_ptr<FriendlyMatchManager> friendly = std::make_shared<FriendlyMatchManager>();
};

struct DuelLobbyScreen : Duels {};

// The lobby's table, as the random-match tests make one fixture per case.
struct LobbyCase : Duels {
  // Lets a plain TEST build a fixture with its own table for each case, as the table can be given
  // only at construction.
  explicit LobbyCase(const std::string& table) : Duels(table) {}
  // Empty, but required: GoogleTest leaves TestBody pure virtual, and the type could not be
  // created by hand without it.
  void TestBody() override {}
};

// The lobby runs a sequence of milestone bar, chest and buttons, and looks at the connection once,
// at its end. A connection that changes afterwards does not alter the buttons until the lobby is
// opened again.
TEST_F(DuelLobbyScreen, ButtonsWaitForTheMilestonesAndTheChestThenFollowTheConnection) {
  struct Case {
    const char* name;
    bool joined;
  };
  for (const Case c : {Case{"connected", true}, Case{"not connected", false}}) {
    SCOPED_TRACE(c.name);
    fake->SetJoined(c.joined);
    world.duels->MaxTrophies = 120;
    // The trophies last shown are 20 and the highest are 120, so the milestone at 100 lies between
    // them and the bar has something to play and claim.
    world.duels->LastTrophiesShown = 20;
    world.duels->GiveTrophies(0, nullptr);
    auto lobby = OpenLobby();
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->ButtonsActive()) << "the milestone bar plays first";
    // Long enough for the whole sequence; the buttons are still off right after opening.
    Seconds(8);
    EXPECT_TRUE(world.duels->IsMilestoneClaimed(world.Config().MilestonesData()[0]));
    EXPECT_EQ(lobby->ButtonsActive(), c.joined);
    EXPECT_EQ(lobby->ConnectedDescription()->ActiveSelf(), c.joined);
    EXPECT_EQ(lobby->NotConnectedDescription()->ActiveSelf(), !c.joined);
    // Flips the connection after the sequence. The buttons must keep the value of the case and not
    // the new one.
    fake->SetJoined(!c.joined);
    Seconds(1);
    EXPECT_EQ(lobby->ButtonsActive(), c.joined) << "taken at the end of the sequence only";
    lobby->Close();
    Seconds(1);
    // Reads an empty save to clear the claimed milestone. Both cases share one world, and without
    // this the second would have no milestone left to wait for.
    world.duels->Read(*DuelTest::Json("{}"));
  }
}

// Starting a duel leaves a mark that the next appearance of the lobby uses up. A plain visit has
// none, a second appearance finds it spent, and a rematch request clears it before it can count.
TEST_F(DuelLobbyScreen, AnInterstitialOnlyAfterADuelStartedHere) {
  fake->SetJoined(true);
  auto lobby = OpenLobby();
  Seconds(4);
  EXPECT_EQ(interstitials->PlayRequests, 0) << "a plain visit";
  // Stands in for leaving to a duel and coming back, without running one.
  lobby->MatchWillStart();
  lobby->OnAppeared();
  Seconds(4);
  EXPECT_EQ(interstitials->PlayRequests, 1) << "back from a duel started here";
  lobby->OnAppeared();
  Seconds(4);
  EXPECT_EQ(interstitials->PlayRequests, 1) << "once";
  lobby->MatchWillStart();
  // Comes after MatchWillStart and must win over it, so the count stays at 1.
  lobby->RematchRequestStart();
  lobby->OnAppeared();
  Seconds(4);
  EXPECT_EQ(interstitials->PlayRequests, 1) << "none after a rematch request";
}

TEST_F(DuelLobbyScreen, ASearchStartedHereKeepsListeningUnderItsPopup) {
  fake->SetJoined(true);
  // Five games are past the required three and real opponents are on, so the search does not start
  // as a bot match. That makes the later change to a bot meaningful.
  world.duels->SetGameCount(5);
  auto lobby = OpenLobby();
  Seconds(4);
  ASSERT_TRUE(lobby->ButtonsActive());
  lobby->StartRandomMatch();
  Seconds(0.5);
  ASSERT_TRUE(Top<FriendlyMatchPopupController>()) << "the search hides the lobby";
  // The popup covers the lobby, which might be expected to stop listening when hidden. It must not
  // while its own search runs, or the result would be lost.
  EXPECT_TRUE(lobby->Matchmaking()->Subscribed());
  // The notification arrives through the fake connection, and the match can turn into a bot match
  // only if the lobby's matchmaking heard it.
  fake->Notify(502, DuelTest::Json("{}"));
  EXPECT_TRUE(lobby->Matchmaking()->MatchInfo()->IsBot()) << "heard under the popup";
}

TEST_F(DuelLobbyScreen, TheTutorialShowsOncePerPlayer) {
  *world.player->TutorialPopupsHistory() = TutorialPopupsHistoryModel();
  // Null here is the expected result: the lobby was pushed, but the tutorial lies over it.
  auto lobby = OpenLobby();
  ASSERT_FALSE(lobby) << "the tutorial popup is on top";
  auto tutorial = Top<MultiplayerTutorialPopupController>();
  ASSERT_TRUE(tutorial);
  // Marked as seen while the popup is still open, so leaving in the middle does not bring it back.
  EXPECT_TRUE(world.player->TutorialPopupsHistory()->HasAlreadyVisitedPopup(
      MultiplayerTutorialPopupController::HistoryId));
  tutorial->Close();
  Seconds(1);
  lobby = Top<MultiplayerLobbyController>();
  ASSERT_TRUE(lobby);
  // Makes the lobby appear again by hand, the moment at which a second tutorial would open.
  lobby->OnAppeared();
  Seconds(1);
  EXPECT_TRUE(Top<MultiplayerLobbyController>()) << "not twice";
}

// The limit is inclusive: with three games required, 2 still means a bot and 3 does not. With real
// opponents switched off the number of games does not matter, as the case with 10 shows.
TEST(LobbyRandomMatch, TheBotUntilRealOpponentsAreOnAndTheBotGamesPlayed) {
  struct Case {
    bool pvp;
    int games;
    ForcePlayAgainstBot expected;
  };
  const Case cases[] = {{false, 10, ForcePlayAgainstBot::YES},
                        {true, 2, ForcePlayAgainstBot::YES},
                        {true, 3, ForcePlayAgainstBot::NO},
                        {true, 4, ForcePlayAgainstBot::NO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pvp) + " " + std::to_string(c.games));
    // Each pass builds and tears down a complete fixture, because the flag is part of the table.
    LobbyCase duels(Table(c.pvp, 3));
    duels.world.duels->SetGameCount(c.games);
    auto lobby = duels.OpenLobby();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->RandomMatchForce(), c.expected);
    // The close gets a second to finish before the fixture under it is destroyed.
    lobby->Close();
    duels.Seconds(1);
  }
}

// Length is counted in UTF-16 units, neither in bytes nor in visible characters. A two-byte UTF-8
// character is one unit, so two of them are too short although they take four bytes; a four-byte
// character is two units.
TEST(UserNames, ThreeToFifteenUtf16Units) {
  struct Case {
    const char* name;
    bool valid;
  };
  // A four-byte character plus "a" makes 2 + 1 = 3 units and passes. Seven of them plus "a" make
  // 15, the upper limit, and eight make 16 and fail. Spaces count as well, so two spaces and a
  // letter pass. The "a" stands in its own literal because it would otherwise be read as one more
  // digit of the hex escape.
  const Case cases[] = {{"", false},
                        {"ab", false},
                        {"abc", true},
                        {"abcdefghijklmno", true},
                        {"abcdefghijklmnop", false},
                        {"  a", true},
                        {"\xC3\xA9\xC3\xA9", false},
                        {"\xC3\xA9\xC3\xA9\xC3\xA9", true},
                        {"\xF0\x9F\x98\x80", false},
                        {"\xF0\x9F\x98\x80"
                         "a",
                         true},
                        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                         "a",
                         true},
                        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
                         false}};
  for (const auto& c : cases) EXPECT_EQ(UserNameUtils::IsValidName(c.name), c.valid) << c.name;
}

struct DuelButtonPress : Duels {
  Ref<MultiplayerButtonController> button;
  // The defaults let TEST_F build the fixture without arguments, while the table test passes its
  // own values.
  explicit DuelButtonPress(const std::string& table = Table(true, 3), int32_t level = 12)
      : Duels(table, level) {
    // The button comes from its own prefab and not from the stack, so it needs a canvas to hang
    // under. The base constructor has already started the root, so the bindings exist when the
    // button is created.
    auto canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
    button = Engyn::Instantiate(Engyn::Resources::Load<MultiplayerButtonController>("Map/MultiplayerButton"),
                                &canvas->GetTransform());
    host.Step();
  }
};

// All three conditions must hold, and each failing case breaks just one of them. Level 4 is one
// below the level that unlocks duels, and a chest time still ahead keeps the chest resting.
TEST(DuelButton, TheAlertShowsWhileActiveUnlockedAndTheChestOpen) {
  struct Case {
    const char* name;
    std::string table;
    int32_t level;
    int64_t chestAt;
    bool alert;
  };
  const Case cases[] = {{"active, unlocked, chest open", Table(true, 3), 12, 0, true},
                        {"locked", Table(true, 3), 4, 0, false},
                        {"chest resting", Table(true, 3), 12, 4102444800, false},
                        {"inactive", R"({"globals": [{"key": "active", "value": false}]})", 12, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Derives a local type to fill in TestBody, so that each case gets a button built from its own
    // table and level.
    struct Fixture : DuelButtonPress {
      Fixture(const std::string& table, int32_t level) : DuelButtonPress(table, level) {}
      void TestBody() override {}
    } f(c.table, c.level);
    // Set after the button was built, so the check below also shows that the button looks at the
    // model when asked and keeps no earlier answer.
    f.world.duels->SetChestAvailabilityTimestamp(c.chestAt);
    ASSERT_TRUE(f.button);
    EXPECT_EQ(f.button->MustDisplayAlertIcon(), c.alert);
    EXPECT_EQ(f.button->HasNotification(), c.alert);
  }
}

// Follows the click through the name check: an empty name leads to the editor, a valid one saved
// there leads on to the lobby, and later clicks skip the editor.
TEST_F(DuelButtonPress, AnEmptyNameOpensTheEditorAndATypedNameGoesOnToTheLobby) {
  world.player->SetName("");
  button->OnClick();
  Seconds(0.5);
  auto editor = Top<EditProfilePopupController>();
  ASSERT_TRUE(editor) << "the editor, not the lobby";
  EXPECT_EQ(editor->EditionSource(), EditProfilePopupController::PlayerNameEditionSource::FromMultiplayer);
  editor->InputField()->SetText("ab");
  // A refused name must leave the editor open and the player's name as it was; "ab" has two units
  // where three are needed.
  editor->ChangeName();
  EXPECT_TRUE(editor->ErrorText()->GetSceneObject().ActiveSelf()) << "too short";
  EXPECT_EQ(world.player->Name(), "");
  editor->InputField()->SetText("Moss");
  // Enter on the keyboard and the button both confirm, and a player can trigger both. The second
  // must not push another lobby.
  editor->InputField()->OnSubmit().Invoke("Moss");
  editor->ChangeName();
  Seconds(0.5);
  EXPECT_EQ(world.player->Name(), "Moss");
  EXPECT_TRUE(Top<MultiplayerLobbyController>()) << "the lobby replaces the editor";
  // One entry means the editor was replaced and not covered, so going back does not return to it.
  EXPECT_EQ(stack->Stack().size(), 1u) << "enter and the button: one lobby";
  button->OnClick();
  Seconds(0.5);
  EXPECT_EQ(stack->Stack().size(), 2u) << "a valid name: the lobby at once";
}

// Counts what the popup reports instead of acting on it, so a test can tell an accept, a decline,
// a cancel and a start apart. Tests that need a popup of their own spawn a second one with
// separate counters.
struct MatchPopup : Duels {
  Ref<FriendlyMatchPopupController> popup;
  std::shared_ptr<MatchInfo> match = std::make_shared<MatchInfo>(world.player);
  int started = 0, accepted = 0, declined = 0, cancelled = 0;
  MatchPopup() {
    match->PlayWithBot(false);
    // The id that the block test expects to find in the friendly manager's record.
    match->RequestId = "r1";
    popup = FriendlyMatchPopupController::SpawnPopup();
    popup->OnStartMatch = [this](std::shared_ptr<MatchInfo>) { ++started; };
    popup->OnAcceptMatch = [this](const std::string&) { ++accepted; };
    popup->OnDeclineMatch = [this](const std::string&) { ++declined; };
    popup->OnCancelMatch = [this](const std::string&) { ++cancelled; };
    // Lets the spawned popup come to rest before a test calls Init.
    Seconds(0.5);
  }
  float Height() const {
    // The cast to a reference throws if the background has no RectTransform, so a changed template
    // fails loudly.
    return dynamic_cast<Engyn::RectTransform&>(popup->Background()->GetTransform()).SizeDelta().y;
  }
};

// One popup goes through all the states by calling Init again, so each case also proves that
// nothing of the previous one is left. The height, for example, goes from 720 to 806 for CONFIRM
// and back to 720.
TEST_F(MatchPopup, EachStateHasItsTextsButtonsBlockAndHeight) {
  struct Case {
    PopupState state;
    const char* title;
    const char* desc;
    bool twoButtons;
    bool block;
    float height;
    bool closeOnConfirm;
  };
  const Case cases[] = {
      {PopupState::WAITING, "friendly_match_popup_title", "friendly_match_waiting_desc", false, false, 720,
       true},
      {PopupState::CONFIRM, "friendly_match_popup_title", "friendly_match_request_desc", true, true, 806,
       false},
      {PopupState::COUNTDOWN, "friendly_match_popup_title", "friendly_match_popup_countdown", false, false,
       720, true},
      {PopupState::MATCHMAKING, "matchmaking_popup_title", "matchmaking_looking_desc", false, false, 720,
       false},
      {PopupState::COUNTDOWN_MATCHMAKING, "friendly_match_popup_title", "friendly_match_popup_countdown",
       false, false, 720, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    popup->Init(match, c.state, "lobby");
    EXPECT_EQ(Key(*popup, "Panel/Title"), c.title);
    EXPECT_EQ(Key(*popup, "Panel/Description"), c.desc);
    EXPECT_EQ(popup->TwoButtonContainer()->ActiveSelf(), c.twoButtons);
    EXPECT_EQ(popup->OneButtonContainer()->ActiveSelf(), !c.twoButtons);
    EXPECT_EQ(popup->BlockButton()->ActiveSelf(), c.block);
    EXPECT_EQ(Height(), c.height);
    EXPECT_EQ(popup->CloseOnConfirm(), c.closeOnConfirm);
  }
  // Leaves the popup in a state without a countdown, since the last case put it into one.
  popup->SetState(PopupState::WAITING);
}

// The countdown belongs to the popup: it starts the match once when it runs out, and never if the
// popup is closed before that.
TEST_F(MatchPopup, TheCountdownStartsTheMatchAndClosingStopsIt) {
  popup->Init(match, PopupState::COUNTDOWN_MATCHMAKING, "lobby");
  EXPECT_EQ(popup->CountdownLeft(), 3);
  // The extra 0.05 seconds put the check safely past the first tick, at 3 - 1 = 2. Two more
  // seconds bring the total to 3.05, just past the end.
  Seconds(1.05);
  EXPECT_EQ(popup->CountdownLeft(), 2);
  Seconds(2);
  EXPECT_EQ(started, 1);
  Seconds(3);
  EXPECT_EQ(started, 1) << "once";

  auto again = FriendlyMatchPopupController::SpawnPopup();
  int startedAgain = 0;
  again->OnStartMatch = [&startedAgain](std::shared_ptr<MatchInfo>) { ++startedAgain; };
  again->Init(match, PopupState::COUNTDOWN, "lobby");
  // Half of the three seconds. After the close another three pass, well beyond the point where the
  // match would have started.
  Seconds(1.5);
  again->Close();
  Seconds(3);
  EXPECT_EQ(startedAgain, 0) << "closed during the countdown";
}

// The decline is tied to Close and not to the buttons: accepting leaves the count at 0, and it
// rises to 1 when the popup closes. Blocking takes its own way and raises no decline.
TEST_F(MatchPopup, ClosingAConfirmDeclinesAndBlockingDoesNot) {
  popup->Init(match, PopupState::CONFIRM, "lobby");
  popup->Confirm();
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(popup->OneButtonContainer()->ActiveSelf()) << "accepting hides the buttons";
  EXPECT_FALSE(popup->TwoButtonContainer()->ActiveSelf());
  EXPECT_EQ(declined, 0);
  popup->Close();
  EXPECT_EQ(declined, 1) << "closing a request declines it";

  auto blocked = FriendlyMatchPopupController::SpawnPopup();
  int declinedThere = 0;
  blocked->OnDeclineMatch = [&declinedThere](const std::string&) { ++declinedThere; };
  blocked->Init(match, PopupState::CONFIRM, "lobby");
  blocked->OnPressBlock();
  EXPECT_EQ(declinedThere, 0) << "no decline";
  // The block goes to the friendly manager of the fixture, which keeps the last one. It is checked
  // before its fields are read, as there is none until a block was made.
  ASSERT_TRUE(friendly->LastBlock());
  EXPECT_EQ(friendly->LastBlock()->RequestId, "r1");
  EXPECT_EQ(friendly->LastBlock()->Source, "end_level");
}

TEST_F(MatchPopup, TheStripSettlesOnThePortraitGiven) {
  popup->Init(match, PopupState::MATCHMAKING, "lobby");
  auto roulette = popup->Roulette();
  ASSERT_TRUE(roulette);
  // MATCHMAKING sets the strip going by itself; nothing else launches it here.
  EXPECT_TRUE(roulette->Moving());
  Seconds(0.7);
  EXPECT_TRUE(roulette->Moving());
  // Takes a portrait already on the strip as the one to stop at. The second check of Moving comes
  // first, so the stop below cannot be mistaken for a strip that had run out.
  auto chosen = roulette->Images()[1]->GetSprite();
  ASSERT_TRUE(chosen);
  roulette->Stabilize(chosen);
  Seconds(3);
  EXPECT_FALSE(roulette->Moving());
  int shown = 0;
  // Being still is not enough: exactly one image may remain visible, and it has to carry the
  // chosen portrait.
  for (const auto& image : roulette->Images())
    if (image->GetSceneObject().ActiveSelf()) {
      ++shown;
      EXPECT_EQ(image->GetSprite(), chosen);
    }
  EXPECT_EQ(shown, 1);
}

// Moving a portrait round the strip depends on its height, and a loop that advances by a height of
// zero would never end. The test passes simply by returning from its frames with the strip still
// moving.
TEST_F(MatchPopup, AStripOfNoHeightDoesNotHang) {
  auto roulette = popup->Roulette();
  for (const auto& image : roulette->Images())
    dynamic_cast<Engyn::RectTransform&>(image->GetTransform()).SetSizeDelta({0, 0});
  // Uses the popup's own strip as the template, with its images already flattened. The heights of
  // the copy are set to zero again before Init, so no measurement can pick up another value.
  auto fresh = Engyn::Instantiate(Ref<RouletteController>(roulette), &popup->GetTransform());
  for (const auto& image : fresh->Images())
    dynamic_cast<Engyn::RectTransform&>(image->GetTransform()).SetSizeDelta({0, 0});
  fresh->Init();
  fresh->Launch();
  // No portrait to stop at, on top of no height: neither may lead to a null access or an endless
  // loop.
  fresh->Stabilize(nullptr);
  Seconds(1);
  EXPECT_TRUE(fresh->Moving()) << "it runs on, frame after frame, without wrapping";
}

}  // namespace

namespace {

// Each state chooses a pair of text keys. The last case casts a number that is none of the four
// states, which must give empty keys and not the texts of another state.
TEST_F(MatchPopup, TheErrorPopupTellsWhyTheChallengeEnded) {
  using State = FriendlyMatchErrorPopupController::PopupState;
  struct Case {
    State state;
    const char* title;
    const char* desc;
  };
  const Case cases[] = {
      {State::BUSY, "popup_error_title_opponent_busy", "popup_error_desc_opponent_busy"},
      {State::CANCELLED, "popup_error_title_opponent_cancelled", "popup_error_desc_opponent_cancelled"},
      {State::DECLINED, "popup_error_title_opponent_declined", "popup_error_desc_opponent_declined"},
      {State::OFFLINE, "popup_error_title_opponent_offline", "popup_error_desc_opponent_offline"},
      {static_cast<State>(9), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto error = FriendlyMatchErrorPopupController::SpawnPopup();
    ASSERT_TRUE(error);
    error->Init(*match->OpponentData(), c.state);
    EXPECT_EQ(Key(*error, "Panel/Title"), c.title);
    EXPECT_EQ(Key(*error, "Panel/Description"), c.desc);
    // Dismissed and given half a second before the next case spawns its own popup.
    error->Confirm();
    Seconds(0.5);
  }
}

}  // namespace
