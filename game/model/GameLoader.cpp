/*
 * Brings the game up from the best data at hand and keeps the player's save on the device current.
 * Load takes the configuration from the server's answer, the device copy or the shipped resource,
 * then picks the player by comparing the server's with the local save; a null result means one of
 * the two failed. Saving is closed until the app reports the game as loaded. From then on timers,
 * going to the background and quitting lead to one save routine, and the timers compare the
 * player's revision with the last one written to skip needless work.
 */
#include "game/model/GameLoader.hpp"

#include <exception>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/model/ConfigRequirements.hpp"
#include "game/model/GameFiles.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/social/InboxMessagesParser.hpp"
#include "game/social/LeaderBoardsModelParser.hpp"
#include "game/social/PlayerLeaderBoardCustomDataParser.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Lanternfold::Utils::Format;

namespace {

// Without a running engine there is nothing to load from; the empty result reads as a resource
// that does not exist.
std::optional<std::string> EngineResource(const std::string& name) {
  if (!Engyn::Engine::CurrentOrNull()) return std::nullopt;
  auto asset = Engyn::Resources::Load<Engyn::TextAsset>(name);
  if (!asset) return std::nullopt;
  return asset->Text();
}

// Gives null for a node of another kind instead of converting it, so callers can tell a wrong
// shape from an empty dictionary.
AttrPtr<AttrDic> DicOf(const AttrPtr<Attr>& node) {
  return node && node->IsDic() ? node->AsDic() : nullptr;
}

// The change check's registration: the scheduler holds it, and the loader detaches it when it goes.
class ChangeWatch final : public Lanternfold::Utils::IUpdateable {
 public:
  explicit ChangeWatch(GameLoader* loader) : _loader(loader) {}
  void Update() override {
    // The scheduler shares ownership of this object, so a tick may still come after the loader is
    // gone; the cleared pointer makes it do nothing.
    if (_loader) _loader->SaveIfChanged();
  }
  void Detach() { _loader = nullptr; }

 private:
  GameLoader* _loader;
};

}  // namespace

GameLoader::GameLoader(std::string jsonInitialGame, std::string initialJsonConfigVersionResource,
                       std::shared_ptr<GameParser> gameParser, std::shared_ptr<PlayerParser> playerParser,
                       std::shared_ptr<PlayerSerializer> playerSerializer, std::shared_ptr<GameModel> game,
                       std::shared_ptr<Lanternfold::Login::ILoginEndpoint> loginData,
                       std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
                       std::shared_ptr<Lanternfold::ServerSync::IEventTracker> eventTracker)
    : _jsonInitialGame(std::move(jsonInitialGame)),
      _initialJsonConfigVersionResource(std::move(initialJsonConfigVersionResource)),
      _gameParser(std::move(gameParser)),
      _playerParser(std::move(playerParser)),
      _playerSerializer(std::move(playerSerializer)),
      _gameModel(std::move(game)),
      _loginEndPoint(std::move(loginData)),
      _appEvents(std::move(appEvents)),
      _eventTracker(std::move(eventTracker)),
      _jsonAttrParser(std::make_unique<JsonAttrParser>()),
      _jsonSerializer(std::make_unique<JsonAttrSerializer>()),
      _saveTicks(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)),
      _changeTicks(std::make_shared<ChangeWatch>(this)),
      _files(std::make_shared<GameFiles>()),
      _resourceReader(&EngineResource) {
  // Asked once, as the loader is made; a parser of its own otherwise.
  auto leaderBoards = RootServices::TryResolve<LeaderBoardsModelParser>();
  if (!leaderBoards)
    leaderBoards = std::make_shared<LeaderBoardsModelParser>(std::make_shared<LeaderBoardsModel>());
  // The order of this list is the order in which Load runs the parsers, after the configuration
  // and the player.
  _customParsers.push_back(std::make_shared<PlayerLeaderBoardCustomDataParser>(std::move(leaderBoards)));
  _customParsers.push_back(std::make_shared<InboxMessagesParser>());
  // The bound one holds the services a tournament needs (the calendar, the back end, the routines).
  auto tournaments = RootServices::TryResolve<TournamentParser>();
  _customParsers.push_back(tournaments ? std::move(tournaments) : std::make_shared<TournamentParser>());
  if (_appEvents) {
    _appEvents->WillGoBackground().Add(kWillGoBackgroundPriority,
                                       Engyn::Action<>::Bind(this, &GameLoader::OnAppWillGoBackground));
    _appEvents->GameWasLoaded().Add(kGameLoadedPriority,
                                    Engyn::Action<>::Bind(this, &GameLoader::OnGameWasLoaded));
  }
  // The handler runs only while the app raising it lives.
  Engyn::App* app = &Engyn::App::Current();
  _quitting = app->Quitting().Subscribe([this, app] { OnAppQuitting(*app); });
}

