// The map's first tutorial drawn off-screen for a person to look at: the shipped map at level 2
// under the shipped overlay, driven by the shipped configuration's steps (the darkened map, the
// arrow at the player's node, the text with its button). The file goes to the test's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/tutorial/TutorialConfig.hpp"
#include "game/map/tests/MapSceneSupport.hpp"
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "game/tutorials/ui/GameTutorialComponents.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

// The map scene with an off-screen window of a chosen size. The window is a member and the scene a
// base, so the host whose engine it takes is already built, and the window is gone before the host
// is.
struct SizedFrame : MapSceneTest::MapScene {
  Engyn::SdlHost sdl;
  SizedFrame(int width, int height)
      : MapScene(2, false),
        sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(width, height)) {
    Start();
    layers->SetCamera(scene->GetTransform().Find("Camera")->GetSceneObject().GetComponent<Engyn::Camera>());
    // An empty root with a TutorialRoot child, in place before Draw triggers the spawner.
    auto root = Engyn::SceneObject::Create("GUI_Root_Glyph_Grove(Clone)");
    root->AddComponent<Engyn::RectTransform>();
    Engyn::SceneObject::Create("TutorialRoot", root->GetTransform())->AddComponent<Engyn::RectTransform>();
  }
  void Draw(const std::string& name);
};

// Returns void because the skip and ASSERT macros return from the function they stand in. They
// leave Draw only, so a test body should not rely on anything after the call.
void SizedFrame::Draw(const std::string& name) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  std::ifstream file(std::string(MG_SOURCE_DIR) +
                     "/content/Resources/Tutorials/GlyphGroveTutorialManagerConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  auto config = ReadGlyphGroveTutorialManagerConfig(text.str(), AddTutorialUiTypes);
  // Exactly one tutorial is expected, since the next line takes the first and draws no other.
  ASSERT_EQ(config->_tutorials.size(), 1u);
  const auto& tutorial = *config->_tutorials[0];
  GUITutorialSpawner spawner;
  // Triggering the spawner is what brings up the overlay, so the instance is checked before its
  // elements are used.
  spawner.OnTriggered(nullptr);
  ASSERT_TRUE(GUITutorialController::Instance());
  host.StepFrames(2);
  // The actions are started one after another without waiting for any to finish, so the darkening,
  // the arrow and the text share one picture.
  for (const auto& step : tutorial._steps) step->Action()->Start();
  host.StepFrames(10);
  const auto& parts = GUITutorialController::Instance()->Elements();
  EXPECT_TRUE(parts.BlackBackground->ActiveSelf());
  EXPECT_TRUE(parts.Arrow->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(Engyn::SceneObject::Find("PlayerNode")) << "the arrow's node";
  const std::string shot = Engyn::WriteReviewFrame(sdl, host, name);
  ASSERT_FALSE(shot.empty());
  // A size check only catches a file with next to nothing in it; whether the picture looks right
  // is left to the person viewing it.
  EXPECT_GT(fs::file_size(shot), 1000u) << shot;
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
  // The overlay is reached through a static accessor rather than the fixture, so it is taken down
  // here, with one more step run after it.
  GUITutorialController::Instance()->DestroyGUITutorial();
  host.Step();
}

struct NodeMapTutorialFrame : SizedFrame {
  NodeMapTutorialFrame() : SizedFrame(540, 960) {}
};
// 1080 by 2340 is 9:19.5, against 9:16 for the 540 by 960 frame, so the layout is also drawn with
// much more height.
struct NodeMapTutorialTallFrame : SizedFrame {
  NodeMapTutorialTallFrame() : SizedFrame(1080, 2340) {}
};

TEST_F(NodeMapTutorialFrame, TheDarkenedMapTheArrowAtTheNodeAndTheText) {
  Draw("node-map-tutorial");
}
TEST_F(NodeMapTutorialTallFrame, OnATallPhone) {
  // A name of its own keeps this picture apart from the smaller one.
  Draw("node-map-tutorial-1080x2340");
}

}  // namespace
