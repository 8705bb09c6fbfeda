// The real start-up from content/, headless, up to game-was-loaded: the event system made from
// the shipped template lives in the persistent scene with the framework's module, and scripted
// taps on a scene's buttons reach them through it, single-button presses included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "framework/ui-utils/SingleButtonEventHandler.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Engyn;
using Lanternfold::EventSystems::LFStandaloneInputModule;

// Boots the game, checks its single event system, then loads a two-button scene beside the main
// one and drives it with scripted fingers. Two routes are observed apart: button clicks collect in
// a shared list, while raw presses forwarded by the input module raise a counter. The button scene
// is put on the build list through the boot callback, and its listeners are attached only after a
// frame has run on the loaded scene. The later checks build on earlier ones, since the click list
// is cleared only at chosen points.
const Vector2 kA{300, 600}, kB{800, 600};

// The list outlives a single test, so whoever uses it clears it first; the listeners can then
// capture just a name.
std::vector<std::string>& Clicks() {
  static std::vector<std::string> clicks;
  return clicks;
}

class PressCounter : public Behaviour, public IPointerDownHandler {
  ENGYN_TYPE(PressCounter, (Behaviour))
 public:
  // Borrowed from the test and set right after the component is added; it must be set before the
  // first press, since OnPointerDown dereferences it.
  int* count = nullptr;
  void OnPointerDown(PointerEventData&) override { ++*count; }
};

// Two single buttons on an overlay canvas.
std::vector<Ref<SceneObject>> BuildButtonsScene() {
  Ref<SceneObject> canvas = SceneObject::CreateTemplate("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  for (auto [name, at] : {std::pair{"A", kA}, std::pair{"B", kB}}) {
    Ref<SceneObject> b = SceneObject::Create(name, canvas->GetTransform());
    Ref<RectTransform> rt = b->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 200});
    // Tap points are absolute while anchored positions are offsets, so the origin is moved: A at
    // 300, 600 becomes -240, -360 and B at 800, 600 becomes 260, -360.
    rt->SetAnchoredPosition({at.x - 540, at.y - 960});
    b->AddComponent<Image>();
    b->AddComponent<Lanternfold::Utils::SingleButtonEventHandler>();
    b->AddComponent<Button>();
  }
  return {canvas};
}

class InputStartup : public Mossglyphs::Testing::AppTest {};

TEST_F(InputStartup, TheShippedEventSystemCarriesTapsToTheScenesButtons) {
  {
    testing::internal::CaptureStdout();
    HeadlessHost& host =
        BootHeadless({}, [](Engine&) { SceneManager::AddToBuildList("Buttons", &BuildButtonsScene); });
    // Gives up after 600 steps, so a start that hangs fails the assertion below instead of
    // blocking the run.
    const bool loaded = host.StepUntil(
        [] {
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loaded) << Mossglyphs::Terminal::Result().failure.value_or("");
    host.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "MainScene");

    // The event system: one, in the persistent scene, the template's copy with its module.
    std::vector<Ref<EventSystem>> systems = SceneObject::FindComponents<EventSystem>(true);
    // Fatal on purpose: the lines below take the front element, which an empty list lacks.
    ASSERT_EQ(systems.size(), 1u);
    SceneObject& es = systems.front()->GetSceneObject();
    EXPECT_TRUE(es.GetScene()->IsPersistent());
    EXPECT_EQ(es.Name(), "EventSystem(Clone)");
    EXPECT_EQ(systems.front()->PixelDragThreshold(), 12);
    Ref<LFStandaloneInputModule> module = es.GetComponent<LFStandaloneInputModule>();
    ASSERT_TRUE(module);
    // The service, the component and the current module must be one object, so pointers are
    // compared; a second instance would leave callers registering on a module that gets no input.
    EXPECT_EQ(Lanternfold::Dependency::Services::Resolve<LFStandaloneInputModule>().get(), module.Get());
    EXPECT_EQ(systems.front()->CurrentInputModule(), static_cast<BaseInputModule*>(module.Get()));

    SceneManager::LoadScene("Buttons", LoadSceneMode::Additive);
    host.Step();
    Clicks().clear();
    for (const char* name : {"A", "B"}) {
      Ref<Button> button = SceneObject::Find(std::string("Canvas/") + name)->GetComponent<Button>();
      ASSERT_TRUE(button);
      button->OnClick().AddListener([name] { Clicks().push_back(name); });
    }
    // A receiver of the module's presses, to see them come through it.
    Ref<SceneObject> receiver = SceneObject::Create("Receiver");
    int forwarded = 0;
    receiver->AddComponent<PressCounter>()->count = &forwarded;
    module->RegisterEventReceiver(EventTriggerType::PointerDown, receiver, "");

    FakeInput& in = host.Input();
    in.TapAt(kA);
    host.StepFrames(2);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"A"});
    EXPECT_EQ(forwarded, 1) << "the press went through the framework's module";

    // A held on one finger: B gets nothing from another.
    Clicks().clear();
    // A's click comes with its release, so the list must stay empty through the second finger's
    // whole press and then hold A alone.
    in.Down(0, kA);
    host.Step();
    in.Down(1, kB);
    host.Step();
    in.Up(1, kB);
    host.Step();
    EXPECT_TRUE(Clicks().empty()) << "B is refused while A is held";
    in.Up(0, kA);
    host.Step();
    EXPECT_EQ(Clicks(), std::vector<std::string>{"A"});
    // The list is not cleared here, so A from the release above stays first and B is appended.
    in.Down(1, kB);
    host.Step();
    in.Up(1, kB);
    host.Step();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"A", "B"})) << "released, B takes presses again";

    for (const auto& entry : host.Log().Entries())
      if (entry.type == LogType::Error || entry.type == LogType::Exception || entry.type == LogType::Assert)
        ADD_FAILURE() << entry.message;
    // The receiver writes to a local counter, so it is taken off the module before that counter
    // goes out of scope.
    module->UnRegisterEventReceiver(EventTriggerType::PointerDown, receiver);
  }
}

}  // namespace
