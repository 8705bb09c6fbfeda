/*
 * Builds the running game configuration and player model from templates, files on the device and
 * server data. LoadGameData is the centre: it makes a fresh configuration, fills it from the
 * records the loading mode selects, checks for a rollback when there is no server data, picks the
 * better of the server and local models, then writes the configuration back to disk. The login
 * stream calls it with new data, and the command queue's auto-sync saves the model and hands it
 * back parsed. The file paths depend on the current user id, so each user has a separate folder.
 */
#include "framework/game-data/GameDataLoader.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::GameData {

namespace fs = std::filesystem;
using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Base::Log;
using Login::GameDataParseResult;

namespace {

constexpr int kRestartPriority = 0;

// ConvertRemoteConfigs calls Get on the result with no check of its own, so a missing key yields
// Attr::InvalidDic() here.
AttrPtr<AttrDic> DicUnder(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node = dic.Get(key);
  return node ? node->AsDic() : Attr::InvalidDic();
}

// Identifiers come from configuration text, which the server may send: a file name made from one
// stays inside the folder (relative, no empty, "." or ".." parts, nothing hidden, no NUL).
bool IsSafeConfigName(std::string_view identifier) {
  if (identifier.empty() || identifier.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes size(): "a/" leaves start at 2, its size, and the empty last part is then
  // refused. After a valid last part start is size() + 1, which ends the loop.
  while (start <= identifier.size()) {
    size_t end = identifier.find('/', start);
    if (end == std::string_view::npos) end = identifier.size();
    std::string_view part = identifier.substr(start, end - start);
    // A leading "/" gives an empty first part, so absolute paths fail here. The dot test covers
    // ".", ".." and hidden names at once; FilesUnder would not read hidden ones back.
    if (part.empty() || part.front() == '.') return false;
    start = end + 1;
  }
  return true;
}

// Regular files under the folder, its subfolders included, in name order; hidden files (such as
// the temporary files of an interrupted write) are left out.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with('.')) {
      // Skipping the entry alone would still let the walk go down into a hidden folder.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory iteration has no specified order, and this order becomes the order of the records in
  // GetSavedConfigs.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

GameDataLoader::GameDataLoader() = default;

GameDataLoader::~GameDataLoader() {
  // The services' hooks call into this object; after Dispose they may belong to someone else.
  if (!_disposed) Unsubscribe();
}

// Injection does the wiring too: the login, event and queue setters hook this loader into the
// service they receive.
void GameDataLoader::DescribeDependencies(Dependency::InjectionDescriptor<GameDataLoader>& d) {
  using Dependency::RequiredDependency;
  d.Property(&GameDataLoader::LoginService, &GameDataLoader::SetLoginService, RequiredDependency());
  d.Property(&GameDataLoader::UserService, &GameDataLoader::SetUserService, RequiredDependency());
  d.Property(&GameDataLoader::AppEvents, &GameDataLoader::SetAppEvents, RequiredDependency());
  d.Property(&GameDataLoader::CommandQueue, &GameDataLoader::SetCommandQueue, RequiredDependency());
}

// A loading mode chosen earlier does not outlive this call. Of the shared save states only the
// empty references go, while the local ones are all dropped.
void GameDataLoader::OnEnable() {
  _configLoadingMode = GameData::ConfigLoadingMode::UseNewest;
  std::erase_if(_sharedSaveStates, [](const Engyn::Ref<BaseGameModel>& m) { return !m; });
  _localSaveStates.clear();
}

void GameDataLoader::SetLoginService(std::shared_ptr<Login::ILoginService> service) {
  // The hook must leave the old service before the pointer is replaced, or nothing here could
  // reach it again.
  if (_loginService) _loginService->NewGameDataStream().Remove(this);
  _loginService = std::move(service);
  // A loader that was disposed and then given a service has hooks again, so the destructor must
  // unsubscribe once more.
  _disposed = false;
  if (_loginService) {
    _loginService->NewGameDataStream().Add(
        this, [this](Attributes::IStreamReader& reader) { return OnLoginNewGameData(&reader); });
  }
}

// Add and Remove both take their action from here, so the one removed is bound to the same object
// and method as the one added.
Engyn::Action<> GameDataLoader::RestartAction() {
  return Engyn::Action<>::Bind(this, &GameDataLoader::OnGameWillRestart);
}

void GameDataLoader::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events) {
  if (_appEvents) _appEvents->GameWillRestart().Remove(RestartAction());
  _appEvents = std::move(events);
  _disposed = false;
  if (_appEvents) _appEvents->GameWillRestart().Add(kRestartPriority, RestartAction());
}

void GameDataLoader::SetCommandQueue(std::shared_ptr<ServerSync::ICommandQueue> queue) {
  if (_commandQueue) _commandQueue->SetAutoSync(nullptr);
  _commandQueue = std::move(queue);
  _disposed = false;
  // The lambda holds a bare `this`, so it must be cleared before the loader goes away.
  if (_commandQueue) _commandQueue->SetAutoSync([this] { return OnAutoSync(); });
}

void GameDataLoader::Unsubscribe() {
  if (_loginService) _loginService->NewGameDataStream().Remove(this);
  if (_appEvents) _appEvents->GameWillRestart().Remove(RestartAction());
  if (_commandQueue) _commandQueue->SetAutoSync(nullptr);
}

// Only the hooks go; the service pointers stay set. The flag keeps the destructor from removing
// hooks a second time.
void GameDataLoader::Dispose() {
  Unsubscribe();
  _disposed = true;
}

uint64_t GameDataLoader::CurrentUserId() const {
  // Without a user service the local files go under a folder named "0".
  return _userService ? _userService->UserId() : 0;
}

std::string GameDataLoader::JsonPath() const {
  return (fs::path(IO::PathsManager::AppPersistentDataPath()) / SavedJsonPath).string();
}
// Worked out anew on each call, so a change of user at once moves the model, metadata and
// configuration paths.
std::string GameDataLoader::UserJsonPath() const {
  return (fs::path(JsonPath()) / std::to_string(CurrentUserId())).string();
}
std::string GameDataLoader::ConfigPath() const {
  return (fs::path(UserJsonPath()) / SavedConfigPath).string();
}
std::string GameDataLoader::ModelFilePath() const {
  return (fs::path(UserJsonPath()) / ModelFileName).string();
}
std::string GameDataLoader::MetadataFilePath() const {
  return (fs::path(UserJsonPath()) / MetadataFileName).string();
}

// A null reader becomes null data, which LoadGameData treats as having no server data.
GameDataParseResult GameDataLoader::OnLoginNewGameData(Attributes::IStreamReader* reader) {
  return LoadGameData(reader ? Attributes::StreamReaderExtensions::ParseElement(*reader) : nullptr);
}

void GameDataLoader::Init() {
  // Loading goes into a new copy, so the template keeps its values and nothing carries over from
  // an earlier load.
  _gameConfig = Engyn::Instantiate(_gameConfigTemplate);
  _gameConfig->InstantiateAllConfigs();
  _gameConfig->RegisterAllConfigs();
  _gameConfig->Init();
}

GameDataParseResult GameDataLoader::LoadGameData(const AttrPtr<Attr>& data) {
  // This stands outside the try block, so an exception from it reaches the caller instead of
  // becoming ParseError.
  Init();
  try {
    const bool serverData = !Attr::IsNullOrEmpty(data);
    AttrPtr<AttrDic> serverConfig, serverModel;
    if (serverData) {
      AttrPtr<AttrDic> dic = data->AsDic();
      serverConfig = DicUnder(*dic, "config");
      serverModel = DicUnder(*dic, "user");
    }
    // The configuration must be loaded before the metadata check, which compares the two.
    LoadConfig(serverConfig);
    if (!serverData) {
      // The metadata on disk still describes the last complete save, as it is rewritten only at
      // the end of a load. No metadata file means no check. A rollback returns before LoadModel
      // and the save, so the previous model and the files stay as they were.
      std::optional<SavedDataMetadata> metadata = LoadMetadata();
      if (metadata && !metadata->Validate(*_gameConfig) && !_allowConfigRollback)
        return GameDataParseResult::GameConfigRollback;
    }
    LoadModel(serverModel);
  } catch (const std::exception& e) {
    Log::x(e);
    return GameDataParseResult::ParseError;
  }
  // The load stands even when its local copy cannot be written.
  try {
    SaveConfigLocally();
  } catch (const std::exception& e) {
    Log::x(e);
  }
  return GameDataParseResult::Success;
}

void GameDataLoader::LoadConfig(const AttrPtr<AttrDic>& serverConfig) {
  const Records records = GetFinalConfig(serverConfig);
  const std::vector<SerializedConfig> values = records.Values();
  // The flag is false only under UseNewest. ScriptableObjects passes an empty list with the flag
  // set.
  _gameConfig->LoadFromJson(values, _configLoadingMode != GameData::ConfigLoadingMode::UseNewest);
}

GameDataLoader::Records GameDataLoader::GetFinalConfig(const AttrPtr<AttrDic>& serverConfig) const {
  switch (_configLoadingMode) {
    case GameData::ConfigLoadingMode::UseNewest: {
      Records saved = GetSavedConfigs();
      if (!serverConfig) return saved;
      return MergeConfigs(saved, ConvertRemoteConfigs(*serverConfig));
    }
    case GameData::ConfigLoadingMode::ScriptableObjects:
      return {};
    case GameData::ConfigLoadingMode::Saved:
      return GetSavedConfigs();
    case GameData::ConfigLoadingMode::Remote:
      // LoadGameData turns this exception into ParseError, so a start from local data alone fails
      // in this mode instead of using saved records.
      if (!serverConfig)
        throw Engyn::InvalidOperationError("The remote configuration is required and there is none.");
      return ConvertRemoteConfigs(*serverConfig);
  }
  // Reached only by a value outside the four modes, which an int32_t enum can hold.
  return {};
}

GameDataLoader::Records GameDataLoader::GetSavedConfigs() const {
  Records records;
  if (!_localConfigsEnabled) return records;
  std::optional<SavedDataMetadata> metadata = LoadMetadata();
  // Saved records count only for the app version that wrote them: those saved by 1.4 are all
  // ignored once the app runs as 1.5. Missing metadata has the same effect.
  if (!metadata || metadata->ConfigGameVersion() != Engyn::App::Current().Version()) return records;
  for (const fs::path& file : FilesUnder(ConfigPath())) {
    // The saved copy is a cache: a file that does not read is left out rather than failing the load.
    SerializedConfig record;
    try {
      record = Engyn::JsonUtility::FromJson<SerializedConfig>(IO::FileUtils::ReadAllText(file.string()));
    } catch (const std::exception& e) {
      Log::x(e);
      continue;
    }
    // Copied out first, because the order in which the two arguments below are initialised is not
    // specified and the move could empty the identifier. If two files share an identifier, the
    // later record takes the earlier one's place.
    std::string identifier = record.Identifier;
    records.Set(std::move(identifier), std::move(record));
  }
  return records;
}

GameDataLoader::Records GameDataLoader::ConvertRemoteConfigs(const AttrDic& serverConfig) const {
  // The first key starting with "game" wins, so "game_a" serves as well as "game"; this default is
  // looked up when there is none.
  std::string gameKey = "game";
  for (const auto& [key, node] : serverConfig) {
    if (key.starts_with("game")) {
      gameKey = key;
      break;
    }
  }
  Records records;
  AttrPtr<Attr> references = DicUnder(serverConfig, gameKey)->Get("References");
  if (!references) return records;
  const AttrPtr<Attributes::AttrList> list = references->AsList();
  for (const AttrPtr<Attr>& element : *list) {
    if (!element) continue;
    auto record = Engyn::JsonUtility::FromJson<SerializedConfig>(_attrSerializer.SerializeString(element));
    AttrPtr<Attr> data = element->AsDic()->Get("Data");
    const bool text =
        data && data->IsValue() && data->AsValue()->AttrValueType() == Attributes::AttrValueType::STRING;
    if (!text) {
      Log::e(LogTag, "Error parsing remote configs. The format of the data is incorrect in file " +
                         record.Identifier);
    }
    // Data comes from the node and overwrites what FromJson read. A number is logged above yet
    // kept as its text, while an object or a missing value gives an empty string.
    record.Data = data && data->IsValue() ? data->AsValue()->ToString() : std::string();
    std::string identifier = record.Identifier;
    records.Set(std::move(identifier), std::move(record));
  }
  return records;
}

// Saved records keep their order and server-only ones follow: saved A, B with server B, C gives A,
// the newer B, C. A saved record the server does not mention stays.
GameDataLoader::Records GameDataLoader::MergeConfigs(const Records& saved, const Records& server) {
  Records merged;
  for (const auto& [identifier, record] : saved) {
    const SerializedConfig* remote = server.Find(identifier);
    merged.Set(identifier, remote ? SerializedConfig::GetNewer(record, *remote) : record);
  }
  for (const auto& [identifier, record] : server)
    if (!saved.ContainsKey(identifier)) merged.Set(identifier, record);
  return merged;
}

void GameDataLoader::LoadModel(const AttrPtr<AttrDic>& serverModel) {
  // Both candidates start as template copies, so missing server data or a missing local file still
  // leaves a model to compare.
  Engyn::Ref<BaseGameModel> server = Engyn::Instantiate(_gameModelTemplate);
  if (serverModel) server->LoadFromJson(_attrSerializer.SerializeString(serverModel));
  Engyn::Ref<BaseGameModel> local = Engyn::Instantiate(_gameModelTemplate);
  const std::string modelFile = ModelFilePath();
  if (IO::FileUtils::ExistsFile(modelFile)) local->LoadFromJson(IO::FileUtils::ReadAllText(modelFile));
  // The local model wins unless the server's is strictly reported as better; the loser is
  // destroyed since nothing else refers to it.
  if (server->IsBetterThan(*local)) {
    _gameModel = server;
    Engyn::Destroy(local);
  } else {
    _gameModel = local;
    Engyn::Destroy(server);
  }
  // SaveModelLocally compares this stamp with the current user before it writes.
  _gameModel->PlayerData().UserId = CurrentUserId();
}

Attributes::AttrPtr<Attributes::Attr> GameDataLoader::OnAutoSync() {
  // The model reaches the disk before it is returned, and both come from the same text. With no
  // model for the current user the parser gets an empty string.
  const std::string json = SaveModelLocally();
  Attributes::JsonAttrParser parser;
  return parser.ParseString(json);
}

std::string GameDataLoader::SaveModelLocally() {
  // The path follows the current user, not the model: after a switch from user 7 to 9, the model
  // of 7 would otherwise overwrite the file of 9.
  if (!_gameModel || _gameModel->PlayerData().UserId != CurrentUserId()) return {};
  std::string json = _gameModel->ToJson(false);
  IO::FileUtils::WriteAllText(ModelFilePath(), json);
  return json;
}

// Makes the folder mirror the records: it writes every file first and deletes leftovers after.
// Returns false when a write failed. With `dataOnly` a file holds just the Data text, otherwise
// the whole record, which GetSavedConfigs needs.
bool GameDataLoader::WriteConfigFiles(const std::string& folder, const std::vector<SerializedConfig>& records,
                                      bool dataOnly) {
  // Paths are normalised here and in the walk below, so that the same file compares equal in
  // `keep`.
  const fs::path root = fs::path(folder).lexically_normal();
  std::set<fs::path> keep;
  bool complete = true;
  for (const auto& record : records) {
    if (!IsSafeConfigName(record.Identifier)) {
      Log::e(LogTag,
             "Not saving the config \"" + record.Identifier + "\": its identifier is not a file name");
      // A refused identifier does not count as a failed write, so `complete` stays as it was.
      continue;
    }
    const fs::path file =
        (root / (record.Identifier + "." + std::string(ConfigFileExtension))).lexically_normal();
    // Noted before the write, so that a file whose write fails is not deleted as stale.
    keep.insert(file);
    try {
      IO::FileUtils::WriteAllText(file.string(), dataOnly ? record.Data : Engyn::JsonUtility::ToJson(record));
    } catch (const std::exception& e) {
      Log::x(e);  // the file keeps its previous content
      complete = false;
    }
  }

  // Only what the new set no longer has goes: a crash before this point leaves every old file.
  std::error_code ec;
  // Paths are collected first and removed later, because removing entries during the walk could
  // disturb the iterator.
  std::vector<fs::path> folders, stale;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec))
      folders.push_back(it->path());
    else if (!keep.count(it->path().lexically_normal()))
      stale.push_back(it->path());
  }
  for (const auto& file : stale) fs::remove(file, ec);
  // Folders left empty, deepest first.
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) { return a > b; });
  for (const auto& f : folders)
    if (fs::is_empty(f, ec)) fs::remove(f, ec);
  return complete;
}

