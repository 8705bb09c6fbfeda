#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/GuiTypes.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Lanternfold::GUIControl::Tests {

using ViewState = UIViewController::ViewState;

inline const char* StateName(ViewState s) {
  static const char* names[] = {"Initial",      "Shown",      "Hidden",   "Appearing",
                                "Disappearing", "Destroying", "Destroyed"};
  return names[static_cast<int>(s)];
}

// A controller that records its hooks.
class TestPopup : public UIViewController {
  ENGYN_TYPE(TestPopup, (UIViewController))
 public:
  std::vector<std::string>* journal = nullptr;
  int loads = 0;
  int destroyedCalls = 0;
  bool autoStart = true;

  void OnStart() override {
    if (autoStart) UIViewController::OnStart();
  }

  void OnLoad() override { ++loads; }
  void OnDestroyed() override {
    ++destroyedCalls;
    if (journal) journal->push_back("OnDestroyed");
  }
};

class OtherPopup : public UIViewController {
  ENGYN_TYPE(OtherPopup, (UIViewController))
};

// Not a controller.
class Plain : public Engyn::Behaviour {
  ENGYN_TYPE(Plain, (Engyn::Behaviour))
};

inline void RegisterTestTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterUiTypes(registry);
    Engyn::RegisterAnimTypes(registry);
    Engyn::RegisterEventsTypes(registry);
    Engyn::RegisterControlsTypes(registry);
    RegisterGuiTypes(registry);
    Engyn::RegisterComponent<TestPopup>(registry, 0, "tests");
    Engyn::RegisterComponent<OtherPopup>(registry, 0, "tests");
    Engyn::RegisterComponent<Plain>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

// A headless engine with the test resources, a layers controller and a factory handed out
// through the two providers.
struct GuiFixture {
  Engyn::HeadlessHost host;
  Engyn::Ref<UILayersController> layers;
  std::shared_ptr<UIViewControllerFactory> factory = std::make_shared<UIViewControllerFactory>();

  GuiFixture() {
    RegisterTestTypes();
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
    layers = Engyn::SceneObject::Create("GUI")->AddComponent<UILayersController>();
    // By value: the engine's teardown (after these members are gone) may still ask for them.
    UIViewController::LayersControllerProvider() = [l = layers] { return l; };
    UIViewController::ViewControllerFactoryProvider() = [f = factory] { return f; };
  }
};

// A controller on a new root object (with a rectangle) made inactive first, so fields can be
// set before it wakes up.
template <class C>
Engyn::Ref<C> MakeController(const std::string& name, bool fullScreen, bool wake = true) {
  Engyn::Ref<Engyn::SceneObject> o = Engyn::SceneObject::Create(name);
  o->SetActive(false);
  o->AddComponent<Engyn::RectTransform>();
  Engyn::Ref<C> c = o->AddComponent<C>();
  c->IsFullScreen = fullScreen;
  if (wake) o->SetActive(true);
  return c;
}

}  // namespace Lanternfold::GUIControl::Tests
