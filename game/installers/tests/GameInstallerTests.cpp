// The game's composition root: what its installers bind, in which order, and what the bindings
// give.
#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "framework/attributes/IChildParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/IInstaller.hpp"
#include "framework/game-loading/IGlobalErrorHandler.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/ads-notifications/IPlayerVideoAdsDataProvider.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/features/IFeature.hpp"
#include "game/features/KeptFeatureSection.hpp"
#include "game/features/TriviaFeatureStorageManager.hpp"
#include "game/installers/AdsReminderInstaller.hpp"
#include "game/installers/AvatarSystemInstaller.hpp"
#include "game/installers/DictionaryInstaller.hpp"
#include "game/installers/EconomyInstaller.hpp"
#include "game/installers/EventSkinInstaller.hpp"
#include "game/installers/FriendlyMatchManagerInstaller.hpp"
#include "game/installers/FriendsManagerInstaller.hpp"
#include "game/installers/GameInstaller.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/GameModelInstaller.hpp"
#include "game/installers/GameServicesInstaller.hpp"
#include "game/installers/GameSocialInstaller.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/installers/InGameNotificationInstaller.hpp"
#include "game/installers/InfiniteContentInstaller.hpp"
#include "game/installers/LevelManagerInstaller.hpp"
#include "game/installers/LivesSystemInstaller.hpp"
#include "game/installers/PiggyBankInstaller.hpp"
#include "game/installers/TournamentPreviewInstaller.hpp"
#include "game/installers/TrackingManagerInstaller.hpp"
#include "game/installers/TriviaFeatureInstaller.hpp"
#include "game/installers/VanityManagerInstaller.hpp"
#include "game/installers/WrennaFeatureInstaller.hpp"
#include "game/map/ILivesConfigProvider.hpp"
#include "game/map/ILivesDataProvider.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesManagerAdmin.hpp"
#include "game/map/ILivesTrackingManager.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/LivesConfigProvider.hpp"
#include "game/map/LivesManagerEmpty.hpp"
#include "game/map/LivesTrackingManager.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigPatch.hpp"
#include "game/model/GameLoader.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerParser.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/GameLoaderTestSupport.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/GoalsTypeModel.hpp"
#include "game/progression/IModelCondition.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/shell/ui/GameErrorHandler.hpp"
#include "game/social/FacebookTrackingManager.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/FriendsTrackingManager.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/IInviteTrackingManager.hpp"
#include "game/social/IShareConfigProvider.hpp"
#include "game/social/IShareController.hpp"
#include "game/social/InviteManager.hpp"
#include "game/social/LeaderBoardsModelParser.hpp"
#include "game/social/RankingTrackingManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Lanternfold;
using Dependency::BindingKey;
using Dependency::DependencyContainer;

// Forwards everything to a real container and notes what is installed and bound, in order.
class RecordingContainer final : public Dependency::IBindingContainer {
 public:
  // Writes "bind X" for a binding of normal priority and "bind X default" for one of another
  // priority, then forwards it, so the inner container holds the real binding as well.
  void AddBinding(std::shared_ptr<Dependency::IBinding> binding, const BindingKey& key,
                  int priority) override {
    Log.push_back("bind " + Name(key) + (priority == NormalBindingPriority ? "" : " default"));
    _inner.AddBinding(std::move(binding), key, priority);
  }
  void AddLookup(const BindingKey& fromKey, const BindingKey& toKey) override {
    // A lookup is completed on the row that its bind has just written, giving a single line "bind
    // A -> B". This relies on AddBinding having been called immediately before; with an empty log,
    // back() would be undefined behaviour.
    Log.back() += " -> " + Name(toKey);
    _inner.AddLookup(fromKey, toKey);
  }
  void AddListener(std::shared_ptr<Dependency::IListener> listener,
                   std::initializer_list<BindingKey> keys) override {
    // One listener may be registered for several keys, but only the first is logged. The list must
    // hold at least one key, since begin() is dereferenced without a check.
    Log.push_back("listen " + Name(*keys.begin()));
    _inner.AddListener(std::move(listener), keys);
  }
  void AddDecorator(std::shared_ptr<Dependency::IDecorator> decorator, const BindingKey& key,
                    int priority) override {
    // Decorators are forwarded without a row, so the order tests neither see them nor break when
    // one is added.
    _inner.AddDecorator(std::move(decorator), key, priority);
  }
  void AddDecoratorLookup(const Dependency::IDecorator& decorator, const BindingKey& fromKey,
                          const BindingKey& toKey) override {
    _inner.AddDecoratorLookup(decorator, fromKey, toKey);
  }
  void Install(std::shared_ptr<Dependency::IInstaller> installer) override {
    // The name comes from the engine's type information, so an installer has to be an
    // Engyn::Object as well; for any other the reference cast throws std::bad_cast.
    auto& object = dynamic_cast<Engyn::Object&>(*installer);
    Log.push_back("install " + object.GetType().Name());
    // The installer is run against the recorder and not passed to the inner container. Its
    // bindings, and any installers it installs in turn, are therefore logged too, directly after
    // its own "install" row.
    installer->InstallBindings(*this);
  }
  bool HasInstalled(const Engyn::TypeInfo& type) const override { return _inner.HasInstalled(type); }
  void OnPhaseStart(Dependency::InstallationPhase phase) override { _inner.OnPhaseStart(phase); }
  void OnPhaseEnd() override { _inner.OnPhaseEnd(); }
  bool HasBinding(const BindingKey& key) const override { return _inner.HasBinding(key); }

