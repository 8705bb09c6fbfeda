#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlApi.hpp"
#include "platform/engyn/sdl/SdlDrawer.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Engyn {
namespace {

// Under the address sanitizer the GL cases are left out: its slow unwinding of malloc's callers and
// the software GL's compiler, registering its unwind tables, take the same lock in turn and hang.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

void RegisterTypes() {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), true);
  (void)registered;
}

Ref<Texture2D> Striped(const char* name, Color32 a, Color32 b) {
  constexpr int kSide = 16;
  std::vector<Color32> pixels(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) pixels[static_cast<size_t>(y * kSide + x)] = (x / 4 + y / 4) % 2 ? a : b;
  Ref<Texture2D> t = Texture2D::Create(kSide, kSide, name);
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

Ref<RectTransform> Place(Transform& parent, const char* name, Vector2 size, Vector2 at) {
  Ref<RectTransform> rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Ref<Image> Picture(Transform& parent, const char* name, Vector2 size, Vector2 at,
                   const Ref<Texture2D>& texture, Color color = Color(1.f, 1.f, 1.f, 1.f)) {
  Ref<Image> image = Place(parent, name, size, at)->GetSceneObject().AddComponent<Image>();
  image->SetColor(color);
  if (texture) image->SetSprite(Sprite::Create(texture, Rect(0, 0, 16, 16), {0.5f, 0.5f}));
  return image;
}

Ref<TextLabel> Label(Transform& parent, const std::string& text, Vector2 size, Vector2 at, float fontSize,
                     Color color) {
  Ref<TextLabel> label = Place(parent, "Label", size, at)->GetSceneObject().AddComponent<TextLabel>();
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetText(text);
  return label;
}

// A window of its own on the invisible driver with one renderer, and a drawer over it.
struct Output {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawer> drawer;

  Output(const char* driver, const SdlTextLayout& layout) {
    const bool gl = std::strcmp(driver, "software") != 0;
    window = SDL_CreateWindow("output", 0, 0, 540, 960, SDL_WINDOW_HIDDEN | (gl ? SDL_WINDOW_OPENGL : 0));
    if (!window) return;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info{};
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, driver) == 0)
        renderer = SDL_CreateRenderer(window, i, 0);
    }
    if (renderer) drawer = std::make_unique<SdlDrawer>(renderer, &layout);
  }
  ~Output() {
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  std::vector<Color32> Draw(const DrawList& list) {
    drawer->Draw(list, GameArea{0, 0, 540, 960});
    Ref<Texture2D> shot = drawer->Capture();
    EXPECT_TRUE(shot);
    return shot ? std::vector<Color32>(shot->GetPixels32().begin(), shot->GetPixels32().end())
                : std::vector<Color32>{};
  }
};

