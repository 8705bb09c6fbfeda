// The canvas pass on a screen of 1,000 graphics: one root canvas holding four nested canvases
// (two of them sorting on their own), each with rows of sliced, filled and simple images.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Engyn;

// Measures the canvas pass in three states over the same scene: everything changed, one graphic
// changed and nothing changed. Screen1000 builds the scene under its own headless host and runs
// one frame, so the first frame's work is done before a case starts timing. Each case then dirties
// what it wants and calls Update on the current pass itself, without stepping the host. The scene
// has 4 nested canvases of 25 rows of 10 images, and the images are kept in creation order so that
// a case can pick one by index.
struct Screen1000 {
  // Declared before the images so that it is built first and destroyed last: the references in the
  // vector are released while the host still exists.
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  std::vector<Ref<Image>> images;

  Screen1000() {
    Ref<Texture2D> atlas = Texture2D::Create(64, 64, "atlas");
    Ref<Sprite> panel = Sprite::Create(atlas, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    Ref<Sprite> icon = Sprite::Create(atlas, {32, 32, 32, 32}, {0.5f, 0.5f});
    Ref<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    for (int n = 0; n < 4; ++n) {
      Ref<SceneObject> nested = SceneObject::Create("Nested", root->GetTransform());
      Ref<RectTransform> nrt = nested->AddComponent<RectTransform>();
      // Each nested canvas takes a quarter of the root's height: n = 1 spans 0.25 to 0.5. With a
      // size delta of zero the rectangle is exactly its anchors' area, so it follows the screen
      // size.
      nrt->SetAnchorMin({0, 0.25f * n});
      nrt->SetAnchorMax({1, 0.25f * (n + 1)});
      nrt->SetSizeDelta({0, 0});
      Ref<Canvas> c = nested->AddComponent<Canvas>();
      // True for n = 1 and n = 3 only; the other two keep their place in the root's order.
      c->SetOverrideSorting(n % 2 == 1);
      c->SetSortingOrder(n);
      for (int row = 0; row < 25; ++row) {
        Ref<SceneObject> r = SceneObject::Create("Row", nested->GetTransform());
        Ref<RectTransform> rrt = r->AddComponent<RectTransform>();
        rrt->SetSizeDelta({1000, 18});
        rrt->SetAnchoredPosition({0, -200.f + row * 18});
        for (int i = 0; i < 10; ++i) {
          Ref<SceneObject> o = SceneObject::Create("Image", r->GetTransform());
          Ref<RectTransform> rt = o->AddComponent<RectTransform>();
          rt->SetSizeDelta({90, 16});
          // Centres run from -450 to 450 in steps of 100, so ten images 90 wide leave gaps of 10
          // and stay inside the 1000-wide row.
          rt->SetAnchoredPosition({-450.f + i * 100, 0});
          Ref<Image> img = o->AddComponent<Image>();
          // Per row, i = 0, 3, 6, 9 are sliced, 1, 4, 7 filled and 2, 5, 8 keep the default type:
          // 400, 300 and 300 in all.
          switch (i % 3) {
            case 0:
              img->SetSprite(panel);
              img->SetImageType(Image::Type::Sliced);
              break;
            case 1:
              img->SetSprite(icon);
              img->SetImageType(Image::Type::Filled);
              img->SetFillAmount(0.6f);
              break;
            default:
              img->SetSprite(icon);
              break;
          }
          images.push_back(img);
        }
      }
    }
    host.Step();
  }
};

// Every canvas walked and every graphic's quads made anew (a new screen size changes every
// rectangle below the stretched rows).
void BM_DrawListFullBuild(benchmark::State& state) {
  Screen1000 s;
  CanvasPass& pass = CanvasPass::Current();
  bool flip = false;
  for (auto _ : state) {
    // The width has to differ from the previous iteration's, or there would be nothing to rebuild;
    // it alternates between 1080 and 1081.
    flip = !flip;
    Screen::SetResolution(flip ? 1080 : 1081, 1920);
    pass.Update();
    benchmark::DoNotOptimize(pass.GetDrawList().commands.size());
  }
  state.counters["graphics"] = static_cast<double>(pass.GetDrawList().commands.size());
}
BENCHMARK(BM_DrawListFullBuild)->Unit(benchmark::kMicrosecond);

// One image's colour: its canvas walked again, one graphic's quads.
void BM_DrawListOneGraphicChanged(benchmark::State& state) {
  Screen1000 s;
  CanvasPass& pass = CanvasPass::Current();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    // Index 500 is 2 * 250, the first image of the third nested canvas: a sliced one, on a canvas
    // that does not override sorting. Alternating red and white makes each iteration's colour
    // differ from the last one's.
    s.images[500]->SetColor(flip ? Color::red() : Color::white());
    pass.Update();
  }
}
BENCHMARK(BM_DrawListOneGraphicChanged)->Unit(benchmark::kMicrosecond);

// Nothing changed: the pass checks and keeps the list.
void BM_CanvasPassNothingDirty(benchmark::State& state) {
  Screen1000 s;
  CanvasPass& pass = CanvasPass::Current();
  // Takes up whatever is still pending, so the loop times only updates that find nothing to do.
  pass.Update();
  for (auto _ : state) pass.Update();
}
BENCHMARK(BM_CanvasPassNothingDirty)->Unit(benchmark::kMicrosecond);

}  // namespace
