// Recycling list and grid adapters: holders made once and rebound, scrolling to items, smooth
// scrolls, refreshes that keep the end edge or rebind in place, shrinking counts and checked
// indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/controls/GridAdapter.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Engyn;

struct TestParams : ListParams {
  std::string label = "item";
  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
    v("label", label);
  }
};

struct TestHolder : ItemViewsHolder {
  int collected = 0;
  void CollectViews() override { ++collected; }
};

class TestList : public ListAdapter<TestParams, TestHolder> {
  ENGYN_TYPE(TestList, (ListAdapter<TestParams, TestHolder>))
 public:
  std::vector<int> binds;    // per item
  std::vector<float> sizes;  // given by CollectItemsSizes when not empty

 protected:
  void UpdateViewsHolder(TestHolder& holder) override {
    if (binds.size() <= static_cast<size_t>(holder.ItemIndex))
      binds.resize(static_cast<size_t>(holder.ItemIndex) + 1);
    ++binds[static_cast<size_t>(holder.ItemIndex)];
  }
  void CollectItemsSizes(int, std::vector<float>& out) override {
    for (size_t i = 0; i < sizes.size() && i < out.size(); ++i) out[i] = sizes[i];
  }
};

struct TestGridParams : GridParams {};

class TestGrid : public GridAdapter<TestGridParams, TestHolder> {
  ENGYN_TYPE(TestGrid, (GridAdapter<TestGridParams, TestHolder>))
 public:
  int binds = 0;

 protected:
  void UpdateViewsHolder(TestHolder&) override { ++binds; }
};

// Counts its holder's enables and disables.
class EnableCounter : public Behaviour {
  ENGYN_TYPE(EnableCounter, (Behaviour))
 public:
  int enables = 0, disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

// A holder of one kind, made for it, showing an item's value.
struct KindHolder : ItemViewsHolder {
  int kind = -1;
  int shown = -1;
  Ref<EnableCounter> counter;
};

// Items of two kinds: a holder shows only items of its own kind.
class KindList : public ListAdapter<TestParams, KindHolder> {
  ENGYN_TYPE(KindList, (ListAdapter<TestParams, KindHolder>))
 public:
  std::vector<int> kinds, values;
  int binds = 0;

 protected:
  std::unique_ptr<KindHolder> CreateViewsHolder(int itemIndex) override {
    std::unique_ptr<KindHolder> holder = ListAdapter::CreateViewsHolder(itemIndex);
    holder->kind = kinds[static_cast<size_t>(itemIndex)];
    holder->counter = holder->root->GetSceneObject().AddComponent<EnableCounter>();
    return holder;
  }
  bool IsRecyclable(KindHolder& holder, int itemIndex) override {
    return holder.kind == kinds[static_cast<size_t>(itemIndex)];
  }
  void UpdateViewsHolder(KindHolder& holder) override {
    ++binds;
    holder.shown = values[static_cast<size_t>(holder.ItemIndex)];
  }
};

void RegisterTypes() {
  static bool done = (RegisterComponent<TestList>(WidgetTests::WidgetTypes(), 0, "tests"),
                      RegisterComponent<TestGrid>(WidgetTests::WidgetTypes(), 0, "tests"),
                      RegisterComponent<KindList>(WidgetTests::WidgetTypes(), 0, "tests"),
                      RegisterComponent<EnableCounter>(WidgetTests::WidgetTypes(), 0, "tests"), true);
  (void)done;
}

// A view of `viewSize` along the axis (400 across) with its content; the adapter comes after
// the scroll view.
template <class Adapter>
Ref<Adapter> MakeAdapter(bool horizontal, float viewSize) {
  RegisterTypes();
  Ref<SceneObject> canvas = WidgetTests::MakeOverlayCanvas();
  Ref<SceneObject> v = SceneObject::Create("List", canvas->GetTransform());
  v->AddComponent<RectTransform>()->SetSizeDelta(horizontal ? Vector2{viewSize, 400}
                                                            : Vector2{400, viewSize});
  Ref<SceneObject> content = SceneObject::Create("Content", v->GetTransform());
  Ref<RectTransform> contentRect = content->AddComponent<RectTransform>();
  Ref<ScrollView> scroll = v->AddComponent<ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(horizontal);
  scroll->SetVertical(!horizontal);
  scroll->SetMovement(ScrollView::MovementType::Clamped);
  return v->AddComponent<Adapter>();
}

struct ListAdapters : ::testing::TestWithParam<bool> {
  HeadlessHost host;
  bool horizontal = GetParam();
  Ref<TestList> list = MakeAdapter<TestList>(horizontal, 500);

