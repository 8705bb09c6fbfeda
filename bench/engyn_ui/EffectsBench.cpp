// The drawing effects' CPU work: a curved UI line's geometry, the two-pass blur of a quarter-size
// target, and a greyscale copy of a texture (made once per texture by the SDL drawer).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engyn/assets/Blit.hpp"
#include "platform/engyn/assets/ImageEffects.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

using namespace Engyn;

// 40 points along a wave, each segment a Bezier (16 samples): the geometry rebuilt per change.
void BM_UILineCurved40(benchmark::State& state) {
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  Ref<SceneObject> o = SceneObject::Create("Line", canvas->GetTransform());
  o->AddComponent<RectTransform>();
  Ref<UILine> line = o->AddComponent<UILine>();
  std::vector<UILine::Point> points;
  for (int i = 0; i < 40; ++i) {
    UILine::Point p;
    p.position = {i * 25.f, std::sin(i * 0.7f) * 200.f};
    p.hasPrevCurve = p.hasNextCurve = true;
    p.prevCurvePosition = p.position + Vector2{-10, 30};
    p.nextCurvePosition = p.position + Vector2{10, -30};
    p.width = 8.f + static_cast<float>(i % 5);
    points.push_back(p);
  }
  line->SetPoints(points);
  line->SetVisibleRatio(0.8f);
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  for (auto _ : state) {
    line->BuildGeometry(vertices, indices);
    benchmark::DoNotOptimize(indices.data());
  }
  state.counters["triangles"] = static_cast<double>(indices.size() / 3);
}
BENCHMARK(BM_UILineCurved40)->Unit(benchmark::kMicrosecond);

// A 540 x 960 frame blurred as the blur component does: down to a quarter-size target, then the
// horizontal and vertical passes at radius 2.
void BM_BlurQuarterTargetRadius2(benchmark::State& state) {
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<Texture2D> frame = Texture2D::Create(540, 960);
  std::vector<Color32> pixels(540 * 960);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] =
        Color32(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i >> 3), static_cast<uint8_t>(i * 13), 255);
  frame->SetPixels32(pixels);
  Ref<Material> blur = ScriptableObject::Create<Material>();
  blur->SetShader("UI/Blur");
  blur->SetFloat("_Radius", 2);
  for (auto _ : state) {
    Ref<RenderTarget> a = RenderTarget::Borrow(270, 480);
    Ref<RenderTarget> b = RenderTarget::Borrow(270, 480);
    Blit(frame, a, blur, 1);
    Blit(a, b, blur, 2);
    RenderTarget::GiveBack(a);
    RenderTarget::GiveBack(b);
    benchmark::DoNotOptimize(b->Pixels().data());
  }
}
BENCHMARK(BM_BlurQuarterTargetRadius2)->Unit(benchmark::kMillisecond);

void BM_GreyscaleCopy1024(benchmark::State& state) {
  std::vector<Color32> in(1024 * 1024), out(in.size());
  for (size_t i = 0; i < in.size(); ++i)
    in[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 2), static_cast<uint8_t>(i >> 4), 200);
  for (auto _ : state) {
    ImageEffects::Greyscale(in, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_GreyscaleCopy1024)->Unit(benchmark::kMillisecond);

}  // namespace
