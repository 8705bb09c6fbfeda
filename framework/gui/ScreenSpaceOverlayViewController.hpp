#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::UIComponents {

// The base of views that draw over everything else. Each Show takes the next sorting order of
// one counter shared by all overlays (from 100); Hide and Remove give the most recent one back,
// so overlays hidden out of order may share an order.
class ScreenSpaceOverlayViewController : public Engyn::Behaviour {
  ENGYN_TYPE(ScreenSpaceOverlayViewController, (Engyn::Behaviour))
 public:
  static constexpr int FirstSortingOrder = 100;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The object's canvas becomes an overlay with the next order; the object is activated.
  void Show();
  // Gives the order back and deactivates the object.
  void Hide();
  // Gives the order back and destroys the object.
  void Remove();

  // The order the next overlay shown takes.
  static int SortingOrder();

 protected:
  ScreenSpaceOverlayViewController() = default;

 private:
  void GiveSlotBack();

  // Only an overlay that took an order gives one back: a hide of one never shown, or a second
  // hide, would let later overlays draw under older ones.
  bool _holdsSlot = false;
};

}  // namespace Lanternfold::UIComponents