  void SetUp() override {
    list->Parameters().defaultItemSize = 100;
    host.Step();
    list->ResetItems(50);
  }
  // Moves the content to a scroll position, as a drag does, and lets a frame run.
  void ScrollBy(float delta) {
    RectTransform& content = list->GetComponent<ScrollView>()->Content().operator*();
    Vector2 p = content.AnchoredPosition();
    (horizontal ? p.x : p.y) += horizontal ? -delta : delta;
    content.SetAnchoredPosition(p);
    host.Step();
  }
  // The item's start edge from the viewport's start edge, as placed.
  float PlacedStart(const TestHolder& h) const {
    const Vector2 p = h.root->AnchoredPosition();
    return (horizontal ? p.x : -p.y) - list->ScrollPosition();
  }
};

TEST_P(ListAdapters, ScrollingThroughRebindsHoldersInsteadOfMakingThem) {
  EXPECT_EQ(list->ItemsCount(), 50);
  ASSERT_EQ(list->VisibleHolders().size(), 6u) << "five in view and one spare";
  for (TestHolder* h : list->VisibleHolders()) EXPECT_EQ(h->collected, 1);
  int afterFirstScreen = -1;
  while (list->ScrollPosition() < list->MaxScrollPosition()) {
    ScrollBy(37);  // fast: more than a third of an item a frame
    if (afterFirstScreen < 0 && list->ScrollPosition() >= 500) afterFirstScreen = list->HoldersCreated();
    std::vector<TestHolder*> shown = list->VisibleHolders();
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i]->ItemIndex, shown[i - 1]->ItemIndex + 1);
    for (TestHolder* h : shown) EXPECT_EQ(list->HolderOfItem(h->ItemIndex), h);
  }
  EXPECT_EQ(list->ScrollPosition(), 4500.f);
  EXPECT_EQ(list->HoldersCreated(), afterFirstScreen) << "no holder made after the first screen";
  EXPECT_LE(list->HoldersCreated(), 8);
  ASSERT_EQ(list->binds.size(), 50u);
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(list->binds[i], 1) << "item " << i;
  EXPECT_EQ(list->HolderOfItem(0), nullptr);
  EXPECT_NE(list->HolderOfItem(49), nullptr);
  EXPECT_FLOAT_EQ(PlacedStart(*list->HolderOfItem(49)), 400.f);
}

