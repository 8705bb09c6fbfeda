// The real start-up makes the one UI camera from its content template and keeps it across the
// main scene's load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

// Boots the game headless, picks out the UI camera by its settings rather than by name, and checks
// it after the first frame. It then steps the host until the main scene is active and counts
// again. The same handle is tested at both ends, so a camera destroyed and made anew would fail as
// surely as a duplicate.
class UICameraStartup : public Mossglyphs::Testing::AppTest {};

TEST_F(UICameraStartup, TheStartUpMakesOneUiCameraKeptAcrossTheMainScenesLoad) {
  {
    // The boot's console output is captured and dropped; the capture lasts until GetCapturedStdout
    // ends it.
    testing::internal::CaptureStdout();
    HeadlessHost& host = BootHeadless();
    host.Step();
    auto uiCameras = [] {
      std::vector<Ref<Camera>> found;
      for (const auto& camera : SceneObject::FindComponents<Camera>(true))
        if (camera->Depth() == 100.f && camera->CullingMask() == (1 << Layers::UI)) found.push_back(camera);
      return found;
    };
    const auto atStart = uiCameras();
    ASSERT_EQ(atStart.size(), 1u);
    const Ref<Camera> camera = atStart.front();
    EXPECT_TRUE(camera->GetSceneObject().GetScene()->IsPersistent());
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->OrthographicSize(), 5.f);
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->GetTransform().Position(), Vector3::zero());

    // The result is kept and checked only after Finish and the end of the capture, so a timeout
    // still restores stdout before it is reported.
    const bool loaded = host.StepUntil(
        [] {
          return Mossglyphs::Terminal::Result().loaded &&
                 SceneManager::GetActiveScene().Name() == "MainScene";
        },
        900);
    Mossglyphs::Terminal::Finish();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded);
    host.StepFrames(2);
    // A Ref turns false once its object is destroyed.
    EXPECT_TRUE(camera);
    EXPECT_EQ(uiCameras().size(), 1u);
    for (const auto& entry : host.Log().Entries())
      if (entry.type == LogType::Error || entry.type == LogType::Exception || entry.type == LogType::Assert)
        ADD_FAILURE() << entry.message;
  }
}

}  // namespace
