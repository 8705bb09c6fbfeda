// The events button, the tournament popup and the trophies drawn off-screen for a person to look
// at. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/events/tests/EventsButtonTestSupport.hpp"
#include "game/events/ui/EventRewardTrophyPopupController.hpp"
#include "game/events/ui/EventsPopupController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"

namespace {

using namespace EventsButtonTest;
namespace fs = std::filesystem;

// The host belongs to the base class, so its engine exists before the SDL host that draws it and
// outlives it.
struct EventFrames : EventsButtonWorld {
  Engyn::SdlHost sdl;
  EventFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
  void Write(const char* name) {
    // Forty frames let the screen load and its animations run before the picture is taken.
    host.StepFrames(40);
    const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
    // A failed ASSERT leaves only this function, not the calling test, so Write() is best kept as
    // a test's last step.
    ASSERT_FALSE(file.empty());
    // The size shows only that a picture was written; whether it looks right is left to the
    // person.
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
};

TEST_F(EventFrames, TheEventsButtonOfARunningTournament) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Marked before the button is made, so the button is built for a tournament already discovered.
  RecordOf(*StartTournament())->Discovered = true;
  auto canvas = Engyn::SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>();
  canvas->AddComponent<Engyn::Canvas>();
  auto button = MakeButton();
  ASSERT_TRUE(button);
  button->GetTransform().SetParent(&canvas->GetTransform(), false);
  // Doubled in size, to make its details easier to see in a frame 540 wide.
  button->GetTransform().SetLocalScale({2.f, 2.f, 2.f});
  // The answer is delivered after the button exists, and Write() then steps the frames in which it
  // can show.
  loader->Answer(Answer(9, 7));
  Write("events-button");
}

TEST_F(EventFrames, TheTournamentPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  StartTournament();
  auto button = MakeButton();
  ASSERT_TRUE(button);
  // Calls the click handler directly, so the picture does not depend on where the button lies.
  button->OnClick();
  Write("event-popup");
}

TEST_F(EventFrames, TheTrophiesInTheEventsPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  StartTournament();
  // Four entries with the same picture, added before the popup is created so that they are there
  // when it opens.
  for (int i = 0; i < 4; ++i) records->AddTrophy("Events/event_trophy");
  ASSERT_TRUE(
      UIStackControllerExtension::InstantiateAndPushView(*stack, EventsPopupController::LoadPrefab()));
  Write("trophies");
}

}  // namespace
