/*
 * Lays out the children of a UI object as a row, a column or a grid, in the four calls a rebuild
 * makes: horizontal input, horizontal placement, vertical input, vertical placement. The
 * horizontal input lists the children to lay out, and the three later calls work from that list.
 * Rows and columns add the children's sizes up into totals per axis, then share out the group's
 * real size from those totals; the grid works from its cell size and the number of children.
 * Positions go through SetChildAlongAxis, which claims the child's properties in the tracker
 * before writing them.
 */
#include "platform/engyn/ui/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace detail {
// Defined in LayoutRebuilder.cpp, where the bits have names; the 16 tested in IgnoresLayout has to
// stay equal to IsIgnorer there.
uint8_t LayoutKindOf(const Component& c);
bool Usable(const Component& c);
}  // namespace detail

namespace {
// NaN and infinity become 0, so one bad size cannot spread through the sums into the positions of
// the other children.
float Finite(float v) {
  return std::isfinite(v) ? v : 0.f;
}
// The tolerance grows with the values but never drops below 1e-5: 1000 and 1000.005 count as equal
// (tolerance about 0.01), while 0 and 0.005 do not.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <= 1e-5f * std::max({1.f, std::fabs(a), std::fabs(b)});
}

// The kind bit is tested first, so the cast runs just for real ignorers. A disabled ignorer has no
// say.
bool IgnoresLayout(const SceneObject& o) {
  const auto& cs = o.Components();
  for (size_t i = 1; i < cs.size(); ++i)
    if ((detail::LayoutKindOf(*cs[i]) & 16) && detail::Usable(*cs[i]) &&
        ComponentAs<ILayoutIgnorer>(*cs[i])->IgnoreLayout())
      return true;
  return false;
}
}  // namespace

// Base ---------------------------------------------------------------------------------------

