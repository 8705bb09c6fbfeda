// The recycling scroll list: the search over accumulated sizes, the visible range and the
// recycling of cells through the pool, scrolling (plain, animated, dragged), the carousel, and
// changes of the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/tests/ScrollListTestTypes.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

using Engyn::IntRange;
using Pooling::EngynObjectPool;

// Matches part of a message, so the caller need not know the full text of the log entry.
bool LogHas(Engyn::HeadlessHost& host, const std::string& text) {
  for (const auto& e : host.Log().Entries())
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

// Accumulated ends of 100-tall cells: 20 + 110 (k + 1), the last without its spacing.
TEST(ScrollListSearch, FindsTheFirstEntryEndingBeyondThePosition) {
  struct Case {
    int count;
    float position;
    int expected;
  };
  // Entry k ends at 130 + 110k, except the last, which has no spacing after it. For position 1000
  // among 10 entries, entry 7 ends at 900 and entry 8 at 1010, so the answer is 8.
  const Case cases[] = {
      {10, 129.9f, 0},   // inside the first entry
      {10, 130.f, 1},    // the first ends exactly here: it counts as before
      {10, -500.f, 0},   // before the start
      {10, 1000.f, 8},   // the last but one ends at 1010
      {10, 1010.f, 9},   // the last (its end 1110) is as far as the search goes
      {10, 99999.f, 9},  // past the end
      {1, 50.f, 0},      // a single entry
      {1, 500.f, 0},
  };
  for (const Case& c : cases) {
    ScrollListFixture f;
    f.Load(c.count);
    EXPECT_EQ(f.list->FindIndexOfElementAtPosition(c.position, 0, c.count - 1), c.expected)
        << c.count << " entries at " << c.position;
  }
}

TEST(ScrollListSearch, TheShortFormSearchesTheVisibleRange) {
  ScrollListFixture f;
  f.Load(100);
  f.list->SetScrollPosition(1000.f);
  f.host.Step();
  // The range begins 50 before the scroll position, at 950. Entry 7 ends at 900 and entry 8 at
  // 1010, so the first visible index is 8.
  const IntRange range = f.list->VisibleElementRange();
  ASSERT_GT(range.from, 0);
  // Before the range the answer is its first index, after it one past its end.
  EXPECT_EQ(f.list->FindIndexOfElementAtPosition(0.f), range.from);
  EXPECT_EQ(f.list->FindIndexOfElementAtPosition(1e6f), range.from + range.count);
  // An entry that ends exactly at the position counts as before it, so the answer is the next
  // index.
  EXPECT_EQ(f.list->FindIndexOfElementAtPosition(f.list->GetCellAccumulatedSize(range.from)), range.from + 1);
}

TEST(ScrollListSearch, AnEmptyListHasTheEmptyRange) {
  ScrollListFixture f;
  f.Load(1);
  f.list->RemoveData(0);
  // Removing a visible entry plays an animation first; these frames let it finish before the empty
  // state is checked.
  f.host.StepFrames(20);
  EXPECT_EQ(f.list->Count(), 0);
  EXPECT_EQ(f.list->CalculateCurrentVisibleRange().count, 0);
  EXPECT_EQ(f.list->VisibleElementRange().count, 0);
  EXPECT_TRUE(f.list->VisibleCells().empty());
  EXPECT_EQ(f.LiveCells(), 0);
  // The bounds 0 and 0 name no existing entry here, and the search still has to return without
  // reading one.
  EXPECT_EQ(f.list->FindIndexOfElementAtPosition(10.f, 0, 0), 0);
  // Nothing to show: no read past the data.
  f.list->ShowCell(0, true);
  f.list->RefreshVisibleCells(true);
  EXPECT_TRUE(f.list->VisibleCells().empty());
}

TEST(ScrollListMeasures, PaddingsAreWholeNumbersWithinTheIntRange) {
  // A plain cast from float to int is undefined for NaN and for values beyond the int range. These
  // answers are therefore fixed: the fraction is cut off towards zero, NaN gives 0, and too large
  // or too small a value gives the nearest limit.
  EXPECT_EQ(TestScrollList::ToWhole(12.9f), 12);
  EXPECT_EQ(TestScrollList::ToWhole(-12.9f), -12);
  EXPECT_EQ(TestScrollList::ToWhole(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(TestScrollList::ToWhole(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(TestScrollList::ToWhole(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(TestScrollList::ToWhole(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::max());
}

TEST(ScrollListMeasures, LoadSizesTheContentAsIfEveryEntryExisted) {
  ScrollListFixture f;
  f.Load(1000);
  EXPECT_TRUE(f.list->Initialized());
  EXPECT_EQ(f.list->DefaultStartPadding(), 20);
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(0), 130.f);
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(998), 20.f + 110.f * 999);
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(999),
                  20.f + 110.f * 1000 - 10.f);  // no spacing after the last
  EXPECT_FLOAT_EQ(f.list->GetCellSize(5), 100.f);
  // Start padding, 1,000 cells, 999 spacings, the bottom padding.
  EXPECT_FLOAT_EQ(f.list->ScrollViewContentSize(), 20.f + 100000.f + 9990.f + 30.f);
  EXPECT_FLOAT_EQ(f.list->ScrollViewSize(), 600.f);
  // The viewport (600) widened by 50 on both sides reaches into entry 5 (580 to 680).
  EXPECT_EQ(f.list->VisibleElementRange().from, 0);
  EXPECT_EQ(f.list->VisibleElementRange().count, 6);
  // Six objects stand for 1,000 entries. The content's size must therefore come from the data,
  // since most entries have no cell to measure.
  EXPECT_EQ(f.LiveCells(), 6);
  EXPECT_TRUE(f.list->ScrollRect->Vertical());
  EXPECT_FALSE(f.list->ScrollRect->Horizontal());
  f.ExpectCellsInPlace();
}

TEST(ScrollListMeasures, MixedTemplatesTakeTheirOwnSizes) {
  ScrollListFixture f;
  std::vector<std::shared_ptr<TestCellData>> entries = MakeEntries(4);
  entries[1]->PrefabIndex = 1;  // 250 tall
  entries[2]->PrefabIndex = 7;  // no such template: no cell, no size
  f.Make(entries);
  f.list->LoadData();
  f.host.Step();
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(0), 130.f);
  // Entry 1 starts at 130, is 250 tall and has a spacing of 10 after it: 130 + 250 + 10 = 390.
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(1), 390.f);
  EXPECT_FLOAT_EQ(f.list->GetCellSize(2), 0.f);
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(2), 0.f);  // never computed
  ASSERT_EQ(f.list->VisibleCells().size(), 3u);             // 0, 1 and 3
  // A place in VisibleCells is not an entry index: entry 2 has no cell, so the third place holds
  // entry 3. Use the pair's first value as the index.
  EXPECT_EQ(f.list->VisibleCells()[2].first, 3);
}

TEST(ScrollListRange, AListShorterThanTheViewportHoldsEveryEntryAndCannotBeDragged) {
  ScrollListFixture f;
  f.Load(3);
  EXPECT_EQ(f.list->VisibleElementRange().from, 0);
  EXPECT_EQ(f.list->VisibleElementRange().count, 3);
  // The content is 20 + 300 + 20 + 30 = 370 tall and fits the 600 viewport, so scrolling is
  // switched off in both directions.
  EXPECT_FALSE(f.list->ScrollRect->Vertical());
  EXPECT_FALSE(f.list->ScrollRect->Horizontal());
  f.ExpectCellsInPlace();
}

TEST(ScrollListRange, TheInitialIndexStartsAtTheEndOfTheEntryBefore) {
  struct Case {
    int initialIndex;
    float position;
    int current;
  };
  // Index 7 starts where entry 6 ends, at 130 + 6 * 110 = 790. An index outside 0 to 99 falls back
  // to 0, and InitialIndex itself is then changed to 0 as well.
  const Case cases[] = {{0, 0.f, 0}, {7, 20.f + 110.f * 7, 7}, {5000, 0.f, 0}, {-3, 0.f, 0}};
  for (const Case& c : cases) {
    ScrollListFixture f;
    // Changed on the template before Load makes a copy of it, so the copy already has the setting
    // when it starts.
    f.TemplateList()->InitialIndex = c.initialIndex;
    f.Load(100);
    EXPECT_FLOAT_EQ(f.list->ScrollPosition(), c.position) << c.initialIndex;
    EXPECT_EQ(f.list->CurrentIndex(), c.current) << c.initialIndex;
    EXPECT_EQ(f.list->InitialIndex, c.current) << c.initialIndex;
    f.ExpectCellsInPlace();
  }
}

TEST(ScrollListRange, AtStartLetsTheLastEntryScrollToTheTop) {
  ScrollListFixture f;
  f.TemplateList()->LastCellPosition = ShowLastCellPosition::AtStart;
  f.Load(20);
  // The bottom padding, plus the viewport, minus the last entry.
  EXPECT_EQ(f.list->EndPadding(), 30 + 600 - 100);
  EXPECT_FLOAT_EQ(f.list->ScrollViewContentSize(), 20.f + 2000.f + 190.f + 530.f);
  f.list->ScrollToFinalPosition();
  f.host.StepFrames(40);
  // The final position here is the top of the last entry, 20 + 19 * 110 = 2110. It is not the far
  // end of the content, which would be 2740 - 600 = 2140.
  EXPECT_FLOAT_EQ(f.list->ScrollPosition(), f.list->GetCellAccumulatedSize(18));
  f.ExpectCellsInPlace();
}

// Subscribes only after the load, so `changes` does not contain the cells shown at first. A test
// that scrolls to its starting place has to clear the list again before the move it checks.
struct Recycling : ::testing::Test, ScrollListFixture {
  std::vector<std::pair<int, bool>> changes;
  // Dropped before `changes`: the list still reports when the engine goes.
  Engyn::Subscription recording;
  Recycling() {
    Load(1000);
    recording = list->CellVisibilityChange.Subscribe(
        [this](int index, bool visible) { changes.emplace_back(index, visible); });
  }
  void ScrollTo(float position) {
    list->SetScrollPosition(position);
    host.Step();
  }
};

TEST_F(Recycling, AScrollCrossingNoBoundaryShowsAndHidesNothing) {
  ScrollTo(100.f);
  changes.clear();
  const IntRange before = list->VisibleElementRange();
  // At 100 the widened window covers 50 to 750, and at 125 it covers 75 to 775. Entry 0 ends at
  // 130 and entry 7 starts at 790, so neither edge crosses a cell.
  for (float p : {105.f, 110.f, 120.f, 125.f}) ScrollTo(p);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(list->VisibleElementRange().from, before.from);
  EXPECT_EQ(list->VisibleElementRange().count, before.count);
}

TEST_F(Recycling, OneCellDownHidesTheFirstAndReusesItsObjectAtTheEnd) {
  ScrollTo(100.f);  // entries 0 to 6
  ASSERT_EQ(list->VisibleElementRange().from, 0);
  ASSERT_EQ(list->VisibleElementRange().count, 7);
  const int spawned = EngynObjectPool::CountSpawned(cellTemplate);
  const int inactive = EngynObjectPool::CountInactive(cellTemplate);
  Engyn::Ref<Engyn::SceneObject> first(&list->VisibleCells().front().second->GetSceneObject());
  changes.clear();

  // The window is now 160 to 860: entry 0 ended at 130 and is out, and entry 7, which starts at
  // 790, is in.
  ScrollTo(210.f);  // entries 1 to 7
  EXPECT_EQ(list->VisibleElementRange().from, 1);
  EXPECT_EQ(list->VisibleElementRange().count, 7);
  // The hide comes before the show. That order lets the pool hand the object of entry 0 straight
  // to entry 7, so the spawned and inactive counts stay as they were; the other way round, a
  // further object would be needed for a moment.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {7, true}}));
  EXPECT_EQ(EngynObjectPool::CountSpawned(cellTemplate), spawned);
  EXPECT_EQ(EngynObjectPool::CountInactive(cellTemplate), inactive);
  EXPECT_EQ(&list->VisibleCells().back().second->GetSceneObject(), first.Get());
  ExpectCellsInPlace();

  changes.clear();
  ScrollTo(100.f);  // and back
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{7, false}, {0, true}}));
  ExpectCellsInPlace();
}

