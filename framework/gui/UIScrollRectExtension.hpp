#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/RangeExtensions.hpp"
#include "framework/engine-extensions/TransformExtension.hpp"
#include "framework/gui/AnchoredPositionAnimation.hpp"
#include "framework/gui/ScrollDirection.hpp"
#include "framework/gui/UIScrollRectBaseDataSource.hpp"
#include "framework/gui/UIScrollRectCellData.hpp"
#include "framework/gui/UIScrollRectCellItem.hpp"
#include "framework/gui/UIScrollRectExtensionInspector.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IntRange.hpp"
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace Lanternfold::GUIControl {

// A list view for long lists beside the engine's scroll view: one data entry per row, scene
// objects only for the entries inside the viewport widened by BoundsDelta. The content is sized
// as if every entry existed; the entries before the first visible one are stood in for by the
// layout group's start padding, so the group places the visible cells where they belong. Cells
// leaving the range go back to the object pool and entering ones are taken from it. As a
// carousel (CenterOnCell) it snaps one cell to the centre and drives a pagination.
//
// The list component must come after the scroll view on their object, so the scroll view's
// change of position is seen by the list's refresh in the same frame. Each instantiation a data
// file names is registered with the type registry by its user.
template <class TCellData, class TCell>
class UIScrollRectExtension : public UIScrollRectExtensionInspector,
                              public Engyn::IBeginDragHandler,
                              public Engyn::IDragHandler,
                              public Engyn::IEndDragHandler {
  ENGYN_TYPE(UIScrollRectExtension, (UIScrollRectExtensionInspector))
  static_assert(std::is_base_of_v<UIScrollRectCellData, TCellData>,
                "entries derive from UIScrollRectCellData");
  static_assert(std::is_base_of_v<UIScrollRectCellItem<TCellData>, TCell>,
                "cells derive from UIScrollRectCellItem<TCellData>");

 public:
  using DataPtr = std::shared_ptr<TCellData>;
  using DataList = std::vector<DataPtr>;
  using Callback = std::function<void()>;

  Engyn::Ref<UIScrollRectBaseDataSource<TCellData>> DataSource;
  // (index, visible): after a cell is shown or hidden.
  Engyn::Event<int, bool> CellVisibilityChange;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("DataSource", DataSource);
  }

  // The data source's entries; none without a data source.
  DataList* Data() const { return DataSource ? &DataSource->Data : nullptr; }
  int Count() const {
    DataList* data = Data();
    return data ? static_cast<int>(data->size()) : 0;
  }
  // The visible cells by entry index, in index order.
  const std::vector<std::pair<int, Engyn::Ref<TCell>>>& VisibleCells() const { return _visibleCells; }

  // Data and loading.

  void LoadData() {
    if (LoadingGroup) LoadingGroup->SetActive(true);
    StartCoroutine(LoadDataRoutine());
  }

  void AddData(DataPtr data, bool addAtEnd) {
    DataList* list = Data();
    if (!data || CenterOnCell || !list) return;
    int index = 0;
    if (addAtEnd) {
      list->push_back(std::move(data));
      index = static_cast<int>(list->size()) - 1;
    } else {
      list->insert(list->begin(), std::move(data));
      // Every entry moved one place down: so do the cells that show them.
      if (_visibleElementRange.count > 0) {
        for (auto& entry : _visibleCells) ++entry.first;
        ++_visibleElementRange.from;
      }
    }
    // The former last entry gains the spacing after it.
    SetDataValues(index > 0 ? index - 1 : 0);
    SetRectTransformSize(_scrollContentRectTransform, GetContentPanelSize(), false);
    if (Pagination) Pagination->Reload(Count(), _currentIndex);
    RefreshVisibleCells(true);
  }

  void RemoveData(int index) {
    DataList* list = Data();
    if (CenterOnCell || !list || !IndexIsValid(index)) return;
    list->erase(list->begin() + index);
    // The new last entry loses the spacing after it.
    SetDataValues(index > 0 ? index - 1 : 0);
    if (Pagination) Pagination->Reload(Count(), _currentIndex);
    Callback done = [this] {
      SetRectTransformSize(_scrollContentRectTransform, GetContentPanelSize(), false);
      // The cells after the removed one are keyed by their former indices: make them anew.
      RecalculateVisibleCells();
    };
    if (const Engyn::Ref<TCell>* shown = FindVisible(index); shown && *shown)
      HideCell(index, true, std::move(done));
    else
      done();
  }

  int GetDataByUID(int uid) const {
    if (DataList* list = Data())
      for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] && (*list)[i]->UID == uid) return static_cast<int>(i);
    return -1;
  }

  Engyn::Ref<TCell> GetVisibleCellByUID(int uid) const {
    for (const auto& entry : _visibleCells)
      if (entry.second && entry.second->UID() == uid) return entry.second;
    return {};
  }

  bool IndexIsValid(int index) const { return index >= 0 && index < Count(); }

  void Dispose() {
    _initialized = false;
    StopScrolling();
    ClearAllVisibleCells();
  }

  // Measures along the scroll axis (all 0 without a vertical or horizontal layout group); the
  // ones that need no entries are the base's.

  float GetCellSize(int index) const {
    const TCellData* entry = Entry(index);
    if (!entry) return 0.f;
    return OnAxis(entry->Size);
  }
  float GetCellAccumulatedSize(int index) const {
    if (index < 0) return 0.f;
    const int count = Count();
    if (count == 0) return 0.f;
    // Past the last entry reads as the end of the last one.
    const TCellData* entry = Entry(std::min(index, count - 1));
    return entry ? OnAxis(entry->AccumulatedSize) : 0.f;
  }

  int EndPadding() const {
    const int count = Count();
    if (CenterOnCell && count > 0) return ToWhole(ScrollViewSize() / 2.f + GetCellSize(count - 1) / 2.f);
    int padding = 0;
    switch (Direction()) {
      case Axis::Vertical:
        padding = VerticalLayoutGroup->Padding().bottom;
        break;
      case Axis::Horizontal:
        padding = HorizontalLayoutGroup->Padding().right;
        break;
      default:
        break;
    }
    if (count > 0 && LastCellPosition == ShowLastCellPosition::AtStart)
      padding =
          SaturatingAdd(SaturatingAdd(padding, ToWhole(ScrollViewSize())), -ToWhole(GetCellSize(count - 1)));
    return padding;
  }

  float GetContentPanelSize() const {
    const int count = Count();
    float size = static_cast<float>(_defaultStartPadding);
    for (int i = 0; i < count; ++i) size += GetCellSize(i);
    if (count > 1) size += Spacing() * static_cast<float>(count - 1);
    return size + static_cast<float>(EndPadding());
  }

  // The first entry in [startIndex, endIndex) whose accumulated end lies beyond the position;
  // one that ends exactly there counts as before it. endIndex when there is none.
  int FindIndexOfElementAtPosition(float position, int startIndex, int endIndex) const {
    while (startIndex < endIndex) {
      const int mid = startIndex + (endIndex - startIndex) / 2;
      if (GetCellAccumulatedSize(mid) > position)
        endIndex = mid;
      else
        startIndex = mid + 1;
    }
    return startIndex;
  }
  int FindIndexOfElementAtPosition(float position) const {
    return FindIndexOfElementAtPosition(position, _visibleElementRange.from,
                                        Base::RangeExtensions::RelativeCount(_visibleElementRange));
  }

  // The entries the viewport widened by BoundsDelta on both sides touches; at least one while
  // there are entries, none without.
  Engyn::IntRange CalculateCurrentVisibleRange() const {
    const int count = Count();
    if (count == 0) return {0, 0};
    const float position = ScrollPosition();
    const int first = FindIndexOfElementAtPosition(position - static_cast<float>(BoundsDelta), 0, count - 1);
    const int last = FindIndexOfElementAtPosition(
        position + ScrollViewSize() + static_cast<float>(BoundsDelta), 0, count - 1);
    return {first, last - first + 1};
  }

  // Visible cells.

  void ShowCell(int index, bool insertAtEnd) {
    if (!IndexIsValid(index)) return;
    Engyn::Ref<Engyn::SceneObject> object = GetCellGameObject(index);
    if (!object) return;
    Engyn::Ref<TCell> cell = object->template GetComponent<TCell>();
    if (!cell) {
      // Nothing shows it: hand the object back rather than leave it spawned.
      GiveBack(object);
      return;
    }
    if (const Engyn::Ref<TCell>* shown = FindVisible(index); shown && *shown && *shown != cell)
      GiveBack(Engyn::Ref<Engyn::SceneObject>(&(*shown)->GetSceneObject()));
    SetVisible(index, cell);
    cell->UpdateData((*Data())[static_cast<size_t>(index)]);
    if (_scrollContentRectTransform)
      object->GetTransform().SetParent(_scrollContentRectTransform.Get(), false);
    Base::TransformExtension::ResetLocalTransform(object->GetTransform());
    if (insertAtEnd)
      object->GetTransform().SetAsLastSibling();
    else
      object->GetTransform().SetAsFirstSibling();
    CellVisibilityChange.Raise(index, true);
  }

  Engyn::Ref<Engyn::SceneObject> GetCellGameObject(int index) {
    Engyn::Ref<Engyn::SceneObject> prefab = TemplateOf(index);
    if (!prefab) return {};
    if (UsePooling) return Pooling::EngynObjectPool::Spawn(prefab);
    return Instantiate(prefab);
  }

  void HideCell(int index, bool animate, Callback callback = {}) {
    const int last = Base::RangeExtensions::Last(_visibleElementRange);
    const Engyn::Ref<TCell>* found = FindVisible(index);
    if (!found || !*found) {
      EraseVisible(index);
      return;
    }
    Engyn::Ref<Engyn::SceneObject> object(&(*found)->GetSceneObject());
    EraseVisible(index);
    DestroyCellPrefabIfNeeded(object, animate, std::move(callback));
    --_visibleElementRange.count;
    if (index != last) ++_visibleElementRange.from;
    CellVisibilityChange.Raise(index, false);
  }
  void HideFirstCell(bool animate, Callback callback = {}) {
    HideCell(_visibleElementRange.from, animate, std::move(callback));
  }
  void HideLastCell(bool animate, Callback callback = {}) {
    HideCell(Base::RangeExtensions::Last(_visibleElementRange), animate, std::move(callback));
  }

  void DestroyCellPrefabIfNeeded(const Engyn::Ref<Engyn::SceneObject>& object, bool animate,
                                 Callback callback) {
    if (!animate) {
      GiveBack(object);
      if (callback) callback();
      return;
    }
    StartCoroutine(HideAnimated(object, std::move(callback)));
  }

  void ClearAllVisibleCells() {
    std::vector<std::pair<int, Engyn::Ref<TCell>>> cells = std::move(_visibleCells);
    _visibleCells.clear();
    for (const auto& [index, cell] : cells) {
      if (cell) GiveBack(Engyn::Ref<Engyn::SceneObject>(&cell->GetSceneObject()));
      CellVisibilityChange.Raise(index, false);
    }
    // Keeps the storage for the next cells, unless a handler showed some meanwhile.
    if (_visibleCells.empty()) {
      cells.clear();
      _visibleCells = std::move(cells);
    }
    _visibleElementRange = {0, 0};
  }

  void RecalculateVisibleCells() {
    ClearAllVisibleCells();
    ShowInitialCells();
  }

  void RefreshVisibleCells(bool reload) {
    _requiresRefresh = false;
    const Engyn::IntRange next = CalculateCurrentVisibleRange();
    const Engyn::IntRange old = _visibleElementRange;
    if (next.from != old.from || next.count != old.count) {
      const int oldLast = Base::RangeExtensions::Last(old);
      const int nextLast = Base::RangeExtensions::Last(next);
      // An empty range overlaps nothing.
      if (old.count < 1 || next.count < 1 || next.from > oldLast || nextLast < old.from) {
        RecalculateVisibleCells();
        UpdateScrollState();
        return;
      }
      bool changed = false;
      for (int i = old.from; i < next.from; ++i) {
        HideCell(i, false);
        changed = true;
      }
      for (int i = oldLast; i > nextLast; --i) {
        HideCell(i, false);
        changed = true;
      }
      for (int i = old.from - 1; i >= next.from; --i) {
        ShowCell(i, false);
        changed = true;
      }
      for (int i = oldLast + 1; i <= nextLast; ++i) {
        ShowCell(i, true);
        changed = true;
      }
      _visibleElementRange = next;
      if (changed) {
        UpdatePaddingElements();
        UpdateScrollState();
      }
    }
    if (reload) ReloadVisibleCells();
  }

  void ReloadVisibleCells() {
    DataList* list = Data();
    if (!list) return;
    const int end = Base::RangeExtensions::RelativeCount(_visibleElementRange);
    for (int i = _visibleElementRange.from; i < end; ++i) {
      if (!IndexIsValid(i)) continue;
      const DataPtr& entry = (*list)[static_cast<size_t>(i)];
      if (!entry) continue;
      if (Engyn::Ref<TCell> cell = GetVisibleCellByUID(entry->UID)) cell->UpdateData(entry);
    }
  }

  // The start padding that puts the first visible cell where it belongs.
  void UpdatePaddingElements() {
    float padding;
    if (_visibleElementRange.from > 0)
      padding = GetCellAccumulatedSize(_visibleElementRange.from - 1);
    else if (_currentIndex != 0)
      padding = 0.f;
    else
      padding = static_cast<float>(_defaultStartPadding);
    if (CenterOnCell) padding += ScrollViewSize() / 2.f - GetCellSize(_currentIndex) / 2.f;
    SetStartPadding(ToWhole(padding));
  }

  // Scrolling.

  void ScrollToCell(int index) {
    if (!IndexIsValid(index)) return;
    if (CenterOnCell && index != _currentIndex) {
      _currentIndex = index;
      if (Pagination) Pagination->SetSelectedButton(index);
    }
    ScrollToPosition(GetCellAccumulatedSize(index - 1), true);
  }
  void ScrollToPreviousCell() { ScrollToCell(_currentIndex - 1); }
  void ScrollToCurrentCell() { ScrollToCell(_currentIndex); }
  void ScrollToNextCell() { ScrollToCell(_currentIndex + 1); }
  void ScrollToSelectedCell(int index) { ScrollToCell(index); }
  void ScrollToClosestCell(ScrollDirection direction) {
    ScrollToCell(_currentIndex + static_cast<int>(direction));
  }
  void ScrollToStartPosition() { ScrollToCell(0); }
  void ScrollToFinalPosition() {
    const int count = Count();
    if (count == 0) return;
    if (CenterOnCell) {
      if (Pagination) Pagination->SetSelectedButton(count - 1);
      ScrollToCell(count - 1);
    } else if (LastCellPosition == ShowLastCellPosition::AtEnd) {
      ScrollToPosition(ScrollViewContentSize() - ScrollViewSize(), true);
    } else {
      ScrollToCell(count - 1);
    }
  }
  // Dragging.

  void OnBeginDrag(Engyn::PointerEventData&) override { _startScrollingPosition = ScrollPosition(); }
  void OnDrag(Engyn::PointerEventData&) override {
    if (DisableDragWhileScrollingAnimation) StopScrolling();
  }
  void OnEndDrag(Engyn::PointerEventData&) override {
    if (!CenterOnCell) return;
    const float d = ScrollPosition() - _startScrollingPosition;
    const bool hasNeighbour = d < 0.f ? _currentIndex != 0 : _currentIndex != Count() - 1;
    if (std::fabs(d) >= DeltaDragCell && hasNeighbour)
      ScrollToClosestCell(d < 0.f ? ScrollDirection::LeftOrTop : ScrollDirection::RightOrBottom);
    else
      ScrollToCurrentCell();
  }

 protected:
  // The list's own wake-up: the view controller's is not run.
  void Awake() override {
    WakeScrollView();
    _visibleCells.clear();
    _visibleCells.reserve(16);
  }

  void OnEnable() override {
    if (ScrollRect) ScrollRect->OnValueChanged().AddListener(ValueChangedListener());
  }
  void OnDisable() override {
    if (ScrollRect) ScrollRect->OnValueChanged().RemoveListener(ValueChangedListener());
  }

  // The end of the frame: however often the position changed, one refresh.
  void LateUpdate() override {
    if (_requiresRefresh) RefreshVisibleCells(false);
  }

  // Gives every cell back before the view controller's own destroy handling.
  void OnDestroy() override {
    Dispose();
    UIViewController::OnDestroy();
  }

 public:
  void OnStart() override {
    UIViewController::OnStart();
    _initialized = true;
  }

 protected:
  // Hooks for tests and subclasses: the routines the list runs.
  Engyn::Routine LoadDataRoutine() {
    if (DataSource)
      if (Engyn::Routine load = DataSource->Load()) co_yield load;
    if (LoadingGroup) LoadingGroup->SetActive(false);
    if (Count() == 0) throw Engyn::InvalidOperationError("Data not loaded!");
    _defaultStartPadding = StartPadding();
    if (UsePooling)
      for (const auto& prefab : BasePrefabs)
        if (prefab) Pooling::EngynObjectPool::CreatePool(prefab, 2);
    SetDataValues(0);
    SetRectTransformSize(_scrollContentRectTransform, GetContentPanelSize(), false);
    SetScrollPosition(0.f);
    if (!IndexIsValid(InitialIndex)) InitialIndex = 0;
    _currentIndex = InitialIndex;
    SetScrollPosition(GetCellAccumulatedSize(InitialIndex - 1));
    // A second load starts from no cells.
    if (!_visibleCells.empty()) ClearAllVisibleCells();
    ShowInitialCells();
    if (Pagination)
      Pagination->Init(
          Count(), _currentIndex,
          UIScrollRectPagination::Callback::Keyed(this, "previous", [this] { ScrollToPreviousCell(); }),
          UIScrollRectPagination::Callback::Keyed(this, "next", [this] { ScrollToNextCell(); }),
          UIScrollRectPagination::IndexCallback::Keyed(this, "selected", [this](int i) { ScrollToCell(i); }));
  }

  // Sizes and accumulated ends of the entries from beginIndex to the end.
  void SetDataValues(int beginIndex) {
    DataList* list = Data();
    if (!list) return;
    const int count = static_cast<int>(list->size());
    const Axis axis = Direction();
    float sum =
        beginIndex == 0 ? static_cast<float>(_defaultStartPadding) : GetCellAccumulatedSize(beginIndex - 1);
    for (int i = std::max(beginIndex, 0); i < count; ++i) {
      TCellData* entry = (*list)[static_cast<size_t>(i)].get();
      if (!entry) continue;
      Engyn::Ref<Engyn::SceneObject> prefab = TemplateOf(i);
      if (!prefab) continue;
      Engyn::Vector2 size;
      if (Engyn::Ref<Engyn::RectTransform> rect = prefab->GetComponent<Engyn::RectTransform>()) {
        const Engyn::Rect r = rect->GetRect();
        size = {r.width, r.height};
      }
      entry->Size = size;
      if (axis == Axis::Vertical) sum += size.y;
      if (axis == Axis::Horizontal) sum += size.x;
      if (i != count - 1) sum += Spacing();
      entry->AccumulatedSize = axis == Axis::Vertical     ? Engyn::Vector2{0.f, sum}
                               : axis == Axis::Horizontal ? Engyn::Vector2{sum, 0.f}
                                                          : Engyn::Vector2{0.f, 0.f};
    }
  }

 private:
  const TCellData* Entry(int index) const {
    DataList* list = Data();
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(index)].get();
  }
  Engyn::Ref<Engyn::SceneObject> TemplateOf(int index) const {
    const TCellData* entry = Entry(index);
    if (!entry || entry->PrefabIndex < 0 || static_cast<size_t>(entry->PrefabIndex) >= BasePrefabs.size())
      return {};
    return BasePrefabs[static_cast<size_t>(entry->PrefabIndex)];
  }

  // Step 9 of the load: the cells of the range the position shows.
  void ShowInitialCells() {
    const Engyn::IntRange range = CalculateCurrentVisibleRange();
    for (int i = range.from; i < range.from + range.count; ++i) ShowCell(i, true);
    _visibleElementRange = range;
    UpdatePaddingElements();
    UpdateScrollState();
  }

  // Back to the pool, or destroyed without pooling (or once the pools are gone, as when the
  // engine shuts down).
  void GiveBack(const Engyn::Ref<Engyn::SceneObject>& object) {
    if (!object) return;
    if (UsePooling && !Pooling::EngynObjectPool::IsDestroyed())
      Pooling::EngynObjectPool::Recycle(object);
    else
      Engyn::Destroy(object);
  }

  Engyn::Routine HideAnimated(Engyn::Ref<Engyn::SceneObject> object, Callback callback) {
    Engyn::Ref<Engyn::RectTransform> rect = object->template GetComponent<Engyn::RectTransform>();
    Engyn::Transform& transform = object->GetTransform();
    const Engyn::Vector2 pivot = rect ? rect->Pivot() : Engyn::Vector2{0.5f, 0.5f};
    const Engyn::Vector3 scale = transform.LocalScale();
    Engyn::tween::Kill(object.Get());
    Engyn::tween::Kill(&transform);
    if (rect) rect->SetPivot({0.f, 0.5f});
    std::shared_ptr<Engyn::tween::Tweener<Engyn::Vector3>> shrink =
        Engyn::tween::LocalScale(transform, Engyn::Vector3{0.f, 1.f, 1.f}, 0.2f);
    co_yield shrink->WaitForCompletion();
    if (object) {
      GiveBack(object);
      if (UsePooling) {
        if (rect) rect->SetPivot(pivot);
        object->GetTransform().SetLocalScale(scale);
      }
    }
    if (callback) callback();
  }

  // The visible cells, kept sorted by index in reused storage.
  const Engyn::Ref<TCell>* FindVisible(int index) const {
    auto it = std::lower_bound(_visibleCells.begin(), _visibleCells.end(), index,
                               [](const auto& e, int i) { return e.first < i; });
    return it != _visibleCells.end() && it->first == index ? &it->second : nullptr;
  }
  void SetVisible(int index, const Engyn::Ref<TCell>& cell) {
    auto it = std::lower_bound(_visibleCells.begin(), _visibleCells.end(), index,
                               [](const auto& e, int i) { return e.first < i; });
    if (it != _visibleCells.end() && it->first == index)
      it->second = cell;
    else
      _visibleCells.insert(it, {index, cell});
  }
  void EraseVisible(int index) {
    auto it = std::lower_bound(_visibleCells.begin(), _visibleCells.end(), index,
                               [](const auto& e, int i) { return e.first < i; });
    if (it != _visibleCells.end() && it->first == index) _visibleCells.erase(it);
  }

  std::vector<std::pair<int, Engyn::Ref<TCell>>> _visibleCells;
};

}  // namespace Lanternfold::GUIControl
