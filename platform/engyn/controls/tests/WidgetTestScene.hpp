#pragma once
// What every widget test starts from: the UI, event and control types, the event system with the
// standard module, and an overlay canvas that raycasts.
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace WidgetTests {

// The registry holding the widget types, filled once per test program; tests add their own types.
inline Engyn::TypeRegistry& WidgetTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = (Engyn::RegisterUiTypes(registry), Engyn::RegisterEventsTypes(registry),
                      Engyn::RegisterControlsTypes(registry), true);
  (void)done;
  return registry;
}

inline Engyn::Ref<Engyn::SceneObject> MakeEventSystem() {
  Engyn::Ref<Engyn::SceneObject> es = Engyn::SceneObject::Create("EventSystem");
  es->AddComponent<Engyn::EventSystem>();
  es->AddComponent<Engyn::StandaloneInputModule>();
  return es;
}

inline Engyn::Ref<Engyn::SceneObject> MakeOverlayCanvas() {
  Engyn::Ref<Engyn::SceneObject> c = Engyn::SceneObject::Create("Canvas");
  c->AddComponent<Engyn::RectTransform>();
  c->AddComponent<Engyn::Canvas>();
  c->AddComponent<Engyn::GraphicRaycaster>();
  return c;
}

}  // namespace WidgetTests
