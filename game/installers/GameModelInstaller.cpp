/*
 * Binds the model tree and the parsers that work on it. GameModel is the root: the player and the
 * configuration are taken from it, the store from the configuration, and the resource pool from
 * the player, so code that resolves a part gets the one inside the tree. The parsers receive those
 * same objects and one another through their constructors. Most bindings are methods that run on
 * resolve, so the order of the lines here is not the order of construction.
 */
#include "game/installers/GameModelInstaller.hpp"

#include "framework/attributes/FamilyParser.hpp"
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/script-events/ScriptModel.hpp"
#include "game/ads-notifications/IPlayerVideoAdsDataProvider.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigPatch.hpp"
#include "game/model/ConfigPatchParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameParser.hpp"
#include "game/model/IPlayerParser.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerParser.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/progression/AndConditionTypeModelParser.hpp"
#include "game/progression/GoalsTypeModel.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/progression/OrConditionTypeModelParser.hpp"
#include "game/social/LeaderBoardsModel.hpp"
#include "game/social/LeaderBoardsModelParser.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"

using Lanternfold::Attributes::IAttrObjParser;
using Lanternfold::Dependency::IResolutionContainer;

// Shortens the parser keys below. ParserOf<T> is the same type as the full interface, so a binding
// made with one spelling is found with the other.
template <class T>
using ParserOf = IAttrObjParser<std::shared_ptr<T>>;

void GameModelInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  // Resolving this one parser pulls in the chain beneath it: the game parser needs the
  // configuration and patch parsers, and the configuration parser needs those for the store,
  // goals, scripts and notifications. A missing link shows up here, not at install time.
  container.Bind<ParserOf<GameModel>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<GameParser>(c.Resolve<GameModel>(), c.Resolve<ParserOf<ConfigModel>>(),
                                        c.Resolve<ParserOf<ConfigPatch>>());
  });
  container.Bind<ParserOf<ConfigModel>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<ConfigParser>(c.Resolve<ConfigModel>(), c.Resolve<ParserOf<StoreModel>>(),
                                          c.Resolve<ParserOf<GoalsTypeModel>>(),
                                          c.Resolve<ParserOf<Lanternfold::ScriptEvents::ScriptModel>>(),
                                          c.Resolve<ParserOf<NotificationModel>>());
  });
  // Bound under its concrete type first, so that the lookups below can offer one class as
  // IPlayerParser, as the attribute parser and as the serializer. Reading and writing the player
  // then go through the same binding.
  container.Bind<PlayerParser>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<PlayerParser>(c.Resolve<PlayerModel>(), c.Resolve<GameModel>(),
                                          c.Resolve<ConfigModel>(),
                                          c.Resolve<Lanternfold::ScriptEvents::IScriptEventProcessor>());
  });
  container.Bind<IPlayerParser>().ToLookup<PlayerParser>();
  container.Bind<ParserOf<PlayerModel>>().ToLookup<PlayerParser>();
  container.Bind<Lanternfold::Attributes::IAttrObjSerializer<std::shared_ptr<PlayerModel>>>()
      .ToLookup<PlayerParser>();
  container.Bind<ParserOf<ConfigPatch>>().ToSingle<ConfigPatchParser>();
  container.Bind<GameModel>().ToSingle<GameModel>();
  // Hands out the player that GameModel holds. A single binding here would create a second player,
  // separate from the one in the model tree. The game model is dereferenced without a check, so
  // its binding has to yield an object.
  container.Bind<PlayerModel>().ToMethod(
      [](IResolutionContainer& c) { return c.Resolve<GameModel>()->Player(); });
  container.Bind<PlayerGameTypeReminderModel>().ToSingle<PlayerGameTypeReminderModel>();
  // Adds the reminder model to the list of player sections that GameInstaller::CreateGameLoader
  // registers with the player.
  container.Bind<IPlayerSection>().ToLookup<PlayerGameTypeReminderModel>();
  container.Bind<ConfigModel>().ToMethod(
      [](IResolutionContainer& c) { return c.Resolve<GameModel>()->Config(); });
  container.Bind<MapModel>().ToMethod([](IResolutionContainer& c) {
    // The map is built from the root's game model; its provider finds its chapters in it.
    auto game = RootServices::TryResolve<GameModel>();
    // The map and its provider need each other, so they are joined in two steps: the provider is
    // created without a map, the loader builds the map with that provider, and SetMapModel closes
    // the loop. Without a root game model, the player and the map configuration are passed as
    // null.
    auto provider =
        std::make_shared<StandardLevelProvider>(game ? game->Player() : nullptr, c.Resolve<LevelManager>());
    auto map = MapModelLoader::LoadMapData(game ? game->MapConfig() : nullptr, provider);
    // Has to follow LoadMapData, since there is no map to hand over before it. Leaving it out
    // would return a map whose provider was not told where to find its chapters.
    provider->SetMapModel(map);
    return map;
  });
  container.Bind<LeaderBoardsModel>().ToSingle<LeaderBoardsModel>();
  container.Bind<LeaderBoardsModelParser>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<LeaderBoardsModelParser>(c.Resolve<LeaderBoardsModel>());
  });
  // The parser is given the store that belongs to the configuration, by way of StoreModel,
  // ConfigModel and GameModel, and not a store of its own.
  container.Bind<ParserOf<StoreModel>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<StoreParser>(c.Resolve<StoreModel>(), c.Resolve<PlayerModel>());
  });
  container.Bind<ParserOf<NotificationModel>>().ToSingle<NotificationConfigParser>();
  container.Bind<StoreModel>().ToMethod(
      [](IResolutionContainer& c) { return c.Resolve<ConfigModel>()->Store(); });
  container.Bind<ResourcePool>().ToMethod([](IResolutionContainer& c) {
    std::shared_ptr<PlayerModel> player = c.Resolve<PlayerModel>();
    // Uses the aliasing constructor of shared_ptr: the result points at the pool inside the player
    // but shares the player's reference count. Holding the pool therefore keeps the whole player
    // alive, and releasing it does not delete the pool separately. The player must not be null, as
    // it is dereferenced here.
    return std::shared_ptr<ResourcePool>(player, &player->Resources());
  });
  container.Bind<IPlayerResources>().ToLookup<PlayerModel>();
  container.Bind<IPlayerVideoAdsDataProvider>().ToLookup<PlayerModel>();
  // The goal conditions the configuration's goals are built from.
  using ConditionChild = Lanternfold::Attributes::IChildParser<std::shared_ptr<IModelCondition>>;
  // Both condition parsers are bound under the same key on purpose. ResolveList below collects
  // them into one family, so a new kind of condition needs another binding of ConditionChild and
  // no change to the family parser.
  container.Bind<ConditionChild>().ToSingle<AndConditionTypeModelParser>();
  container.Bind<ConditionChild>().ToSingle<OrConditionTypeModelParser>();
  container.Bind<ParserOf<IModelCondition>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<Lanternfold::Attributes::FamilyParser<std::shared_ptr<IModelCondition>>>(
        c.ResolveList<ConditionChild>());
  });
  container.Bind<ParserOf<GoalsTypeModel>>().ToMethod([](IResolutionContainer& c) {
    // The reward parser is not bound in this method, so goals can be parsed only when another
    // installer provides it.
    return std::make_shared<GoalsTypeModelParser>(c.Resolve<ParserOf<IModelCondition>>(),
                                                  c.Resolve<ParserOf<IResourcesReward>>());
  });
}