  static std::string Name(const BindingKey& key) {
    // An untagged key gives the bare type name; a key of type Foo with the tag "x" gives "Foo(x)".
    return key.Type->Name() + (key.Tag ? "(" + *key.Tag + ")" : std::string());
  }
  // Rows in the order of the calls. The order tests compare against these strings, so a change to
  // their wording has to be made in the expectations too.
  std::vector<std::string> Log;

 private:
  // Receives all the bindings made through the recorder, so HasBinding gives a real answer to an
  // installer that asks during its run.
  DependencyContainer _inner;
};

template <class T>
std::string N() {
  // Takes the name from the same source as RecordingContainer::Name, so expected and logged rows
  // agree however the engine spells a type. It adds no tag and so fits untagged keys only.
  return Engyn::TypeOf<T>().Name();
}

TEST(GameInstallerTest, TheRowsBindInTheirOrder) {
  // The host is alive before the installer is created, since the installer is a scriptable object
  // of the engine.
  Engyn::HeadlessHost host;
  auto installer = Engyn::ScriptableObject::Create<GameInstaller>();
  RecordingContainer container;
  installer->InstallBindings(container);
  std::vector<std::string> installs;
  // Keeps the rows that start with "install " and cuts off those eight characters: "install
  // StoreInstaller" becomes "StoreInstaller".
  for (const auto& line : container.Log)
    if (line.rfind("install ", 0) == 0) installs.push_back(line.substr(8));
  // The whole list is compared, so adding, removing or moving any one of the 23 installers fails
  // here until the expectation is changed as well.
  EXPECT_EQ(installs, (std::vector<std::string>{"GameModelDefaultsInstaller",
                                                "GameModelInstaller",
                                                "GameSocialInstaller",
                                                "LivesSystemInstaller",
                                                "EconomyInstaller",
                                                "StoreInstaller",
                                                "SubscriptionsManagerInstaller",
                                                "DictionaryInstaller",
                                                "TrackingManagerInstaller",
                                                "AvatarSystemInstaller",
                                                "AdsReminderInstaller",
                                                "LevelManagerInstaller",
                                                "FriendsManagerInstaller",
                                                "FriendlyMatchManagerInstaller",
                                                "InGameNotificationInstaller",
                                                "TournamentPreviewInstaller",
                                                "VanityManagerInstaller",
                                                "EventSkinInstaller",
                                                "WrennaFeatureInstaller",
                                                "InfiniteContentInstaller",
                                                "TriviaFeatureInstaller",
                                                "AchievementsInstaller",
                                                "DailyPuzzleInstaller"}));
  // The social installer's rows from the share controller on (the share controller and settings, the invite
  // manager with its four faces, the invite, ranking, Facebook, duel and friends tracking, the duel item
  // adder, the tournaments' reader, the events' tracking, then the duel and event player sections), then the
  // error handler's and the loader's rows, before the lives installer.
  auto at = [&](const std::string& line) {
    // Gives the index of the first row equal to the text. A row that is not there gives the size
    // of the log, one past the last index.
    return std::find(container.Log.begin(), container.Log.end(), line) - container.Log.begin();
  };
  const auto social = at("install GameSocialInstaller");
  const auto lives = at("install LivesSystemInstaller");
  // These rows must stand in the log as one unbroken block. A row with an arrow is a lookup onto
  // an object bound elsewhere, and the arrow also tells the three IPlayerSection rows apart, since
  // each has a different target.
  const std::string loaderRows[] = {
      "bind " + N<IShareController>(),
      "bind " + N<IShareConfigProvider>(),
      "bind " + N<InviteManager>(),
      "bind " + N<IInviteManager>() + " -> " + N<InviteManager>(),
      "bind " + N<IInviteAttributionManager>() + " -> " + N<InviteManager>(),
      "bind " + N<IInviteMessageManager>() + " -> " + N<InviteManager>(),
      "bind " + N<IInviteManagerAdmin>() + " -> " + N<InviteManager>(),
      "bind " + N<IInviteTrackingManager>(),
      "bind " + N<IRankingTrackingManager>(),
      "bind " + N<IFacebookTrackingManager>(),
      "bind " + N<IMultiplayerTrackingManager>(),
      "bind " + N<IFriendsTrackingManager>(),
      "bind " + N<MultiplayerCollectibleAdder>(),
      "bind " + N<ITilesModifier>() + " -> " + N<MultiplayerCollectibleAdder>(),
      "bind " + N<TournamentParser>(),
      "bind " + N<EventsTrackingManager>(),
      "bind " + N<PlayerMultiplayerModel>(),
      "bind " + N<IPlayerSection>() + " -> " + N<PlayerMultiplayerModel>(),
      "bind " + N<PlayerEventsModel>(),
      "bind " + N<IPlayerSection>() + " -> " + N<PlayerEventsModel>(),
      "bind " + N<PlayerEventRankingSection>(),
      "bind " + N<IPlayerSection>() + " -> " + N<PlayerEventRankingSection>(),
      "bind " + N<GameErrorHandler>(),
      "bind " + N<Lanternfold::GameLoading::IGlobalErrorHandler>() + " -> " + N<GameErrorHandler>(),
      "bind " + N<GameLoader>(),
      "bind " + N<IGameLoader>() + " -> " + N<GameLoader>(),
      "bind " + N<IGameSaver>() + " -> " + N<GameLoader>(),
      "bind " + N<IGameSyncObserver>() + " -> " + N<GameLoader>(),
      "bind " + N<IGameSyncDataProvider>() + " -> " + N<GameLoader>(),
      "listen " + N<GameLoader>(),
      // The configuration parser is handed the bound features.
      "listen " + N<Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>>>(),
      "bind " + N<Base::IPlayerData>(),
      "bind " + N<Lanternfold::GUIControl::UIStackController::ICloseAppView>(),
  };
  // The social installer's own rows come first.
  const auto loader = at(loaderRows[0]);
  EXPECT_GT(loader, social);
  for (size_t i = 0; i < std::size(loaderRows); ++i) {
    SCOPED_TRACE(loaderRows[i]);
    // Row i must be exactly i places after the first, which checks order and closeness together.
    // The third row, with i = 2, has to be at loader + 2; a foreign binding in between would shift
    // it and all the rows after it.
    EXPECT_EQ(at(loaderRows[i]), loader + static_cast<long>(i));
  }
  // Closes the block at its other end: the 33rd and last row is at loader + 32, and the lives
  // installer's row has to follow at loader + 33.
  EXPECT_EQ(at("bind " + N<Lanternfold::GUIControl::UIStackController::ICloseAppView>()) + 1, lives);
  // The game model's rows come before the social installer, its own first.
  EXPECT_LT(at("bind " + N<GameModel>()), social);
  // Install writes its row before it runs the installer, so an installer's own bindings come after
  // its "install" row.
  EXPECT_LT(at("install GameModelInstaller"), at("bind " + N<GameModel>()));
  // The economy manager belongs to a later installer, so its row must not have moved up into the
  // model or social rows.
  EXPECT_GT(at("bind " + N<IEconomyManager>()), lives);
}

