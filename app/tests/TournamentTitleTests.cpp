// A tournament announced two hours ahead with an hour of preview, through the real start-up
// against the local back end, the wall clock moved by hand: the title's preview button for its
// hour, then at the start the events button, its popup and the popup's play.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OfferPopupSteps.hpp"
#include "app/tests/TournamentGame.hpp"
#include "app/tests/TournamentTestSupport.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/tests/backend/TournamentRoute.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/ui/EventPopup.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/events/ui/TournamentPreviewButtonController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/MainMenuController.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Utils::TimeUtils;
using Mossglyphs::Testing::FirstLevelDriver;

using Tournament = Mossglyphs::Testing::TournamentGame;

// In seconds. With the start S two hours ahead, the preview opens at S - 3600, which leaves about
// an hour on the clock for loading before the first check.
constexpr int64_t kPreview = 3600;

TEST_F(Tournament, TitleButtonAndPreviewHeadless) {
  const int64_t start = ServeTournamentInTwoHours(kPreview);
  // Answers the game's tournament queries with weekly-2 as registered. It is set up before the
  // boot so that it is in place when the game first asks.
  Lanternfold::Network::Testing::TournamentRoute tournaments(*server, R"({"registered": ["weekly-2"]})");
  // The agreement given and the player past fast play, so the title lays out its side columns.
  auto agree = [] {
    // This runs while the game is still booting, when there may be no PlayerModel yet; such a call
    // does nothing and a later one sets the values.
    if (auto found = Services::Find<PlayerModel>()) {
      found->Profile.SetGDPRVersion(1);
      found->SetHighestLevelNotCompleted(25);
    }
  };
  // The condition is evaluated repeatedly during the boot, which lets the values be in place
  // before the title is laid out. Setting them again is harmless, and it also covers anything the
  // load wrote in between. The boot ends when the load is reported.
  ASSERT_TRUE(BootAgainstBackend([agree] {
    agree();
    return Mossglyphs::Terminal::Result().loaded;
  })) << terminal;
  auto model = Services::Resolve<GameModel>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(model && model->EventsModel() && player);

  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  // The side columns are laid out a moment after the title starts.
  Engyn::Ref<TournamentPreviewButtonController> preview;
  Engyn::Ref<EventsButtonController> events;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The true argument includes inactive objects, which is needed because neither button is
        // displayed at this point. Both are looked up again on each try until the columns are
        // ready.
        preview = title->GetSceneObject().GetComponentInChildren<TournamentPreviewButtonController>(true);
        events = title->GetSceneObject().GetComponentInChildren<EventsButtonController>(true);
        return preview && events && title->SideButtons.ButtonsReady();
      },
      600))
      << "consent " << title->ConsentLook() << " ready " << title->SideButtons.ButtonsReady() << " preview "
      << bool(preview) << " events " << bool(events);
  ASSERT_TRUE(preview) << "the title's column holds the preview button";
  ASSERT_TRUE(events) << "the title's column holds the events button";
  ASSERT_GT(start - kPreview - TimeUtils::Timestamp(), 0) << "the load took longer than an hour";
  EXPECT_FALSE(preview->IsDisplaying()) << "not before its preview time";
  EXPECT_FALSE(events->IsShown());

  // From here the clock only moves forward, as MoveTo ignores an earlier time. If S were 10000,
  // the preview would be hidden at 6399, shown at 6400, still shown at 9997 and gone at 9998.
  MoveTo(start - kPreview - 1);
  ASSERT_TRUE(StepUntil([] { return true; }, 10));
  EXPECT_FALSE(preview->IsDisplaying()) << "a second before the preview";
  MoveTo(start - kPreview);
  ASSERT_TRUE(StepUntil([&] { return preview->IsDisplaying(); }, 60)) << "shown at S - 3600";
  EXPECT_TRUE(preview->GetSceneObject().ActiveInHierarchy()) << "its column laid out again with it";
  // Asserted before the data is read, since a button on display without data would otherwise be
  // dereferenced as null.
  ASSERT_TRUE(preview->PreviewData());
  EXPECT_EQ(preview->PreviewData()->TournamentId, "weekly-2");
  EXPECT_FALSE(events->IsShown()) << "never beside each other";

  MoveTo(start - 3);
  ASSERT_TRUE(StepUntil([] { return true; }, 10));
  EXPECT_TRUE(preview->IsDisplaying()) << "still shown three seconds before";
  // The preview leaves two seconds before the event begins, so for a moment neither button is
  // shown. The event must not be stored yet either, which the next check confirms.
  MoveTo(start - 2);
  ASSERT_TRUE(StepUntil([&] { return !preview->IsDisplaying(); }, 60)) << "gone at S - 2";
  EXPECT_FALSE(model->EventsModel()->HasEventStored("weekly-2")) << "not before its start";

  MoveTo(start);
  // Reaching the start is not enough by itself: the event appears some frames later, so it is
  // waited for before anything that needs a running tournament.
  ASSERT_TRUE(StepUntil([&] { return model->EventsModel()->HasEventStored("weekly-2"); }));
  // The tutorial popup of a first tournament level would cover the board.
  ASSERT_TRUE(Mossglyphs::Testing::MarkTournamentLevelTutorialSeen(*model, *player));
  // The button follows the stored event with a delay of its own, hence a second wait.
  ASSERT_TRUE(StepUntil([&] { return events->IsShown(); }, 120)) << "the events button at the start";
  EXPECT_FALSE(preview->IsDisplaying());
  // The text's key is compared, not the words on screen, so the check does not depend on the
  // language.
  EXPECT_EQ(KeyOf(events->GetParts().Setter.TimerText), "event_new") << "a tournament not opened yet";

  ASSERT_TRUE(events->GetParts().Button);
  EXPECT_TRUE(events->GetParts().Button->ActiveInHierarchy()) << "its column laid out again with it";
  // The condition both acts and tests: it closes an offer popup on top and is repeated until there
  // is none to close. This comes before the tap, which a popup lying over the title would
  // otherwise catch.
  ASSERT_TRUE(StepUntil([] { return !Mossglyphs::Testing::CloseOfferPopupOnTop(); }, 300))
      << "the offer's popup put away";
  driver.TapObject(*events->GetParts().Button);
  Engyn::Ref<EventPopup> popup = driver.WaitForShown<EventPopup>(300);
  // The text after the assertion is built only if it fails; it names the view on top of the stack,
  // to show what was in the way.
  ASSERT_TRUE(popup) << "the press opens the tournament popup; on top: " << [] {
    auto top = Services::Resolve<Lanternfold::GUIControl::UIStackController>()->Top();
    return top && top->Controller ? top->Controller->GetSceneObject().Name() : std::string("none");
  }() << " key " << KeyOf(events->GetParts().Setter.TimerText);
  EXPECT_TRUE(popup->TitleText()) << "dressed for the tournament";
  // Opened once, the button counts down to the end instead of "new".
  const auto& under = events->GetParts().Setter;
  // A missing label and an inactive one both count as hidden here.
  EXPECT_FALSE(under.TimerText && under.TimerText->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(under.TimeLeftCounter);
  EXPECT_TRUE(under.TimeLeftCounter->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(under.TimeLeftCounter->IsCounting());

  driver.TapPath(FirstLevelDriver::PathOf(popup->GetSceneObject()) + "/Panel/Play");
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen) << "play opens a board";
  // The board can be found before its wheel is ready, so the level is read only after this wait.
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  // This is the level set during the boot: the popup's Play continues the player's own campaign
  // and does not open a separate tournament level.
  EXPECT_EQ(board->Model().Level()->Level(), 25) << "the next campaign level";
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  // Finding a board does not show that it is uncovered, as a popup could still lie above it. The
  // view on top of the stack must therefore be the board itself.
  auto top = stack->Top();
  ASSERT_TRUE(top && top->Controller);
  EXPECT_TRUE(top->Controller->GetSceneObject().GetComponent<BoardSceneController>()) << "the board on top";
}

}  // namespace
