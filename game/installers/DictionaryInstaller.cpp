/*
 * Binds the word dictionary, the query manager over it and the tracker, all at the container's
 * normal priority. The query manager asks for the dictionary by its interface, so it works with
 * whichever implementation is bound there.
 */
#include "game/installers/DictionaryInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/board-screens/OxfordGameDictionaryController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/PlayerModel.hpp"

void DictionaryInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using Lanternfold::Dependency::IResolutionContainer;
  // Named once so the three bindings stay at the same priority; the nullopt in each call fills the
  // first argument so that the priority can follow.
  constexpr int priority = Lanternfold::Dependency::IBindingContainer::NormalBindingPriority;
  // Offline there may be no HTTP client: the dictionary then fails every request.
  container.Bind<IGameDictionary>(std::nullopt, priority).ToMethod([](IResolutionContainer& c) {
    // The collaborators are resolved when the dictionary is made, not when it is bound.
    return std::make_shared<OxfordGameDictionaryController>(
        c.Resolve<Lanternfold::Network::IHttpClient>(), c.Resolve<Lanternfold::Login::ILoginEndpoint>(),
        c.Resolve<PlayerModel>(), c.Resolve<LanguageModelCollection>(), c.Resolve<GameModel>());
  });
  container.Bind<DictionaryQueryManager>(std::nullopt, priority).ToMethod([](IResolutionContainer& c) {
    return std::make_shared<DictionaryQueryManager>(c.Resolve<IGameDictionary>());
  });
  container.Bind<DictionaryTracker>(std::nullopt, priority).ToSingle<DictionaryTracker>();
}