TEST(GameInstallerTest, TheGameModelInstallerRowsInOrder) {
  RecordingContainer container;
  // A temporary is enough here. The installers that bind themselves through shared_from_this could
  // not be run this way and need std::make_shared.
  GameModelInstaller().InstallBindings(container);
  using Attributes::IAttrObjParser;
  // Compares the complete log, so an extra row fails the test as much as a missing one. The two
  // equal IChildParser rows are intended: they are two separate bindings under one key, and both
  // must be present.
  EXPECT_EQ(container.Log,
            (std::vector<std::string>{
                "bind " + N<IAttrObjParser<std::shared_ptr<GameModel>>>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<ConfigModel>>>(),
                "bind " + N<PlayerParser>(),
                "bind " + N<IPlayerParser>() + " -> " + N<PlayerParser>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<PlayerModel>>>() + " -> " + N<PlayerParser>(),
                "bind " + N<Attributes::IAttrObjSerializer<std::shared_ptr<PlayerModel>>>() + " -> " +
                    N<PlayerParser>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<ConfigPatch>>>(),
                "bind " + N<GameModel>(),
                "bind " + N<PlayerModel>(),
                "bind " + N<PlayerGameTypeReminderModel>(),
                "bind " + N<IPlayerSection>() + " -> " + N<PlayerGameTypeReminderModel>(),
                "bind " + N<ConfigModel>(),
                "bind " + N<MapModel>(),
                "bind " + N<LeaderBoardsModel>(),
                "bind " + N<LeaderBoardsModelParser>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<StoreModel>>>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<NotificationModel>>>(),
                "bind " + N<StoreModel>(),
                "bind " + N<ResourcePool>(),
                "bind " + N<IPlayerResources>() + " -> " + N<PlayerModel>(),
                "bind " + N<IPlayerVideoAdsDataProvider>() + " -> " + N<PlayerModel>(),
                "bind " + N<Attributes::IChildParser<std::shared_ptr<IModelCondition>>>(),
                "bind " + N<Attributes::IChildParser<std::shared_ptr<IModelCondition>>>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<IModelCondition>>>(),
                "bind " + N<IAttrObjParser<std::shared_ptr<GoalsTypeModel>>>(),
            }));
}