TEST_P(ListAdapters, ScrollToAndSmoothScrollToEndAtTheOffsetAndPivot) {
  list->ScrollTo(20, 0.5f, 0.5f);  // the item's middle at the viewport's middle
  ASSERT_NE(list->HolderOfItem(20), nullptr);
  EXPECT_FLOAT_EQ(PlacedStart(*list->HolderOfItem(20)), 200.f);
  list->ScrollTo(0, 0.5f, 0.5f);  // as far as the content allows
  EXPECT_EQ(list->ScrollPosition(), 0.f);

  std::vector<float> progress;
  ASSERT_TRUE(list->SmoothScrollTo(30, 0.5f, 0.2f, 1.f, [&](float p) {
    progress.push_back(p);
    return true;
  }));
  EXPECT_FALSE(list->SmoothScrollTo(10, 0.5f)) << "one at a time";
  host.StepFrames(40);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.f);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  ASSERT_NE(list->HolderOfItem(30), nullptr);
  EXPECT_FLOAT_EQ(PlacedStart(*list->HolderOfItem(30)) + 100.f, 100.f) << "its end at a fifth of the view";
  EXPECT_FALSE(list->IsSmoothScrolling());

  // An override replaces the running scroll; the first one reports no more.
  std::vector<float> first, second;
  list->SmoothScrollTo(45, 1.f, 0, 0, [&](float p) {
    first.push_back(p);
    return true;
  });
  host.StepFrames(3);
  EXPECT_TRUE(list->SmoothScrollTo(
      5, 0.25f, 0, 0,
      [&](float p) {
        second.push_back(p);
        return true;
      },
      true));
  const size_t firstCalls = first.size();
  host.StepFrames(30);
  EXPECT_EQ(first.size(), firstCalls);
  EXPECT_EQ(second.back(), 1.f);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 500.f);

  // onProgress returning false stops the scroll where it is.
  int calls = 0;
  list->SmoothScrollTo(40, 1.f, 0, 0, [&](float) { return ++calls < 2; });
  host.StepFrames(30);
  EXPECT_EQ(calls, 2);
  EXPECT_LT(list->ScrollPosition(), 3900.f);
  EXPECT_FALSE(list->IsSmoothScrolling());
}

TEST_P(ListAdapters, RefreshKeepsTheEndEdgeWhenItemsAboveGrow) {
  list->ScrollTo(10);
  const float endGap = list->ContentSize() - list->ScrollPosition();
  for (int i = 0; i < 5; ++i) list->SetItemSize(i, 200);
  list->Refresh(true, false);
  EXPECT_FLOAT_EQ(list->ContentSize(), 5500.f);
  EXPECT_FLOAT_EQ(list->ContentSize() - list->ScrollPosition(), endGap);
  ASSERT_NE(list->HolderOfItem(10), nullptr);
  EXPECT_FLOAT_EQ(PlacedStart(*list->HolderOfItem(10)), 0.f) << "what was in view stays in view";
  // Without it the start edge stays.
  list->SetItemSize(0, 100);
  list->Refresh(false, false);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 1500.f);
  EXPECT_FLOAT_EQ(PlacedStart(*list->HolderOfItem(10)), -100.f);
}

TEST_P(ListAdapters, FewerItemsDisableTheExtraHolders) {
  list->ScrollTo(20);
  const int made = list->HoldersCreated();
  list->ResetItems(3);
  EXPECT_EQ(list->ScrollPosition(), 0.f) << "clamped by the smaller content";
  ASSERT_EQ(list->VisibleHolders().size(), 3u);
  Transform& content = *list->GetComponent<ScrollView>()->Content();
  int active = 0;
  for (const auto& child : content.Children()) active += child->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 3);
  EXPECT_EQ(static_cast<int>(content.ChildCount()), made) << "kept, not destroyed";
  list->ResetItems(0);
  EXPECT_TRUE(list->VisibleHolders().empty());
  list->ResetItems(50);
  EXPECT_EQ(list->HoldersCreated(), made);
}

TEST_P(ListAdapters, IndicesAndCountsAreChecked) {
  struct Case {
    const char* name;
    std::function<void()> call;
    std::string text;
  };
  const Case cases[] = {
      {"ScrollTo past the end", [&] { list->ScrollTo(50); }, "50"},
      {"ScrollTo negative", [&] { list->ScrollTo(-1); }, "-1"},
      {"SmoothScrollTo", [&] { list->SmoothScrollTo(77, 1.f); }, "77"},
      {"SetItemSize", [&] { list->SetItemSize(50, 10); }, "50"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name << " did not throw";
    } catch (const OutOfRangeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << c.name << ": " << e.what();
    }
  }
  EXPECT_THROW(list->ResetItems(-1), ArgumentError);
  EXPECT_EQ(list->ItemsCount(), 50);
  EXPECT_EQ(list->HolderOfItem(50), nullptr);
}

