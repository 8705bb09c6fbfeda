// One frame of a 50-item list adapter scrolled at speed: the content moves about two items a
// frame, so two holders leave the view and are rebound to the entering items.
#include <benchmark/benchmark.h>

#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

// Looks the Image up once when the views are collected, so a rebind uses the kept reference
// instead of searching the components again.
struct BenchHolder : ItemViewsHolder {
  Ref<Image> image;
  void CollectViews() override { image = root->GetComponent<Image>(); }
};

// The list under test. Its binding work is kept to a counter and a colour, so the time is mostly
// the adapter's and the frame's.
class BenchList : public ListAdapter<ListParams, BenchHolder> {
  ENGYN_TYPE(BenchList, (ListAdapter<ListParams, BenchHolder>))
 public:
  int binds = 0;

 protected:
  void UpdateViewsHolder(BenchHolder& holder) override {
    ++binds;
    // Odd items are white and even ones gray, so a holder that moves to an item of the other
    // parity really changes colour. A holder without an Image is still counted as bound.
    if (holder.image) holder.image->SetColor(holder.ItemIndex % 2 ? Color::white() : Color::gray());
  }
};

void BM_ListAdapterFrameScrollingFast(benchmark::State& state) {
  static TypeRegistry registry;
  // BenchList is registered along with the library's types, before any object adds it as a
  // component.
  static bool registered = (RegisterUiTypes(registry), RegisterControlsTypes(registry),
                            RegisterComponent<BenchList>(registry, 0, "bench"), true);
  (void)registered;
  HeadlessHost host{HeadlessOptions{.collectLog = false}};
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  Ref<SceneObject> item = SceneObject::Create("ItemTemplate");
  item->AddComponent<RectTransform>();
  item->AddComponent<Image>();
  // The template stays inactive, since it serves only as the source for the item holders.
  item->SetActive(false);
  Ref<SceneObject> view = SceneObject::Create("List", canvas->GetTransform());
  view->AddComponent<RectTransform>()->SetSizeDelta({1000, 1600});
  Ref<SceneObject> content = SceneObject::Create("Content", view->GetTransform());
  Ref<RectTransform> contentRect = content->AddComponent<RectTransform>();
  Ref<ScrollView> scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  // The loop places the content itself, so the scroll view must not pull it back at the ends.
  scroll->SetMovement(ScrollView::MovementType::Unrestricted);
  Ref<BenchList> list = view->AddComponent<BenchList>();
  list->Parameters().itemPrefab = item;
  list->Parameters().defaultItemSize = 200;
  // This frame lets the new components start with their parameters already set; the items are
  // requested only after it.
  host.Step();
  list->ResetItems(50);
  host.Step();
  float position = 0;
  float step = 400;  // two items a frame
  for (auto _ : state) {
    position += step;
    // Turns round at either end, at most one step beyond it. Fifty items of 200 are 10,000 long,
    // so with no padding or spacing a 1,600 view leaves 8,400 to scroll: the position climbs to
    // 8,400, then goes to 8,000, and at 0 climbs again.
    if (position >= list->MaxScrollPosition() || position <= 0) step = -step;
    contentRect->SetAnchoredPosition({0, position});
    host.Step();
  }
  // Shows how many holders served the 50 items.
  state.counters["holders"] = list->HoldersCreated();
  state.counters["binds/frame"] = benchmark::Counter(list->binds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListAdapterFrameScrollingFast)->Unit(benchmark::kMillisecond);

}  // namespace
