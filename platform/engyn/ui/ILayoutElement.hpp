#pragma once

namespace Engyn {

// What a component tells the layout about its object's size. A value below 0 is "not set".
// The inputs are calculated before they are read: horizontal first, then vertical (the
// vertical may depend on the width the horizontal placement gave).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return 0.f; }
  virtual float PreferredWidth() const { return 0.f; }
  virtual float FlexibleWidth() const { return -1.f; }
  virtual float MinHeight() const { return 0.f; }
  virtual float PreferredHeight() const { return 0.f; }
  virtual float FlexibleHeight() const { return -1.f; }
  virtual int LayoutPriority() const { return 0; }
};

// Places rectangles: groups place their children, self controllers (content size fitters)
// size their own rectangle. Horizontal placement comes before vertical.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An element its parent's group leaves alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engyn