TEST_P(ListAdapters, ASmoothScrollMayReplaceItselfAndOnceWarmStartsWithoutAllocating) {
  std::vector<float> second;
  bool replaced = false;
  list->SmoothScrollTo(45, 1.f, 0, 0, [&](float) {
    if (!replaced)
      replaced = list->SmoothScrollTo(
          5, 0.25f, 0, 0,
          [&](float p) {
            second.push_back(p);
            return true;
          },
          true);
    return true;
  });
  host.StepFrames(30);
  ASSERT_TRUE(replaced);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back(), 1.f);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 500.f);
  EXPECT_FALSE(list->IsSmoothScrolling());

  // A map taken to a level now and then: each one replaces the last before it ends.
  auto jumps = [&] {
    for (int item : {10, 30, 10, 30}) {
      list->SmoothScrollTo(item, 0.2f, 0, 0, {}, true);
      host.StepFrames(4);
    }
    host.StepFrames(20);
  };
  jumps();
  const uint64_t before = Testing::AllocationCount();
  for (int i = 0; i < 5; ++i) jumps();
  EXPECT_EQ(Testing::AllocationCount() - before, 0u);
  EXPECT_FALSE(list->IsSmoothScrolling());
}

TEST_P(ListAdapters, SmoothScrollDiesWithTheAdapter) {
  int calls = 0;
  ASSERT_TRUE(list->SmoothScrollTo(40, 1.f, 0, 0, [&](float) {
    ++calls;
    return true;
  }));
  host.StepFrames(2);
  list->SetEnabled(false);
  const int whenDisabled = calls;
  host.StepFrames(10);
  EXPECT_EQ(calls, whenDisabled);
  list->SetEnabled(true);
  ASSERT_TRUE(list->SmoothScrollTo(40, 1.f, 0, 0, [&](float) {
    ++calls;
    return true;
  }));
  host.StepFrames(2);
  Destroy(&list->GetSceneObject());
  host.Step();
  const int whenDestroyed = calls;
  host.StepFrames(10);
  EXPECT_EQ(calls, whenDestroyed);
}

