#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/gui/ShowLastCellPosition.hpp"
#include "framework/gui/TweenEase.hpp"
#include "framework/gui/UIScrollRectPagination.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/utils/EaseType.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/IntRange.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"

namespace Lanternfold::GUIControl {

class AnchoredPositionAnimation;

// The settings of a recycling scroll list, set on its template, and what of the list needs no
// knowledge of its entries or cells: the measures along the scroll axis, the scroll view's
// switches and the scroll to a position.
class UIScrollRectExtensionInspector : public UIViewController {
  ENGYN_TYPE(UIScrollRectExtensionInspector, (UIViewController))
 public:
  UIScrollRectExtensionInspector() { IsFullScreen = true; }

  // Cells come from and go back to the object pool; otherwise they are made and destroyed.
  bool UsePooling = true;
  // Carousel: one current cell centred, drags snap to cells, no entries added or removed.
  bool CenterOnCell = false;
  bool UseNavigationButtons = false;
  bool UsePaginationButtons = false;
  // Stopping a scroll also switches dragging off.
  bool DisableDragWhileScrollingAnimation = false;
  ShowLastCellPosition LastCellPosition = ShowLastCellPosition::AtEnd;
  // Looked up on the same object when empty.
  Engyn::Ref<Engyn::ScrollView> ScrollRect;
  // Looked up on the content when empty; a grid is not supported (every measure reads 0).
  Engyn::Ref<Engyn::VerticalLayoutGroup> VerticalLayoutGroup;
  Engyn::Ref<Engyn::HorizontalLayoutGroup> HorizontalLayoutGroup;
  Engyn::Ref<Engyn::GridLayoutGroup> GridLayoutGroup;
  // Shown while the data source loads.
  Engyn::Ref<Engyn::SceneObject> LoadingGroup;
  // Cell templates, by the entries' PrefabIndex.
  std::vector<Engyn::Ref<Engyn::SceneObject>> BasePrefabs;
  // Content units kept before and after the viewport when the visible range is found.
  int32_t BoundsDelta = 50;
  int32_t InitialIndex = 0;
  float ScrollAnimationTime = 0.5f;
  Utils::EaseType ScrollAnimationEaseType = Utils::EaseType::OutQuad;
  Engyn::AnimationCurve ScrollAnimationCurve = NoCurve();
  // Carousel: the drag distance from which a drag moves to the neighbouring cell.
  float DeltaDragCell = 50.f;
  // Kept only in carousel mode.
  Engyn::Ref<UIScrollRectPagination> Pagination;
  // For the editor's drawing only.
  Engyn::Ref<Engyn::Canvas> MainCanvas;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("UsePooling", UsePooling);
    v("CenterOnCell", CenterOnCell);
    v("UseNavigationButtons", UseNavigationButtons);
    v("UsePaginationButtons", UsePaginationButtons);
    v("DisableDragWhileScrollingAnimation", DisableDragWhileScrollingAnimation);
    v("LastCellPosition", LastCellPosition);
    v("ScrollRect", ScrollRect);
    v("VerticalLayoutGroup", VerticalLayoutGroup);
    v("HorizontalLayoutGroup", HorizontalLayoutGroup);
    v("GridLayoutGroup", GridLayoutGroup);
    v("LoadingGroup", LoadingGroup);
    v("BasePrefabs", BasePrefabs);
    v("BoundsDelta", BoundsDelta);
    v("InitialIndex", InitialIndex);
    v("ScrollAnimationTime", ScrollAnimationTime);
    v("ScrollAnimationEaseType", ScrollAnimationEaseType);
    v("ScrollAnimationCurve", ScrollAnimationCurve);
    v("DeltaDragCell", DeltaDragCell);
    v("Pagination", Pagination);
    v("MainCanvas", MainCanvas);
  }

  bool Initialized() const { return _initialized; }
  Engyn::IntRange VisibleElementRange() const { return _visibleElementRange; }
  int CurrentIndex() const { return _currentIndex; }
  int DefaultStartPadding() const { return _defaultStartPadding; }

  // How far the content is scrolled from its start. Signed: content pulled back past its start
  // reads negative (an absolute value would read it as scrolled forward, showing the wrong cells
  // and turning a carousel's backward drag into a forward one).
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  Engyn::Vector2 GetFinalScrollPosition(float position) const;
  float ScrollViewSize() const { return AxisSize(_scrollRectTransform); }
  float ScrollViewContentSize() const { return AxisSize(_scrollContentRectTransform); }
  float Spacing() const;
  int StartPadding() const;
  void SetStartPadding(int value);
  void SetRectTransformSize(const Engyn::Ref<Engyn::RectTransform>& rect, float size, bool disableIfZero);

  void ScrollToPosition(float finalPosition, bool animate);
  void EnableScroll();
  void DisableScroll();
  void UpdateScrollState();
  void StopScrolling();

  // Padding values are floats written as whole numbers: truncated toward zero, clamped into the
  // int range, NaN as 0.
  static int ToWhole(float value);

 protected:
  enum class Axis { None, Vertical, Horizontal };

  Axis Direction() const;
  float OnAxis(Engyn::Vector2 v) const;
  float AxisSize(const Engyn::Ref<Engyn::RectTransform>& rect) const;
  static int SaturatingAdd(int a, int b);

  // The list's wake-up up to its cells: the scroll view, its content and layout group, the
  // directions and the pagination.
  void WakeScrollView();
  // Hook for tests and subclasses: the scroll to a position, animated or at once.
  Engyn::Routine ScrollRoutine(float finalPosition, bool animate);
  Engyn::Action<Engyn::Vector2> ValueChangedListener();

  bool _initialized = false;
  Engyn::IntRange _visibleElementRange{0, 0};
  int _currentIndex = 0;
  int _defaultStartPadding = 0;
  bool _requiresRefresh = false;
  bool _isHorizontal = false;
  bool _isVertical = false;
  float _startScrollingPosition = 0.f;
  Engyn::Routine _scrollCoroutine;
  std::shared_ptr<AnchoredPositionAnimation> _scrollAnimation;
  Engyn::Ref<Engyn::RectTransform> _scrollRectTransform;
  Engyn::Ref<Engyn::RectTransform> _scrollContentRectTransform;
};

}  // namespace Lanternfold::GUIControl
