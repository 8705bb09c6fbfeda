/*
 * Binds the event skin manager as a single instance made by the container.
 */
#include "game/installers/EventSkinInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/events/EventSkinManager.hpp"

void EventSkinInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<EventSkinManager>().ToSingle<EventSkinManager>();
}