GameLoader::~GameLoader() {
  // Both callbacks are cut off before they are removed, so a scheduler that still holds one cannot
  // reach the loader through it.
  _saveTicks->Detach();
  static_cast<ChangeWatch&>(*_changeTicks).Detach();
  if (_scheduler) {
    _scheduler->Remove(_saveTicks.get());
    _scheduler->Remove(_changeTicks.get());
  }
  if (_appEvents) {
    // The action is bound anew from the same object and method as in the constructor; the two
    // places have to stay in step for the handler to be found.
    _appEvents->WillGoBackground().Remove(Engyn::Action<>::Bind(this, &GameLoader::OnAppWillGoBackground));
    _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Bind(this, &GameLoader::OnGameWasLoaded));
  }
}

void GameLoader::SetFiles(std::shared_ptr<IGameFiles> files) {
  // Null brings back the device's files, so _files stays set and its users need no check.
  _files = files ? std::move(files) : std::make_shared<GameFiles>();
}

void GameLoader::SetResourceReader(ResourceReader reader) {
  _resourceReader = reader ? std::move(reader) : ResourceReader(&EngineResource);
}

void GameLoader::Setup(std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler,
                       std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> cmdQueue) {
  _scheduler = std::move(scheduler);
  _cmdQueue = std::move(cmdQueue);
  // Setup may come before or after the game is loaded: ScheduleSave does nothing until both have
  // happened, and whichever comes second starts the timers.
  ScheduleSave();
}

std::shared_ptr<GameModel> GameLoader::Load(const AttrPtr<Attr>& data) {
  // The flags outlive the try block, so the result depends on how far it got. A throw from the
  // configuration leaves both false and the player unread. A throw from a custom parser skips the
  // parsers after it, but with both flags set the game is still initialised and returned.
  bool config = false, player = false;
  try {
    config = ChooseConfigData(data);
    player = ChoosePlayerData(data);
    for (const auto& parser : _customParsers)
      if (parser) parser->Parse(data);
  } catch (const std::exception& e) {
    Log::e(std::string("Exception parsing game data: ") + Engyn::ExceptionText(e));
  }
  if (!config || !player) return nullptr;
  _gameModel->Init();
  return _gameModel;
}

// Tries the server's document, then the device copy, then the shipped one, and parses the first
// that is accepted. Exceptions from the shipped data or the parser are left to Load, which logs
// them and returns no game.
bool GameLoader::ChooseConfigData(const AttrPtr<Attr>& serverData) {
  AttrPtr<Attr> document;
  std::string serverText;
  int64_t serverVersion = 0;
  if (serverData) {
    if (const std::string missing = ConfigRequirements::Missing(serverData); missing.empty()) {
      // Taken before the parse: the patches are applied in place, and a copy written after it
      // would apply them again at the next load.
      serverText = _jsonSerializer->SerializeString(serverData);
      serverVersion = GetConfigVersion(serverData);
      document = serverData;
    } else {
      // Kept from the device copy: one bad answer must not break every later start.
      Log::e("The downloaded configuration is refused (" + missing +
             "); the device's or the shipped one is used");
    }
  }
  const bool fromServer = static_cast<bool>(document);
  if (!document) {
    const int64_t localVersion = ReadLocalConfigVersion();
    AttrPtr<Attr> shippedVersion = ReadShipped(_initialJsonConfigVersionResource);
    AttrPtr<AttrDic> shippedVersionDic = DicOf(shippedVersion);
    if (shippedVersion && !shippedVersionDic)
      throw Engyn::SerializationError("The shipped configuration version \"" +
                                      _initialJsonConfigVersionResource + ".json\" is no JSON object");
    const int64_t shipped = shippedVersionDic ? shippedVersionDic->GetValue(kConfigVersionKey)->ToLong() : 0;
    // The device copy wins when it is at least as new. With 12 on the device and 10 shipped the
    // device copy is read; once an update ships 15, the shipped one is. A missing or unreadable
    // local version is -1 and loses even to the default of 0.
    if (localVersion >= shipped) document = ReadLocalConfig();
    // Also reached when the version was good but the copy itself was missing or refused. This call
    // throws instead of returning null, so there is a document from here on.
    if (!document) document = ReadShippedConfig();
  }
  // Asked once per configuration read.
  if (auto bundles = RootServices::TryResolve<Lanternfold::AssetBundlesClient::AssetBundleManager>())
    bundles->Init(document);
  std::shared_ptr<GameModel> parsed = _gameParser->Parse(document);
  if (document) document->Dispose();
  // Only a document that was accepted and parsed replaces the local copy, the version after it.
  if (parsed && fromServer) WriteLocalConfig(serverText, serverVersion);
  return static_cast<bool>(parsed);
}