TEST_F(Recycling, ManyMovesInOneFrameRefreshOnceAtItsEnd) {
  ScrollTo(100.f);
  changes.clear();
  // No frame runs between these moves, so the refresh sees only the last position. At 430 the
  // window covers 380 to 1080, which holds entries 3 to 9.
  for (float p : {210.f, 320.f, 430.f}) list->SetScrollPosition(p);
  host.Step();
  // One refresh from (0, 7) to (3, 7), not three one cell apart.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{
                         {0, false}, {1, false}, {2, false}, {7, true}, {8, true}, {9, true}}));
  ExpectCellsInPlace();
}

TEST_F(Recycling, AJumpWithNoOverlapRecreatesEveryCell) {
  changes.clear();
  ScrollTo(50000.f);
  const IntRange range = list->VisibleElementRange();
  EXPECT_GT(range.from, 400);
  std::vector<std::pair<int, bool>> expected;
  // The six cells of the old range are hidden in ascending order before the first cell of the new
  // one is shown.
  for (int i = 0; i < 6; ++i) expected.emplace_back(i, false);
  for (int i = range.from; i < range.from + range.count; ++i) expected.emplace_back(i, true);
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(LiveCells(), range.count);
  ExpectCellsInPlace();
}

TEST_F(Recycling, AnUnanimatedScrollRefreshesAtTheEndOfTheFrame) {
  list->ScrollToPosition(660.f, false);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 660.f);
  EXPECT_EQ(list->VisibleElementRange().from, 0);  // not before the frame's end
  host.Step();
  // The window starts at 660 - 50 = 610. Entry 4 ends at 570 and entry 5 at 680, so entry 5 is the
  // first.
  EXPECT_EQ(list->VisibleElementRange().from, 5);
  ExpectCellsInPlace();
}

