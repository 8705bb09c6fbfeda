// The GUI the real start-up installs: scene 0 of content/ booted headless until the game was
// loaded, then restarted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/HUDNotificationsController.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UITooltipController.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/model/ui/CloseAppView.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/GlyphGroveScreensController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;
namespace GUI = Lanternfold::GUIControl;

// The whole name is compared, suffix included, so an object without "(Clone)" is not counted as
// the root. The same string starts the paths by which the test looks up the root's children.
constexpr const char* kRoot = "GUI_Root_Glyph_Grove(Clone)";

// What the GUI root holds, with the event system and the UI camera, found in every loaded scene
// (inactive objects included).
struct GuiSet {
  int roots = 0;
  // Plain pointers that keep nothing alive. Two sets are compared by address, so equal lists mean
  // the same objects in the same order, not merely as many of them.
  std::vector<SceneObject*> screens, popups, tooltips, huds, layers, eventSystems, uiCameras;
};

// Searches the loaded scenes afresh on each call, so a set describes only the moment it was taken;
// the test takes one before the restart and one after it.
GuiSet Find() {
  GuiSet set;
  for (const auto& es : SceneObject::FindComponents<EventSystem>(true))
    set.eventSystems.push_back(&es->GetSceneObject());
  // The UI camera is known by its settings, not its name: depth exactly 100 and a mask with the UI
  // layer's bit alone. A camera that draws a second layer as well has another bit set and is
  // passed over.
  for (const auto& camera : SceneObject::FindComponents<Camera>(true))
    if (camera->Depth() == 100.f && camera->CullingMask() == (1 << Layers::UI))
      set.uiCameras.push_back(&camera->GetSceneObject());
  // The stacks, tooltips and notification areas are sought only beneath a root of the right name,
  // so one placed elsewhere is not counted. The root count and the layers list grow together: one
  // root means that layers[0] exists.
  for (const auto& root : SceneObject::FindComponents<GUI::UILayersController>(true)) {
    if (root->GetSceneObject().Name() != kRoot) continue;
    ++set.roots;
    set.layers.push_back(&root->GetSceneObject());
    for (const auto& stack : root->GetSceneObject().GetComponentsInChildren<GUI::UIStackController>(true)) {
      if (dynamic_cast<GlyphGroveScreensController*>(stack.Get()))
        set.screens.push_back(&stack->GetSceneObject());
      if (dynamic_cast<GUI::PopupsController*>(stack.Get())) set.popups.push_back(&stack->GetSceneObject());
    }
    for (const auto& t : root->GetSceneObject().GetComponentsInChildren<GUI::UITooltipController>(true))
      set.tooltips.push_back(&t->GetSceneObject());
    for (const auto& h :
         root->GetSceneObject().GetComponentsInChildren<GUI::HUDNotificationsController>(true))
      set.huds.push_back(&h->GetSceneObject());
  }
  return set;
}

// An object that belongs to no scene gives false, as the scene is checked before it is asked
// anything.
bool InPersistentScene(const SceneObject& o) {
  return o.GetScene() && o.GetScene()->IsPersistent();
}

class GuiStartup : public Mossglyphs::Testing::AppTest {};

