// Frames of the cat-feeding popup (a claim waiting, and the preview) and of its level-complete
// icon, drawn off-screen with the shipped templates, pictures and texts for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/utils/TimeUtils.hpp"
#include "game/board-screens/ui/IEndLevelInfoIconDataProvider.hpp"
#include "game/features/tests/WrennaPopupTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace WrennaPopupTest;
namespace fs = std::filesystem;

// The level-complete popup's deep moss behind the icon.
constexpr const char* kBoard = R"({"root": {"name": "Board", "layer": "UI", "components": [
  {"$type": "RectTransform"}, {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
  {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]}],
 "children": [{"name": "Back", "layer": "UI", "components": [
   {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   {"$type": "Image", "color": [0.106, 0.165, 0.137, 1]}]}]}})";

// Gives each test the unit names its countdown texts need and a renderer made on demand, so that
// each can choose its own screen size.
struct WrennaFrames : WrennaScreen {
  // The time units the game's start takes from the localisation.
  WrennaFrames() {
    using Lanternfold::Utils::TimeUtils;
    TimeUtils::DayLocalized = "day";
    TimeUtils::DaysLocalized = "days";
    TimeUtils::HourLocalized = "h";
    TimeUtils::MinLocalized = "min";
    TimeUtils::SecLocalized = "s";
  }
  ~WrennaFrames() override {
    using Lanternfold::Utils::TimeUtils;
    // The units are static strings shared by the whole test process, so they are emptied again
    // instead of being left for tests that run later.
    for (std::string* unit : {&TimeUtils::DayLocalized, &TimeUtils::DaysLocalized, &TimeUtils::HourLocalized,
                              &TimeUtils::MinLocalized, &TimeUtils::SecLocalized})
      unit->clear();
  }
  // The renderer lives only as long as this call: shots has to open, step and write everything
  // before it returns, and must not keep the reference.
  void Draw(int width, int height, const std::function<void(Engyn::SdlHost&)>& shots) {
    Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(width, height)};
    shots(sdl);
  }
  std::string Write(Engyn::SdlHost& sdl, const std::string& name) {
    const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
    EXPECT_FALSE(file.empty()) << name;
    // The size is read only for a written file, as file_size throws on a missing path. Both checks
    // are non-fatal, so one failed frame does not stop those after it.
    if (!file.empty()) {
      EXPECT_GT(fs::file_size(file), 1000u) << file;
    }
    return file;
  }
};

TEST_F(WrennaFrames, ThePopupWithAClaimWaitingAndTheLevelCompleteIcon) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // A day is 86400 seconds, so the second argument is 259200 + 7200 = 266400, three days and two
  // hours. Table, points and claims are all set before Open makes the popup.
  Configure(Table(-100, 3 * 86400 + 7200));
  Points(30);
  Claims(1);
  Draw(1080, 1920, [&](Engyn::SdlHost& sdl) {
    auto popup = Open();
    // A failed ASSERT returns from the lambda alone, not from the test; Draw is the test's last
    // statement, so nothing runs on without a popup.
    ASSERT_TRUE(popup);
    host.StepFrames(40);
    Write(sdl, "wrenna-popup-collect");
    popup->Close();
    // The Ref turns false once the popup is gone. Waiting for that, up to a limit of 120, keeps
    // the closing popup out of the icon's frame.
    host.StepUntil([&] { return !popup; }, 120);

    auto icon = Engyn::Instantiate(
        Lanternfold::Dependency::Services::FindList<IEndLevelInfoIconDataProvider>().front()->IconTemplate());
    auto board = Engyn::Instantiate(Engyn::detail::ReadTemplate(kBoard, "board.tpl.json", {}));
    icon->GetTransform().SetParent(&board->GetTransform(), false);
    icon->GetTransform().SetLocalScale(Engyn::Vector3(2.f, 2.f, 1.f));
    host.StepFrames(30);
    Write(sdl, "wrenna-end-level-icon");
    // Only the board is destroyed, the icon having been made its child, and it goes while the
    // renderer still exists.
    Engyn::Destroy(board.Get());
  });
}

TEST_F(WrennaFrames, ThePreviewOnATallPhone) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Here the first argument is positive, 3600 seconds or one hour, where the other test passes a
  // negative one; the second is 8 * 86400 = 691200 seconds, eight days.
  Configure(Table(3600, 8 * 86400, 86400));
  Draw(1080, 2340, [&](Engyn::SdlHost& sdl) {
    auto popup = Open();
    ASSERT_TRUE(popup);
    host.StepFrames(40);
    Write(sdl, "wrenna-popup-preview");
  });
}

}  // namespace
