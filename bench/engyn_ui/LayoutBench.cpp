// Layout of about 1,000 elements: a column of 34 rows, each a row of 10 cells, each cell a
// column of a text label and an image (1,055 rectangles); and one 200-character label.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/LayoutElement.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Engyn;

// Times layout on a tree of nested groups and on a single label. Rect makes a child object and
// hands back its rectangle, from which the callers return to the object to add a group, label or
// image. Tree1000 uses it to build the column, rows and cells, then steps one frame so that the
// tree starts out laid out. One case forces the whole column to be rebuilt, one runs the rebuilder
// with no change made since that frame, and the last lays out a long label directly.
Ref<RectTransform> Rect(const char* name, Transform& parent) {
  return SceneObject::Create(name, parent)->AddComponent<RectTransform>();
}

struct Tree1000 {
  // The first member, so it exists before the constructor body makes scene objects and outlives
  // the references held below.
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<RectTransform> column;
  std::vector<Ref<TextLabel>> labels;
  Tree1000() {
    Ref<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    column = Rect("Column", root->GetTransform());
    column->SetSizeDelta({1000, 1800});
    // The groups nest three deep: the column stacks 34 rows, a row sets 10 cells side by side, and
    // a cell stacks its label over its icon. That makes 1 + 34 + 340 + 680 = 1,055 rectangles, the
    // root not counted.
    column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    for (int r = 0; r < 34; ++r) {
      Ref<RectTransform> row = Rect("Row", *column);
      row->GetSceneObject().AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
      for (int c = 0; c < 10; ++c) {
        Ref<RectTransform> cell = Rect("Cell", *row);
        cell->GetSceneObject().AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        Ref<TextLabel> l = Rect("Text", *cell)->GetSceneObject().AddComponent<TextLabel>();
        l->SetFontSize(20);
        // Numbers run from 0 to 339 (33 * 10 + 9), so no two labels share a text.
        l->SetText("cell " + std::to_string(r * 10 + c));
        labels.push_back(l);
        Rect("Icon", *cell)->GetSceneObject().AddComponent<Image>();
      }
    }
    host.Step();
  }
};

void BM_FullLayoutRebuild(benchmark::State& state) {
  Tree1000 tree;
  // Forced, so nothing has to be marked dirty between iterations; each one starts from the same
  // unchanged tree.
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(*tree.column);
}
BENCHMARK(BM_FullLayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_LayoutWithNothingDirty(benchmark::State& state) {
  Tree1000 tree;
  LayoutRebuilder& r = LayoutRebuilder::Current();
  for (auto _ : state) r.Run(0);
}
BENCHMARK(BM_LayoutWithNothingDirty)->Unit(benchmark::kMicrosecond);

void BM_Label200Characters(benchmark::State& state) {
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<SceneObject> root = SceneObject::Create("Root");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  Ref<RectTransform> rt = Rect("Label", root->GetTransform());
  rt->SetSizeDelta({600, 400});
  Ref<TextLabel> label = rt->GetSceneObject().AddComponent<TextLabel>();
  label->SetFontSize(24);
  std::string text;
  while (text.size() < 200) text += "word <b>bold</b> ";
  // The phrase is 17 characters, so the loop stops at 12 copies, 204 characters, and this cuts the
  // text to 200. The tags count towards that length, so fewer characters are visible.
  text.resize(200);
  label->SetText(text);
  // Starting at 0 makes the first size 24.5, which already differs from the 24 set above.
  int flip = 0;
  for (auto _ : state) {
    // A size change each time, so the cached layout is never reused.
    label->SetFontSize((flip++ & 1) ? 24.f : 24.5f);
    benchmark::DoNotOptimize(label->Layout());
  }
}
BENCHMARK(BM_Label200Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
