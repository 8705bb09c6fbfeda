/*
 * Keeps one press holder per running engine: pointer down takes the slot if it is free, pointer up
 * and disabling give it back, and the restriction query compares the slot with the asking
 * instance.
 */
#include "framework/ui-utils/SingleButtonEventHandler.hpp"

#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Utils {

namespace {
struct Holder {
  explicit Holder(Engyn::Engine&) {}
  Engyn::Ref<SingleButtonEventHandler> handler;
};
}  // namespace

Engyn::Ref<SingleButtonEventHandler>& SingleButtonEventHandler::currentHandler() {
  return Engyn::Engine::Current().Module<Holder>().handler;
}

void SingleButtonEventHandler::OnPointerDown(Engyn::PointerEventData&) {
  auto& holder = currentHandler();
  if (!holder) holder = Engyn::Ref<SingleButtonEventHandler>(this);
}

void SingleButtonEventHandler::OnPointerUp(Engyn::PointerEventData&) {
  ReleaseCurrentHandler();
}

void SingleButtonEventHandler::ReleaseCurrentHandler() {
  auto& holder = currentHandler();
  // A pointer up or a disable on another button must not end the press of the one that holds it.
  if (holder.Get() == this) holder = nullptr;
}

bool SingleButtonEventHandler::RestrictsEvent(const Engyn::TypeInfo&) const {
  const auto& holder = currentHandler();
  return holder && holder.Get() != this;
}

void SingleButtonEventHandler::OnDisable() {
  ReleaseCurrentHandler();
}

}  // namespace Lanternfold::Utils