// Gives each test a running engine, an empty container and fake app events. Install is left to the
// test, so that a test can bind its own services first or install into a container of its own.
struct RootFixture : ::testing::Test {
  RootFixture() {
    static Engyn::TypeRegistry registry;
    // The comma expression registers the types and yields true, and a static local is initialised
    // once. The game's types are thus registered a single time per process, although the fixture
    // is constructed anew for each test.
    static bool done = (RegisterGameTypes(registry), true);
    (void)done;
  }
  void Install() {
    // The app events are bound before the installers run, so whatever the installers or later
    // resolves make can already find them.
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    Engyn::ScriptableObject::Create<GameInstaller>()->InstallBindings(container);
    Engyn::ScriptableObject::Create<GameServicesInstaller>()->InstallBindings(container);
  }
  // Members are destroyed in reverse order, so the host declared first outlives the container and
  // the scene objects and components that the container holds.
  Engyn::HeadlessHost host;
  DependencyContainer container;
  // Kept as the concrete fake, so a test can trigger events on the same object that the container
  // hands out as IAppEvents.
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
};

TEST_F(RootFixture, TheModelsAreTheObjectsOfTheOneGameModel) {
  Install();
  auto game = container.Resolve<GameModel>();
  ASSERT_NE(game, nullptr);
  // Resolving twice must give one object. The checks that follow compare the other models with the
  // members of this one game model.
  EXPECT_EQ(container.Resolve<GameModel>(), game);
  EXPECT_EQ(container.Resolve<PlayerModel>(), game->Player());
  EXPECT_EQ(container.Resolve<ConfigModel>(), game->Config());
  EXPECT_EQ(container.Resolve<StoreModel>(), game->Config()->Store());
  // The pool is a part of the player and not an object of its own, so the addresses are compared:
  // the container's pointer must point into this very player.
  EXPECT_EQ(container.Resolve<ResourcePool>().get(), &game->Player()->Resources());
  // An interface pointer can have a different address from the object's own, so it is cast back to
  // PlayerModel before the comparison.
  EXPECT_EQ(dynamic_cast<PlayerModel*>(container.Resolve<IPlayerResources>().get()), game->Player().get());
  auto parser = container.Resolve<Attributes::IAttrObjParser<std::shared_ptr<GameModel>>>();
  ASSERT_NE(parser, nullptr);
  // Parsing returns the game model that is already bound. Were a new one returned, everything that
  // had resolved the old model would keep reading stale data.
  EXPECT_EQ(parser->Parse(ModelTest::Json(R"({"config": {}})")), game);
  EXPECT_NE(container.Resolve<LevelManager>(), nullptr);
  EXPECT_NE(container.Resolve<IEconomyManager>(), nullptr);
}

TEST_F(RootFixture, ThePlayerDataIdIsTheUserIdInDecimal) {
  struct Case {
    std::shared_ptr<Login::FakeUserService> user;
    const char* id;
  };
  // No user service gives "0". The last case is 2^64 - 1, the largest unsigned 64-bit value: it
  // shows that the id stays unsigned on its way to text, since a signed conversion would print -1.
  for (const Case& c :
       {Case{nullptr, "0"}, Case{std::make_shared<Login::FakeUserService>(42), "42"},
        Case{std::make_shared<Login::FakeUserService>(18446744073709551615ull), "18446744073709551615"}}) {
    SCOPED_TRACE(c.id);
    // Each case takes its own container, so a user service bound for one case cannot be found in
    // the next.
    DependencyContainer fresh;
    if (c.user) fresh.Bind<Login::IUserService>().ToInstance(c.user);
    // Only the game installer is run, without app events or the services installer: the player
    // data must be resolvable from these bindings alone.
    Engyn::ScriptableObject::Create<GameInstaller>()->InstallBindings(fresh);
    auto data = fresh.Resolve<Base::IPlayerData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Id(), c.id);
    EXPECT_EQ(data->LevelProgress(), 0);
  }
}

TEST_F(RootFixture, ThePlayerDataLevelIsTheLargestOverAllLanguages) {
  Install();
  auto player = container.Resolve<PlayerModel>();
  LanguagesProgressionData::Records records;
  // The largest level is in the middle on purpose. Taking the first record would give 3 and taking
  // the last would give 5, so only a real maximum gives 9.
  for (const auto& [id, level] :
       std::vector<std::pair<std::string, int32_t>>{{"en", 3}, {"fr", 9}, {"es", 5}}) {
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    records.emplace_back(id, record);
  }
  PlayerModel::InitData d;
  d.Name = "Moss";
  // The campaign language is the one at level 3, so an answer taken from the current language
  // would show up as 3.
  d.CampaignLanguage = "en";
  d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
  player->Init(std::move(d));
  auto data = container.Resolve<Base::IPlayerData>();
  EXPECT_EQ(data->Level(), 9) << "not the campaign language's 3";
  EXPECT_EQ(data->Name(), "Moss");
}

