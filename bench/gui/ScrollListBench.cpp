// The recycling scroll list over 10,000 entries: the end-of-frame refresh when the content moved
// less than any cell boundary, and a move that recycles one cell; each also as a whole engine
// frame (scroll view, refresh, layout and draw list) for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/PairedRatios.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIScrollRectDataSource.hpp"
#include "framework/gui/UIScrollRectExtension.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"

namespace {

using namespace Lanternfold::GUIControl;
using Engyn::Ref;
using Engyn::SceneObject;

class BenchData : public UIScrollRectCellData {};

// ShowData does no more than count, so the timings hold the list's own work and next to nothing
// for filling a cell.
class BenchCell : public UIScrollRectCellItem<BenchData> {
  ENGYN_TYPE(BenchCell, (UIScrollRectCellItem<BenchData>))
 public:
  int shown = 0;
  void ShowData() override { ++shown; }
  void OnStart() override {}
};

class BenchList : public UIScrollRectExtension<BenchData, BenchCell> {
  ENGYN_TYPE(BenchList, (UIScrollRectExtension<BenchData, BenchCell>))
};

// A 400 x 600 vertical list of 100-tall cells with a spacing of 10, on an overlay canvas.
struct ListScreen {
  // Declared first, so the host exists before the constructor body creates objects and is
  // destroyed after the two references below.
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.collectLog = false}};
  Ref<BenchList> list;
  // The template the cells are made from; the pool's count in BM_RefreshRecyclingOneCell is looked
  // up by it.
  Ref<SceneObject> cell;

  explicit ListScreen(int count) {
    // The list runs here with neither a layers controller nor a factory. The lambdas capture
    // nothing, so they can still be called after this screen is gone.
    UIViewController::LayersControllerProvider() = [] { return Ref<UILayersController>(); };
    UIViewController::ViewControllerFactoryProvider() = [] {
      return std::shared_ptr<UIViewControllerFactory>();
    };
    cell = SceneObject::CreateTemplate("Cell");
    cell->AddComponent<Engyn::RectTransform>()->SetSizeDelta({380, 100});
    cell->AddComponent<Engyn::Image>();
    cell->AddComponent<BenchCell>();

    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
    Ref<SceneObject> view = SceneObject::Create("List", canvas->GetTransform());
    // Kept inactive while it is put together, so the list already has its prefab and data source
    // when it first becomes active.
    view->SetActive(false);
    view->AddComponent<Engyn::RectTransform>()->SetSizeDelta({400, 600});
    Ref<SceneObject> port = SceneObject::Create("Viewport", view->GetTransform());
    Ref<Engyn::RectTransform> portRect = port->AddComponent<Engyn::RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the viewport over the whole 400 x
    // 600 view.
    portRect->SetAnchorMin({0, 0});
    portRect->SetAnchorMax({1, 1});
    portRect->SetSizeDelta({0, 0});
    port->AddComponent<Engyn::Image>();
    port->AddComponent<Engyn::RectMask>();
    Ref<SceneObject> content = SceneObject::Create("Content", port->GetTransform());
    Ref<Engyn::RectTransform> contentRect = content->AddComponent<Engyn::RectTransform>();
    // Anchored and pivoted at the top edge, so the content grows downwards as entries are added.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    Ref<Engyn::VerticalLayoutGroup> group = content->AddComponent<Engyn::VerticalLayoutGroup>();
    // With 100-tall cells this gives a pitch of 110: entry i starts at i * 110. The positions used
    // in the benchmarks depend on that number, so change them together.
    group->SetSpacing(10);
    // The group places the cells but leaves their size alone, so the template's 380 x 100 stands.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    Ref<Engyn::ScrollView> scroll = view->AddComponent<Engyn::ScrollView>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(portRect);
    // Clamped and without inertia, the content stays where a benchmark puts it instead of drifting
    // on in later frames.
    scroll->SetMovement(Engyn::ScrollView::MovementType::Clamped);
    scroll->SetInertia(false);
    list = view->AddComponent<BenchList>();
    list->BasePrefabs = {cell};
    std::vector<std::shared_ptr<BenchData>> entries;
    for (int i = 0; i < count; ++i) entries.push_back(std::make_shared<BenchData>());
    list->DataSource = UIScrollRectDataSource<BenchData>::Create(*view, std::move(entries));
    view->SetActive(true);
    // One frame for the activated objects to start before the data is loaded, and one after it for
    // the first cells to be laid out, so neither falls into a measurement.
    host.Step();
    list->LoadData();
    host.Step();
  }

  // Sets the position and refreshes at once instead of leaving it to the end of the frame, which
  // lets the refresh be timed without a host step.
  void MoveTo(float position) {
    list->SetScrollPosition(position);
    list->RefreshVisibleCells(false);
  }
};

// Takes the total for the whole run; kAvgIterations divides it by the iteration count.
// PrintTargets looks the counter up by this exact name.
void Report(benchmark::State& state, uint64_t allocations) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// 5 px back and forth inside entry 45: the range stays (45, 7).
void BM_RefreshNoBoundaryCrossed(benchmark::State& state) {
  ListScreen s(10000);
  // The long jump from the top happens before the allocation count is read, so its cells are not
  // charged to the loop.
  s.MoveTo(5000.f);
  bool flip = false;
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    // Flipped before the move, so the first pass goes from 5000 to 5005 and no pass sets the
    // position it already has.
    flip = !flip;
    // Entry 45 spans 4950 to 5050, so the top edge stays inside it at 5000 and at 5005. The bottom
    // edge goes from 5600 to 5605, still short of entry 51 at 5610.
    s.MoveTo(flip ? 5005.f : 5000.f);
  }
  Report(state, Engyn::Testing::AllocationCount() - before);
  state.counters["cells"] = static_cast<double>(s.list->VisibleElementRange().count);
}
BENCHMARK(BM_RefreshNoBoundaryCrossed)->Unit(benchmark::kMicrosecond);

