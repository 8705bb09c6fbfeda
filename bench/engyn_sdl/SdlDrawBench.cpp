// The desktop host's drawing of a 540x960 screen of about 300 quads and 20 text labels on the
// software renderer: the draw list turned into geometry and submitted, and the whole frame; a
// still title-like screen's whole frame (pump, step, end) when nothing on it changes, as a share
// of one core at 60 frames a second; a board-like screen's frame drawn in full; and a map-like
// screen scrolled a little every frame, with the unmoved canvas under it kept in a layer or drawn
// again, off-screen and in a window (under an X server, when one is given in DISPLAY).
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

SdlHostOptions Window() {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  SdlHostOptions o;
  o.offscreen = false;
  return o;
}

// A map: a backdrop picture with scenery on its own canvas, a column of 40 path cells with their
// level numbers that scrolls two pixels a frame on the canvas above it, and a top bar over both.
struct MapScreen {
  HeadlessHost host{HeadlessOptions{.collectLog = false, .screen = {540, 960}}};
  SdlHost sdl;
  Ref<RectTransform> content;
  float y = 0.f;
  static Ref<RectTransform> CanvasAt(const char* name, int order) {
    Ref<SceneObject> root = SceneObject::Create(name);
    Ref<RectTransform> rt = root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->SetSortingOrder(order);
    return rt;
  }
  static Ref<Texture2D> Picture(int w, int h, Color32 c, const char* name) {
    Ref<Texture2D> t = Texture2D::Create(w, h, name);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), c));
    t->Apply();
    return t;
  }
  explicit MapScreen(bool window) : sdl(host.GetEngine(), App::Current(), window ? Window() : Offscreen()) {
    Ref<RectTransform> back = CanvasAt("Backdrop", 0);
    Ref<Texture2D> forest = Picture(360, 640, Color32(46, 74, 58, 255), "forest");
    Box(*back, "Background", {540, 960}, {0, 0})
        ->GetSceneObject()
        .AddComponent<Image>()
        ->SetSprite(Sprite::Create(forest, Rect(0, 0, 360, 640), {0.5f, 0.5f}));
    Ref<Texture2D> tree = Picture(64, 96, Color32(30, 60, 40, 200), "tree");
    for (int i = 0; i < 30; ++i)
      Box(*back, "Tree", {64, 96}, {(i % 6) * 90.f - 225.f, (i / 6) * 180.f - 380.f})
          ->GetSceneObject()
          .AddComponent<Image>()
          ->SetSprite(Sprite::Create(tree, Rect(0, 0, 64, 96), {0.5f, 0.5f}));
    Ref<RectTransform> list = CanvasAt("MapList", 1);
    content = Box(*list, "Content", {540, 2400}, {0, 0});
    Ref<Texture2D> cell = Picture(96, 96, Color32(220, 190, 120, 255), "cell");
    for (int i = 0; i < 40; ++i) {
      Ref<RectTransform> c = Box(*content, "Cell", {88, 88}, {std::sin(i * 0.7f) * 160.f, i * 60.f - 1170.f});
      c->GetSceneObject().AddComponent<Image>()->SetSprite(
          Sprite::Create(cell, Rect(0, 0, 96, 96), {0.5f, 0.5f}));
      Label(*c, std::to_string(i + 1), {80, 50}, {0, 0}, 30);
    }
    Ref<RectTransform> top = CanvasAt("TopBar", 2);
    Ref<RectTransform> bar = Box(*top, "Bar", {540, 70}, {0, 445});
    bar->GetSceneObject().AddComponent<Image>()->SetColor(Color(0.106f, 0.165f, 0.137f, 1.f));
    Label(*bar, "120", {120, 50}, {-150, 0}, 32);
    Label(*bar, "340", {120, 50}, {150, 0}, 32);
    for (int i = 0; i < 3; ++i) Step();  // the text cache and the textures warm, the layer made
  }
  void Step() {
    y = y > 600.f ? 0.f : y + 2.f;
    content->SetAnchoredPosition({0.f, -y});
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame(true);
  }
};

// A frame of the map's steady scroll, pump to present; arg 0 off-screen, 1 in a window; arg 1 keeps
// the layer (1) or draws every command (0); arg 2 joins a command to an earlier batch it can go
// in and draws the lines from shared pages (1), or batches only consecutive commands and draws
// each line from a texture of its own (0, the comparison).
void BM_MapScrollFrame(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  if (window && !std::getenv("DISPLAY")) return state.SkipWithError("no X server (DISPLAY is not set)");
  MapScreen s(window);
  if (window && s.sdl.SoftwareRenderer()) return state.SkipWithError("the window has no GL renderer");
  s.sdl.Drawer().KeepLayers(state.range(1) == 1);
  const bool joined = state.range(2) == 1;
  s.sdl.Drawer().JoinBatches(joined);
  if (!joined) s.sdl.Drawer().SetTextPageSide(0);
  for (int i = 0; i < 3; ++i) s.Step();  // warm again after the switches
  const uint64_t drawn = s.sdl.CommandsDrawn(), batches = s.sdl.BatchesDrawn();
  for (auto _ : state) s.Step();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["drawn"] =
      benchmark::Counter(static_cast<double>(s.sdl.CommandsDrawn() - drawn) / iterations);
  state.counters["batches"] =
      benchmark::Counter(static_cast<double>(s.sdl.BatchesDrawn() - batches) / iterations);
  state.SetLabel(std::string(window ? "window" : "off-screen") +
                 (state.range(1) ? ", layer kept" : ", all drawn") + (joined ? ", joined" : ", consecutive") +
                 "; target: frame CPU within 2 ms");
}
BENCHMARK(BM_MapScrollFrame)
    ->Args({0, 0, 1})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Args({1, 0, 1})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