// A reload over the same items binds every holder in view again with the new values, without
// disabling and enabling it; an item whose kind changed is shown by a holder of its kind, and
// the holder it leaves is disabled with the spares.
TEST_P(ListAdapters, AReloadOfTheSameCountRebindsTheHoldersInPlace) {
  struct Case {
    const char* name;
    void (*reload)(KindList&);
  };
  const Case cases[] = {
      {"Refresh", [](KindList& l) { l.Refresh(); }},
      {"ResetItems with the same count", [](KindList& l) { l.ResetItems(50); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<KindList> kl = MakeAdapter<KindList>(horizontal, 500);
    kl->Parameters().defaultItemSize = 100;
    kl->kinds.assign(50, 0);
    kl->values.resize(50);
    for (int i = 0; i < 50; ++i) kl->values[static_cast<size_t>(i)] = i;
    host.Step();
    kl->ResetItems(50);
    kl->ScrollTo(10);
    const std::vector<KindHolder*> before = kl->VisibleHolders();
    ASSERT_EQ(before.size(), 7u) << "five in view and a spare each side";
    for (KindHolder* h : before) h->counter->enables = h->counter->disables = 0;

    for (int& v : kl->values) v += 100;
    kl->binds = 0;
    c.reload(*kl);
    EXPECT_EQ(kl->VisibleHolders(), before) << "the same holders, for the same items";
    EXPECT_EQ(kl->binds, 7);
    for (KindHolder* h : before) {
      EXPECT_EQ(h->shown, h->ItemIndex + 100) << "item " << h->ItemIndex;
      EXPECT_EQ(h->counter->enables, 0) << "item " << h->ItemIndex;
      EXPECT_EQ(h->counter->disables, 0) << "item " << h->ItemIndex;
    }

    // Item 11 becomes the other kind: its old holder may not show it.
    KindHolder* old = kl->HolderOfItem(11);
    ASSERT_NE(old, nullptr);
    kl->kinds[11] = 1;
    kl->values[11] = 7;
    c.reload(*kl);
    KindHolder* now = kl->HolderOfItem(11);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now->kind, 1);
    EXPECT_EQ(now->shown, 7);
    EXPECT_EQ(old->ItemIndex, -1);
    EXPECT_FALSE(old->root->GetSceneObject().ActiveSelf()) << "back with the spares";
    for (KindHolder* h : kl->VisibleHolders()) {
      EXPECT_EQ(h->kind, kl->kinds[static_cast<size_t>(h->ItemIndex)]) << "item " << h->ItemIndex;
      if (h->ItemIndex != 11) {
        EXPECT_EQ(h->shown, h->ItemIndex + 100) << "item " << h->ItemIndex;
      }
    }
    // And back: the spare of kind 0 shows it again.
    kl->kinds[11] = 0;
    c.reload(*kl);
    EXPECT_EQ(kl->HolderOfItem(11), old);
    EXPECT_EQ(old->shown, 7);
    EXPECT_TRUE(old->root->GetSceneObject().ActiveSelf());
    EXPECT_EQ(kl->HoldersCreated(), 8);
    Destroy(&kl->GetSceneObject());
    host.Step();
  }
}

// A list keeping its bindings: after one pass each item keeps its holder, so scrolling back and
// forth binds nothing more; a refresh forgets what the spares show, so the items come back bound
// anew; a list keeping fewer holders than items rebinds the one that left longest ago.
TEST_P(ListAdapters, KeptBindingsShowAnItemAgainWithoutBindingIt) {
  list->SetKeptBindings(50);
  list->ResetItems(50);
  auto scrollEnd = [&](bool forward) {
    for (int i = 0; i < 400; ++i) {
      if (forward ? list->ScrollPosition() >= list->MaxScrollPosition() : list->ScrollPosition() <= 0.f)
        break;
      ScrollBy(forward ? 37.f : -37.f);
    }
  };
  scrollEnd(true);
  scrollEnd(false);
  const std::vector<int> afterFirstPass = list->binds;
  const int holders = list->HoldersCreated();
  ASSERT_EQ(afterFirstPass.size(), 50u);
  for (int b : afterFirstPass)
    EXPECT_GE(b, 1) << "each bound in the first pass (the first screen also at the reset)";
  scrollEnd(true);
  scrollEnd(false);
  EXPECT_EQ(list->binds, afterFirstPass) << "kept items are shown again, not bound";
  EXPECT_EQ(list->HoldersCreated(), holders);
  EXPECT_LE(holders, 50);
  for (TestHolder* h : list->VisibleHolders()) {
    EXPECT_EQ(list->HolderOfItem(h->ItemIndex), h);
    EXPECT_TRUE(h->root->GetSceneObject().ActiveSelf());
  }

  // What the spares show may be stale after a refresh: every item is bound again on its return.
  list->Refresh();
  scrollEnd(true);
  for (size_t i = 0; i < 50; ++i) EXPECT_GE(list->binds[i], afterFirstPass[i] + 1) << "item " << i;

  // Kept bindings of fewer holders than items: the longest gone is rebound, the holders stay few.
  Ref<TestList> few = MakeAdapter<TestList>(horizontal, 500);
  few->Parameters().defaultItemSize = 100;
  host.Step();
  few->SetKeptBindings(10);
  few->ResetItems(50);
  std::swap(list, few);
  scrollEnd(true);
  scrollEnd(false);
  EXPECT_LE(list->HoldersCreated(), 10);
  for (TestHolder* h : list->VisibleHolders()) EXPECT_EQ(list->HolderOfItem(h->ItemIndex), h);
  EXPECT_EQ(list->binds[0], 2) << "item 0 left longest before it came back";
}

// A holder made ahead, hidden and bound to nothing, is the one the next entering item takes: that
// frame makes no holder. One is made ahead at a time and none past the kept count; a refresh
// leaves spares bound to nothing, which serve as holders ahead.
TEST_P(ListAdapters, TheNextItemTakesTheHolderMadeAhead) {
  list->SetKeptBindings(8);
  list->ResetItems(50);
  const int made = list->HoldersCreated();
  ItemViewsHolder* ahead = list->HolderAhead();
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(list->HoldersCreated(), made + 1);
  EXPECT_EQ(list->HolderAhead(), ahead) << "one at a time";
  EXPECT_EQ(ahead->ItemIndex, -1);
  EXPECT_FALSE(ahead->root->GetSceneObject().ActiveSelf());
  EXPECT_EQ(list->HolderOfItem(6), nullptr);

  ScrollBy(100);  // item 6 enters
  EXPECT_EQ(list->HolderOfItem(6), ahead);
  EXPECT_EQ(list->HoldersCreated(), made + 1);
  EXPECT_TRUE(ahead->root->GetSceneObject().ActiveSelf());
  EXPECT_EQ(list->binds[6], 1);

  ItemViewsHolder* last = list->HolderAhead();  // the eighth
  ASSERT_NE(last, nullptr);
  ScrollBy(100);
  EXPECT_EQ(list->HolderOfItem(7), last);
  EXPECT_EQ(list->HolderAhead(), nullptr) << "as many holders as bindings kept";
  EXPECT_EQ(list->HoldersCreated(), 8);

  list->Refresh();
  ItemViewsHolder* spare = list->HolderAhead();
  ASSERT_NE(spare, nullptr) << "item 0's holder, forgotten by the refresh";
  EXPECT_EQ(list->HoldersCreated(), 8);
  ScrollBy(100);  // item 8 enters
  EXPECT_EQ(list->HolderOfItem(8), spare);
}

INSTANTIATE_TEST_SUITE_P(Axes, ListAdapters, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Horizontal" : "Vertical"; });

TEST(GridAdapters, CellsGroupIntoLinesThatAreRecycledWhole) {
  HeadlessHost host;
  Ref<TestGrid> grid = MakeAdapter<TestGrid>(false, 250);
  grid->Parameters().cellSize = {100, 100};
  grid->Parameters().maxCellsPerLine = 4;
  host.Step();
  grid->ResetItems(23);
  EXPECT_EQ(grid->ItemsCount(), 23);
  EXPECT_EQ(grid->LinesCount(), 6);
  grid->ScrollTo(22);
  std::vector<TestHolder*> cells = grid->VisibleCells();
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.back()->ItemIndex, 22);
  ASSERT_NE(grid->CellHolderOf(20), nullptr);
  EXPECT_EQ(grid->CellHolderOf(23), nullptr);
  EXPECT_EQ(grid->CellHolderOf(20)->root->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(grid->CellHolderOf(22)->root->AnchoredPosition(), Vector2(200, 0));
  int lastLineCells = 0;
  for (TestHolder* c : cells) lastLineCells += c->ItemIndex >= 20 ? 1 : 0;
  EXPECT_EQ(lastLineCells, 3);
  const int lines = grid->HoldersCreated();
  EXPECT_EQ(grid->CellHoldersCreated(), lines * 4) << "cells are made with their line";
  for (int i = 0; i < 5; ++i) {
    grid->ScrollTo(0);
    grid->ScrollTo(22);
  }
  EXPECT_EQ(grid->HoldersCreated(), lines);
  EXPECT_EQ(grid->CellHoldersCreated(), lines * 4);
  EXPECT_THROW(grid->ScrollTo(23), OutOfRangeError);

  // 0 cells a line: as many as fit across (400 wide, 100 cells with 20 between: 3).
  grid->Parameters().maxCellsPerLine = 0;
  grid->Parameters().cellSpacing = {20, 0};
  grid->ResetItems(23);
  EXPECT_EQ(grid->CellsPerLine(), 3);
  EXPECT_EQ(grid->LinesCount(), 8);
}

}  // namespace