TEST_F(Recycling, AnAnimatedScrollRefreshesAsTheContentMoves) {
  list->ScrollToCell(50);
  const float target = list->GetCellAccumulatedSize(49);
  std::vector<int> firsts;
  for (int i = 0; i < 40; ++i) {
    host.Step();
    firsts.push_back(list->VisibleElementRange().from);
    ExpectCellsInPlace();
  }
  EXPECT_FLOAT_EQ(list->ScrollPosition(), target);
  // Cell 50 is at the top, at position 5520, but the window starts 50 earlier, at 5470. That is
  // still inside entry 49, so the range begins there.
  EXPECT_EQ(firsts.back(), 49);
  // Some frames in between saw neither the start nor the end.
  EXPECT_TRUE(std::any_of(firsts.begin(), firsts.end(), [](int f) { return f > 0 && f < 49; }));
  EXPECT_LE(LiveCells(), 8);
}

TEST_F(Recycling, ScrollOperationsAndTheirLimits) {
  list->ScrollToCell(5000);  // outside the data: ignored
  host.StepFrames(40);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.f);
  list->ScrollToFinalPosition();
  host.StepFrames(40);
  // Unlike the AtStart list above, this one stops where the end of the content meets the end of
  // the viewport: 110040 - 600 = 109440.
  EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollViewContentSize() - list->ScrollViewSize());
  EXPECT_EQ(Base::RangeExtensions::Last(list->VisibleElementRange()), 999);
  list->ScrollToStartPosition();
  host.StepFrames(40);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.f);
  ExpectCellsInPlace();
}

