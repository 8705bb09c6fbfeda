// The desktop host's drawing of a 540x960 screen of about 300 quads and 20 text labels on the
// software renderer: the draw list turned into geometry and submitted, and the whole frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlDrawer.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Engyn;

SdlHostOptions Offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlHostOptions o;
  o.offscreen = true;
  return o;
}

struct Screen300 {
  HeadlessHost host{HeadlessOptions{.collectLog = false, .screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), Offscreen()};

  Screen300() {
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    for (int i = 0; i < 280; ++i) {
      Ref<SceneObject> o = SceneObject::Create("Tile", root->GetTransform());
      Ref<RectTransform> rt = o->AddComponent<RectTransform>();
      rt->SetSizeDelta({48, 48});
      rt->SetAnchoredPosition({static_cast<float>(i % 10) * 52 - 234, static_cast<float>(i / 10) * 33 - 460});
      o->AddComponent<Image>()->SetColor(Color(0.2f + 0.002f * i, 0.5f, 0.8f, 1.f));
    }
    for (int i = 0; i < 20; ++i) {
      Ref<SceneObject> o = SceneObject::Create("Label", root->GetTransform());
      Ref<RectTransform> rt = o->AddComponent<RectTransform>();
      rt->SetSizeDelta({500, 40});
      rt->SetAnchoredPosition({0, static_cast<float>(i) * 46 - 440});
      o->AddComponent<TextLabel>()->SetText("label number " + std::to_string(i));
    }
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame();  // the text cache and the textures warm
  }
  const DrawList& List() { return host.GetEngine().Module<CanvasPass>().GetDrawList(); }
};

void BM_SubmitDrawList(benchmark::State& state) {
  Screen300 s;
  for (auto _ : state) {
    s.sdl.Drawer().Draw(s.List(), GameArea{0, 0, 540, 960});
    s.sdl.Drawer().Flush();  // off-screen the drawing waits for a read
    state.PauseTiming();
    SDL_RenderFlush(s.sdl.Renderer());
    state.ResumeTiming();
  }
  state.counters["quads"] = static_cast<double>(s.List().vertices.size() / 4);
}
BENCHMARK(BM_SubmitDrawList)->Unit(benchmark::kMicrosecond);

void BM_SoftwareRenderedFrame(benchmark::State& state) {
  Screen300 s;
  for (auto _ : state) {
    s.sdl.Drawer().Draw(s.List(), GameArea{0, 0, 540, 960});
    s.sdl.Drawer().Flush();
    SDL_RenderFlush(s.sdl.Renderer());
  }
}
BENCHMARK(BM_SoftwareRenderedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
