#pragma once
// The tests' own list, cell and data types over the recycling scroll list, registered with the
// type registry next to the tests, and a fixture that loads the list template of the test data.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/UIScrollRectDataSource.hpp"
#include "framework/gui/UIScrollRectExtension.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::GUIControl::Tests {

class TestCellData : public UIScrollRectCellData {
 public:
  explicit TestCellData(int value, int prefabIndex = 0) : Value(value) { PrefabIndex = prefabIndex; }
  int Value;
};

class TestCell : public UIScrollRectCellItem<TestCellData> {
  ENGYN_TYPE(TestCell, (UIScrollRectCellItem<TestCellData>))
 public:
  int shown = 0;
  void ShowData() override { ++shown; }
  // Cells stay as they are: no fade-in of their own.
  void OnStart() override {}
};

class TestScrollList : public UIScrollRectExtension<TestCellData, TestCell> {
  ENGYN_TYPE(TestScrollList, (UIScrollRectExtension<TestCellData, TestCell>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  using UIScrollRectExtension::SetDataValues;
};

using TestDataSource = UIScrollRectDataSource<TestCellData>;

// Entries that arrive after a few frames, while the loading group shows.
class SlowDataSource : public UIScrollRectBaseDataSource<TestCellData> {
  ENGYN_TYPE(SlowDataSource, (UIScrollRectBaseDataSource<TestCellData>))
 public:
  int frames = 2;
  int count = 0;
  Engyn::Routine Load() override { return Fill(frames, count); }
  std::shared_ptr<TestCellData> CreateCellData() override { return nullptr; }

 private:
  Engyn::Routine Fill(int wait, int n) {
    for (int i = 0; i < wait; ++i) co_yield nullptr;
    for (int i = 0; i < n; ++i) Data.push_back(std::make_shared<TestCellData>(i));
  }
};

// Counts the clicks a template binds to it.
class ClickCounter : public Engyn::Behaviour {
  ENGYN_TYPE(ClickCounter, (Engyn::Behaviour))
 public:
  int clicks = 0;
  template <class M>
  static void Methods(M& m) {
    m("Count", &ClickCounter::Count);
  }
  void Count() { ++clicks; }
};

inline void RegisterScrollListTestTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    RegisterTestTypes();
    Engyn::RegisterEventsTypes(registry);
    Engyn::RegisterControlsTypes(registry);
    Engyn::RegisterComponent<UIScrollRectExtension<TestCellData, TestCell>>(registry, 0, "tests");
    Engyn::RegisterComponent<TestScrollList>(registry, 0, "tests");
    Engyn::RegisterComponent<TestCell>(registry, 0, "tests");
    Engyn::RegisterComponent<TestDataSource>(registry, 0, "tests");
    Engyn::RegisterComponent<SlowDataSource>(registry, 0, "tests");
    Engyn::RegisterComponent<ClickCounter>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

inline std::vector<std::shared_ptr<TestCellData>> MakeEntries(int count, int prefabIndex = 0) {
  std::vector<std::shared_ptr<TestCellData>> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(std::make_shared<TestCellData>(i, prefabIndex));
  return out;
}

// The list template: a 400 x 600 vertical list centred on the 1080 x 1920 screen; the content
// has a top padding of 20, a bottom padding of 30 and a spacing of 10; cells are 100 tall (template
// 0) or 250 (template 1). The list is made from a tweaked template, given its entries, started
// and loaded.
struct ScrollListFixture : GuiFixture {
  static constexpr float kTop = 1260.f;  // the viewport's top edge on screen
  static constexpr float kCentreX = 540.f;

  Engyn::Ref<Engyn::SceneObject> root;
  Engyn::Ref<TestScrollList> list;
  Engyn::Ref<TestDataSource> source;
  Engyn::Ref<Engyn::RectTransform> content;
  Engyn::Ref<Engyn::SceneObject> cellTemplate;

  ScrollListFixture() {
    RegisterScrollListTestTypes();
    Engyn::Ref<Engyn::SceneObject> es = Engyn::SceneObject::Create("EventSystem");
    es->AddComponent<Engyn::EventSystem>();
    es->AddComponent<Engyn::StandaloneInputModule>();
    cellTemplate = Engyn::Resources::Load<Engyn::SceneObject>("ScrollList/Cell");
  }

  // The template's list, to change settings before a copy wakes up.
  Engyn::Ref<TestScrollList> TemplateList() {
    Engyn::Ref<Engyn::SceneObject> t = Engyn::Resources::Load<Engyn::SceneObject>("ScrollList/List");
    return t->GetTransform().Find("List")->GetSceneObject().GetComponent<TestScrollList>();
  }

  // Makes the list without loading it.
  void Make(std::vector<std::shared_ptr<TestCellData>> entries) {
    root = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("ScrollList/List"));
    list = root->GetTransform().Find("List")->GetSceneObject().GetComponent<TestScrollList>();
    content = list->ScrollRect->Content();
    source = TestDataSource::Create(list->GetSceneObject(), std::move(entries));
    list->DataSource = source;
    host.Step();
  }
  void Load(int count, int prefabIndex = 0) {
    Make(MakeEntries(count, prefabIndex));
    list->LoadData();
    host.Step();
  }

  std::vector<std::shared_ptr<TestCellData>>& Entries() { return source->Data; }

  // Where the top of entry k belongs below the content's top (100-tall cells).
  static float TopOf(int k) { return 20.f + 110.f * static_cast<float>(k); }

  // The cell's top below the content's top, from their placed rectangles.
  float CellTop(const TestCell& cell) const {
    auto& rect = static_cast<Engyn::RectTransform&>(cell.GetTransform());
    return content->GetWorldCorners()[1].y - rect.GetWorldCorners()[1].y;
  }

  // Every visible cell shows the entry of its index, at that entry's place.
  void ExpectCellsInPlace() {
    for (const auto& [index, cell] : list->VisibleCells()) {
      ASSERT_TRUE(cell) << index;
      EXPECT_EQ(cell->UID(), Entries()[static_cast<size_t>(index)]->UID) << index;
      EXPECT_NEAR(CellTop(*cell), TopOf(index), 0.01f) << "entry " << index;
    }
  }

  int LiveCells() { return Pooling::EngynObjectPool::CountSpawned(cellTemplate); }

  // Finger down in the list, past the drag threshold, then `distance` further up (positive
  // scrolls towards the end) over `frames` frames, then released; `each` runs after every frame.
  template <class F>
  void DragUp(float distance, int frames, F&& each) {
    const float startY = 760.f;
    host.Input().Down(0, {kCentreX, startY});
    host.Step();
    host.Input().Move(0, {kCentreX, startY + 20.f});
    host.Step();
    for (int f = 1; f <= frames; ++f) {
      host.Input().Move(
          0, {kCentreX, startY + 20.f + distance * static_cast<float>(f) / static_cast<float>(frames)});
      host.Step();
      each();
    }
    host.Input().Up(0, {kCentreX, startY + 20.f + distance});
    host.Step();
    each();
  }
  void DragUp(float distance, int frames = 3) {
    DragUp(distance, frames, [] {});
  }
};

}  // namespace Lanternfold::GUIControl::Tests
