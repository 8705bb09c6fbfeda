#pragma once
#include <cstdint>
#include <vector>

#include "framework/gui/ShowLastCellPosition.hpp"
#include "framework/gui/TweenEase.hpp"
#include "framework/gui/UIScrollRectPagination.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/utils/EaseType.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"

namespace Lanternfold::GUIControl {

// The settings of a recycling scroll list, set on its template.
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
};

}  // namespace Lanternfold::GUIControl
