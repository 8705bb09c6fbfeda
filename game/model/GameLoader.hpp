#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/IGameSyncDataProvider.hpp"
#include "game/model/IGameSyncObserver.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Attributes {
class AttrDic;
class JsonAttrParser;
class JsonAttrSerializer;
}  // namespace Lanternfold::Attributes
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::ServerSync {
class ICommandQueue;
class IEventTracker;
}  // namespace Lanternfold::ServerSync
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Engyn {
class App;
}

class CustomDataParser;
class GameModel;
class IGameFiles;
class PlayerModel;

// Chooses, at every start, the configuration and the player's state the game runs with (the
// login's game data, the local copies, or the copies shipped with the app), parses both into the
// one game model, and keeps the player saved on the device. The only writer of the game model's
// three local files.
class GameLoader : public Engyn::Object,
                   public IGameLoader,
                   public IGameSaver,
                   public IGameSyncDataProvider,
                   public IGameSyncObserver,
                   public Lanternfold::Utils::IUpdateable {
 public:
  using Attr = Lanternfold::Attributes::Attr;
  template <class T>
  using AttrPtr = Lanternfold::Attributes::AttrPtr<T>;
  using GameParser = Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GameModel>>;
  using PlayerParser = Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<PlayerModel>>;
  using PlayerSerializer = Lanternfold::Attributes::IAttrObjSerializer<std::shared_ptr<PlayerModel>>;
  // A shipped text resource by name; none when there is no such resource.
  using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

  static constexpr int32_t kDefaultSaveInterval = 20;
  // How often the player's revision is compared with the last save's, and the player written when it
  // moved: a found word, a won level or a spent hint reaches the disk within this (plus a frame), and
  // a burst of changes is one write. The compare costs no serialisation (a save takes about 1 ms).
  static constexpr float kChangeCheckInterval = 0.5f;
  static constexpr int32_t kWillGoBackgroundPriority = 0;
  static constexpr int32_t kGameLoadedPriority = 2147483647;
  static constexpr const char* kConfigVersionKey = "config_version";
  static constexpr const char* LocalUserPath = "{0}/local_user.json";
  static constexpr const char* LocalConfigPath = "{0}/local_config.json";
  static constexpr const char* LocalConfigVersionPath = "{0}/local_config_version.json";
  // Far beyond any real player; a larger save is damage and is refused before it is read.
  static constexpr uintmax_t kMaxLocalUserBytes = uintmax_t{64} << 20;
  // The device's configuration copy has the same bound (the shipped one is well under 1 MB).
  static constexpr uintmax_t kMaxLocalConfigBytes = uintmax_t{64} << 20;
  // The version file holds one small object.
  static constexpr uintmax_t kMaxLocalConfigVersionBytes = 4096;
  // A run of failing saves of one kind is said when it starts, once more with its count after
  // this many attempts, and when a save works again: three lines however long the disk is full.
  static constexpr int64_t kSaveFailuresBeforeCount = 3;

  GameLoader(std::string jsonInitialGame, std::string initialJsonConfigVersionResource,
             std::shared_ptr<GameParser> gameParser, std::shared_ptr<PlayerParser> playerParser,
             std::shared_ptr<PlayerSerializer> playerSerializer, std::shared_ptr<GameModel> game,
             std::shared_ptr<Lanternfold::Login::ILoginEndpoint> loginData,
             std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
             std::shared_ptr<Lanternfold::ServerSync::IEventTracker> eventTracker);
  ~GameLoader() override;

  // Stores both and schedules the periodic save. `cmdQueue` may be none.
  void Setup(std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler,
             std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> cmdQueue);

  std::shared_ptr<GameModel> Load(const AttrPtr<Attr>& data) override;
  bool ChooseConfigData(const AttrPtr<Attr>& serverData);
  bool ChoosePlayerData(const AttrPtr<Attr>& server);

  void SaveGame() override;
  void SaveLocalGame() override;
  // Saves the player (when the game was loaded); false when the write failed (logged).
  bool TrySaveLocalGame();
  void DeleteLocalGame() override;
  AttrPtr<Attr> OnAutoSync() override;
  Engyn::Event<>& OnGameSync() override { return _onGameSync; }
  // The periodic save: writes the player when it changed since the last write.
  void Update() override;
  // Writes the player when its revision moved since the last write (or since it was loaded).
  void SaveIfChanged();
  // No login endpoint, or no back end configured.
  bool IsLocalGame() const;

  // The version of a game-data document: "config_version" of the "globals" tab of its "config"'s
  // "globals" table, the first row of that key in the row-list form (rows without a key
  // skipped), the member in the object form; 0 when there is none.
  static int64_t GetConfigVersion(const AttrPtr<Attr>& data);

  // The readers of the game data, in order; replaceable for tests.
  std::vector<std::shared_ptr<CustomDataParser>>& CustomParsers() { return _customParsers; }
  // The device files (atomic writes) unless given others; none restores them.
  void SetFiles(std::shared_ptr<IGameFiles> files);
  // The shipped resources of the engine unless given another reader.
  void SetResourceReader(ResourceReader reader);
  // The app's persistent data path unless given another folder.
  void SetPersistentDataPath(std::string folder) { _persistentDataPath = std::move(folder); }
  bool GameWasLoaded() const { return _gameWasLoaded; }

 private:
  void OnGameWasLoaded();
  void OnAppWillGoBackground();
  // The last save: after the last frame's changes, and a failure is part of the quit's result.
  void OnAppQuitting(Engyn::App& app);
  void ScheduleSave();
  void CheckSyncDifference(const AttrPtr<Lanternfold::Attributes::AttrDic>& local,
                           const AttrPtr<Lanternfold::Attributes::AttrDic>& server);
  void ParsePlayer(const AttrPtr<Lanternfold::Attributes::AttrDic>& data);
  std::string PathOf(const char* format) const;
  // The local save, none when it is missing or empty; throws when it cannot be read.
  AttrPtr<Lanternfold::Attributes::AttrDic> ReadLocalUser();
  // The shipped resource as JSON, none when there is no such resource; a damaged one throws,
  // naming its file.
  AttrPtr<Attr> ReadShipped(const std::string& name);
  // The shipped game data, which must hold the tables the game needs; throws naming the file.
  AttrPtr<Attr> ReadShippedConfig();
  // The device copy's version; -1 (logged) when it is missing, damaged or unreadable, so the
  // shipped pair is used.
  int64_t ReadLocalConfigVersion();
  // The local configuration copy, none (logged) when it is missing, empty, over its bound, no
  // JSON, or without the tables the game needs.
  AttrPtr<Attr> ReadLocalConfig();
  void WriteLocalConfig(const std::string& documentText, int64_t version);

  std::string _jsonInitialGame;
  std::string _initialJsonConfigVersionResource;
  std::shared_ptr<GameParser> _gameParser;
  std::shared_ptr<PlayerParser> _playerParser;
  std::shared_ptr<PlayerSerializer> _playerSerializer;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndPoint;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _eventTracker;
  std::vector<std::shared_ptr<CustomDataParser>> _customParsers;
  std::unique_ptr<Lanternfold::Attributes::JsonAttrParser> _jsonAttrParser;
  std::unique_ptr<Lanternfold::Attributes::JsonAttrSerializer> _jsonSerializer;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> _cmdQueue;
  // The scheduler holds this, not the loader, which holds the scheduler.
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _saveTicks;
  std::shared_ptr<Lanternfold::Utils::IUpdateable> _changeTicks;
  // The text last written, to tell a changed player from an unchanged one.
  // The player's revision at the last write (or when the game was loaded).
  uint64_t _savedRevision = 0;
  std::shared_ptr<IGameFiles> _files;
  ResourceReader _resourceReader;
  std::string _persistentDataPath;
  bool _gameWasLoaded = false;
  Engyn::Event<> _onGameSync;
  Engyn::Subscription _quitting;
  // The failing saves' pacing: the kind of the run of failures under way (none while saves
  // work) and its length.
  std::optional<std::string> _saveFailureKind;
  int64_t _failedSaves = 0;
};