TEST_F(RootFixture, ResolvingTheLoaderSetsItUpWithTheSchedulerAndTheQueue) {
  auto scheduler = std::make_shared<ModelTest::RecordingScheduler>();
  auto queue = std::make_shared<ServerSync::FakeCommandQueue>();
  // An interval that is easy to recognise: the registration that carries 9 can later be traced
  // back to this queue.
  queue->Interval = 9;
  // Bound ahead of Install and of the first resolve, so the scheduler and the queue are there to
  // be found when the loader is set up.
  container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
  container.Bind<ServerSync::ICommandQueue>().ToInstance(queue);
  Install();
  EXPECT_FALSE(queue->AutoSync) << "nothing resolves the loader at install";
  auto loader = container.Resolve<IGameLoader>();
  ASSERT_NE(loader, nullptr);
  auto concrete = container.Resolve<GameLoader>();
  // All four interfaces are cast back to GameLoader and compared with the concrete object. If one
  // of them led to a second loader, saving and syncing would work on different states.
  EXPECT_EQ(dynamic_cast<GameLoader*>(loader.get()), concrete.get());
  EXPECT_EQ(dynamic_cast<GameLoader*>(container.Resolve<IGameSaver>().get()), concrete.get());
  EXPECT_EQ(dynamic_cast<GameLoader*>(container.Resolve<IGameSyncObserver>().get()), concrete.get());
  EXPECT_EQ(dynamic_cast<GameLoader*>(container.Resolve<IGameSyncDataProvider>().get()), concrete.get());
  // Fatal on failure, because the callback is called a few lines further on.
  ASSERT_TRUE(queue->AutoSync);
  int syncs = 0;
  // The counter shows that the queue's callback reaches the loader's own sync event, whatever the
  // callback returns.
  concrete->OnGameSync() += [&] { ++syncs; };
  // A null result means that this game gives the queue nothing to send, yet the listeners are
  // still told, as the count of one shows.
  EXPECT_EQ(queue->AutoSync(), nullptr) << "a local game";
  EXPECT_EQ(syncs, 1);
  // The check that follows counts what the scheduler holds once the game-loaded event has been
  // given out.
  events->TriggerGameWasLoaded();
  // The periodic save at the queue's interval, and the change check beside it.
  ASSERT_EQ(scheduler->Registered.size(), 2u) << "Setup gave the loader the scheduler";
  // Exactly one of the two registrations must carry the queue's interval. Comparing floats for
  // equality is sound here, since 9 is represented exactly.
  EXPECT_EQ(std::count_if(scheduler->Registered.begin(), scheduler->Registered.end(),
                          [](const auto& entry) { return entry.second.Interval == 9.f; }),
            1)
      << "and the queue";
}

TEST_F(RootFixture, TheFeatureSectionsFollowThePlayersKeysInTheirFixedOrder) {
  Install();
  // Checks the keys under which these two sections are stored in the save. Both objects are also
  // made here, before the loader, in an order that differs from the order of writing.
  EXPECT_EQ(container.Resolve<FriendsManager>()->Key(), "friends");
  EXPECT_EQ(container.Resolve<PiggyBankStorageManager>()->Key(), "piggy_bank");
  // Subscribed when the loader is made, whatever order the features were made in.
  static_cast<void>(container.Resolve<TriviaFeatureStorageManager>());
  // The loader has to exist before the parse: making it is what attaches the sections to the
  // player.
  static_cast<void>(container.Resolve<IGameLoader>());
  auto parser = container.Resolve<PlayerParser>();
  auto player = container.Resolve<PlayerModel>();
  // The keys come in the reverse of friends, vanity, feed_wrenna, piggy_bank, trivia, so an output
  // that merely echoed the input order would not match the expectation.
  parser->Parse(ModelTest::Json(
      R"({"trivia": {"t": 5}, "piggy_bank": {"p": 3}, "feed_wrenna": {"last_saved_milestone_points": 4},
                                    "vanity": {"v": 2}, "friends": {"f": 1}})"));
  auto written = parser->Serialize(player)->AsDic();
  std::vector<std::string> keys = written->Keys();
  // Keeps the last six keys, the feature sections, and drops the player's own keys before them.
  // The subtraction needs at least six keys to be present.
  keys.erase(keys.begin(), keys.end() - 6);
  // Five sections were read but six are written: "subscriptions" was absent from the input and
  // still gets its place at the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"friends", "vanity", "piggy_bank", "feed_wrenna", "trivia",
                                            "subscriptions"}));
  // The value read for the section is written back, so the section holds its content as well as
  // its place among the keys.
  EXPECT_EQ(written->Get("feed_wrenna")->AsDic()->GetValue("last_saved_milestone_points")->ToInt(), 4);
  // An old "friends" section comes back with the model's keys first and its own after them.
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(written->Get("friends")),
            R"({"custom_friends":[],"blocked_users":[],"match_history":{},"imported_invited":false,)"
            R"("recorded_friends":[],"f":1})");
}

