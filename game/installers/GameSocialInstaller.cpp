#include "game/installers/GameSocialInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/installers/PersistentTemplateCopy.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/MultiplayerTrackingManager.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/shell/ui/GameErrorHandler.hpp"
#include "game/social/FacebookTrackingManager.hpp"
#include "game/social/FriendsTrackingManager.hpp"
#include "game/social/RankingTrackingManager.hpp"
#include "game/social/SocialConnectionController.hpp"
#include "game/social/SocialUsersManager.hpp"
#include "game/social/ui/FacebookConnectUIFlowHelper.hpp"

std::shared_ptr<SocialConnectionController> GameSocialInstaller::CreateSocialConnectionController(
    Lanternfold::Dependency::IResolutionContainer& c) {
  SocialConnectionController::Dependencies in;
  in.Facebook = c.Resolve<Lanternfold::Facebook::IFacebook>();
  in.CoroutineRunner = c.Resolve<Lanternfold::Utils::ICoroutineRunner>();
  // The error handler is looked up at each login: it belongs to the screens, made after this.
  in.TryShowOfflineError = [] {
    auto handler = RootServices::TryResolve<GameErrorHandler>();
    return handler && handler->TryShowOfflineError();
  };
  return std::make_shared<SocialConnectionController>(std::move(in));
}

std::shared_ptr<IFacebookConnectUIFlowHelper> GameSocialInstaller::CreateFacebookUIFlowHelper(
    Lanternfold::Dependency::IResolutionContainer&) {
  return PersistentTemplateCopy::Make<FacebookConnectUIFlowHelper>(kFacebookUIFlowHelperTemplate,
                                                                   kFacebookUIFlowHelperMissingText);
}

void GameSocialInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<IGameSocialConnectionController>().ToMethod(
      &GameSocialInstaller::CreateSocialConnectionController);
  container.Bind<IGameSocialUserManager>().ToSingle<SocialUsersManager>();
  container.Bind<IFacebookConnectUIFlowHelper>().ToMethod(&GameSocialInstaller::CreateFacebookUIFlowHelper);
  container.Bind<IFacebookTrackingManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<FacebookTrackingManager>(c.Resolve<Lanternfold::ServerSync::IEventTracker>());
  });
  container.Bind<IFriendsTrackingManager>().ToSingle<FriendsTrackingManager>();
  container.Bind<IRankingTrackingManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<RankingTrackingManager>(c.Resolve<Lanternfold::ServerSync::IEventTracker>());
  });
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