// A map-like screen: a backdrop, a grid of cells each with its number and a star over its corner,
// some numbers long enough to run over the next cell, a masked panel of cells of its own (another
// clip), a turned label, a label under a half-clear veil. Drawn with batches joined across commands
// and the lines in shared pages, it must be the picture drawn command after command with every line
// a texture of its own, on each renderer that opens, through frames that change texts in place and
// (with small pages) fill the pages so they are emptied and filled again.
TEST(SdlJoinedBatches, TheMapLikePictureIsTheOneDrawnCommandAfterCommand) {
  RegisterTypes();
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
  SdlTextLayout layout;
  if (layout.FacePath(nullptr, FontStyle::Normal).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const Ref<Texture2D> back = Striped("back", {30, 60, 40, 255}, {40, 80, 50, 255});
  const Ref<Texture2D> cell = Striped("cell", {200, 170, 90, 255}, {180, 140, 60, 255});
  const Ref<Texture2D> star = Striped("star", {250, 230, 40, 255}, {250, 250, 250, 160});
  Ref<SceneObject> root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  Transform& top = root->GetTransform();
  Picture(top, "Back", {540, 960}, {0, 0}, back);
  std::vector<Ref<TextLabel>> numbers;
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 4; ++col) {
      const Vector2 at{-195.f + 130.f * static_cast<float>(col), 330.f - 110.f * static_cast<float>(row)};
      const int n = row * 4 + col + 1;
      Picture(top, "Cell", {90, 90}, at, cell);
      const bool wide = n % 5 == 0;
      numbers.push_back(Label(top, wide ? "Level " + std::to_string(n) + " of the moss" : std::to_string(n),
                              {wide ? 300.f : 90.f, 40}, at, wide ? 22.f : 30.f,
                              n % 2 ? Color(1.f, 1.f, 1.f, 1.f) : Color(0.1f, 0.2f, 0.6f, 0.8f)));
      Picture(top, "Star", {36, 36}, at + Vector2{36.f, 36.f}, star);
    }
  // A masked strip at the bottom: its cells and numbers share another clip.
  Ref<Image> strip = Picture(top, "Strip", {400, 100}, {0, -400}, {}, Color(0.f, 0.f, 0.f, 0.4f));
  strip->GetSceneObject().AddComponent<Mask>();
  for (int i = 0; i < 5; ++i) {
    const Vector2 at{-240.f + 120.f * static_cast<float>(i), 0.f};
    Picture(strip->GetTransform(), "Cell", {90, 90}, at, cell);
    numbers.push_back(
        Label(strip->GetTransform(), std::to_string(100 + i), {90, 40}, at, 28.f, Color(1.f, 1.f, 1.f, 1.f)));
  }
  Ref<TextLabel> turned = Label(top, "Turned", {200, 50}, {150, -300}, 30.f, Color(1.f, 0.5f, 0.5f, 1.f));
  turned->GetSceneObject().GetComponent<RectTransform>()->SetLocalEulerAngles({0.f, 0.f, 20.f});
  Label(top, "Under the veil", {300, 50}, {-100, -300}, 30.f, Color(1.f, 1.f, 1.f, 1.f));
  Picture(top, "Veil", {200, 80}, {-100, -300}, {}, Color(0.9f, 0.1f, 0.1f, 0.5f));

  struct Case {
    const char* renderer;
    int pageSide;
    size_t byteBound;
  };
  // Pages of 128 with room for two: the lines fill them, and each frame's new texts empty one.
  const Case cases[] = {{"software", SdlTextCache::DefaultPageSide, SdlTextCache::DefaultByteBound},
                        {"software", 128, 2 * 2 * 128 * 128 * 4},
                        {"opengl", SdlTextCache::DefaultPageSide, SdlTextCache::DefaultByteBound},
                        {"opengl", 128, 2 * 2 * 128 * 128 * 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.renderer << ", pages of " << c.pageSide);
    if (kSanitized && std::strcmp(c.renderer, "software") != 0) continue;
    Output joined(c.renderer, layout), plain(c.renderer, layout);
    if (!joined.drawer || !plain.drawer) {
      std::printf("  (no %s renderer here)\n", c.renderer);
      continue;
    }
    joined.drawer->SetTextPageSide(c.pageSide, c.byteBound);
    plain.drawer->SetTextPageSide(0);
    plain.drawer->JoinBatches(false);
    // Every frame drawn whole, not over a layer of what stayed.
    joined.drawer->KeepLayers(false);
    plain.drawer->KeepLayers(false);
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      for (size_t i = 0; i < numbers.size(); ++i)
        if (frame > 0 && (i + static_cast<size_t>(frame)) % 3 == 0)
          numbers[i]->SetText(std::to_string(frame * 1000 + static_cast<int>(i)));
      sdl.BeginFrame();
      host.Step();
      const DrawList& list = host.GetEngine().Module<CanvasPass>().GetDrawList();
      const uint64_t joinedBefore = joined.drawer->BatchesDrawn(), plainBefore = plain.drawer->BatchesDrawn();
      const std::vector<Color32> want = plain.Draw(list);
      const std::vector<Color32> got = joined.Draw(list);
      ASSERT_EQ(got.size(), want.size());
      // The same pixels, but for the turned label on GL: sampled between texels from a larger
      // texture, its soft edges may differ by a few levels.
      size_t differ = 0, near = 0;
      for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        const int x = static_cast<int>(i % 540), y = static_cast<int>(i / 540);  // bottom row first
        const bool turnedLabel = x >= 310 && x < 530 && y >= 120 && y < 240;
        const int worst = std::max(
            {std::abs(got[i].r - want[i].r), std::abs(got[i].g - want[i].g), std::abs(got[i].b - want[i].b)});
        (turnedLabel && worst <= 8 ? near : differ) += 1;
      }
      EXPECT_EQ(differ, 0u) << "pixels differ from the picture drawn command after command";
      if (std::strcmp(c.renderer, "software") == 0) {
        EXPECT_EQ(near, 0u);
      }
      // The cells, their numbers and their stars each go in few batches (the software renderer copies
      // the upright pictures one by one; small pages spread the lines over several textures).
      if (std::strcmp(c.renderer, "software") != 0 && c.pageSide == SdlTextCache::DefaultPageSide) {
        EXPECT_LT(joined.drawer->BatchesDrawn() - joinedBefore,
                  (plain.drawer->BatchesDrawn() - plainBefore) / 2);
      }
    }
    if (c.pageSide == 128) {
      EXPECT_EQ(joined.drawer->TextCache()->Pages(), 2u);
    }
  }
}

