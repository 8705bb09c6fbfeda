/*
 * Measures and moves a scroll view's content along one axis, which is picked by the layout group
 * that is set. WakeScrollView fills in the references that the measures and setters then work on;
 * until it has run, positions and sizes read 0. Positions count forward from the content's start
 * on both axes, and the sign change for horizontal lists happens only where anchored positions are
 * read or built. A scroll runs as a coroutine that ScrollToPosition starts after ending the
 * previous one, and it finishes either in a tween or in a direct write followed by a refresh
 * request.
 */
#include "framework/gui/UIScrollRectExtensionInspector.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/gui/AnchoredPositionAnimation.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Mathf.hpp"

namespace Lanternfold::GUIControl {

// The array is static because the returned span only points at it; a plain local array would be
// gone on return.
std::span<const Engyn::EnumName> EngynEnumNames(ShowLastCellPosition*) {
  static const Engyn::EnumName names[] = {{"AtStart", 0}, {"AtEnd", 1}};
  return names;
}

float UIScrollRectExtensionInspector::ScrollPosition() const {
  if (!_scrollContentRectTransform) return 0.f;
  switch (Direction()) {
    case Axis::Vertical:
      return _scrollContentRectTransform->AnchoredPosition().y;
    case Axis::Horizontal:
      // Scrolling forward moves the content left, so an anchored x of -120 reads as position 120.
      // GetFinalScrollPosition applies the opposite sign change, and the two must stay in step.
      return -_scrollContentRectTransform->AnchoredPosition().x;
    default:
      return 0.f;
  }
}

void UIScrollRectExtensionInspector::SetScrollPosition(float position) {
  if (_scrollContentRectTransform && Direction() != Axis::None)
    _scrollContentRectTransform->SetAnchoredPosition(GetFinalScrollPosition(position));
}

// The cross-axis component is written as 0, so each scroll also puts the content back on its axis.
Engyn::Vector2 UIScrollRectExtensionInspector::GetFinalScrollPosition(float position) const {
  switch (Direction()) {
    case Axis::Vertical:
      return {0.f, position};
    case Axis::Horizontal:
      return {-position, 0.f};
    default:
      return {0.f, 0.f};
  }
}

float UIScrollRectExtensionInspector::Spacing() const {
  switch (Direction()) {
    case Axis::Vertical:
      // No null check is needed here: Direction answers Vertical only when this group is set, and
      // likewise for Horizontal.
      return VerticalLayoutGroup->Spacing();
    case Axis::Horizontal:
      return HorizontalLayoutGroup->Spacing();
    default:
      return 0.f;
  }
}

int UIScrollRectExtensionInspector::StartPadding() const {
  switch (Direction()) {
    case Axis::Vertical:
      return VerticalLayoutGroup->Padding().top;
    case Axis::Horizontal:
      return HorizontalLayoutGroup->Padding().left;
    default:
      return 0;
  }
}

void UIScrollRectExtensionInspector::SetStartPadding(int value) {
  Engyn::RectOffset padding;
  switch (Direction()) {
    case Axis::Vertical:
      // The whole padding is read, changed on one side and written back, so that the other three
      // sides keep their values.
      padding = VerticalLayoutGroup->Padding();
      padding.top = value;
      VerticalLayoutGroup->SetPadding(padding);
      break;
    case Axis::Horizontal:
      padding = HorizontalLayoutGroup->Padding();
      padding.left = value;
      HorizontalLayoutGroup->SetPadding(padding);
      break;
    default:
      break;
  }
}

void UIScrollRectExtensionInspector::SetRectTransformSize(const Engyn::Ref<Engyn::RectTransform>& rect,
                                                          float size, bool disableIfZero) {
  if (!rect) return;
  const Axis axis = Direction();
  if (axis == Axis::None) return;
  const Engyn::RectTransform::Axis rectAxis =
      axis == Axis::Vertical ? Engyn::RectTransform::Axis::Vertical : Engyn::RectTransform::Axis::Horizontal;
  // A size that is already right is not written again.
  if (!Engyn::Mathf::Approximately(AxisSize(rect), size)) rect->SetSizeWithCurrentAnchors(rectAxis, size);
  // The size is read back after the write, so the object goes inactive at 0 and active again once
  // it has a size. Without disableIfZero its active state is left alone.
  if (disableIfZero) rect->GetSceneObject().SetActive(AxisSize(rect) > 0.f);
}

void UIScrollRectExtensionInspector::ScrollToPosition(float finalPosition, bool animate) {
  StopScrolling();
  _scrollCoroutine = StartCoroutine(ScrollRoutine(finalPosition, animate));
}

void UIScrollRectExtensionInspector::EnableScroll() {
  if (!ScrollRect) return;
  // Restores the directions recorded by WakeScrollView, so before that call both are switched off.
  ScrollRect->SetHorizontal(_isHorizontal);
  ScrollRect->SetVertical(_isVertical);
}

void UIScrollRectExtensionInspector::DisableScroll() {
  if (!ScrollRect) return;
  ScrollRect->SetHorizontal(false);
  ScrollRect->SetVertical(false);
}

void UIScrollRectExtensionInspector::UpdateScrollState() {
  // The comparison is strict: content of 800 in a viewport of 800 fits and cannot be dragged,
  // while 801 can.
  if (ScrollViewContentSize() > ScrollViewSize())
    EnableScroll();
  else
    DisableScroll();
}

// Ends both kinds of movement, the scroll view's own and the coroutine's with its tween, so that
// neither goes on writing the position under the next scroll.
void UIScrollRectExtensionInspector::StopScrolling() {
  if (ScrollRect) ScrollRect->StopMovement();
  Engyn::Canvas::ForceUpdateCanvases();
  if (_scrollCoroutine) {
    StopCoroutine(_scrollCoroutine);
    _scrollCoroutine = nullptr;
  }
  // An animated scroll's tween outlives its routine: it is part of the scroll being stopped.
  if (_scrollAnimation && _scrollContentRectTransform) {
    Engyn::tween::Kill(_scrollContentRectTransform.Get());
    _scrollAnimation.reset();
  }
  // Nothing in the scroll itself switches dragging back on; that takes a call to EnableScroll or
  // UpdateScrollState.
  if (DisableDragWhileScrollingAnimation) DisableScroll();
}

int UIScrollRectExtensionInspector::ToWhole(float value) {
  // NaN has to be caught first: it fails both range tests below and would reach the cast, where
  // converting it is undefined.
  if (std::isnan(value)) return 0;
  // As a float this limit rounds up to 2147483648, so everything that passes both tests fits an
  // int. For example, 12.9 gives 12 and -12.9 gives -12.
  if (value >= 2147483647.f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Vertical wins when both groups are set. All measures and setters go through this choice, so they
// agree on the axis.
UIScrollRectExtensionInspector::Axis UIScrollRectExtensionInspector::Direction() const {
  if (VerticalLayoutGroup) return Axis::Vertical;
  if (HorizontalLayoutGroup) return Axis::Horizontal;
  return Axis::None;
}

float UIScrollRectExtensionInspector::OnAxis(Engyn::Vector2 v) const {
  switch (Direction()) {
    case Axis::Vertical:
      return v.y;
    case Axis::Horizontal:
      return v.x;
    default:
      return 0.f;
  }
}

float UIScrollRectExtensionInspector::AxisSize(const Engyn::Ref<Engyn::RectTransform>& rect) const {
  if (!rect) return 0.f;
  const Engyn::Rect r = rect->GetRect();
  return OnAxis({r.width, r.height});
}

int UIScrollRectExtensionInspector::SaturatingAdd(int a, int b) {
  // The sum is taken in 64 bits because int overflow is undefined: 2147483647 + 1 becomes
  // 2147483648 here and is then clamped back to 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// References that are already set are kept, and only empty ones are looked up. The order matters:
// the content comes from the scroll view, the groups from the content, and the direction flags
// from the groups.
void UIScrollRectExtensionInspector::WakeScrollView() {
  if (!ScrollRect) ScrollRect = GetComponent<Engyn::ScrollView>();
  if (ScrollRect) {
    _scrollRectTransform = ScrollRect->GetSceneObject().GetComponent<Engyn::RectTransform>();
    _scrollContentRectTransform = ScrollRect->Content();
  }
  if (_scrollContentRectTransform) {
    Engyn::SceneObject& content = _scrollContentRectTransform->GetSceneObject();
    if (!VerticalLayoutGroup) VerticalLayoutGroup = content.GetComponent<Engyn::VerticalLayoutGroup>();
    if (!HorizontalLayoutGroup) HorizontalLayoutGroup = content.GetComponent<Engyn::HorizontalLayoutGroup>();
    if (!GridLayoutGroup) GridLayoutGroup = content.GetComponent<Engyn::GridLayoutGroup>();
  }
  _isVertical = static_cast<bool>(VerticalLayoutGroup);
  _isHorizontal = static_cast<bool>(HorizontalLayoutGroup);
  if (ScrollRect) {
    ScrollRect->SetVertical(_isVertical);
    ScrollRect->SetHorizontal(_isHorizontal);
  }
  if (Pagination) {
    if (CenterOnCell) {
      // Both flags are passed on before the object is activated, since the pagination's Awake
      // checks them against its groups.
      Pagination->SetUseNavigationButtons(UseNavigationButtons);
      Pagination->SetUsePaginationButtons(UsePaginationButtons);
      Pagination->GetSceneObject().SetActive(true);
    } else {
      Pagination->GetSceneObject().SetActive(false);
      // Dropping the reference makes later tests of Pagination take the list as having none.
      Pagination = nullptr;
    }
  }
}

Engyn::Routine UIScrollRectExtensionInspector::ScrollRoutine(float finalPosition, bool animate) {
  if (animate && _scrollContentRectTransform) {
    auto animation = std::make_shared<AnchoredPositionAnimation>(
        ScrollAnimationTime, GetFinalScrollPosition(finalPosition), ScrollAnimationEaseType,
        CurveOrNone(ScrollAnimationCurve));
    // Stored before the routine waits, so that StopScrolling can tell during the animation that
    // there is a tween to kill.
    _scrollAnimation = animation;
    animation->Load(_scrollContentRectTransform->GetSceneObject());
    co_yield animation->Animate();
    co_return;
  }
  // Also reached when an animation was asked for but there is no content; the position write then
  // does nothing, yet the refresh is still requested.
  SetScrollPosition(finalPosition);
  _requiresRefresh = true;
}

Engyn::Action<Engyn::Vector2> UIScrollRectExtensionInspector::ValueChangedListener() {
  // Only raises the flag, so several changes before it is next read add up to one request.
  return Engyn::Action<Engyn::Vector2>::Keyed(this, "refresh",
                                              [this](Engyn::Vector2) { _requiresRefresh = true; });
}

}  // namespace Lanternfold::GUIControl