// Chooses between the local save and the server's player. False means that neither could be used,
// which makes Load return no game.
bool GameLoader::ChoosePlayerData(const AttrPtr<Attr>& server) {
  AttrPtr<AttrDic> local;
  try {
    local = ReadLocalUser();
  } catch (const std::exception& e) {
    Log::e(Format(std::string_view("LoadLocalData gave an error: {0}"), Engyn::ExceptionText(e)));
    // With no server player to fall back on, a damaged save stops the load. Starting a fresh
    // player here would let the next save overwrite a file that may still be recoverable.
    if (!server) return false;
    local = nullptr;
  }
  if (!local && !server) {
    AttrPtr<Attr> shipped = ReadShipped(_jsonInitialGame);
    // A first start: the shipped user if the resource exists, else an empty dictionary for the
    // parser to read.
    ParsePlayer(shipped ? shipped->AsDic()->Get("user")->AsDic() : MakeAttr<AttrDic>());
    return true;
  }
  if (server) {
    AttrPtr<AttrDic> serverUser = server->AsDic()->Get("user")->AsDic();
    // A forced server player replaces the local one without a comparison, whatever the progress on
    // the device, and no difference is tracked.
    if (serverUser->GetValue("forced")->ToBool() || !local) {
      ParsePlayer(serverUser);
      return true;
    }
    const int32_t serverLevels = serverUser->GetValue("total_levels_completed")->ToInt();
    const int32_t localLevels = local->GetValue("total_levels_completed")->ToInt();
    // The server has to be strictly ahead. With 41 levels there and 40 here its player is taken;
    // at 40 and 40 the local one stays, which keeps progress made since the last sync that
    // completed no level.
    ParsePlayer(serverLevels > localLevels ? serverUser : local);
    CheckSyncDifference(local, serverUser);
    return true;
  }
  ParsePlayer(local);
  return true;
}

void GameLoader::ParsePlayer(const AttrPtr<AttrDic>& data) {
  // The exception ends in Load's handler, so a loader made without a player parser gives no game.
  if (!_playerParser) throw Engyn::InvalidOperationError("The game loader has no player parser");
  static_cast<void>(_playerParser->Parse(data));
}

void GameLoader::CheckSyncDifference(const AttrPtr<AttrDic>& local, const AttrPtr<AttrDic>& server) {
  const int64_t localTs = local->GetValue("last_save_ts")->ToLong();
  const int64_t serverTs = server->GetValue("last_save_ts")->ToLong();
  if (localTs == serverTs || !_eventTracker) return;
  auto diff = MakeAttr<AttrDic>();
  // Positive when the device saved later: local 1500 and server 1200 give 300, the reverse gives
  // -300. Equal stamps have returned above and send no event.
  diff->SetValue("timestamp_diff", localTs - serverTs);
  auto data = MakeAttr<AttrDic>();
  data->Set("sync_diff", diff);
  _eventTracker->TrackEvent("sync.diff", data, nullptr);
}

void GameLoader::SaveGame() {
  if (!_gameWasLoaded) return;
  // The device file comes first, and its failure does not hold back the queue, since SaveLocalGame
  // drops the result. This path writes even if the revision has not changed.
  SaveLocalGame();
  if (_cmdQueue) {
    _cmdQueue->Send(nullptr);
    _cmdQueue->Flush(nullptr);
  }
}

void GameLoader::SaveLocalGame() {
  static_cast<void>(TrySaveLocalGame());
}

