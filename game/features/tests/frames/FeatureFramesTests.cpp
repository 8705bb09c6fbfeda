// Frames of the feature pieces drawn off-screen for a person to look at: the common map button in
// four states side by side, and the tutorial popup with its texts. The files go to the test's
// folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/locale/Localization.hpp"
#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/features/ui/FeatureTutorialController.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace FeatureUiTest;
namespace fs = std::filesystem;
using State = FeatureIconState;

// The test sets its clock 3600 s after this start and ends the occurrence three days after it, so
// 2 days and 23 hours remain.
constexpr int64_t kStart = 1767571200 + 36000;

// The reference resolution equals the size of the off-screen frame, so one canvas unit is one
// pixel. The back image is anchored to all four corners with no extra size and fills the frame.
constexpr const char* kBoard = R"({"root": {"name": "Board", "layer": "UI", "components": [
  {"$type": "RectTransform"}, {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
  {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]}],
 "children": [{"name": "Back", "layer": "UI", "components": [
   {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   {"$type": "Image", "color": [0.106, 0.165, 0.137, 1]}]}]}})";

struct FeatureFrames : FeatureScreen {
  // Declared in the derived fixture, so the base and its host already exist when the renderer
  // takes the engine from them.
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};

  FeatureFrames() {
    // Set before StartRoot at the end of this constructor. The lookup gives the interface the same
    // schedule object as the concrete type.
    moreBindings = [](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<FeatureTest::DemoFeatureComponentSchedule>()
          .ToSingle<FeatureTest::DemoFeatureComponentSchedule>();
      c.Bind<IFeatureComponent<DemoFeature>>().ToLookup<FeatureTest::DemoFeatureComponentSchedule>();
    };
    auto texts = localization->GetLocalization();
    // Nearly all of these keys are named by the test's table, so a key renamed there has to be
    // renamed here too.
    for (auto [key, text] : {std::pair{"tid_run", "Ends in"},
                             {"tid_soon", "Soon"},
                             {"tid_collect", "Collect!"},
                             {"tid_demo_tutorial", "Feed the cat"},
                             {"t1", "Find words"},
                             {"t2", "Collect food"},
                             {"t3", "Win prizes"},
                             {"d1", "Every word you find drops food on the board."},
                             {"d2", "Tiles with food feed the cat when found."},
                             {"d3", "A fed cat fills the milestones for rewards."},
                             {"alert_ok", "OK"}})
      texts->Set(key, text);
    StartRoot();
  }
  std::string Write(const std::string& name) { return Engyn::WriteReviewFrame(sdl, host, name); }
};

TEST_F(FeatureFrames, TheButtonInFourStatesAndTheTutorialPopup) {
  // The skip comes before anything is configured or drawn, since the frames need these fonts for
  // their texts.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  FeatureTest::ScopedClock clock(kStart + 3600);
  Configure(
      0,
      R"("schedule": [{"map_icon": " ", "map_icon_ribbon_text": "tid_run", "map_icon_ribbon_preview_text": "tid_soon",
     "map_icon_ribbon_collect_text": "tid_collect", "time_mode": "server", "preview_time_seconds": 0,
     "settings": {"timestamps": {"start_timestamp": )" +
          std::to_string(kStart) + R"(, "end_timestamp": )" + std::to_string(kStart + 3 * 86400) +
          R"(}}}], "tutorial": [{"tutorial_title_tid": "tid_demo_tutorial",
     "tutorial_titles_tid": ["t1", "t2", "t3"], "tutorial_desc_tid": ["d1", "d2", "d3"], "tutorial_images": []}])");
  // The load event goes first, then the manager's update reads the schedule against the fixed
  // clock.
  appEvents->TriggerGameWasLoaded();
  Manager()->Update();

  auto board = Engyn::Instantiate(Engyn::detail::ReadTemplate(kBoard, "board.tpl.json", {}));
  const State states[] = {State::FEATURE_ACTIVE_READY_TO_COLLECT, State::FEATURE_INACTIVE_READY_TO_COLLECT,
                          State::FEATURE_ACTIVE, State::PREVIEW};
  // The buttons share one icon; each is set to its state by hand.
  for (size_t i = 0; i < 4; ++i) {
    auto button = Engyn::Instantiate(FeatureMapButtonController::LoadPrefab(), &board->GetTransform());
    // The buttons stand 270 apart at -405, -135, 135 and 405, centred on the board and dividing
    // its width of 1080 evenly.
    button->GetTransform().SetLocalPosition(Engyn::Vector3(-405.f + 270.f * static_cast<float>(i), 0.f, 0.f));
    button->Init(Icon());
    button->OnAppeared();
    // The icon has one state for all four buttons, so the state is given to each button after Init
    // and OnAppeared, and the timer is updated last, with that state in place.
    button->OnUpdateScheduleState(states[i]);
    button->UpdateTimer();
  }
  host.StepFrames(5);
  const std::string buttons = Write("feature-button-states");
  EXPECT_FALSE(buttons.empty());
  // Removes the buttons once their frame is written, so that they do not appear behind the
  // tutorial popup.
  Engyn::Destroy(board.Get());

  auto popup = FeatureTutorialController::SpawnPopup(
      Get<FeatureTutorialComponent<DemoFeature>>()->FeatureTutorialModel());
  ASSERT_TRUE(popup);
  Settle();
  host.StepFrames(30);
  const std::string tutorial = Write("feature-tutorial");
  EXPECT_FALSE(tutorial.empty());
  // file_size throws for a path that does not exist, so an empty name is passed over; the checks
  // above have already reported it. The size only shows that a picture was written, and its looks
  // are left to the viewer.
  for (const auto& file : {buttons, tutorial})
    if (!file.empty()) {
      EXPECT_GT(fs::file_size(file), 1000u) << file;
    }
}

}  // namespace
