/*
 * Loads the level tabs of one language and feeds each to its registered handler. LoadLanguage
 * sends the device's hashes to the back end when online; the load then ends in FinishLoad, reached
 * from OnResponse, from CancelLoad or, offline, from LoadLanguage itself. For each tab the
 * answer's content comes first, then the cached copy, then the shipped one. FinishLoad also starts
 * a routine that reads the word values and the alphabet. Two generation counters mark the latest
 * load and the latest routine, so that results of older ones are ignored.
 */
#include "game/model/LevelManager.hpp"

#include <exception>
#include <utility>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/GameFiles.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Engine.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::AssetBundlesClient::AssetBundleLoadAssetOperation;
using Lanternfold::Base::Log;

namespace {

// A tab's text as a tree; none when it is no JSON or neither an object nor a list.
AttrPtr<Attr> ParseTab(std::string_view text) {
  // Malformed text and a bare value such as 5 both end as null, so callers have a single failure
  // to test for.
  try {
    AttrPtr<Attr> node = JsonAttrParser().ParseString(text);
    if (node && (node->IsDic() || node->IsList())) return node;
  } catch (const std::exception&) {
  }
  return nullptr;
}

// A tab names at least one level: an object's or list's entry that is itself an object.
bool HasLevelEntry(const AttrPtr<Attr>& node) {
  // One object entry is enough: {"1": {}} passes, while [] and [1, 2] do not.
  for (const auto& entry : LevelManager::TabEntries(node))
    if (entry && entry->IsDic()) return true;
  return false;
}

// The shipped copies are the running engine's resources; tools without an engine have none.
Engyn::Ref<Engyn::TextAsset> Shipped(const std::string& path) {
  if (!Engyn::Engine::CurrentOrNull()) return {};
  return Engyn::Resources::Load<Engyn::TextAsset>(path);
}

// Empty text stands both for a missing asset and for one without content.
std::string ShippedText(const std::string& path) {
  auto asset = Shipped(path);
  return asset ? asset->Text() : std::string();
}

}  // namespace

// Replaces the whole collection instead of changing it, so whoever copied the earlier Levels()
// pointer keeps the old levels.
void LevelManager::StandardLevelDataHandler::HandleData(const AttrDic& attr) {
  _manager._levels = std::make_shared<LevelModelCollection>(attr);
}

// Without a session watcher IsOnline is false, so loads take the offline branch and the null
// client is not touched.
LevelManager::LevelManager() : LevelManager(nullptr, nullptr, nullptr) {}

LevelManager::LevelManager(std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher,
                           std::shared_ptr<Lanternfold::Login::ILoginEndpoint> loginEndpoint,
                           std::shared_ptr<Lanternfold::Network::IHttpClient> httpClient)
    : _standardHandler(std::make_shared<StandardLevelDataHandler>(*this)),
      _levels(std::make_shared<LevelModelCollection>(*MakeAttr<AttrDic>())),
      _sessionWatcher(std::move(sessionWatcher)),
      _loginEndpoint(std::move(loginEndpoint)),
      _httpClient(std::move(httpClient)),
      // Asked once, as the manager is made (its installer passes the rest).
      _assetBundleManager(RootServices::TryResolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()),
      _files(std::make_shared<GameFiles>()) {
  // The handler table holds weak pointers; the _standardHandler member is what keeps this handler
  // alive as long as the manager.
  RegisterDataHandler(LevelType::STANDARD, _standardHandler);
}

LevelManager::~LevelManager() {
  // Revoked first, so that a callback arriving during the rest of the teardown no longer reaches
  // the manager through its guard.
  _life.Revoke();
  if (auto connection = std::exchange(_connection, nullptr)) connection->Release();
  if (_wordValuesRoutine && _assetBundleManager && _assetBundleManager->CoroutineRunner())
    _assetBundleManager->CoroutineRunner()->StopCoroutine(_wordValuesRoutine);
}

