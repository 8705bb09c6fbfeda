// The layers controller's refresh, which runs on every show and hide, and the stack's own work
// for a popup pushed and popped over five screens (without animations, so only the stack, the
// controllers and the engine's frame are timed).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Lanternfold::GUIControl;
using Engyn::Ref;
using Engyn::SceneObject;

class View : public UIViewController {
  ENGYN_TYPE(View, (UIViewController))
 public:
  void OnStart() override {}
};

class CloseApp : public Engyn::Object, public UIStackController::ICloseAppView {
 public:
  void Show() override {}
};

// A controller of `objects` objects, `canvases` of them canvases (its own object first), the
// rest images spread over the canvases.
Ref<View> MakeView(const std::string& name, int objects, int canvases, bool fullScreen) {
  Ref<SceneObject> root = SceneObject::Create(name);
  root->SetActive(false);
  root->AddComponent<Engyn::RectTransform>();
  root->AddComponent<Engyn::Canvas>();
  std::vector<Ref<SceneObject>> holders{root};
  for (int i = 1; i < canvases; ++i) {
    Ref<SceneObject> c = SceneObject::Create("Canvas" + std::to_string(i), root->GetTransform());
    c->AddComponent<Engyn::RectTransform>();
    c->AddComponent<Engyn::Canvas>();
    holders.push_back(c);
  }
  for (int i = canvases; i < objects; ++i) {
    Ref<SceneObject> o = SceneObject::Create(
        "Item" + std::to_string(i), holders[static_cast<size_t>(i) % holders.size()]->GetTransform());
    o->AddComponent<Engyn::RectTransform>();
    o->AddComponent<Engyn::Image>();
  }
  Ref<View> view = root->AddComponent<View>();
  view->IsFullScreen = fullScreen;
  root->SetActive(true);
  return view;
}

void BM_RefreshCameras(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Ref<UILayersController> layers = SceneObject::Create("GUI")->AddComponent<UILayersController>();
  std::vector<Ref<View>> views;
  for (int i = 0; i < 10; ++i) {
    views.push_back(MakeView("View" + std::to_string(i), 200, 5, true));
    layers->Add(*views.back());
  }
  for (auto _ : state) layers->RefreshCameras();
  state.counters["canvases"] = 50;
}
BENCHMARK(BM_RefreshCameras)->Unit(benchmark::kMicrosecond);

// One push and one pop of a popup over five stacked screens: two frames each way. With `idle`
// the same frames run with the popup left shown, the engine's own share of those frames.
void PushPop(benchmark::State& state, bool idle) {
  Engyn::HeadlessHost host;
  Ref<UILayersController> layers = SceneObject::Create("GUI")->AddComponent<UILayersController>();
  auto factory = std::make_shared<UIViewControllerFactory>();
  factory->DefineDestructor([](const Ref<UIViewController>&) { return true; });  // kept for the next round
  UIViewController::LayersControllerProvider() = [&] { return layers; };
  UIViewController::ViewControllerFactoryProvider() = [&] { return factory; };
  Ref<UIStackController> stack = SceneObject::Create("Stack")->AddComponent<UIStackController>();
  stack->SetCloseAppView(std::make_shared<CloseApp>());
  stack->SetFactory(factory);
  for (int i = 0; i < 5; ++i) stack->PushImmediate(MakeView("Screen" + std::to_string(i), 100, 2, true));
  Ref<View> popup = MakeView("Popup", 50, 1, false);
  popup->AppearAnimation = nullptr;
  popup->DisappearAnimation = nullptr;
  host.Step();
  int frames = 0;
  if (idle) {
    stack->Push(popup, false);
    host.Step();
  }
  for (auto _ : state) {
    if (!idle) stack->Push(popup, false);
    host.Step();
    if (!idle) stack->Pop();
    host.Step();
    frames += 2;
    if (stack->Count() != (idle ? 6 : 5)) state.SkipWithError("the popup did not leave the stack");
  }
  state.counters["per_frame_us"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_PushPopPopupOverFiveScreens(benchmark::State& state) {
  PushPop(state, false);
}
BENCHMARK(BM_PushPopPopupOverFiveScreens)->Unit(benchmark::kMicrosecond);
void BM_IdleFramesOverFiveScreens(benchmark::State& state) {
  PushPop(state, true);
}
BENCHMARK(BM_IdleFramesOverFiveScreens)->Unit(benchmark::kMicrosecond);

}  // namespace