// 110 px back and forth: one cell hidden at one end and one shown at the other each time.
void BM_RefreshRecyclingOneCell(benchmark::State& state) {
  ListScreen s(10000);
  s.MoveTo(5000.f);
  bool flip = false;
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    flip = !flip;
    // 5000 is 50 px into entry 45 and 5110 is 50 px into entry 46, which starts at 5060. Moving by
    // exactly one pitch shifts the range by one entry and leaves its length alone.
    s.MoveTo(flip ? 5110.f : 5000.f);
  }
  Report(state, Engyn::Testing::AllocationCount() - before);
  // Read after the loop: cells that were reused leave this near the number on screen, while cells
  // spawned without being returned would make it grow with the iterations.
  state.counters["spawned"] =
      static_cast<double>(Lanternfold::Pooling::EngynObjectPool::CountSpawned(s.cell));
}
BENCHMARK(BM_RefreshRecyclingOneCell)->Unit(benchmark::kMicrosecond);

// The same moves as whole frames: the scroll view notices the move, the list refreshes at the
// frame's end, the layout places the cells and the draw list is rebuilt.
void BM_FrameNoBoundaryCrossed(benchmark::State& state) {
  ListScreen s(10000);
  s.MoveTo(5000.f);
  s.host.Step();
  bool flip = false;
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    flip = !flip;
    // Not MoveTo: that would refresh straight away, and the frame is meant to do this work itself.
    s.list->SetScrollPosition(flip ? 5005.f : 5000.f);
    s.host.Step();
  }
  Report(state, Engyn::Testing::AllocationCount() - before);
}
BENCHMARK(BM_FrameNoBoundaryCrossed)->Unit(benchmark::kMicrosecond);

void BM_FrameRecyclingOneCell(benchmark::State& state) {
  ListScreen s(10000);
  s.MoveTo(5000.f);
  s.host.Step();
  bool flip = false;
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    flip = !flip;
    // The same one-pitch move as in BM_RefreshRecyclingOneCell, with the refresh left to the
    // frame.
    s.list->SetScrollPosition(flip ? 5110.f : 5000.f);
    s.host.Step();
  }
  Report(state, Engyn::Testing::AllocationCount() - before);
}
BENCHMARK(BM_FrameRecyclingOneCell)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Baselines for the frames above: nothing moved; and the content moved with the list switched
// off (its listener and end-of-frame refresh gone), which is the engine's own share.
void BM_FrameNothingMoved(benchmark::State& state) {
  ListScreen s(10000);
  s.MoveTo(5000.f);
  s.host.Step();
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) s.host.Step();
  Report(state, Engyn::Testing::AllocationCount() - before);
}
BENCHMARK(BM_FrameNothingMoved)->Unit(benchmark::kMicrosecond);

void BM_FrameContentMovedListOff(benchmark::State& state) {
  ListScreen s(10000);
  s.MoveTo(5000.f);
  // Switched off after MoveTo, so the cells around entry 45 are already in place and there is
  // content to move and draw. The step that follows keeps the effects of switching off out of the
  // count.
  s.list->SetEnabled(false);
  s.host.Step();
  bool flip = false;
  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) {
    flip = !flip;
    s.list->SetScrollPosition(flip ? 5005.f : 5000.f);
    s.host.Step();
  }
  Report(state, Engyn::Testing::AllocationCount() - before);
}
BENCHMARK(BM_FrameContentMovedListOff)->Unit(benchmark::kMicrosecond);

// Reads the results by benchmark name, including BM_RefreshCameras and the popup run, which are
// registered in GuiBench.cpp. Both files have to be in the same program, and renaming a benchmark
// or counter means changing the string here too.
void PrintTargets() {
  auto us = [](const char* run) { return Bench::Median(run) * 1e6; };
  auto allocs = [](const char* run) { return Bench::MedianCounter(run, "allocs/iter"); };
  Bench::PrintTarget("RefreshCameras, 10 controllers", us("BM_RefreshCameras"), "us", true, 500);
  Bench::PrintTarget("popup push + pop, per frame",
                     Bench::MedianCounter("BM_PushPopPopupOverFiveScreens", "per_frame_us"), "us", true, 50);
  Bench::PrintTarget("list refresh, 5 px move", us("BM_RefreshNoBoundaryCrossed"), "us", true, 5);
  Bench::PrintTarget("list refresh, one cell recycled", us("BM_RefreshRecyclingOneCell"), "us", true, 50);
  Bench::PrintTarget("whole frame, 5 px move", us("BM_FrameNoBoundaryCrossed"), "us", true, 5);
  // Counts the allocations of the entire frame, the engine's as well as the list's.
  Bench::PrintTarget("whole frame, 5 px move: allocations", allocs("BM_FrameNoBoundaryCrossed"), "", true, 0);
  Bench::PrintTarget("whole frame, one cell recycled", us("BM_FrameRecyclingOneCell"), "us", true, 50);
  // The baselines are printed as plain figures, with no target to meet.
  Bench::PrintFigure("whole frame, nothing moved", us("BM_FrameNothingMoved"), "us");
  Bench::PrintFigure("whole frame, content moved, list off", us("BM_FrameContentMovedListOff"), "us");
  // A ratio of 1 would mean that a small move costs nothing beyond an idle frame.
  Bench::PrintFigure("whole frame, 5 px move / nothing moved (paired)",
                     Bench::MedianRatio("BM_FrameNoBoundaryCrossed", "BM_FrameNothingMoved"), "x");
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunPaired(argc, argv, PrintTargets);
}
