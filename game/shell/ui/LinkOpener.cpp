#include "game/shell/ui/LinkOpener.hpp"

#include <optional>
#include <string>

#include "framework/engine-extensions/CanvasExtensions.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The pointer's position is the click's own (a finger has no position between touches).
void LinkOpener::OnPointerClick(Engyn::PointerEventData& eventData) {
  Engyn::Ref<Engyn::TextLabel> label = GetSceneObject().GetComponent<Engyn::TextLabel>();
  if (!label) return;
  Engyn::Ref<Engyn::Camera> camera =
      _canvas ? Lanternfold::Base::CanvasExtensions::GetCamera(*_canvas) : nullptr;
  std::optional<std::string> link = label->FindLinkAt(eventData.position, camera.Get());
  // The app opens http, https and mailto addresses only, and records the others.
  if (link) Engyn::App::Current().OpenURL(*link);
}