bool GameLoader::TrySaveLocalGame() {
  // Nothing to save counts as success: quitting before the game is loaded must not be reported as
  // a lost save.
  if (!_gameWasLoaded || !_gameModel || !_gameModel->Player()) return true;
  const auto& player = _gameModel->Player();
  player->Profile.SetLastSaveTimestamp(Lanternfold::Utils::TimeUtils::Timestamp());
  const std::string path = PathOf(LocalUserPath);
  try {
    // Read after the time stamp is set and before the player is serialised. A revision raised by
    // the stamp then counts as saved and does not cause another save by itself, while a change
    // made during serialisation leaves a difference that the next check picks up.
    const uint64_t revision = player->Revision();
    _files->WriteText(path, _jsonSerializer->SerializeString(_playerSerializer->Serialize(player)));
    // Reached only when the write succeeded. After a failure the old number stays, so the next
    // change check sees a difference and tries again.
    _savedRevision = revision;
  } catch (const std::exception& e) {
    // The file interface replaces the save atomically: the previous one stays. A save that keeps
    // failing (a full disk, a read-only folder) is said when it starts and once with a count,
    // whatever the frame time; its kind is the system's error, not the text, which names a new
    // temporary file each time.
    const auto* written = dynamic_cast<const Engyn::FileWriteError*>(&e);
    std::string kind = path + "\n" +
                       (written ? "errno " + std::to_string(written->ErrorNumber())
                                : Engyn::ExceptionTypeName(e) + ": " + e.what());
    // An unset kind equals no string, so the first failure is logged at once. Repeats of the same
    // kind only raise the count, which is logged when it reaches the limit and not again after it;
    // a different kind is logged and starts at 1.
    if (kind != _saveFailureKind) {
      Log::e("The local save could not be written: " + Engyn::ExceptionText(e));
      _saveFailureKind = std::move(kind);
      _failedSaves = 1;
    } else if (++_failedSaves == kSaveFailuresBeforeCount) {
      Log::e(
          Format(std::string_view("The local save has failed {0} times in a row; it is tried again at every "
                                  "save, and said when it works"),
                 _failedSaves));
    }
    return false;
  }
  if (_saveFailureKind) {
    // At the level of the failures it ends, so that whoever saw those sees this (lower levels
    // are left out of the default build).
    Log::e(
        Format(std::string_view("The local save is written again, after {0} failed attempts"), _failedSaves));
    _saveFailureKind.reset();
    _failedSaves = 0;
  }
  return true;
}

void GameLoader::OnAppQuitting(Engyn::App& app) {
  // Saves without comparing revisions, as no later tick could make up for it, and tells the app on
  // failure because the log may be the only other trace.
  if (!TrySaveLocalGame())
    app.ReportQuitSaveFailed("the player's save could not be written to '" + PathOf(LocalUserPath) + "'");
}

void GameLoader::DeleteLocalGame() {
  try {
    _files->Delete(PathOf(LocalUserPath));
  } catch (const std::exception& e) {
    Log::e(std::string("The local save could not be deleted: ") + Engyn::ExceptionText(e));
  }
  // Loads again without server data. With the file gone the player comes from the shipped data; if
  // the deletion failed, the old save is still there and is read again.
  static_cast<void>(Load(nullptr));
}

GameLoader::AttrPtr<GameLoader::Attr> GameLoader::OnAutoSync() {
  // Raised before the player is serialised, so changes the listeners make to it are part of what
  // is sent. It is raised for a local game too, though that then returns null.
  _onGameSync.Raise();
  if (IsLocalGame() || !_gameModel || !_gameModel->Player()) return nullptr;
  return _playerSerializer->Serialize(_gameModel->Player());
}

void GameLoader::Update() {
  // An unchanged player is on disk already: the interval's save costs a compare, not a serialisation.
  SaveIfChanged();
}

void GameLoader::SaveIfChanged() {
  if (!_gameWasLoaded || !_gameModel || !_gameModel->Player()) return;
  // The player's revision, not its text: an unchanged player costs a compare, not a serialisation.
  if (_gameModel->Player()->Revision() == _savedRevision) return;
  SaveLocalGame();
}

bool GameLoader::IsLocalGame() const {
  // No endpoint, no address and an empty address all mean that there is no server to sync with.
  return !_loginEndPoint || !_loginEndPoint->BaseUrl() || _loginEndPoint->BaseUrl()->empty();
}