void LevelManager::SetFiles(std::shared_ptr<IGameFiles> files) {
  // Null restores the default files, so _files can be used without a check elsewhere.
  _files = files ? std::move(files) : std::make_shared<GameFiles>();
}

void LevelManager::SetAssetBundleManager(
    std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> manager) {
  _assetBundleManager = std::move(manager);
}

// An explicitly set folder wins over the persistent data path. An empty result, as before
// PathsManager is initialised, turns off both reading and writing of the cache.
std::string LevelManager::CacheFolder() const {
  if (!_cacheFolder.empty()) return _cacheFolder;
  return Lanternfold::IO::PathsManager::IsInit() ? Lanternfold::IO::PathsManager::AppPersistentDataPath()
                                                 : std::string();
}

// True only while a load runs: FinishLoad clears _loadingLanguage, and an empty name fails
// IsSafeName.
bool LevelManager::HasCache() const {
  return IsSafeName(_loadingLanguage) && !CacheFolder().empty();
}

// All three services are required because SendRequest uses the login endpoint and the client
// without checking them.
bool LevelManager::IsOnline() const {
  return _sessionWatcher && _loginEndpoint && _httpClient &&
         _sessionWatcher->Session() == Lanternfold::Connectivity::SessionMode::Online;
}

// The callback of a superseded load is overwritten and not called. Offline, the new callback runs
// before this returns; online it may do so too, if the answer comes inside Send.
void LevelManager::LoadLanguage(std::string language, std::string languageId, FinishCallback onFinish) {
  // A load still waiting is superseded: no answer of it may be taken for this one.
  ++_loadGeneration;
  _loadError.reset();
  // Cleared before Cancel, so that an answer delivered from inside that call is dropped by
  // OnResponse.
  _waiting = false;
  if (auto connection = std::exchange(_connection, nullptr)) {
    connection->Cancel();
    connection->Release();
  }
  _onFinish = std::move(onFinish);
  _loadingLanguage = std::move(language);
  _languageId = std::move(languageId);
  if (!IsSafeName(_loadingLanguage))
    Log::e("The level content id \"" + _loadingLanguage + "\" cannot name files; nothing is cached for it");
  // The offline path never sets _waiting, so CancelLoad does nothing for it.
  if (!IsOnline()) {
    LoadAllTabsFromDevice();
    FinishLoad();
    return;
  }
  SendRequest();
}

// Sends one GET with the content id and one hash per tab, under the names nodes[levels],
// nodes[daily_puzzles] and nodes[multiplayer]. A tab for which the device has no hash is sent with
// an empty value.
void LevelManager::SendRequest() {
  auto request = std::make_shared<Lanternfold::Network::HttpRequest>();
  _loginEndpoint->SetupHttpRequest(*request, PartialConfigPath);
  request->SetMethod(Lanternfold::Network::HttpRequest::MethodType::GET);
  request->AddParam("id", _loadingLanguage);
  for (const auto& tab : CreateTabArray())
    request->AddParam("nodes[" + tab + "]", GetLocalHash(_loadingLanguage, tab));
  const uint64_t generation = _loadGeneration;
  // Must be set before Send: the answer may arrive inside that call, and OnResponse refuses it
  // while _waiting is false.
  _waiting = true;
  // The client may hold the callback longer than the manager lives, so it captures a guard and not
  // a plain pointer.
  Guarded<LevelManager> self(this, _life.Guard());
  auto connection = _httpClient->Send(
      request, [self, generation](const std::shared_ptr<Lanternfold::Network::HttpResponse>& r) {
        if (LevelManager* manager = self.Get()) manager->OnResponse(generation, r);
      });
  // The answer may have come inside Send.
  if (_waiting && generation == _loadGeneration) _connection = std::move(connection);
}