// Shared pages: lines fill them, a page used this frame is never emptied (its lines may still be
// waiting to reach the screen), so a line with no room then is a texture of its own; the next frame
// empties the page used longest ago; a line larger than a page never goes in one.
TEST(SdlTextPages, FillEmptyTheOldestAndNeverOneInUse) {
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
  SdlTextLayout layout;
  if (layout.FacePath(nullptr, FontStyle::Normal).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  SdlTextCache cache(sdl.Renderer(), layout, 2 * 2 * 128 * 128 * 4, 128);
  const auto get = [&](const std::string& text) { return cache.Get(nullptr, FontStyle::Normal, 20, text); };

  const SdlTextCache::Line wide = get("a line far wider than a page of the cache");
  ASSERT_TRUE(wide.texture);
  EXPECT_FALSE(cache.InPage(wide));
  EXPECT_EQ(cache.Pages(), 0u);

  std::vector<SdlTextCache::Line> first;
  int own = 0;
  for (int i = 0; i < 200; ++i) {
    first.push_back(get("w" + std::to_string(i)));
    ASSERT_TRUE(first.back().texture);
    own += !cache.InPage(first.back());
  }
  EXPECT_EQ(cache.Pages(), 2u);
  EXPECT_GT(own, 0) << "both pages were full and in use: the rest are lines of their own";
  // Nothing drawn this frame moved: each line is where it was put.
  for (int i = 0; i < 200; ++i) {
    const SdlTextCache::Line again = get("w" + std::to_string(i));
    EXPECT_EQ(again.texture, first[static_cast<size_t>(i)].texture);
    EXPECT_EQ(again.x, first[static_cast<size_t>(i)].x);
    EXPECT_EQ(again.y, first[static_cast<size_t>(i)].y);
  }
  // Next frame: only lines of the second page are used, so a new line empties the first.
  cache.NextFrame();
  SDL_Texture* secondPage = nullptr;
  for (const SdlTextCache::Line& line : first)
    if (cache.InPage(line) && line.texture != first[0].texture) secondPage = line.texture;
  ASSERT_NE(secondPage, nullptr);
  for (int i = 0; i < 200; ++i)
    if (first[static_cast<size_t>(i)].texture == secondPage) get("w" + std::to_string(i));
  const SdlTextCache::Line fresh = get("fresh");
  EXPECT_EQ(fresh.texture, first[0].texture);
  EXPECT_EQ(cache.Pages(), 2u);
  const size_t count = cache.Count();
  const SdlTextCache::Line back = get("w0");  // it went with its page: rendered again
  EXPECT_EQ(cache.Count(), count + 1);
  EXPECT_TRUE(cache.InPage(back));
  EXPECT_LE(cache.Bytes(), cache.ByteBound());
}

// A list's cells scrolled out of its clip draw nothing and are not counted as drawn; one across
// the clip's edge is drawn inside it.
TEST(SdlJoinedBatches, ACommandWhollyOutsideItsClipIsNotDrawn) {
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};
  sdl.BeginFrame();
  DrawList list;
  const Rect clip = Rect::MinMaxRect(100, 100, 300, 300);
  auto add = [&list, &clip](float x0, float y0, float x1, float y1, Color32 color) {
    DrawCommand c;
    c.kind = DrawKind::Triangles;
    c.firstVertex = static_cast<uint32_t>(list.vertices.size());
    c.vertexCount = 4;
    for (const Vector2& p : {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}})
      list.vertices.push_back({p, {0, 0}, color});
    c.firstIndex = static_cast<uint32_t>(list.indices.size());
    c.indexCount = 6;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(i);
    c.clipped = true;
    c.clipRect = clip;
    list.commands.push_back(std::move(c));
  };
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  add(120, 120, 180, 180, red);    // inside
  add(250, 250, 350, 350, green);  // across the edge
  add(320, 100, 400, 300, blue);   // right of the clip
  add(100, 300, 300, 360, blue);   // just above it
  const uint64_t before = sdl.Drawer().CommandsDrawn();
  sdl.Drawer().Draw(list, sdl.Area());
  Ref<Texture2D> shot = sdl.Capture();  // off-screen the frame is drawn when read
  ASSERT_TRUE(shot);
  EXPECT_EQ(sdl.Drawer().CommandsDrawn() - before, 2u);
  EXPECT_EQ(shot->GetPixel32(150, 150), red);
  EXPECT_EQ(shot->GetPixel32(280, 280), green);
  EXPECT_EQ(shot->GetPixel32(320, 320), Color32(0, 0, 0, 255));  // outside the clip
}

}  // namespace
}  // namespace Engyn
