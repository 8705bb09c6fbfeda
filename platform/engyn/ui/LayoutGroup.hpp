#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/ILayoutElement.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"

namespace Engyn {

class RectTransform;

// Whole-number paddings.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  template <class V>
  void Fields(V& v) {
    v("m_Left", left);
    v("m_Right", right);
    v("m_Top", top);
    v("m_Bottom", bottom);
  }
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// The base of layout groups: padding, child alignment (upper left 0 ... lower right 8, row by
// row), the children it lays out (active, not ignoring layout; listed when the horizontal input
// is calculated), the totals it computed per axis (axis 0 horizontal, 1 vertical), and the
// placement of a child at an inset from an edge of the group's rectangle.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
  ENGYN_TYPE(LayoutGroup, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_Padding", _padding);
    v("m_ChildAlignment", _childAlignment);
  }

  const RectOffset& Padding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { SetProperty(_padding, padding); }
  int ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(int alignment) {
    SetProperty(_childAlignment, alignment < 0 ? 0 : alignment > 8 ? 8 : alignment);
  }

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return _totalMin[0]; }
  float PreferredWidth() const override { return _totalPreferred[0]; }
  float FlexibleWidth() const override { return _totalFlexible[0]; }
  float MinHeight() const override { return _totalMin[1]; }
  float PreferredHeight() const override { return _totalPreferred[1]; }
  float FlexibleHeight() const override { return _totalFlexible[1]; }
  int LayoutPriority() const override { return 0; }

  // The children of the last horizontal input.
  const std::vector<Ref<RectTransform>>& RectChildren() const { return _rectChildren; }
  float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }

  // Marks the layout for rebuilding.
  void SetDirty();

 protected:
  LayoutGroup() = default;
  void OnEnable() override;
  void OnDisable() override;

  // 0 places from the left and top edges; 1 from the right and bottom, with the alignment's
  // column mirrored. Groups that offer a direction override it.
  virtual int Direction() const { return 0; }

  // The rectangle's size on an axis.
  float RectSize(int axis) const;
  // While one is alive the group's rectangle is read once: placing the children leaves it as
  // it is, and each child would otherwise walk up to the root for it.
  class Placing {
   public:
    explicit Placing(LayoutGroup& group);
    ~Placing();
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;

   private:
    LayoutGroup& _group;
    Rect _rect;
  };
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // The alignment after the direction's mirroring.
  int EffectiveAlignment() const;
  // (alignment column or row) x 0.5.
  float GetAlignmentOnAxis(int axis) const;
  // Where a block of `requiredSpaceWithoutPadding` starts on the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float StartPadding(int axis) const;
  // Drives the child's anchors and anchored position on the axis and puts it `pos` from the
  // placement edge, keeping its size (or giving it `size`, which is then driven too).
  void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  DrivenRectTransformTracker _tracker;

 private:
  friend class LayoutRebuilder;
  RectOffset _padding;
  int _childAlignment = 0;
  Rect OwnRect() const;
  std::vector<Ref<RectTransform>> _rectChildren;
  const Rect* _placingIn = nullptr;  // see Placing
  float _totalMin[2] = {0.f, 0.f};
  float _totalPreferred[2] = {0.f, 0.f};
  float _totalFlexible[2] = {0.f, 0.f};
  int _childCountSeen = -1;  // the child count at the last horizontal input
};

// A row or a column: children follow one another along the layout axis, each sized from its
// minimum, preferred and flexible sizes (when the group controls its size) and spread by the
// spacing; across, each fills the inner size or keeps its size aligned.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGYN_TYPE(HorizontalOrVerticalLayoutGroup, (LayoutGroup))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_Spacing", _spacing);
    v("m_ChildForceExpandWidth", _childForceExpandWidth);
    v("m_ChildForceExpandHeight", _childForceExpandHeight);
    v("m_ChildControlWidth", _childControlWidth);
    v("m_ChildControlHeight", _childControlHeight);
  }
  float Spacing() const { return _spacing; }
  void SetSpacing(float v) { SetProperty(_spacing, v); }
  bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool v) { SetProperty(_childForceExpandWidth, v); }
  bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool v) { SetProperty(_childForceExpandHeight, v); }
  bool ChildControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool v) { SetProperty(_childControlWidth, v); }
  bool ChildControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool v) { SetProperty(_childControlHeight, v); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                           bool childForceExpand) const;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  float _spacing = 0.f;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGYN_TYPE(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGYN_TYPE(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Cells of one size in rows and columns, filled from a start corner along a start axis, with
// as many columns as fit (flexible) or a fixed column or row count.
class GridLayoutGroup final : public LayoutGroup {
  ENGYN_TYPE(GridLayoutGroup, (LayoutGroup))
 public:
  enum class Corner : uint8_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis : uint8_t { Horizontal = 0, Vertical = 1 };
  enum class Constraint : uint8_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  friend std::span<const EnumName> EngynEnumNames(Corner*) {
    static const EnumName names[] = {
        {"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}};
    return names;
  }
  friend std::span<const EnumName> EngynEnumNames(Axis*) {
    static const EnumName names[] = {{"Horizontal", 0}, {"Vertical", 1}};
    return names;
  }
  friend std::span<const EnumName> EngynEnumNames(Constraint*) {
    static const EnumName names[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
    return names;
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_StartCorner", _startCorner);
    v("m_StartAxis", _startAxis);
    v("m_CellSize", _cellSize);
    v("m_Spacing", _spacing);
    v("m_Constraint", _constraint);
    v("m_ConstraintCount", _constraintCount);
  }
  Corner StartCorner() const { return _startCorner; }
  void SetStartCorner(Corner c) { SetProperty(_startCorner, c); }
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis a) { SetProperty(_startAxis, a); }
  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 s) { SetProperty(_cellSize, s); }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 s) { SetProperty(_spacing, s); }
  Constraint GetConstraint() const { return _constraint; }
  void SetConstraint(Constraint c) { SetProperty(_constraint, c); }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int n) { SetProperty(_constraintCount, n < 1 ? 1 : n); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Vector2 _cellSize{100.f, 100.f};
  Vector2 _spacing;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Engyn