TEST(ScrollListHorizontal, MeasuresRunAlongTheWidth) {
  ScrollListFixture f;
  // The fixture's Make loads the vertical template, so the row is set up by hand in the same
  // order: the data source is assigned and one frame runs before LoadData.
  f.root = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("ScrollList/Row"));
  f.list = f.root->GetTransform().Find("List")->GetSceneObject().GetComponent<TestScrollList>();
  f.content = f.list->ScrollRect->Content();
  f.source = TestDataSource::Create(f.list->GetSceneObject(), MakeEntries(50));
  f.list->DataSource = f.source;
  f.host.Step();
  f.list->LoadData();
  f.host.Step();
  EXPECT_TRUE(f.list->ScrollRect->Horizontal());
  EXPECT_FALSE(f.list->ScrollRect->Vertical());
  // 380-wide cells with a spacing of 10 after a left padding of 20, in a 400-wide view.
  EXPECT_FLOAT_EQ(f.list->GetCellAccumulatedSize(0), 410.f);
  EXPECT_FLOAT_EQ(f.list->ScrollViewSize(), 400.f);
  EXPECT_FLOAT_EQ(f.list->ScrollViewContentSize(), 20.f + 50 * 380.f + 49 * 10.f + 30.f);
  f.list->ScrollToPosition(1000.f, false);
  f.host.Step();
  // Scrolling towards the end moves a horizontal content to the left, so its x is the negative of
  // the scroll position.
  EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, -1000.f);
  EXPECT_FLOAT_EQ(f.list->ScrollPosition(), 1000.f);
  EXPECT_EQ(f.list->VisibleElementRange().from, 2);  // 950 falls in entry 2 (800 to 1190)
  for (const auto& [index, cell] : f.list->VisibleCells()) {
    auto& rect = static_cast<Engyn::RectTransform&>(cell->GetTransform());
    // Left edges are compared relative to the content, so the scroll offset cancels out. Entries
    // lie 380 + 10 = 390 apart after the padding of 20.
    EXPECT_NEAR(rect.GetWorldCorners()[0].x - f.content->GetWorldCorners()[0].x, 20.f + 390.f * index, 0.01f)
        << index;
  }
}