TEST_F(GuiStartup, TheStartUpInstallsOneGuiRootKeptAcrossSceneLoadsAndTheRestart) {
  {
    testing::internal::CaptureStdout();
    HeadlessHost& host = BootHeadless();
    int loads = 0;
    // One frame has to run before the app events can be resolved, and the listener must be added
    // before loading ends, or the first load would go uncounted.
    host.Step();
    auto events = Lanternfold::Dependency::Services::Resolve<Lanternfold::AppEvents::IAppEvents>();
    ASSERT_TRUE(events);
    events->GameWasLoaded().Add(0, [&] { ++loads; });
    ASSERT_TRUE(host.StepUntil([&] { return loads == 1; }, 600));
    host.StepFrames(3);  // the main scene is in
    EXPECT_NE(SceneManager::GetActiveScene().BuildIndex(), 0);

    GuiSet first = Find();
    // Stops the test on any other count, because the next line reads the first entry.
    ASSERT_EQ(first.roots, 1);
    EXPECT_TRUE(InPersistentScene(*first.layers[0])) << "kept across scene loads";
    EXPECT_EQ(first.screens.size(), 1u);
    EXPECT_EQ(first.popups.size(), 1u);
    EXPECT_EQ(first.tooltips.size(), 1u);
    EXPECT_EQ(first.huds.size(), 1u);
    EXPECT_TRUE(SceneObject::Find(std::string(kRoot) + "/MessageArea"));
    EXPECT_TRUE(SceneObject::Find(std::string(kRoot) + "/TutorialRoot"));
    ASSERT_EQ(first.eventSystems.size(), 1u);
    EXPECT_EQ(first.eventSystems[0]->Name(), "EventSystem(Clone)") << "made from its template";
    EXPECT_TRUE(InPersistentScene(*first.eventSystems[0]));
    ASSERT_EQ(first.uiCameras.size(), 1u);
    EXPECT_TRUE(InPersistentScene(*first.uiCameras[0]));
    // Both the screens and the popups are kinds of this stack; the plain type has to resolve to
    // the screens' one.
    auto screens = Lanternfold::Dependency::Services::Resolve<GUI::UIStackController>();
    ASSERT_TRUE(screens);
    EXPECT_EQ(&screens->GetSceneObject(), first.screens[0]);
    EXPECT_EQ(screens->GetAppEvents(), events);
    EXPECT_TRUE(dynamic_cast<CloseAppView*>(screens->CloseAppView().get()))
        << "the game's close-app view wins over the framework's default";
    // Made by the container without its stack: it finds the screen stack when asked.
    screens->ExecuteCloseAppCallback();
    // The popup gets a few frames to reach the stack before it is looked for there.
    host.StepFrames(3);
    Ref<ConfirmationPopupController> confirmation;
    EXPECT_TRUE(UIStackControllerExtension::TryGetStackedController(*screens, confirmation));
    // A missing popup has already failed the check above, so it is skipped here and the test goes
    // on. The popup is closed so that it does not stay open into the restart.
    if (confirmation) confirmation->Close();
    host.StepFrames(30);
    auto hud = Lanternfold::Dependency::Services::Resolve<GUI::HUDNotificationsController>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(&hud->GetSceneObject(), first.huds[0]);
    EXPECT_EQ(hud->Notifications().size(), 4u);

    // The listener added before the first load is still counting, so the restart's load takes the
    // count from 1 to 2.
    Lanternfold::AppEvents::AppEventsExtension::RestartGame(*events);
    ASSERT_TRUE(host.StepUntil([&] { return loads == 2; }, 600));
    EXPECT_GT(Time::frameCount(), 20) << "the start-up ran twice";
    host.StepFrames(3);
    GuiSet second = Find();
    EXPECT_EQ(second.roots, 1) << "no second root after the restart";
    EXPECT_EQ(second.layers, first.layers);
    EXPECT_EQ(second.screens, first.screens);
    EXPECT_EQ(second.popups, first.popups);
    EXPECT_EQ(second.eventSystems, first.eventSystems);
    EXPECT_EQ(second.uiCameras, first.uiCameras);
    EXPECT_EQ(second.tooltips, first.tooltips);
    EXPECT_EQ(second.huds, first.huds);
    // Asked of the controller resolved before the restart. Had the second start-up added its
    // notifications again, the four would have become eight.
    EXPECT_EQ(hud->Notifications().size(), 4u);

    // Ends the capture begun before the boot and drops its text; what is printed from here on goes
    // to the real output.
    testing::internal::GetCapturedStdout();
    Mossglyphs::Terminal::Finish();
    // Reads the log of the whole run, both start-ups included, so one error entry at any point
    // fails the test; entries of other types pass.
    for (const auto& entry : host.Log().Entries()) EXPECT_NE(entry.type, LogType::Error) << entry.message;
  }
}

}  // namespace
