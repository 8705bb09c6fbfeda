/*
 * Builds the shared scene in one call, with the same layout each time, so that benchmarks using it
 * are comparable. The canvases lie on top of each other and differ in sorting order, so a point
 * that meets an item on one meets its counterpart on all five. The event system is left to the
 * caller.
 */
#pragma once
// The screen the event benchmarks cast into: 5 overlay canvases, each with 20 panels of 9 items
// (1,000 graphics), a grid of cells with some under any point.
#include <string>

#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

inline void BuildGraphicsScreen() {
  using namespace Engyn;
  for (int c = 0; c < 5; ++c) {
    Ref<SceneObject> co = SceneObject::Create("Canvas" + std::to_string(c));
    co->AddComponent<RectTransform>();
    co->AddComponent<Canvas>()->SetSortingOrder(c);
    co->AddComponent<GraphicRaycaster>();
    for (int p = 0; p < 20; ++p) {
      Ref<SceneObject> panel = SceneObject::Create("Panel", co->GetTransform());
      Ref<RectTransform> prt = panel->AddComponent<RectTransform>();
      prt->SetSizeDelta({1000, 90});
      // Panels are 90 high and 90 apart, so they touch without overlapping: centres run from -900
      // to 810.
      prt->SetAnchoredPosition({0, -900.f + 90.f * p});
      panel->AddComponent<Image>();
      for (int i = 0; i < 9; ++i) {
        Ref<SceneObject> item = SceneObject::Create("Item", panel->GetTransform());
        Ref<RectTransform> rt = item->AddComponent<RectTransform>();
        rt->SetSizeDelta({100, 80});
        // Items are 100 wide and 110 apart, leaving gaps of 10: centres run from -450 to 430.
        rt->SetAnchoredPosition({-450.f + 110.f * i, 0});
        item->AddComponent<Image>();
      }
    }
  }
}