TEST(ScrollListDrag, ADragCanStopAnAnimatedScroll) {
  ScrollListFixture f;
  f.TemplateList()->DisableDragWhileScrollingAnimation = true;
  f.Load(100);
  f.list->ScrollToCell(40);
  EXPECT_FALSE(f.list->ScrollRect->Vertical());  // stopping the scroll before it switched dragging off
  f.host.StepFrames(3);
  f.DragUp(100.f, 2);
  const float stopped = f.list->ScrollPosition();
  f.host.StepFrames(40);
  // The animation went no further once the drag stopped it.
  EXPECT_FLOAT_EQ(f.list->ScrollPosition(), stopped);
  // Cell 40 lies at 20 + 40 * 110 = 4420. Being more than 500 short of it shows that the scroll
  // was cut off and had not simply finished before the drag.
  EXPECT_LT(stopped, f.list->GetCellAccumulatedSize(39) - 500.f);
  f.ExpectCellsInPlace();
}

TEST(ScrollListPooling, WithoutPoolingCellsAreMadeAndDestroyed) {
  ScrollListFixture f;
  f.TemplateList()->UsePooling = false;
  f.Load(100);
  EXPECT_EQ(EngynObjectPool::CountSpawned(f.cellTemplate), 0);
  EXPECT_FALSE(EngynObjectPool::IsPoolCreated(f.cellTemplate));
  ASSERT_FALSE(f.list->VisibleCells().empty());
  Engyn::Ref<TestCell> first = f.list->VisibleCells().front().second;
  EXPECT_EQ(first->GetSceneObject().Name(), "Cell(Clone)");
  f.list->SetScrollPosition(400.f);
  f.host.Step();
  // At 400 the window starts at 350, well past entry 0. Its object is destroyed, not stored, and
  // the reference then reads as empty, so cell references must not be kept across a scroll in this
  // mode.
  EXPECT_FALSE(first);  // destroyed
  f.ExpectCellsInPlace();
}

TEST(ScrollListPooling, DisposeGivesEveryCellBack) {
  // Taken before the fixture exists and compared after it has gone, which is why the fixture lives
  // in an inner block.
  const int64_t zombies = Engyn::HeadlessHost::ZombieCount();
  {
    ScrollListFixture f;
    f.Load(1000);
    f.list->SetScrollPosition(3000.f);
    f.host.Step();
    ASSERT_GT(f.LiveCells(), 0);
    // Takes effect within the call: the checks below pass without another frame. A second call,
    // and then the destruction of the list, must cope with having no cells left to give back.
    f.list->Dispose();
    EXPECT_FALSE(f.list->Initialized());
    EXPECT_EQ(f.LiveCells(), 0);
    EXPECT_TRUE(f.list->VisibleCells().empty());
    EXPECT_EQ(f.list->VisibleElementRange().count, 0);
    // Destroying the list disposes it too; the pool keeps the objects.
    f.list->Dispose();
    Engyn::Destroy(f.root);
    f.host.Step();
    EXPECT_EQ(f.LiveCells(), 0);
  }
  EXPECT_EQ(Engyn::HeadlessHost::ZombieCount(), zombies);
}

TEST(ScrollListPooling, DestroyingTheListGivesItsCellsBack) {
  ScrollListFixture f;
  f.Load(50);
  ASSERT_GT(f.LiveCells(), 0);
  Engyn::Destroy(f.root);
  f.host.Step();
  EXPECT_EQ(f.LiveCells(), 0);
  // The pool, not the list, holds the returned objects, so they outlive the list and a later one
  // can use them.
  EXPECT_GT(EngynObjectPool::CountInactive(f.cellTemplate), 0);
}

TEST(ScrollListLoad, DataNotLoadedIsLoggedNotThrown) {
  ScrollListFixture f;
  f.Make({});
  // A source with no entries counts as not loaded: the load ends with a log message and no cell is
  // made.
  f.list->LoadData();
  f.host.Step();
  EXPECT_TRUE(LogHas(f.host, "Data not loaded!"));
  EXPECT_TRUE(f.list->VisibleCells().empty());
}

TEST(ScrollListLoad, TheLoadWaitsForTheSourceWhileTheLoadingGroupShows) {
  ScrollListFixture f;
  f.Make({});
  Engyn::Ref<Engyn::SceneObject> loading = Engyn::SceneObject::Create("Loading");
  loading->SetActive(false);
  f.list->LoadingGroup = loading;
  Engyn::Ref<SlowDataSource> slow = f.list->GetSceneObject().AddComponent<SlowDataSource>();
  // The source waits three frames and then adds 40 entries. Two steps are therefore too few and
  // the loading group still shows; two more bring the data, the first six cells and the end of the
  // loading display.
  slow->frames = 3;
  slow->count = 40;
  f.list->DataSource = slow;
  f.list->LoadData();
  EXPECT_TRUE(loading->ActiveSelf());
  f.host.StepFrames(2);
  EXPECT_TRUE(loading->ActiveSelf());
  EXPECT_TRUE(f.list->VisibleCells().empty());
  f.host.StepFrames(2);
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_EQ(f.list->VisibleCells().size(), 6u);
}

