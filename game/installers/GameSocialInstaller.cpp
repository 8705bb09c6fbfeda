#include "game/installers/GameSocialInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/model/IPlayerSection.hpp"

void GameSocialInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<EventsTrackingManager>().ToSingle<EventsTrackingManager>();
  container.Bind<PlayerEventsModel>().ToSingle<PlayerEventsModel>();
  container.Bind<IPlayerSection>().ToLookup<PlayerEventsModel>();
  container.Bind<PlayerEventRankingSection>().ToSingle<PlayerEventRankingSection>();
  container.Bind<IPlayerSection>().ToLookup<PlayerEventRankingSection>();
}
