/*
 * Registers a single preview controller under its own type; it is made when something first
 * resolves it.
 */
#include "game/installers/TournamentPreviewInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/events/TournamentPreviewController.hpp"

void TournamentPreviewInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<TournamentPreviewController>().ToSingle<TournamentPreviewController>();
}