TEST(ScrollListDrag, FakeDragsScrollAThousandEntriesKeepingOnlyTheVisibleCells) {
  ScrollListFixture f;
  f.Load(1000);
  int maxLive = 0;
  int checkedDraws = 0;
  // Runs after each frame of a drag and once more after the release, so a cell that is missing or
  // left over in between is caught too. A failed ASSERT leaves only this lambda, not the test.
  auto check = [&] {
    const IntRange range = f.list->VisibleElementRange();
    const int live = f.LiveCells();
    maxLive = std::max(maxLive, live);
    // The viewport and its margins (700) cover at most 8 cells of 110.
    ASSERT_LE(live, 8);
    ASSERT_EQ(live, range.count);
    f.ExpectCellsInPlace();
    // Each cell drawn is a visible cell, drawn where its entry belongs.
    const Engyn::DrawList& draw = f.host.GetDrawList();
    const float position = f.list->ScrollPosition();
    for (const Engyn::DrawCommand& c : draw.commands) {
      // Not every draw command comes from a cell, so those without a source, or whose object has
      // no TestCell, are passed over.
      if (!c.source) continue;
      Engyn::Ref<TestCell> cell = c.source->GetSceneObject().GetComponent<TestCell>();
      if (!cell) continue;
      const int index = f.list->GetDataByUID(cell->UID());
      ASSERT_TRUE(Base::RangeExtensions::Contains(range, index));
      // Screen y grows upwards, so a place further down the list gives a smaller value. With entry
      // 5 and a scroll position of 300, the top belongs at 1260 - (570 - 300) = 990.
      const float top = draw.vertices[c.firstVertex + 1].position.y;
      EXPECT_NEAR(top, ScrollListFixture::kTop - (ScrollListFixture::TopOf(index) - position), 0.5f) << index;
      ++checkedDraws;
    }
  };
  // Ends once the position is within 100 of the last one, since 700 is the viewport of 600 plus
  // 100. The 250 drags of 480 would cover 120,000, more than the 110,040 of the content, so the
  // limit matters only if scrolling stalls.
  for (int i = 0; i < 250 && f.list->ScrollPosition() < f.list->ScrollViewContentSize() - 700.f; ++i)
    f.DragUp(480.f, 6, check);
  EXPECT_GT(f.list->VisibleElementRange().from, 990);
  EXPECT_EQ(Base::RangeExtensions::Last(f.list->VisibleElementRange()), 999);
  EXPECT_GE(maxLive, 6);
  EXPECT_GT(checkedDraws, 1000);
}

// Carousel: the 100-tall cells snap to the centre; the content moves freely so that every
// cell can be centred.
struct Carousel : ::testing::Test, ScrollListFixture {
  Engyn::Ref<UIScrollRectPagination> pagination;
  // The default count is needed because TEST_F creates its fixture without arguments.
  explicit Carousel(int count = 5) {
    Engyn::Ref<TestScrollList> t = TemplateList();
    t->CenterOnCell = true;
    t->UsePaginationButtons = true;
    t->UseNavigationButtons = true;
    t->GetSceneObject().GetComponent<Engyn::ScrollView>()->SetMovement(
        Engyn::ScrollView::MovementType::Unrestricted);
    Load(count);
    // Load creates the list from the changed template, so the pagination of the copy can be taken
    // only now.
    pagination = list->Pagination;
  }
  // Which page buttons show the selected sprite.
  std::vector<int> Selected() {
    // Collects every match instead of stopping at the first, so comparing with one index also
    // fails when two buttons are selected or none is.
    std::vector<int> out;
    const auto& images = pagination->PaginationButtonImages();
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]->GetSprite() == Engyn::Resources::Load<Engyn::Sprite>("ScrollList/DotOn"))
        out.push_back(static_cast<int>(i));
    return out;
  }
  void Settle() { host.StepFrames(40); }
};