TEST_F(RootFixture, TheRescueAndTheDailyGoalAreThePlayersSectionsBeforeItIsRead) {
  Install();
  // Only the loader is resolved here, and neither section is asked for by name, so finding them
  // below shows that they are attached without any help from the test.
  static_cast<void>(container.Resolve<IGameLoader>());
  auto player = container.Resolve<PlayerModel>();
  const PlayerCollectionSection* rescue = PlayerCollectionSection::Find(*player);
  const PlayerDailyGoalSection* daily = PlayerDailyGoalSection::Find(*player);
  ASSERT_TRUE(rescue && daily) << "registered by their installers, so a save's keys are read";
  // The section found on the player and the one the container gives must be one object; otherwise
  // a parse would fill one while the game read the other.
  EXPECT_EQ(rescue, container.Resolve<PlayerCollectionSection>().get());
  EXPECT_EQ(daily, container.Resolve<PlayerDailyGoalSection>().get());
  // The rescue is told of a won level first: its pieces count towards the goal the level leaves.
  const auto& all = player->Sections.All();
  auto place = [&](const IPlayerSection* section) {
    // Gives the section's position in the player's list, or the end of the list when it is not
    // there.
    return std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.get() == section; });
  };
  // Both iterators come from the same list, which is what makes comparing them with "less than"
  // valid.
  EXPECT_LT(place(rescue), place(daily));

  auto parser = container.Resolve<PlayerParser>();
  // Leaves out the daily goal's toast flag on purpose, to separate a flag that is stored as false
  // from one that is absent.
  parser->Parse(ModelTest::Json(R"({"saving_animal": {"anid": "fox", "rgid": "forest"},
                                    "should_show_region_list_toast": false, "should_show_daily_goal_unlock": false})"));
  ASSERT_TRUE(rescue->SavingAnimal());
  EXPECT_EQ(rescue->SavingAnimal()->AnimalId, "fox");
  EXPECT_FALSE(rescue->ShouldShowRegionListToastMsg);
  // An absent flag reads as true, while the two that are stored as false stay false. An older save
  // without the key therefore still gets its toast.
  EXPECT_TRUE(daily->ShouldShowDailyGoalToastMsg) << "absent: still to show";
  EXPECT_FALSE(daily->ShouldShowDailyGoalUnlockPopup);
  auto written = parser->Serialize(player)->AsDic();
  EXPECT_EQ(written->Get("saving_animal")->AsDic()->GetValue("anid")->ToString(), "fox");
  // A false flag has to be written out. If it were dropped as a default, the next load would treat
  // it as absent.
  EXPECT_FALSE(written->GetValue("should_show_region_list_toast")->ToBool());
}

// A feature that records which table reached it, and in what order.
class TableRecorder : public Engyn::Object, public IFeature {
 public:
  // Keeps a reference to the caller's vector and not a copy, so several recorders write into one
  // list and the order of their calls can be compared. The vector has to exist for as long as
  // InitWithConfig may be called.
  TableRecorder(std::string table, std::vector<std::string>& order)
      : _table(std::move(table)), _order(order) {}
  std::string ConfigTableName() const override { return _table; }
  // Ignores the content of the table; the fact and the moment of the call are all that is
  // recorded.
  void InitWithConfig(const Attributes::AttrDic&) override { _order.push_back(_table); }

 private:
  std::string _table;
  std::vector<std::string>& _order;
};

TEST_F(RootFixture, TheConfigurationParserReceivesTheBoundFeaturesInBindingOrder) {
  Install();
  std::vector<std::string> order;
  // "table_b" is bound before "table_a", so neither sorting by name nor following the order of the
  // JSON below would give the expected result.
  container.Bind<IFeature>().ToInstance(std::make_shared<TableRecorder>("table_b", order));
  container.Bind<IFeature>().ToInstance(std::make_shared<TableRecorder>("table_a", order));
  container.Bind<IFeature>().ToInstance(std::make_shared<TableRecorder>("table_absent", order));
  // The features are bound before the parser is resolved, because the parser is handed the
  // features when it is made.
  auto parser = container.Resolve<Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>>>();
  ASSERT_TRUE(parser);
  // One table is an object and the other a list of key and value pairs, so both forms have to
  // reach their feature. There is no "table_absent".
  parser->Parse(ModelTest::Json(R"({"table_a": {"globals": {}}, "table_b": [{"key": "k", "value": 1}]})"));
  // Two entries for three features: the one whose table is missing from the configuration is not
  // called at all.
  EXPECT_EQ(order, (std::vector<std::string>{"table_b", "table_a"}));
}

