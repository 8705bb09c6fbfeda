#include "game/installers/GameSocialInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/MultiplayerTrackingManager.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

void GameSocialInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<IMultiplayerTrackingManager>().ToSingle<MultiplayerTrackingManager>();
  container.Bind<PlayerMultiplayerModel>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<PlayerMultiplayerModel>(c.Resolve<GameModel>());
  });
  container.Bind<IPlayerSection>().ToLookup<PlayerMultiplayerModel>();
  container.Bind<MultiplayerCollectibleAdder>().ToSingle<MultiplayerCollectibleAdder>();
  container.Bind<ITilesModifier>().ToLookup<MultiplayerCollectibleAdder>();
  container.Bind<EventsTrackingManager>().ToSingle<EventsTrackingManager>();
  container.Bind<TournamentParser>().ToSingle<TournamentParser>();
  container.Bind<PlayerEventsModel>().ToSingle<PlayerEventsModel>();
  container.Bind<IPlayerSection>().ToLookup<PlayerEventsModel>();
  container.Bind<PlayerEventRankingSection>().ToSingle<PlayerEventRankingSection>();
  container.Bind<IPlayerSection>().ToLookup<PlayerEventRankingSection>();
}