TEST_F(Carousel, PaddingsCentreTheCurrentCell) {
  ASSERT_TRUE(pagination);
  EXPECT_TRUE(pagination->GetSceneObject().ActiveSelf());
  // A gap of 300 - 50 = 250 centres a 100-tall cell in the 600 viewport. The start padding is that
  // gap on top of the template's 20, which makes 270, and the end padding is half the viewport
  // plus half a cell, 350.
  EXPECT_EQ(list->EndPadding(), 300 + 50);
  EXPECT_EQ(list->StartPadding(), 20 + 300 - 50);
  EXPECT_EQ(pagination->PaginationButtons().size(), 5u);
  EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(Carousel, AShortDragSnapsBackALongOneMovesOneCell) {
  struct Step {
    float drag;
    int current;
  };
  // Forward a little, forward far (one cell only), back far, back past the first.
  const Step steps[] = {{30.f, 0}, {400.f, 1}, {49.f, 1}, {-200.f, 0}, {-300.f, 0}, {120.f, 1}};
  for (const Step& s : steps) {
    DragUp(s.drag);
    Settle();
    EXPECT_EQ(list->CurrentIndex(), s.current) << s.drag;
    // For entry 0 this asks for the accumulated size at index -1, so the call must have an answer
    // for the place before the first entry.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->GetCellAccumulatedSize(s.current - 1)) << s.drag;
    EXPECT_EQ(Selected(), std::vector<int>{s.current}) << s.drag;
  }
}

TEST_F(Carousel, NeverPastTheLastEntry) {
  // Four long drags are enough to reach index 4, the last of five entries; the other two must
  // leave the list there.
  for (int i = 0; i < 6; ++i) {
    DragUp(200.f);
    Settle();
  }
  EXPECT_EQ(list->CurrentIndex(), 4);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), list->GetCellAccumulatedSize(3));
  EXPECT_EQ(Selected(), std::vector<int>{4});
}

TEST_F(Carousel, ThePaginationDrivesTheList) {
  // Control runs both ways. A page button moves the list to 3 and the previous button moves it on
  // to 2, while a scroll started on the list itself changes the selected page button to 4.
  pagination->PaginationButtons()[3]->GetComponent<Engyn::Button>()->OnClick().Invoke();
  Settle();
  EXPECT_EQ(list->CurrentIndex(), 3);
  EXPECT_EQ(Selected(), std::vector<int>{3});
  root->GetTransform()
      .Find("List/Pagination/Navigation/Previous")
      ->GetSceneObject()
      .GetComponent<Engyn::Button>()
      ->OnClick()
      .Invoke();
  Settle();
  EXPECT_EQ(list->CurrentIndex(), 2);
  list->ScrollToFinalPosition();
  Settle();
  EXPECT_EQ(list->CurrentIndex(), 4);
  EXPECT_EQ(Selected(), std::vector<int>{4});
}

TEST_F(Carousel, DataCannotBeAddedOrRemoved) {
  // In carousel mode both calls leave the data alone, so the page buttons, one for each entry,
  // still match it.
  list->AddData(std::make_shared<TestCellData>(99), true);
  list->RemoveData(1);
  host.Step();
  EXPECT_EQ(list->Count(), 5);
  EXPECT_EQ(pagination->PaginationButtons().size(), 5u);
}

TEST(ScrollListCarouselOff, APaginationIsDroppedOutsideCarouselMode) {
  ScrollListFixture f;
  f.Load(5);
  // The list's reference is cleared and the pagination object is switched off, not destroyed, so
  // it can still be found under the root.
  EXPECT_FALSE(f.list->Pagination);
  EXPECT_FALSE(f.root->GetTransform().Find("List/Pagination")->GetSceneObject().ActiveSelf());
}

struct DataChanges : ::testing::Test, ScrollListFixture {
  DataChanges() { Load(30); }
};

TEST_F(DataChanges, AddingAtTheStartOrTheEndKeepsEveryCellInPlace) {
  const int firstUid = Entries()[0]->UID;
  // The second argument picks the end: false puts the entry first, true puts it last. Adding at
  // the front moves every other entry up one index, so the UID, not the index, is what identifies
  // an entry afterwards.
  list->AddData(std::make_shared<TestCellData>(-1), false);
  host.Step();
  EXPECT_EQ(list->Count(), 31);
  EXPECT_EQ(Entries()[1]->UID, firstUid);
  EXPECT_EQ(list->VisibleCells().front().first, 0);
  EXPECT_EQ(list->VisibleCells().front().second->UID(), Entries()[0]->UID);
  ExpectCellsInPlace();

  list->ScrollToFinalPosition();
  host.StepFrames(40);
  list->AddData(std::make_shared<TestCellData>(100), true);
  list->ScrollToFinalPosition();
  host.StepFrames(40);
  EXPECT_EQ(Base::RangeExtensions::Last(list->VisibleElementRange()), 31);
  // The former last entry now ends with its spacing.
  EXPECT_FLOAT_EQ(list->GetCellAccumulatedSize(30), TopOf(31));
  // With 32 entries the last one starts at 20 + 31 * 110 = 3430; its 100 and the bottom padding of
  // 30 make 3560.
  EXPECT_FLOAT_EQ(list->ScrollViewContentSize(), TopOf(31) + 100.f + 30.f);
  ExpectCellsInPlace();
  EXPECT_EQ(list->GetDataByUID(Entries()[31]->UID), 31);
  EXPECT_EQ(list->GetDataByUID(-5), -1);
  EXPECT_TRUE(list->GetVisibleCellByUID(Entries()[31]->UID));
  // An entry outside the visible range is still in the data but has no cell, so this lookup gives
  // an empty reference and callers must check it.
  EXPECT_FALSE(list->GetVisibleCellByUID(Entries()[0]->UID));
}