TEST_F(RootFixture, TheOfferPopupHandlerIsACopyOfItsTemplateKeptAcrossSceneLoads) {
  // Two empty scenes are enough, since the test only needs a change of scene that would destroy an
  // ordinary object.
  Engyn::SceneManager::AddToBuildList("First", [] { return std::vector<Engyn::Ref<Engyn::SceneObject>>{}; });
  Engyn::SceneManager::AddToBuildList("Second", [] { return std::vector<Engyn::Ref<Engyn::SceneObject>>{}; });
  Engyn::SceneManager::LoadScene("First");
  host.Step();
  // The root is set before the handler is resolved, because the template is loaded from it when
  // the handler is made.
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/offer-template");
  Install();
  auto handler = container.Resolve<OfferPopupUIHandler>();
  ASSERT_NE(handler, nullptr);
  // The copy must carry the template's plain name, which PersistentTemplateCopy sets again after
  // instantiating.
  EXPECT_EQ(handler->GetSceneObject().Name(), "OfferPopupUIHandler");
  // The handler must not sit on the loaded template itself: changes made to it at run time would
  // then alter the shared resource.
  EXPECT_NE(&handler->GetSceneObject(),
            Engyn::Resources::Load<Engyn::SceneObject>("OfferPopupUIHandler").Get());
  EXPECT_EQ(container.Resolve<OfferPopupUIHandler>(), handler);
  Engyn::SceneManager::LoadScene("Second");
  // The scene change is carried out as frames pass, so the host is stepped before the result is
  // checked.
  host.StepFrames(2);
  // Fatal on failure: if the scene had not changed, the survival checks below would pass without
  // proving anything.
  ASSERT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "Second");
  EXPECT_FALSE(handler->IsDestroyed());
  // Living on after one load is not the whole rule: the object has to be in the engine's
  // persistent scene, which is what keeps it through later loads too.
  EXPECT_TRUE(handler->GetSceneObject().GetScene()->IsPersistent());
}

TEST_F(RootFixture, WithoutItsTemplateTheOfferPopupHandlerCannotBeMade) {
  // This root has no template for the handler, so loading it gives an empty reference and the
  // creation stops there, before anything is copied.
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/no-offer-template");
  try {
    // Calls the factory directly, without Install, so an error can only come from making the
    // handler and not from other bindings.
    static_cast<void>(GameServicesInstaller::CreateOfferPopupUIHandler(container));
    // Reached only when nothing was thrown. An exception of another type passes the catch below
    // and is reported by the test framework as a failure.
    FAIL() << "no error";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "The template of the OfferPopupUIHandler could not be loaded");
  }
}

}  // namespace