void LayoutGroup::SetDirty() {
  // A group that is off can skip this, because OnEnable marks the layout again anyway.
  if (IsDestroyed() || !IsActiveAndEnabled()) return;
  if (auto* rt = ComponentAs<RectTransform>(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// No child count equals -1, so the next LayoutRebuilder::Run also sees this group as changed.
void LayoutGroup::OnEnable() {
  LayoutRebuilder::Current().Register(*this);
  _childCountSeen = -1;
  SetDirty();
}

// Goes to the rebuilder directly, since SetDirty does nothing for a group that is not active and
// enabled. Clearing the tracker gives up the claims on the children.
void LayoutGroup::OnDisable() {
  LayoutRebuilder::Current().Unregister(*this);
  _tracker.Clear();
  // The parent's layout loses this element.
  if (auto* rt = ComponentAs<RectTransform>(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// The derived groups call this before their own sums, because it fills the list that those sums
// and the later passes read.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  _rectChildren.clear();
  const Transform& t = GetTransform();
  // Counts inactive and ignoring children too: Run compares this with the transform's full
  // ChildCount, and a filtered count would mark the group on each pass.
  _childCountSeen = t.ChildCount();
  for (const auto& child : t.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* rt = ComponentAs<RectTransform>(child->GetTransform());
    if (!rt || IgnoresLayout(*child)) continue;
    _rectChildren.emplace_back(rt);
  }
  // Drops the claims on children that have left the list; the placement passes claim the remaining
  // ones again.
  _tracker.Clear();
}

Rect LayoutGroup::OwnRect() const {
  // Inside a Placing the snapshot answers, otherwise the transform is asked.
  if (_placingIn) return *_placingIn;
  auto* rt = ComponentAs<RectTransform>(GetTransform());
  return rt ? rt->GetRect() : Rect();
}

float LayoutGroup::RectSize(int axis) const {
  Rect r = OwnRect();
  return Finite(axis == 0 ? r.width : r.height);
}

// The snapshot is taken before the pointer is set, so OwnRect still reads the real rectangle here.
// The group then points into this object, which is why it cannot be copied.
LayoutGroup::Placing::Placing(LayoutGroup& group) : _group(group), _rect(group.OwnRect()) {
  _group._placingIn = &_rect;
}

// Resets to null, not to an earlier snapshot, so a nested Placing on the same group would end the
// outer one's snapshot early.
LayoutGroup::Placing::~Placing() {
  _group._placingIn = nullptr;
}

// A negative value passes through unchanged. It means "not set": the size lookup in
// LayoutRebuilder.cpp passes over it, and the grid uses -1 that way for its flexible sizes.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = Finite(totalMin);
  _totalPreferred[axis] = Finite(totalPreferred);
  _totalFlexible[axis] = Finite(totalFlexible);
}

// Swaps the left and right columns and leaves the middle one and the rows alone: with direction 1,
// alignment 3 becomes 5 and 8 becomes 6.
int LayoutGroup::EffectiveAlignment() const {
  int a = _childAlignment;
  if (Direction() == 1 && a % 3 != 1) a = a % 3 == 0 ? a + 2 : a - 2;
  return a;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = EffectiveAlignment();
  // Alignment 5 is column 2, row 1, which gives 1.0 across and 0.5 down.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Positions are measured from the placement edge, so a mirrored group starts with the padding of
// the right or bottom side.
float LayoutGroup::StartPadding(int axis) const {
  const bool mirrored = Direction() == 1;
  if (axis == 0) return static_cast<float>(mirrored ? _padding.right : _padding.left);
  return static_cast<float>(mirrored ? _padding.bottom : _padding.top);
}

// With a width of 200, paddings of 10 on both sides and a block of 100, the surplus is 80;
// centred, the block starts at 80 x 0.5 + 10 = 50. A block that is too large makes the surplus
// negative, so a centred one sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float combined = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
  const float surplus = RectSize(axis) - (combined + Finite(requiredSpaceWithoutPadding));
  return surplus * GetAlignmentOnAxis(axis) + StartPadding(axis);
}

namespace {
RectTransform::Edge PlacementEdge(int axis, int direction) {
  if (axis == 0) return direction == 1 ? RectTransform::Edge::Right : RectTransform::Edge::Left;
  return direction == 1 ? RectTransform::Edge::Bottom : RectTransform::Edge::Top;
}
// Position bits alone; the size bit is added just by the overload that sets a size, so a child
// that keeps its size is not reported as driven in it.
uint32_t PlacementBits(int axis) {
  return axis == 0 ? (DrivenAnchorMinX | DrivenAnchorMaxX | DrivenAnchoredPositionX)
                   : (DrivenAnchorMinY | DrivenAnchorMaxY | DrivenAnchoredPositionY);
}
}  // namespace

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  _tracker.Add(*this, child, PlacementBits(axis));
  child.SetInsetAndSizeFromParentEdge(PlacementEdge(axis, Direction()), Finite(pos), OwnRect());
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  _tracker.Add(*this, child, PlacementBits(axis) | (axis == 0 ? DrivenSizeDeltaX : DrivenSizeDeltaY));
  child.SetInsetAndSizeFromParentEdge(PlacementEdge(axis, Direction()), Finite(pos), Finite(size), OwnRect());
}

// Rows and columns ---------------------------------------------------------------------------

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool childForceExpand) const {
  // A child whose size is not controlled reports its current size as both minimum and preferred,
  // so shrinking the group never squeezes its slot.
  ChildSizes s;
  if (controlSize) {
    const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
    s.min = sizes.min;
    s.preferred = sizes.preferred;
    s.flexible = sizes.flexible;
  } else {
    s.min = s.preferred = Finite(axis == 0 ? child.SizeDelta().x : child.SizeDelta().y);
    s.flexible = 0.f;
  }
  // Applies to uncontrolled children too: their slot grows, and the child is then aligned inside
  // it.
  if (childForceExpand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

// Computes the group's own totals for one axis. The children's inputs must be up to date by then,
// which the rebuilder ensures by calculating children before their parent.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const RectOffset& pad = Padding();
  const float combined = static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
  const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float totalMin = combined, totalPreferred = combined, totalFlexible = 0.f;
  // True for a column's widths and a row's heights, where children lie side by side with the axis
  // rather than following one another.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = RectChildren();
  for (const Ref<RectTransform>& child : children) {
    const ChildSizes s = GetChildSizes(*child, axis, control, expand);
    if (alongOtherAxis) {
      // Across, the largest child decides, not the sum.
      totalMin = std::max(s.min + combined, totalMin);
      totalPreferred = std::max(s.preferred + combined, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + _spacing;
      totalPreferred += s.preferred + _spacing;
      totalFlexible += s.flexible;
    }
  }
  // The loop added a spacing after the last child as well. Three children of 50 with spacing 10
  // and padding 20 give 20 + 3 x 60 - 10 = 190. An empty group has no spacing to take back.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis and the same list of children.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const Placing placing(*this);
  const float size = RectSize(axis);
  const RectOffset& pad = Padding();
  const float combined = static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
  const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = RectChildren();
  auto ownSize = [axis](const RectTransform& c) {
    return Finite(axis == 0 ? c.SizeDelta().x : c.SizeDelta().y);
  };

  if (alongOtherAxis) {
    const float inner = size - combined;
    for (const Ref<RectTransform>& ref : children) {
      RectTransform& child = *ref;
      const ChildSizes s = GetChildSizes(child, axis, control, expand);
      const float required = std::clamp(inner, s.min, s.flexible > 0.f ? size : s.preferred);
      // Computed per child: across the layout axis, children of different sizes are each aligned
      // on their own.
      const float start = GetStartOffset(axis, required);
      // An uncontrolled child is aligned inside its slot: in a slot of 180, a child of 100 with
      // alignment 0.5 moves 40 further from the start.
      if (control)
        SetChildAlongAxis(child, axis, start, required);
      else
        SetChildAlongAxis(child, axis, start + (required - ownSize(child)) * alignment);
    }
    return;
  }

  const float totalMin = GetTotalMinSize(axis), totalPreferred = GetTotalPreferredSize(axis);
  const float totalFlexible = GetTotalFlexibleSize(axis);
  float pos = StartPadding(axis);
  // With nothing flexible, spare room moves the whole block by the alignment; otherwise flexible
  // children take up that room and the block starts at the padding. The padding is subtracted
  // because GetStartOffset adds it itself.
  if (Approximately(totalFlexible, 0.f) && size > totalPreferred)
    pos = GetStartOffset(axis, totalPreferred - combined);
  float lerp = 0.f;
  // Between the two totals children grow in step: at size 150 with a minimum of 100 and a
  // preferred 200, each gets half the way from its minimum to its preferred size. The test keeps
  // the division away from a near-zero difference.
  if (!Approximately(totalMin, totalPreferred))
    lerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
  float multiplier = 0.f;
  // Room beyond the preferred total is shared by flexible weight: 300 against 200 with weights
  // adding up to 4 gives 25 per unit.
  if (size > totalPreferred && totalFlexible > 0.f) multiplier = (size - totalPreferred) / totalFlexible;
  for (const Ref<RectTransform>& ref : children) {
    RectTransform& child = *ref;
    const ChildSizes s = GetChildSizes(child, axis, control, expand);
    const float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * multiplier;
    if (control)
      SetChildAlongAxis(child, axis, pos, childSize);
    else
      SetChildAlongAxis(child, axis, pos + (childSize - ownSize(child)) * alignment);
    // Advances by the slot, not by the child's own size, so uncontrolled children do not shift the
    // ones after them.
    pos += childSize + _spacing;
  }
}

// The base call has to come first, as it lists the children; the vertical input reuses that list.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, true);
}

// Grid ---------------------------------------------------------------------------------------

namespace {
// The slack keeps a quotient that rounding pushed just above a whole number from costing an extra
// column: 2.0003 gives 2, while 7 / 3 still gives 3.
int CeilCount(float v) {
  return static_cast<int>(std::ceil(v - 0.001f));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = _constraintCount;
  } else if (_constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns =
        CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount));
  } else {
    // The group can shrink to one column but prefers a roughly square block: 10 children ask for 4
    // columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float pad = static_cast<float>(Padding().horizontal());
  const float step = _cellSize.x + _spacing.x;
  // The last column has no spacing after it: 3 columns of 100 with spacing 10 and padding 20 need
  // 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - _spacing.x,
                        pad + step * static_cast<float>(preferredColumns) - _spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 0;
  if (_constraint == Constraint::FixedColumnCount) {
    minRows = CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount));
  } else if (_constraint == Constraint::FixedRowCount) {
    minRows = _constraintCount;
  } else {
    // Reads the width the horizontal placement has just settled, so this input must run after it.
    // With width 350, padding 20, cells of 100 and spacing 10, (330 + 10) / 110 gives 3 columns,
    // and 7 children then need 3 rows.
    const float width = RectSize(0);
    const float step = _cellSize.x + _spacing.x;
    int columns =
        step > 0.f
            ? std::max(
                  1, static_cast<int>(std::floor(
                         (width - static_cast<float>(Padding().horizontal()) + _spacing.x + 0.001f) / step)))
            : 1;
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
  }
  const float v = static_cast<float>(Padding().vertical()) +
                  (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
  // Minimum and preferred are the same, since the number of rows is settled by now.
  SetLayoutInputForAxis(v, v, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
  SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const Placing placing(*this);
  const auto& children = RectChildren();
  if (axis == 0) {
    // The sizes only: both axes are placed once the vertical pass knows the rows.
    for (const Ref<RectTransform>& ref : children) {
      RectTransform& c = *ref;
      _tracker.Add(*this, c,
                   DrivenAnchorMinX | DrivenAnchorMinY | DrivenAnchorMaxX | DrivenAnchorMaxY |
                       DrivenAnchoredPositionX | DrivenAnchoredPositionY | DrivenSizeDeltaX |
                       DrivenSizeDeltaY);
      c.SetAnchorMin({0.f, 1.f});
      c.SetAnchorMax({0.f, 1.f});
      c.SetSizeDelta(_cellSize);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  // The clamps below run from 1 to count, which is no valid range for an empty grid.
  if (count == 0) return;
  const float width = RectSize(0), height = RectSize(1);
  int cellsX = 1, cellsY = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    cellsX = _constraintCount;
    // Seven children in 3 columns give 2 full rows and one started, so 3.
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (_constraint == Constraint::FixedRowCount) {
    cellsY = _constraintCount;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    // A step of zero or less has no number that fits, so all the children go on one line instead
    // of dividing by it.
    const float stepX = _cellSize.x + _spacing.x, stepY = _cellSize.y + _spacing.y;
    cellsX =
        stepX <= 0.f
            ? count
            : std::max(1, static_cast<int>(std::floor(
                              (width - static_cast<float>(Padding().horizontal()) + _spacing.x + 0.001f) /
                              stepX)));
    cellsY =
        stepY <= 0.f
            ? count
            : std::max(
                  1, static_cast<int>(std::floor(
                         (height - static_cast<float>(Padding().vertical()) + _spacing.y + 0.001f) / stepY)));
  }
  // Relies on the enum's values: the low bit means right and the next one lower, so LowerRight (3)
  // gives 1 and 1.
  const int cornerX = static_cast<int>(_startCorner) % 2, cornerY = static_cast<int>(_startCorner) / 2;
  // perMainAxis is where the filling wraps; actualX and actualY are the cells really used, which
  // is what gets aligned. Two children in a grid with room for 5 columns wrap at 5 but form a
  // block of 2 by 1.
  int perMainAxis, actualX, actualY;
  if (_startAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(
        cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(
        cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
  }
  const float requiredX =
      static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x;
  const float requiredY =
      static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y;
  // The block is aligned as a whole; a last row that is not full follows the start corner, not the
  // alignment.
  const float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (_startAxis == Axis::Horizontal) {
      // With 3 per row, child 4 lands in column 1 of row 1.
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the used cells, not the ones that would fit, so the block stays where the
    // alignment put it.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& c = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(c, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
    SetChildAlongAxis(c, 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
  }
}

}  // namespace Engyn