TEST_F(DataChanges, RemovingAnimatesTheCellAwayThenPlacesTheRest) {
  // The cell and its rectangle are fetched before the removal, because afterwards index 2 belongs
  // to another entry.
  Engyn::Ref<TestCell> removed = list->VisibleCells()[2].second;
  Engyn::Ref<Engyn::RectTransform> rect(&static_cast<Engyn::RectTransform&>(removed->GetTransform()));
  // Saved as a number, because the pooled cell may soon show another entry and then return that
  // entry's UID.
  const int removedUid = removed->UID();
  list->RemoveData(2);
  // The entry leaves the data at once, while its cell stays for the animation. During those frames
  // the count and the cells on screen do not match.
  EXPECT_EQ(list->Count(), 29);
  host.StepFrames(3);
  // The pivot moves to the left edge for the animation, so the cell narrows towards that side.
  // Both must be restored before the object goes back to the pool, or the next entry to use it
  // would be misplaced or too narrow.
  EXPECT_EQ(rect->Pivot(), (Engyn::Vector2{0.f, 0.5f}));
  EXPECT_GT(rect->LocalScale().x, 0.f);
  EXPECT_LT(rect->LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(rect->LocalScale().y, 1.f);
  host.StepFrames(15);
  // Given back with its pivot and scale restored (and taken again by the recalculation).
  Engyn::Ref<Engyn::SceneObject> object(&rect->GetSceneObject());
  // The object may be waiting in the pool or may already show another entry. Both are right, so
  // the check accepts either.
  const bool reused = std::any_of(list->VisibleCells().begin(), list->VisibleCells().end(),
                                  [&](const auto& e) { return &e.second->GetSceneObject() == object.Get(); });
  EXPECT_TRUE(EngynObjectPool::IsInPoolAndInactive(object) || reused);
  EXPECT_EQ(rect->Pivot(), (Engyn::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->LocalScale(), (Engyn::Vector3{1.f, 1.f, 1.f}));
  EXPECT_FALSE(list->GetVisibleCellByUID(removedUid));
  EXPECT_EQ(list->VisibleElementRange().count, 6);
  EXPECT_EQ(LiveCells(), 6);
  ExpectCellsInPlace();
  // The 29 cells left take 2,900 and the 28 spacings between them 280; with the paddings of 20 and
  // 30 that makes 3,230.
  EXPECT_FLOAT_EQ(list->ScrollViewContentSize(), 20.f + 2900.f + 280.f + 30.f);
}

TEST_F(DataChanges, RemovingTheLastEntryAndOneOutOfSight) {
  list->ScrollToFinalPosition();
  host.StepFrames(40);
  list->RemoveData(29);
  host.StepFrames(20);
  EXPECT_EQ(Base::RangeExtensions::Last(list->VisibleElementRange()), 28);
  // The new last entry no longer ends with a spacing.
  EXPECT_FLOAT_EQ(list->GetCellAccumulatedSize(28), TopOf(28) + 100.f);
  ExpectCellsInPlace();

  // Far above the visible cells: no animation, and every cell moves up one place at once.
  list->RemoveData(1);
  host.Step();
  EXPECT_EQ(list->Count(), 28);
  // Equal numbers show that moving the indexes down by one neither left a cell behind nor lost
  // one.
  EXPECT_EQ(LiveCells(), list->VisibleElementRange().count);
  ExpectCellsInPlace();
  // With 28 entries left the valid indexes are 0 to 27, so -1 and 28 lie just outside at either
  // end and are ignored.
  list->RemoveData(-1);
  list->RemoveData(28);
  EXPECT_EQ(list->Count(), 28);
}

TEST_F(DataChanges, AddingAMissingEntryIsIgnored) {
  // A null entry must not get into the data, because code that reads an entry's UID relies on the
  // entry being there.
  list->AddData(nullptr, true);
  EXPECT_EQ(list->Count(), 30);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
