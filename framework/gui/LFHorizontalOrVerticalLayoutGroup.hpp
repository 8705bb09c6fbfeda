#pragma once
#include "platform/engyn/ui/LayoutGroup.hpp"

namespace Lanternfold::GUIControl {

// A row or a column that can be laid out from either edge. The spacing, force-expand and
// control-size settings and the formulas are the engine's; the groups below only choose the
// direction, which the engine's base applies to both axes.
class LFHorizontalOrVerticalLayoutGroup : public Engyn::HorizontalOrVerticalLayoutGroup {
  ENGYN_TYPE(LFHorizontalOrVerticalLayoutGroup, (Engyn::HorizontalOrVerticalLayoutGroup))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  LFHorizontalOrVerticalLayoutGroup() = default;
  int Direction() const final { return DirectionIndex(); }
  // 0 from the left and top edges, 1 from the right and bottom.
  virtual int DirectionIndex() const = 0;
};

}  // namespace Lanternfold::GUIControl
