// The shipped map list headless (its cells, nodes and pictures over the campaign's look): a frame
// at rest, a frame while it smooth-scrolls across all 25 cells (with the engine objects made once
// the pools are warm), the list's own work in such a frame, a cell rebound to new data, and the
// path line of a 40-point cell built again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "game/map/MapCellData.hpp"
#include "game/map/tests/MapSceneSupport.hpp"
#include "game/map/ui/PathCreator.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

struct BenchScene : MapSceneTest::MapScene {
  BenchScene() : MapScene(1) {}
  void TestBody() override {}
};

// The id the engine hands out next: every engine object made since an earlier call took one
// (scene objects, components, assets). The probe itself takes two (its object and transform).
int32_t NextInstanceId() {
  return std::make_shared<Engyn::SceneObject>()->GetInstanceID();
}
int32_t ObjectsMadeSince(int32_t id) {
  return NextInstanceId() - id - 2;
}

// The list's own frame hook (the adapter's catch-up, then the world and level-visibility checks),
// reached from outside for timing it alone.
struct ListFrame : MapScrollList {
  static void LateUpdateOf(MapScrollList& list) { (list.*(&ListFrame::LateUpdate))(); }
};

constexpr int kFramesPerPass = 180;  // 3 s at 60 frames a second

// The level nodes under the list: the cells' pools, shown or not, in bound and spare cells.
size_t PooledNodes(const MapScrollList& list) {
  return list.GetSceneObject().GetComponentsInChildren<NodeLevel>(true).size();
}

void BM_MapFrameAtRest(benchmark::State& state) {
  BenchScene scene;
  scene.host.StepFrames(30);
  for (auto _ : state) scene.host.StepFrames(1);
}
BENCHMARK(BM_MapFrameAtRest)->Unit(benchmark::kMicrosecond);

// Level 500 to level 1 and back, 3 s each way at 60 frames a second; the first pass (outside the
// timing) warms the holder and node pools. The counters give the engine objects made and the
// holders made while timed: a warm list makes none.
void BM_MapFrameSmoothScrolling(benchmark::State& state) {
  BenchScene scene;
  const int top = scene.list->CellIndexFromLevel(500);
  const int bottom = scene.list->CellIndexFromLevel(1);
  scene.list->SmoothScrollTo(top, 3.f);
  scene.host.StepFrames(kFramesPerPass + 10);
  scene.list->SmoothScrollTo(bottom, 3.f);
  scene.host.StepFrames(kFramesPerPass + 10);
  const int holdersBefore = scene.list->HoldersCreated();
  const size_t nodesBefore = PooledNodes(*scene.list);
  const int32_t idBefore = NextInstanceId();
  int frame = 0;
  bool up = true;
  for (auto _ : state) {
    if (frame++ % kFramesPerPass == 0) {
      scene.list->SmoothScrollTo(up ? top : bottom, 3.f);
      up = !up;
    }
    scene.host.StepFrames(1);
  }
  state.counters["objects_made"] = ObjectsMadeSince(idBefore);
  state.counters["holders_made"] = scene.list->HoldersCreated() - holdersBefore;
  state.counters["nodes_made"] = static_cast<double>(PooledNodes(*scene.list) - nodesBefore);
  state.counters["passes"] = static_cast<double>(frame) / kFramesPerPass;
}
BENCHMARK(BM_MapFrameSmoothScrolling)->Unit(benchmark::kMicrosecond);