// Finds the version in either form of the inner "globals" node: a dictionary holding it under the
// version key, or a list of rows such as {"key": ..., "value": 12}, where the first row with that
// key decides. A missing step on the way gives 0, and a copy stored with version 0 gives way to a
// shipped version above 0.
int64_t GameLoader::GetConfigVersion(const AttrPtr<Attr>& data) {
  AttrPtr<AttrDic> document = DicOf(data);
  if (!document) return 0;
  AttrPtr<AttrDic> config = DicOf(document->Get("config"));
  AttrPtr<AttrDic> globals = config ? DicOf(config->Get("globals")) : nullptr;
  AttrPtr<Attr> tab = globals ? globals->Get("globals") : nullptr;
  if (!tab) return 0;
  if (tab->IsDic()) return tab->AsDic()->GetValue(kConfigVersionKey)->ToLong();
  if (!tab->IsList()) return 0;
  const AttrPtr<AttrList> rows = tab->AsList();
  for (const auto& row : *rows) {
    AttrPtr<AttrDic> entry = DicOf(row);
    if (!entry) continue;
    const std::string key = entry->GetValue("key")->ToString();
    if (key.empty()) continue;
    if (key == kConfigVersionKey) return entry->GetValue("value")->ToLong();
  }
  return 0;
}

void GameLoader::OnGameWasLoaded() {
  // Opens the saves. Until now they return early, so a player that is still being loaded cannot
  // overwrite the file.
  _gameWasLoaded = true;
  // The player as loaded is the baseline: the first change from it is written.
  if (_gameModel && _gameModel->Player()) _savedRevision = _gameModel->Player()->Revision();
  ScheduleSave();
}

void GameLoader::OnAppWillGoBackground() {
  // Writes the file even if the revision is unchanged, and leaves the command queue alone.
  SaveLocalGame();
}

void GameLoader::ScheduleSave() {
  if (!_gameWasLoaded || !_scheduler) return;
  const int32_t interval = _cmdQueue ? _cmdQueue->SendInterval() : kDefaultSaveInterval;
  // Removed before it is added, because both Setup and the loaded event come here: without this a
  // second call could register the timer twice. It also lets the interval follow a newly set
  // queue.
  _scheduler->Remove(_saveTicks.get());
  _scheduler->Add(_saveTicks, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                  static_cast<float>(interval));
  _scheduler->Remove(_changeTicks.get());
  _scheduler->Add(_changeTicks, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                  kChangeCheckInterval);
}

// The path constants carry a placeholder for the folder, filled with _persistentDataPath when that
// is set and the app's own data folder otherwise.
std::string GameLoader::PathOf(const char* format) const {
  const std::string& folder = _persistentDataPath.empty()
                                  ? Lanternfold::IO::PathsManager::AppPersistentDataPath()
                                  : _persistentDataPath;
  return Format(std::string_view(format), folder);
}

AttrPtr<AttrDic> GameLoader::ReadLocalUser() {
  const std::string path = PathOf(LocalUserPath);
  // Only no file or a file of no bytes is "no save": anything else that does not read as a
  // player (zeroed by a power loss, "null", a list) would read as a fresh player, who would
  // overwrite it at the next save.
  if (!_files->Exists(path)) return nullptr;
  const uintmax_t size = _files->Size(path);
  if (size == 0) return nullptr;
  // Tested before the read, so an oversized file is turned down without being brought into memory.
  if (size > kMaxLocalUserBytes)
    throw Engyn::SerializationError(Format(
        std::string_view("The local save is {0} bytes, over the bound of {1}"), size, kMaxLocalUserBytes));
  const std::string text = _files->ReadText(path);
  if (text.empty()) return nullptr;
  AttrPtr<Attr> node = _jsonAttrParser->ParseString(text);
  if (!node || !node->IsDic()) throw Engyn::SerializationError("The local save is not a dictionary");
  return node->AsDic();
}

// Null means that the resource does not exist, which callers may accept. One that exists but does
// not parse throws, with its name in the text and the first exception attached as the cause.
AttrPtr<Attr> GameLoader::ReadShipped(const std::string& name) {
  std::optional<std::string> text = _resourceReader(name);
  if (!text) return nullptr;
  try {
    return _jsonAttrParser->ParseString(*text);
  } catch (const std::exception& e) {
    throw Engyn::SerializationError(
        "The shipped resource \"" + name + ".json\" could not be read: " + e.what(),
        std::current_exception());
  }
}