void LevelManager::CancelLoad() {
  if (!_waiting) return;
  _waiting = false;
  // The new generation makes OnResponse refuse the cancelled answer even if a later load is
  // already waiting when it arrives.
  ++_loadGeneration;
  if (auto connection = std::exchange(_connection, nullptr)) {
    connection->Cancel();
    connection->Release();
  }
  LoadAllTabsFromDevice();
  FinishLoad();
}

void LevelManager::OnResponse(uint64_t generation,
                              const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
  if (!_waiting || generation != _loadGeneration) return;  // superseded or cancelled
  // Cleared before FinishLoad, whose callback may start another load that sets it again. Clearing
  // it afterwards would make the answer to that load be dropped.
  _waiting = false;
  _connection = nullptr;
  HandleResponse(response);
  FinishLoad();
}

// Falls back at two levels: a failed or unreadable answer sends all tabs to the device's copies,
// while a readable one does so only for the tabs that came empty.
void LevelManager::HandleResponse(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
  if (!response || response->HasError()) {
    LoadAllTabsFromDevice();
    return;
  }
  AttrPtr<Attr> body;
  try {
    // An answer without a body leaves `body` null and takes the same fallback as one that does not
    // parse.
    const auto& bytes = response->Body();
    if (bytes)
      body = JsonAttrParser().ParseString(
          std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const std::exception& e) {
    // The parser's logged form: no text of the answer, which may carry tokens.
    Log::e("The level content answer could not be read: " + Engyn::ExceptionText(e));
  }
  if (!body || !body->IsDic()) {
    Log::e("The level content answer is not a JSON object; the device's copies are used");
    LoadAllTabsFromDevice();
    return;
  }
  // The three vectors run in parallel, and the index is also the LevelType value, because
  // CreateTabArray follows the enum's order.
  const std::vector<std::string> tabs = CreateTabArray();
  std::vector<std::string> hashes;
  std::vector<AttrPtr<AttrDic>> data;
  GetHashesAndData(*body->AsDic(), hashes, data, tabs);
  for (int32_t i = 0; i < kTabCount; ++i) {
    auto levelType = static_cast<LevelType>(i);
    // Empty covers a tab absent from the answer, one that is neither an object nor a list, and one
    // without entries. None of them may overwrite the cached copy.
    if (data[i]->Count() == 0) {
      LoadTabFromDevice(levelType);
      continue;
    }
    HandleTab(levelType, *data[i]);
    WriteCache(tabs[i], hashes[i], data[i]);
  }
}

// Stores the content in its dictionary form, so a tab that came as a list is cached as an object
// with the keys "0", "1" and so on. Failures are logged and not passed on, since the tab has
// already been handed to its handler.
void LevelManager::WriteCache(const std::string& tab, const std::string& hash,
                              const AttrPtr<AttrDic>& content) {
  if (!HasCache()) return;
  const std::string folder = CacheFolder();
  // The data first: a hash on the device must never claim content the device lacks.
  try {
    _files->WriteText(GetCacheDataPath(_loadingLanguage, tab, folder),
                      JsonAttrSerializer().SerializeString(content));
  } catch (const std::exception& e) {
    Log::e("The \"" + tab + "\" content of \"" + _loadingLanguage + "\" could not be cached: " + e.what());
    // Leaving here keeps the hash file as it was, so the next request does not claim the new
    // content.
    return;
  }
  // If only this write fails, new data sits beside the old hash. That is the tolerable mix: the
  // next request names an older version than the device holds, not a newer one.
  try {
    _files->WriteText(GetCacheHashPath(_loadingLanguage, tab, folder), hash);
  } catch (const std::exception& e) {
    Log::e("The \"" + tab + "\" hash of \"" + _loadingLanguage + "\" could not be cached: " + e.what());
  }
}

std::string LevelManager::GetLocalHash(std::string_view language, std::string_view tab) const {
  const std::string folder = CacheFolder();
  if (IsSafeName(language) && !folder.empty()) {
    const std::string cached = GetCacheHashPath(language, tab, folder);
    try {
      if (_files->Exists(cached)) return _files->ReadText(cached);
    } catch (const std::exception& e) {
      Log::e("The cached hash " + cached + " could not be read: " + e.what());
    }
  }
  // Reached when there is no cached hash and also when reading it failed.
  return ShippedText(GetBundleHashPath(language, tab, false));
}

void LevelManager::LoadAllTabsFromDevice() {
  // Runs in enum order, so the campaign tab comes first and its error is the one LoadError keeps.
  for (int32_t i = 0; i < kTabCount; ++i) LoadTabFromDevice(static_cast<LevelType>(i));
}

// Null means "use the shipped copy", whether the cache is off, the file is absent, it cannot be
// read or it is damaged.
AttrPtr<Attr> LevelManager::ReadCachedTab(const std::string& tab) {
  if (!HasCache()) return nullptr;
  const std::string folder = CacheFolder();
  const std::string dataPath = GetCacheDataPath(_loadingLanguage, tab, folder);
  bool exists = false;
  std::string text;
  try {
    exists = _files->Exists(dataPath);
    if (exists) text = _files->ReadText(dataPath);
  } catch (const std::exception& e) {
    Log::e("The cached content " + dataPath + " could not be read: " + e.what());
    // A file that cannot be read is left in place, unlike one that reads but does not parse,
    // because a later read may succeed.
    return nullptr;
  }
  if (!exists) return nullptr;
  if (AttrPtr<Attr> node = ParseTab(text)) return node;
  // A damaged cache would be kept for ever: its hash tells the back end that the device is up to date.
  Log::e("The cached content " + dataPath + " is damaged; it is deleted and the shipped copy is used");
  const std::string hashPath = GetCacheHashPath(_loadingLanguage, tab, folder);
  // The hash is deleted first: should the second deletion fail, the device at least no longer
  // claims to hold this content. Each deletion has its own try, so one failure does not prevent
  // the other.
  for (const std::string* path : {&hashPath, &dataPath}) {
    try {
      _files->Delete(*path);
    } catch (const std::exception& e) {
      Log::e("The damaged cache file " + *path + " could not be deleted: " + e.what());
    }
  }
  return nullptr;
}

// Tries the cached copy, then the shipped one. A damaged shipped copy of any tab sets _loadError,
// but a missing one does so only for the campaign tab; the other tabs may be absent and are then
// handed on empty.
void LevelManager::LoadTabFromDevice(LevelType levelType) {
  const std::string tab = TabName(levelType);
  AttrPtr<Attr> node = ReadCachedTab(tab);
  if (!node) {
    const std::string shipped = GetBundleDataPath(_loadingLanguage, tab, false);
    if (Engyn::Ref<Engyn::TextAsset> asset = Shipped(shipped)) {
      // A damaged copy shipped with the app would start a game without levels as if all were well.
      const std::string text = asset->Text();
      node = text.empty() ? nullptr : ParseTab(text);
      // The checks go from the text to its meaning, so the log names the earliest cause: empty
      // text would otherwise be reported as bad JSON.
      std::string reason;
      if (text.empty())
        reason = "it is empty";
      else if (!node)
        reason = "it is no JSON object or list";
      else if (!HasLevelEntry(node))
        reason = "it holds no level";
      if (!reason.empty()) {
        const std::string error = "The shipped level content " + shipped + " could not be read: " + reason;
        Log::e(error);
        // Only the first reason is kept; later ones appear in the log alone.
        if (!_loadError) _loadError = error;
        // Dropped so that the handler receives an empty dictionary instead of a tab that was just
        // rejected.
        node = nullptr;
      }
    } else {
      // As a damaged one: a game without the shipped levels would start as if all were well.
      Log::e(NoLevelsDataText);
      if (levelType == LevelType::STANDARD) {
        const std::string error =
            "The shipped level content " + shipped + " could not be read: it is missing";
        Log::e(error);
        if (!_loadError) _loadError = error;
      }
    }
  }
  // The handler is called even when nothing was found. For the campaign tab this replaces the
  // previous language's levels with a collection built from an empty dictionary.
  HandleTab(levelType, *TabContent(node));
}

void LevelManager::FinishLoad() {
  StartWordValues(_languageId);
  // Cleared only now, since the cache and shipped names of this load are built from it.
  _loadingLanguage.clear();
  // The callback is moved out before it is called, because it may call LoadLanguage, which assigns
  // _onFinish; the running function would otherwise be replaced during its own call.
  if (auto onFinish = std::exchange(_onFinish, nullptr)) onFinish();
}

void LevelManager::StartWordValues(const std::string& languageId) {
  // Raised before the runner is checked, so that an earlier routine can set nothing more even when
  // no new one can start.
  const uint64_t generation = ++_wordValuesGeneration;
  auto runner = _assetBundleManager ? _assetBundleManager->CoroutineRunner() : nullptr;
  if (!runner) {
    Log::e("No asset-bundle manager with a routine runner: the word values of \"" + languageId +
           "\" are not loaded");
    return;
  }
  if (_wordValuesRoutine) runner->StopCoroutine(_wordValuesRoutine);
  _wordValuesRoutine = runner->StartCoroutine(WordValuesRoutine(Guarded<LevelManager>(this, _life.Guard()),
                                                                generation, languageId, _assetBundleManager));
}

std::shared_ptr<const LevelManager::WordValues> LevelManager::ReadWordValues(
    const AssetBundleLoadAssetOperation& operation, const std::shared_ptr<const WordValues>& previous,
    bool* read) {
  if (read) *read = false;
  auto asset = operation.GetAsset<Engyn::TextAsset>();
  if (!asset) return nullptr;
  try {
    auto set = std::make_shared<const WordValues>(WordValuesAsset::ReadSet(asset->Bytes()));
    if (read) *read = true;
    return set;
  } catch (const std::exception& e) {
    Log::e("The word values " + operation.AssetName() + " could not be read: " + e.what());
    // `read` stays false here, so the offensive-word callback sees a failure although it gets a
    // set that may not be null.
    return previous;
  }
}

// Static, with its arguments taken by value, because the coroutine frame outlives the call in
// StartWordValues and may outlive the manager. It loads the bonus words, then sets the alphabet,
// then loads the offensive words.
Engyn::Routine LevelManager::WordValuesRoutine(
    Guarded<LevelManager> self, uint64_t generation, std::string languageId,
    std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> bundles) {
  // The manager, while it lives and this routine is its latest.
  auto current = [self, generation]() -> LevelManager* {
    LevelManager* manager = self.Get();
    return manager && manager->_wordValuesGeneration == generation ? manager : nullptr;
  };
  if (!IsSafeName(languageId)) {
    Log::e("The language id \"" + languageId + "\" cannot name assets; it has no word values");
    if (LevelManager* manager = current()) {
      // Both sets are cleared so that the previous language's words are not used for this one.
      manager->_bonusWordsValues = nullptr;
      manager->_offensiveWordsValues = nullptr;
    }
    co_return;
  }
  const Engyn::TypeInfo& textAsset = Engyn::TypeOf<Engyn::TextAsset>();
  // Each request is made before its co_yield: g++ 12 may destroy temporaries of a co_yield
  // expression twice.
  Engyn::Routine bonusRequest = bundles->LoadAssetAsyncRequest(
      "wordvalues_" + languageId + "_bytes", "wordvalues_" + languageId, textAsset,
      [current](const std::shared_ptr<AssetBundleLoadAssetOperation>& operation) {
        // The set in use is passed as the fallback: a malformed asset leaves it in place, while a
        // missing asset clears it.
        if (LevelManager* manager = current())
          manager->_bonusWordsValues = ReadWordValues(*operation, manager->_bonusWordsValues);
      });
  co_yield bonusRequest;
  // Asked again after the wait, during which the manager may have gone or a newer routine may have
  // taken over.
  LevelManager* manager = current();
  if (!manager) co_return;
  const auto& table = ::AlphabetConstraints::Lang();
  auto alphabet = table.find(languageId);
  if (alphabet == table.end()) {
    Log::e("No alphabet for the language \"" + languageId + "\"; its offensive words are not loaded");
    co_return;
  }
  // No wait lies between the check above and this use, so the pointer still holds.
  manager->_alphabetConstraints = alphabet->second;
  Engyn::Routine offensiveRequest = bundles->LoadAssetAsyncRequest(
      "offensive_" + languageId + "_bytes", "offensive_" + languageId, textAsset,
      [current, languageId](const std::shared_ptr<AssetBundleLoadAssetOperation>& operation) {
        LevelManager* m = current();
        if (!m) return;
        bool read = false;
        m->_offensiveWordsValues = ReadWordValues(*operation, m->_offensiveWordsValues, &read);
        // Only a set read from this asset counts. A kept older set may belong to another language
        // and could not filter this one's bonus words.
        if (read) return;
        // Without this language's offensive words a bonus word could be one: the board then
        // takes only its own words (any other shows as not a word) rather than accept one silently.
        m->_bonusWordsValues = nullptr;
        Log::e("The offensive words of \"" + languageId + "\" could not be loaded (" +
               operation->AssetName() + "); bonus words are not accepted in this language");
      });
  co_yield offensiveRequest;
}

// A later registration for the same tab replaces the earlier one; values outside the table, such
// as COUNT, are ignored.
void LevelManager::RegisterDataHandler(LevelType levelType,
                                       const std::shared_ptr<LevelDataHandler>& handler) {
  auto index = static_cast<int32_t>(levelType);
  if (index < 0 || index >= kTabCount) return;
  _handlers[index] = handler;
}

// Locking yields an owning pointer, so the handler cannot be destroyed while HandleTab is calling
// it.
std::shared_ptr<LevelManager::LevelDataHandler> LevelManager::GetDataHandler(LevelType levelType) const {
  auto index = static_cast<int32_t>(levelType);
  auto handler = index >= 0 && index < kTabCount ? _handlers[index].lock() : nullptr;
  if (!handler)
    Lanternfold::Base::Log::e("No level data handler for \"" + TabName(levelType) + "\"; tab skipped");
  return handler;
}

void LevelManager::HandleTab(LevelType levelType, const AttrDic& content) const {
  if (auto handler = GetDataHandler(levelType)) handler->HandleData(content);
}

// These names serve as request parameters, as keys of the answer and as parts of file names.
// Changing one also cuts the link to files already cached under the old name.
std::string LevelManager::TabName(LevelType levelType) {
  switch (levelType) {
    case LevelType::STANDARD:
      return "levels";
    case LevelType::DAILY:
      return "daily_puzzles";
    case LevelType::MULTI_PLAYER:
      return "multiplayer";
    default:
      return "";
  }
}

// The position of a name must equal its LevelType value, as HandleResponse casts the index back to
// the enum.
std::vector<std::string> LevelManager::CreateTabArray() {
  std::vector<std::string> tabs;
  for (int32_t i = 0; i < kTabCount; ++i) tabs.push_back(TabName(static_cast<LevelType>(i)));
  return tabs;
}

AttrPtr<AttrDic> LevelManager::TabContent(const AttrPtr<Attr>& content) {
  if (content && content->IsDic()) return content->AsDic();
  if (content && content->IsList()) {
    // Keyed by position over the list's own nodes: a tab is large, and a copy of it is not needed.
    auto dic = MakeAttr<AttrDic>();
    int32_t index = 0;
    for (const auto& element : *content->AsList()) dic->Set(std::to_string(index++), element);
    return dic;
  }
  // The result is never null, which lets callers dereference it or ask for its Count without a
  // check.
  return MakeAttr<AttrDic>();
}

std::vector<AttrPtr<Attr>> LevelManager::TabEntries(const AttrPtr<Attr>& content) {
  std::vector<AttrPtr<Attr>> entries;
  if (content && content->IsList()) {
    for (const auto& element : *content->AsList()) entries.push_back(element);
  } else if (content && content->IsDic()) {
    AttrPtr<AttrDic> dic = content->AsDic();
    for (const auto& [key, value] : *dic) entries.push_back(value);
  }
  return entries;
}

// Two dots are refused anywhere in the name, so "a..b" fails as "../en" does, while "en_US"
// passes.
bool LevelManager::IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos || name.find("..") != std::string_view::npos) return false;
  // A drive letter makes a name absolute on some systems.
  return name.find(':') == std::string_view::npos;
}