// The list's own work in each frame of the same smooth scroll, without the rest of the frame
// (the canvas pass, the other behaviours): the scroll step that places the content and binds the
// cells entering the view, then the list's frame hook. The positions are those the real smooth
// scroll took, recorded on a first pass that also warms the pools. `no_bind_us` is the mean of
// the frames that bound no cell, `bind_us` that of the frames that did.
void BM_MapListOwnWorkWhileScrolling(benchmark::State& state) {
  BenchScene scene;
  MapScrollList& list = *scene.list;
  std::vector<float> positions;
  for (const int target : {list.CellIndexFromLevel(500), list.CellIndexFromLevel(1)}) {
    list.SmoothScrollTo(target, 3.f);
    for (int i = 0; i < kFramesPerPass + 10; ++i) {
      scene.host.StepFrames(1);
      positions.push_back(list.ScrollPosition());
    }
  }
  auto bound = [&list] {
    std::set<int> items;
    for (MapCellViewsHolder* holder : list.VisibleHolders()) items.insert(holder->ItemIndex);
    return items;
  };
  double bindSeconds = 0, plainSeconds = 0;
  int64_t bindFrames = 0, plainFrames = 0, binds = 0;
  size_t at = 0;
  for (auto _ : state) {
    const float position = positions[at++ % positions.size()];
    int item = 0;
    while (item + 1 < list.ItemsCount() && list.ItemStart(item + 1) <= position) ++item;
    const float pivot = (position - list.ItemStart(item)) / list.ItemSize(item);
    const std::set<int> before = bound();
    const auto start = std::chrono::steady_clock::now();
    list.ScrollTo(item, 0.f, pivot);
    ListFrame::LateUpdateOf(list);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    int entered = 0;
    for (const int i : bound()) entered += before.count(i) ? 0 : 1;
    binds += entered;
    (entered ? bindSeconds : plainSeconds) += seconds;
    ++(entered ? bindFrames : plainFrames);
    // The rest of the frame, untimed: texture loads finish, the canvas is drawn.
    scene.host.StepFrames(1);
  }
  state.counters["no_bind_us"] = plainFrames ? plainSeconds / static_cast<double>(plainFrames) * 1e6 : 0.;
  state.counters["bind_us"] = bindFrames ? bindSeconds / static_cast<double>(bindFrames) * 1e6 : 0.;
  state.counters["binds_per_frame"] =
      static_cast<double>(binds) / static_cast<double>(std::max<int64_t>(1, bindFrames + plainFrames));
}
BENCHMARK(BM_MapListOwnWorkWhileScrolling)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The list refreshed in place: every visible cell bound again (its nodes, path line and pictures
// made again); the counter gives the time per bound cell.
void BM_MapVisibleCellsRebound(benchmark::State& state) {
  BenchScene scene;
  scene.host.StepFrames(5);
  const auto cells = static_cast<double>(scene.list->VisibleHolders().size());
  for (auto _ : state) scene.list->Refresh();
  state.counters["cells"] = cells;
  state.counters["per_cell"] =
      benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapVisibleCellsRebound)->Unit(benchmark::kMicrosecond);

// A cell's path of `count` points: the shipped cell's curved points in order, laps after the first
// stacked above it, so the line keeps the shipped curves' shape and sampling.
PathData LongPath(const PathData& shipped, size_t count) {
  float low = 0.f, high = 0.f;
  for (const PathData::PointPtr& p : shipped) {
    low = std::min(low, p->position.y);
    high = std::max(high, p->position.y);
  }
  const float lap = high - low;
  std::vector<PathData::PointPtr> points;
  for (size_t i = 0; i < count; ++i) {
    auto point = std::make_shared<PathPointData>(*shipped.PointsList()[i % shipped.Count()]);
    const Engyn::Vector3 up(0.f, lap * static_cast<float>(i / shipped.Count()), 0.f);
    point->position += up;
    point->prevCurvePosition += up;
    point->nextCurvePosition += up;
    points.push_back(std::move(point));
  }
  return PathData(std::move(points));
}

// The path line of a 40-point cell made again as a bind makes it: the points through the cell's
// transform, the joins to the cells around, and the line's strip built as the canvas pass builds
// it. The shipped cells have up to 24 points; the 40 points repeat the longest one's curves.
void BM_MapCellPathLineRebuilt(benchmark::State& state) {
  constexpr size_t kPoints = 40;
  BenchScene scene;
  scene.host.StepFrames(5);
  std::shared_ptr<MapCellData> cell;
  for (int32_t i = 0; i < scene.model->TotalCells(); ++i)
    if (auto c = scene.model->GetCellData(i);
        c && (!cell || c->PathData().Count() > cell->PathData().Count()))
      cell = c;
  const std::vector<MapCellViewsHolder*> holders = scene.list->VisibleHolders();
  if (!cell || cell->PathData().Empty() || holders.empty() || !holders.front()->Cell() ||
      !holders.front()->Cell()->Path() || !holders.front()->Cell()->Path()->Spline()) {
    state.SkipWithError("no cell path or no path line in the scene");
    return;
  }
  PathCreator& path = *holders.front()->Cell()->Path();
  const MapScrollList& list = *scene.list;
  const PathCreator::Transform transform = [&list](const Engyn::Vector3& p) {
    return list.TransformPointInCell(p);
  };
  const PathData points = LongPath(cell->PathData(), kPoints);
  const Engyn::Vector3 first = list.TransformPointInCell(points.GetFirstPoint()->position);
  const Engyn::Vector3 last = list.TransformPointInCell(points.GetLastPoint()->position);
  std::vector<Engyn::UIVertex> vertices;
  std::vector<uint32_t> indices;
  for (auto _ : state) {
    path.Clear();
    for (const PathData::PointPtr& point : points) path.AddPoint(*point, transform);
    path.AddPrevConnectionPoint(first - Engyn::Vector3(0.f, 40.f, 0.f));
    path.AddNextConnectionPoint(last + Engyn::Vector3(0.f, 40.f, 0.f));
    path.Spline()->BuildGeometry(vertices, indices);
    benchmark::DoNotOptimize(indices.data());
  }
  state.counters["points"] = static_cast<double>(path.Spline()->Points().size());
  state.counters["vertices"] = static_cast<double>(vertices.size());
}
BENCHMARK(BM_MapCellPathLineRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