void GameDataLoader::SaveConfigLocally() {
  if (!_gameConfig) return;
  // The metadata goes last, since GetSavedConfigs relies on it to decide whether the files may be
  // used.
  if (WriteConfigFiles(ConfigPath(), _gameConfig->ToJson(false), false)) {
    SaveMetadata();
  } else {
    Log::e(LogTag, "The local config was saved in part; its metadata stays as it was");
  }
}

// Needs a current configuration, which SaveConfigLocally checks first.
void GameDataLoader::SaveMetadata() {
  const SavedDataMetadata metadata(*_gameConfig);
  IO::FileUtils::WriteAllText(MetadataFilePath(), Engyn::JsonUtility::ToJson(metadata));
}

// A missing file is a normal case and gives none; exceptions from reading or parsing go on to the
// caller.
std::optional<SavedDataMetadata> GameDataLoader::LoadMetadata() const {
  const std::string file = MetadataFilePath();
  if (!IO::FileUtils::ExistsFile(file)) return std::nullopt;
  return Engyn::JsonUtility::FromJson<SavedDataMetadata>(IO::FileUtils::ReadAllText(file));
}

// Init and LoadModel use the templates without a check, so both must be set.
bool GameDataLoader::Validate() const {
  return _gameModelTemplate && _gameConfigTemplate;
}