// With "en", "levels", "data", "json", true and the base path "cache" the result is
// "cache/en_levels_data.json". Without base path and extension, the base name "bundle_data" gives
// "en_levels_bundle_data".
std::string LevelManager::GetFileName(std::string_view language, std::string_view tab,
                                      std::string_view baseName, std::string_view extension,
                                      bool addExtension, std::string_view basePath) {
  std::string name;
  if (!basePath.empty()) (name += basePath) += '/';
  ((((name += language) += '_') += tab) += '_') += baseName;
  if (addExtension) (name += '.') += extension;
  return name;
}

// The lookups of shipped assets in this class pass false for addExtension, giving names such as
// "en_levels_bundle_hash".
std::string LevelManager::GetBundleHashPath(std::string_view language, std::string_view tab,
                                            bool addExtension, std::string_view basePath) {
  return GetFileName(language, tab, "bundle_hash", "txt", addExtension, basePath);
}

std::string LevelManager::GetBundleDataPath(std::string_view language, std::string_view tab,
                                            bool addExtension, std::string_view basePath) {
  return GetFileName(language, tab, "bundle_data", "json", addExtension, basePath);
}

// The extension is always added here, as this names a real file: "en", "levels" and the folder
// "cache" give "cache/en_levels_hash.txt".
std::string LevelManager::GetCacheHashPath(std::string_view language, std::string_view tab,
                                           std::string_view basePath) {
  return GetFileName(language, tab, "hash", "txt", true, basePath);
}

