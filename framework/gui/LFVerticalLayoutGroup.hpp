/*
 * Adds a stacking direction to the shared horizontal-or-vertical layout group. The base class
 * reads the choice through DirectionIndex as a plain number, while changes go through the base's
 * SetProperty.
 */
#pragma once
#include <span>

#include "framework/gui/LFHorizontalOrVerticalLayoutGroup.hpp"

namespace Lanternfold::GUIControl {

// A column; bottom to top puts the first child bottommost.
class LFVerticalLayoutGroup : public LFHorizontalOrVerticalLayoutGroup {
  ENGYN_TYPE(LFVerticalLayoutGroup, (LFHorizontalOrVerticalLayoutGroup))
 public:
  enum class Direction : uint8_t { TopToBottom = 0, BottomToTop = 1 };
  // The pointer argument only selects the overload by type. The table is static because the
  // returned span refers to it after the call, and its numbers must match the enumerators.
  friend std::span<const Engyn::EnumName> EngynEnumNames(Direction*) {
    static const Engyn::EnumName names[] = {{"TopToBottom", 0}, {"BottomToTop", 1}};
    return names;
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_Direction", m_Direction);
  }

  Direction direction() const { return m_Direction; }
  void SetDirection(Direction value) { SetProperty(m_Direction, value); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  int DirectionIndex() const override { return static_cast<int>(m_Direction); }

 private:
  Direction m_Direction = Direction::TopToBottom;
};

}  // namespace Lanternfold::GUIControl