// Lets go of the objects in memory only; the files on the device remain for the next load.
void GameDataLoader::ResetData() {
  _gameModel.Reset();
  _gameConfig.Reset();
}

// Without metadata the next load ignores the saved configurations and skips the rollback check;
// the saved model is still read.
void GameDataLoader::ClearMetadata() {
  IO::FileUtils::DeleteFile(MetadataFilePath());
}

void GameDataLoader::CopyCurrentModelToTemplate() {
  if (!_gameModel) {
    Log::e(LogTag, "Trying to copy model to template but current model is empty");
    return;
  }
  // Going through JSON fills the existing template object instead of replacing it, so references
  // to it stay valid.
  _gameModelTemplate->LoadFromJson(_gameModel->ToJson(false));
}

void GameDataLoader::CopyCurrentConfigToTemplates() {
  if (!_gameConfig) {
    Log::e(LogTag, "Trying to copy config to template but current config is empty");
    return;
  }
  _gameConfigTemplate->LoadFromJson(_gameConfig->ToJson(false), true);
}

void GameDataLoader::CopyTemplatesConfigToCurrent() {
  if (!_gameConfig) {
    Log::e(LogTag, "Trying to copy config from template but current config is empty");
    return;
  }
  _gameConfig->LoadFromJson(_gameConfigTemplate->ToJson(false), true);
}

Engyn::Ref<BaseGameModel> GameDataLoader::InstantiateInitialState() const {
  return Engyn::Instantiate(_gameModelTemplate);
}

// Files under `path` that match no template record are deleted, so it must be a folder kept for
// this export alone.
void GameDataLoader::SerializeTemplateConfigToJson(const std::string& path, bool prettyPrint) {
  WriteConfigFiles(path, _gameConfigTemplate->ToJson(prettyPrint), true);
}

}  // namespace Lanternfold::GameData