// The last source in the chain, so a missing or incomplete document throws here: there is nothing
// left to fall back on.
AttrPtr<Attr> GameLoader::ReadShippedConfig() {
  AttrPtr<Attr> document = ReadShipped(_jsonInitialGame);
  if (!document)
    throw Engyn::SerializationError("The shipped game data \"" + _jsonInitialGame + ".json\" is missing");
  if (const std::string missing = ConfigRequirements::Missing(document); !missing.empty())
    throw Engyn::SerializationError("The shipped game data \"" + _jsonInitialGame +
                                    ".json\" cannot start the game: " + missing);
  return document;
}

int64_t GameLoader::ReadLocalConfigVersion() {
  const std::string path = PathOf(LocalConfigVersionPath);
  try {
    // No file is the normal state before a first download, so it gives -1 without a log entry.
    if (!_files->Exists(path)) return -1;
    if (const uintmax_t size = _files->Size(path); size > kMaxLocalConfigVersionBytes)
      throw Engyn::FormatError(Format(std::string_view("it is {0} bytes, over the bound of {1}"), size,
                                      kMaxLocalConfigVersionBytes));
    AttrPtr<Attr> node = _jsonAttrParser->ParseString(_files->ReadText(path));
    AttrPtr<AttrDic> dic = DicOf(node);
    AttrPtr<Attr> version = dic ? dic->Get(kConfigVersionKey) : nullptr;
    // An absent or empty value is refused here, so that it is not converted and then compared as
    // if it were a real version.
    if (!version || !version->IsValue() || version->AsValue()->AttrValueType() == AttrValueType::EMPTY)
      throw Engyn::FormatError("no \"config_version\" number");
    return version->AsValue()->ToLong();
  } catch (const std::exception& e) {
    // As a damaged configuration copy: the shipped pair is used until the next good download.
    Log::e(std::string(
               "The local configuration version could not be read; the shipped configuration is used: ") +
           Engyn::ExceptionText(e));
    return -1;
  }
}

// Problems with the copy are logged and answered with null, which sends the caller on to the
// shipped document; a damaged copy does not stop the start.
AttrPtr<Attr> GameLoader::ReadLocalConfig() {
  const std::string path = PathOf(LocalConfigPath);
  try {
    if (!_files->Exists(path)) {
      Log::e("The local configuration is missing; the shipped one is used");
      return nullptr;
    }
    if (const uintmax_t size = _files->Size(path); size > kMaxLocalConfigBytes) {
      Log::e(
          Format(std::string_view("The local configuration is {0} bytes, over the bound of {1}; the shipped "
                                  "one is used"),
                 size, kMaxLocalConfigBytes));
      return nullptr;
    }
    AttrPtr<Attr> node = _jsonAttrParser->ParseString(_files->ReadText(path));
    if (!node || (node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::EMPTY)) {
      Log::e("The local configuration is empty; the shipped one is used");
      return nullptr;
    }
    // The same requirements as for a download are applied again, since the file may have been
    // written under different ones or changed on disk.
    if (const std::string missing = ConfigRequirements::Missing(node); !missing.empty()) {
      Log::e("The local configuration is refused (" + missing + "); the shipped one is used");
      return nullptr;
    }
    return node;
  } catch (const std::exception& e) {
    Log::e(std::string("The local configuration could not be read; the shipped one is used: ") +
           Engyn::ExceptionText(e));
    return nullptr;
  }
}

void GameLoader::WriteLocalConfig(const std::string& documentText, int64_t version) {
  try {
    // The document goes first, so a stop between the two writes leaves a new document beside an
    // old version. In the other order, version 12 could stand beside document 10 and win over a
    // shipped 11.
    _files->WriteText(PathOf(LocalConfigPath), documentText);
    auto versionDic = MakeAttr<AttrDic>();
    versionDic->SetValue(kConfigVersionKey, version);
    _files->WriteText(PathOf(LocalConfigVersionPath), _jsonSerializer->SerializeString(versionDic));
  } catch (const std::exception& e) {
    // Not passed on: the game has already been parsed from this document, and only the copy for
    // later starts is affected.
    Log::e(std::string("The local configuration could not be saved: ") + Engyn::ExceptionText(e));
  }
}