namespace {

TEST(LivesSystemInstallerTest, TheRowsInOrder) {
  RecordingContainer container;
  auto installer = std::make_shared<LivesSystemInstaller>();
  installer->InstallBindings(container);
  // Nine rows and no more. One manager is behind three interfaces, and the last row leads to the
  // tracker through its interface, because the tracker is bound under that interface and not under
  // its class.
  EXPECT_EQ(container.Log, (std::vector<std::string>{
                               "bind " + N<Dependency::IInitializable>(),
                               "bind " + N<LivesManagerEmpty>(),
                               "bind " + N<ILivesManager>() + " -> " + N<LivesManagerEmpty>(),
                               "bind " + N<ILivesManagerAdmin>() + " -> " + N<LivesManagerEmpty>(),
                               "bind " + N<ILivesDataProvider>() + " -> " + N<LivesManagerEmpty>(),
                               "bind " + N<ILivesConfigProvider>(),
                               "bind " + N<ILivesUIFlowHelper>(),
                               "bind " + N<ILivesTrackingManager>(),
                               "bind " + N<IBoardDataTracker>() + " -> " + N<ILivesTrackingManager>(),
                           }));
}

TEST_F(RootFixture, TheLivesAreTheEmptyManagerBehindEveryInterfaceAndTrackedByTheLivesTracker) {
  Install();
  auto manager = container.Resolve<LivesManagerEmpty>();
  ASSERT_NE(manager, nullptr);
  // Each interface pointer is cast back to the concrete manager, so the comparison is between
  // objects and not between differing base addresses.
  EXPECT_EQ(dynamic_cast<LivesManagerEmpty*>(container.Resolve<ILivesManager>().get()), manager.get());
  EXPECT_EQ(dynamic_cast<LivesManagerEmpty*>(container.Resolve<ILivesManagerAdmin>().get()), manager.get());
  EXPECT_EQ(dynamic_cast<LivesManagerEmpty*>(container.Resolve<ILivesDataProvider>().get()), manager.get());
  auto tracker = container.Resolve<ILivesTrackingManager>();
  // Checks the concrete class behind the interface; the row test above sees the bound key only.
  ASSERT_NE(dynamic_cast<LivesTrackingManager*>(tracker.get()), nullptr);
  bool listed = false;
  // Many trackers may share this interface, so the list is searched instead of resolving one. The
  // cast goes sideways, from one interface of the object to another, and gives null for trackers
  // that are not the lives tracker.
  for (const auto& t : container.ResolveList<IBoardDataTracker>())
    listed = listed || dynamic_cast<ILivesTrackingManager*>(t.get()) == tracker.get();
  EXPECT_TRUE(listed) << "the board hands its trackers the board";
  auto config = container.Resolve<ILivesConfigProvider>();
  ASSERT_NE(dynamic_cast<LivesConfigProvider*>(config.get()), nullptr);
  // The shipped configuration, read when the game has loaded.
  auto empty = [] { return Attributes::MakeAttr<Attributes::AttrDic>(); };
  // Fills the bound configuration directly, without a parser. Only the first table has content;
  // the empty tables and null models stand for parts that the lives do not read.
  container.Resolve<ConfigModel>()->Init(
      ModelTest::Json(R"({"lives_max_amount": 5, "lives_refill_time_seconds": 1800})")->AsDic(), empty(),
      empty(), empty(), empty(), empty(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The provider was resolved before the configuration was filled, so it is the event that makes
  // it take up the values: 5 lives and 1800 seconds, which is half an hour for a refill.
  events->TriggerGameWasLoaded();
  EXPECT_EQ(config->MaxLivesConfig(), 5);
  EXPECT_EQ(config->SecondsToRefillConfig(), 1800);
}

TEST_F(RootFixture, TheLivesInstallerMakesTheManagerAtInitialisation) {
  // Uses its own container with nothing but this installer's bindings, so the manager has to be
  // made without the rest of the game.
  DependencyContainer fresh;
  auto installer = std::make_shared<LivesSystemInstaller>();
  installer->InstallBindings(fresh);
  std::vector<std::shared_ptr<Dependency::IInitializable>> initializables =
      fresh.ResolveList<Dependency::IInitializable>();
  // Exactly one initializable is expected, the installer's own; the fatal check also protects the
  // index used on the next line.
  ASSERT_EQ(initializables.size(), 1u);
  // Runs by hand the step that follows installation in a real start, with the same container that
  // holds the bindings.
  initializables[0]->Initialize(fresh);
  EXPECT_NE(fresh.Resolve<ILivesManager>(), nullptr);
}

TEST_F(RootFixture, TheFlowHelperIsOneCopyOfItsTemplateKeptAcrossSceneLoads) {
  Engyn::SceneManager::AddToBuildList("First", [] { return std::vector<Engyn::Ref<Engyn::SceneObject>>{}; });
  Engyn::SceneManager::AddToBuildList("Second", [] { return std::vector<Engyn::Ref<Engyn::SceneObject>>{}; });
  Engyn::SceneManager::LoadScene("First");
  host.Step();
  // Points the resources at the folder with the lives template; it has to happen before the helper
  // is resolved, as the copy is made then.
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/lives-template");
  Install();
  auto helper = container.Resolve<ILivesUIFlowHelper>();
  // The container gives the helper as an interface, while the scene checks below need the
  // component itself, hence the cast and the fatal check after it.
  auto* component = dynamic_cast<LivesUIFlowHelper*>(helper.get());
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->GetSceneObject().Name(), "LivesUIFlowHelper");
  EXPECT_NE(&component->GetSceneObject(),
            Engyn::Resources::Load<Engyn::SceneObject>("LivesUIFlowHelper").Get());
  // A second resolve must return the same pointer. A factory run on each resolve would leave one
  // more persistent copy in the game every time.
  EXPECT_EQ(container.Resolve<ILivesUIFlowHelper>(), helper) << "made once";
  Engyn::SceneManager::LoadScene("Second");
  // The same proof as for the offer handler: step until the second scene is active, then check
  // that the component is still alive and in the persistent scene.
  host.StepFrames(2);
  ASSERT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "Second");
  EXPECT_FALSE(component->IsDestroyed());
  EXPECT_TRUE(component->GetSceneObject().GetScene()->IsPersistent());
}

TEST_F(RootFixture, WithoutItsTemplateTheFlowHelperCannotBeMade) {
  // This folder does hold a template, but the one for the offer handler, so the failure shows that
  // the helper is looked up by its own name.
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/offer-template");
  try {
    // Made through the factory alone, as no other binding is needed to reach the missing template.
    static_cast<void>(LivesSystemInstaller::CreateLivesUIFlowHelper(container));
    FAIL() << "no error";
  } catch (const Engyn::InvalidOperationError& e) {
    // The message names the component whose template is missing, and the whole text is compared,
    // so a change to its wording must be made here too.
    EXPECT_STREQ(e.what(), "The template of the LivesUIFlowHelper could not be loaded");
  }
}

}  // namespace