std::string LevelManager::GetCacheDataPath(std::string_view language, std::string_view tab,
                                           std::string_view basePath) {
  return GetFileName(language, tab, "data", "json", true, basePath);
}

// Appends to both vectors, so they must come in empty for their indexes to match those of `tabs`.
void LevelManager::GetHashesAndData(const AttrDic& response, std::vector<std::string>& hashes,
                                    std::vector<AttrPtr<AttrDic>>& data,
                                    const std::vector<std::string>& tabs) {
  AttrPtr<Attr> hashNode = response.Get("hashes");
  AttrPtr<Attr> contentNode = response.Get("content");
  // A missing or mistyped section is treated as an empty dictionary, so an answer without
  // "content" yields only empty tabs.
  AttrPtr<AttrDic> hashDic = hashNode && hashNode->IsDic() ? hashNode->AsDic() : MakeAttr<AttrDic>();
  AttrPtr<AttrDic> contentDic =
      contentNode && contentNode->IsDic() ? contentNode->AsDic() : MakeAttr<AttrDic>();
  for (const auto& tab : tabs) {
    // Both vectors get an entry even for a tab the answer lacks; skipping one would shift the
    // later tabs onto the wrong handlers.
    hashes.push_back(hashDic->GetValue(tab)->ToString());
    data.push_back(TabContent(contentDic->Get(tab)));
  }
}
