// The desktop host's drawing of a 540x960 screen of about 300 quads and 20 text labels on the
// software renderer: the draw list turned into geometry and submitted, and the whole frame; a
// still title-like screen's whole frame (pump, step, end) when nothing on it changes, as a share
// of one core at 60 frames a second; and a board-like screen's frame drawn in full.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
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

Ref<RectTransform> Box(Transform& parent, const char* name, Vector2 size, Vector2 at) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  Ref<RectTransform> rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Ref<TextLabel> Label(Transform& parent, const std::string& text, Vector2 size, Vector2 at, float fontSize) {
  Ref<TextLabel> label = Box(parent, "Label", size, at)->GetSceneObject().AddComponent<TextLabel>();
  label->SetFontSize(fontSize);
  label->SetFontStyle(FontStyle::Bold);
  label->SetAlignment(4);
  label->SetText(text);
  return label;
}

// A title: a full-screen picture, the name, two buttons with labels; nothing moves.
struct StillTitle {
  HeadlessHost host{HeadlessOptions{.collectLog = false, .screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), Offscreen()};
  StillTitle() {
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Ref<Texture2D> picture = Texture2D::Create(360, 640, "homescreen");
    picture->SetPixels32(std::vector<Color32>(360 * 640, Color32(150, 196, 120, 255)));
    picture->Apply();
    Ref<Image> back =
        Box(root->GetTransform(), "Background", {540, 960}, {0, 0})->GetSceneObject().AddComponent<Image>();
    back->SetSprite(Sprite::Create(picture, Rect(0, 0, 360, 640), {0.5f, 0.5f}));
    Label(root->GetTransform(), "Mossglyphs", {480, 100}, {0, 250}, 60);
    for (int i = 0; i < 2; ++i) {
      Ref<RectTransform> button = Box(root->GetTransform(), "Button", {280, 85}, {0, -100.f - 110.f * i});
      button->GetSceneObject().AddComponent<Image>()->SetColor(Color(0.31f, 0.6f, 0.36f, 1.f));
      Label(*button, i == 0 ? "Level 1" : "Map", {260, 75}, {0, 0}, 32);
    }
    Frame();
  }
  void Frame() {
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame();
  }
};

void BM_IdleTitleFrame(benchmark::State& state) {
  StillTitle s;
  const uint64_t drawn = s.sdl.FramesDrawn();
  for (auto _ : state) s.Frame();
  if (s.sdl.FramesDrawn() != drawn) state.SkipWithError("the still title drew frames");
  // Frames one core runs in a second: 60 a second take 6000 / this per cent of it.
  state.counters["frames_per_core_s"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel("target: at most 5 % of one core at 60 a second (at least 1200 frames a core second)");
}
BENCHMARK(BM_IdleTitleFrame)->Unit(benchmark::kMicrosecond);

// A board: a 7 x 7 grid of tiles with letters over a background, a wheel of 7 letters with three
// selected and the line between them, a top bar with counters; drawn in full every frame.
struct BoardScreen {
  HeadlessHost host{HeadlessOptions{.collectLog = false, .screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), Offscreen()};
  BoardScreen() {
    Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Ref<Texture2D> picture = Texture2D::Create(360, 640, "forest");
    picture->SetPixels32(std::vector<Color32>(360 * 640, Color32(46, 74, 58, 255)));
    picture->Apply();
    Box(root->GetTransform(), "Background", {540, 960}, {0, 0})
        ->GetSceneObject()
        .AddComponent<Image>()
        ->SetSprite(Sprite::Create(picture, Rect(0, 0, 360, 640), {0.5f, 0.5f}));
    Ref<Texture2D> tile = Texture2D::Create(64, 64, "tile");
    tile->SetPixels32(std::vector<Color32>(64 * 64, Color32(220, 211, 190, 255)));
    tile->Apply();
    for (int i = 0; i < 49; ++i) {
      Ref<RectTransform> t =
          Box(root->GetTransform(), "Tile", {56, 56}, {(i % 7) * 60.f - 180.f, (i / 7) * 60.f + 20.f});
      t->GetSceneObject().AddComponent<Image>()->SetSprite(
          Sprite::Create(tile, Rect(0, 0, 64, 64), {0.5f, 0.5f}));
      Label(*t, std::string(1, static_cast<char>('A' + i % 26)), {50, 50}, {0, 0}, 38);
    }
    Ref<Texture2D> disc = Texture2D::Create(256, 256, "disc");
    disc->SetPixels32(std::vector<Color32>(256 * 256, Color32(245, 241, 230, 230)));
    disc->Apply();
    Ref<RectTransform> wheel = Box(root->GetTransform(), "Wheel", {320, 320}, {0, -300});
    wheel->GetSceneObject().AddComponent<Image>()->SetSprite(
        Sprite::Create(disc, Rect(0, 0, 256, 256), {0.5f, 0.5f}));
    for (int i = 0; i < 7; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 7.f;
      Ref<RectTransform> letter = Box(*wheel, "Letter", {64, 64}, {128.f * std::sin(a), 128.f * std::cos(a)});
      if (i < 3) letter->GetSceneObject().AddComponent<Image>()->SetColor(Color(0.91f, 0.69f, 0.29f, 1.f));
      Label(*letter, std::string(1, static_cast<char>('M' + i)), {60, 60}, {0, 0}, 48);
    }
    for (int i = 0; i < 2; ++i)
      Box(*wheel, "Line", {9, 110}, {-40.f + 40.f * i, 60.f})
          ->GetSceneObject()
          .AddComponent<Image>()
          ->SetColor(Color(0.91f, 0.69f, 0.29f, 1.f));
    Ref<RectTransform> bar = Box(root->GetTransform(), "TopBar", {540, 70}, {0, 445});
    bar->GetSceneObject().AddComponent<Image>()->SetColor(Color(0.106f, 0.165f, 0.137f, 1.f));
    Label(*bar, "120", {120, 50}, {-150, 0}, 32);
    Label(*bar, "340", {120, 50}, {150, 0}, 32);
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame();  // the text cache and the textures warm
  }
  const DrawList& List() { return host.GetEngine().Module<CanvasPass>().GetDrawList(); }
};

void BM_BoardFrameDraw(benchmark::State& state) {
  BoardScreen s;
  for (auto _ : state) {
    s.sdl.Drawer().Draw(s.List(), GameArea{0, 0, 540, 960});
    s.sdl.Drawer().Flush();
    SDL_RenderFlush(s.sdl.Renderer());
  }
  state.counters["quads"] = static_cast<double>(s.List().vertices.size() / 4);
  state.SetLabel("target: within 16.7 ms");
}
BENCHMARK(BM_BoardFrameDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
