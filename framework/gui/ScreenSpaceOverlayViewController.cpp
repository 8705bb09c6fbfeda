/*
 * Keeps a shared counter of overlay sorting orders: a view takes a number when shown and returns
 * it when hidden or removed. _holdsSlot pairs the two, so repeated calls to Show or Hide move the
 * counter once.
 */
#include "framework/gui/ScreenSpaceOverlayViewController.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::UIComponents {

namespace {
// One counter for the whole run of an engine.
struct OverlayOrder {
  explicit OverlayOrder(Engyn::Engine&) {}
  int sortingOrder = ScreenSpaceOverlayViewController::FirstSortingOrder;
};

int& SharedOrder() {
  return Engyn::Engine::Current().Module<OverlayOrder>().sortingOrder;
}
}  // namespace

int ScreenSpaceOverlayViewController::SortingOrder() {
  return SharedOrder();
}

void ScreenSpaceOverlayViewController::Show() {
  if (!_holdsSlot) {
    if (Engyn::Ref<Engyn::Canvas> canvas = GetComponent<Engyn::Canvas>()) {
      canvas->SetRenderMode(Engyn::RenderMode::ScreenSpaceOverlay);
      canvas->SetSortingOrder(SharedOrder());
    }
    // Counts even without a canvas, so that GiveSlotBack can always take one off. With A at 100
    // and B at 101 the counter is 102; hiding A leaves 101, which the next overlay then shares
    // with B.
    ++SharedOrder();
    _holdsSlot = true;
  }
  GetSceneObject().SetActive(true);
}

void ScreenSpaceOverlayViewController::GiveSlotBack() {
  if (!_holdsSlot) return;
  _holdsSlot = false;
  --SharedOrder();
}

void ScreenSpaceOverlayViewController::Hide() {
  GiveSlotBack();
  GetSceneObject().SetActive(false);
}

void ScreenSpaceOverlayViewController::Remove() {
  GiveSlotBack();
  Engyn::Destroy(&GetSceneObject());
}

}  // namespace Lanternfold::UIComponents
