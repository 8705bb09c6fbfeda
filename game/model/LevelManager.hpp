#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "game/model/AlphabetConstraints.hpp"
#include "game/model/ILanguageContentLoader.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/WordValueSet.hpp"
#include "platform/engyn/scene/Routine.hpp"

class IGameFiles;
namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
class AssetBundleLoadAssetOperation;
}  // namespace Lanternfold::AssetBundlesClient
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Network {
class IHttpClient;
class IHttpConnection;
class HttpResponse;
}  // namespace Lanternfold::Network

// The level content of one puzzle language: it asks the back end for the tabs whose copy on the
// device is out of date, caches what comes back (keyed by the back end's hashes), falls back to the
// copies shipped with the app, and hands each tab to the handler registered for it; the campaign
// tab is built here into `Levels`. After each load it reads the language's word-value sets and
// alphabet, frames later. Main thread only.
class LevelManager : public Engyn::Object, public ILanguageContentLoader {
 public:
  enum class LevelType : int32_t { STANDARD = 0, DAILY = 1, MULTI_PLAYER = 2, COUNT = 3 };
  static constexpr int32_t kTabCount = static_cast<int32_t>(LevelType::COUNT);

  class LevelDataHandler {
   public:
    virtual ~LevelDataHandler() = default;
    virtual void HandleData(const Lanternfold::Attributes::AttrDic& attr) = 0;
  };

  class StandardLevelDataHandler : public LevelDataHandler {
   public:
    explicit StandardLevelDataHandler(LevelManager& manager) : _manager(manager) {}
    void HandleData(const Lanternfold::Attributes::AttrDic& attr) override;

   private:
    LevelManager& _manager;
  };

  using WordValues = WordValueSet;
  using FinishCallback = std::function<void()>;

  static constexpr const char* PartialConfigPath = "query/partial_config";
  static constexpr const char* NoLevelsDataText = "No levels data found in Cache or Bundle!!!";

  // Offline, with no back end: every load comes from the device.
  LevelManager();
  // Also takes the asset-bundle manager bound in the services root, when there is one.
  LevelManager(std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher,
               std::shared_ptr<Lanternfold::Login::ILoginEndpoint> loginEndpoint,
               std::shared_ptr<Lanternfold::Network::IHttpClient> httpClient);
  ~LevelManager() override;

  // Loads the content of one language and then calls onFinish once (unless a later load replaces
  // it). `language` (the language's content id) names the request and every cached and shipped
  // file; `languageId` names the word-value assets and the alphabet. A load still waiting for the
  // back end is superseded: its connection is cancelled and no answer of it is handled.
  void LoadLanguage(std::string language, std::string languageId, FinishCallback onFinish) override;
  // Stops waiting for the back end: cancels the connection in flight without handling any answer
  // of it and finishes the load from the device's copies. Nothing when no load waits.
  void CancelLoad() override;
  bool IsWaitingForBackend() const { return _waiting; }
  // Why the last load cannot be played (a shipped tab that does not read or names no level), the
  // first such reason; none when it can. Set when its finish callback runs.
  const std::optional<std::string>& LoadError() const { return _loadError; }

  // Held weakly: the registering owner keeps the handler alive.
  void RegisterDataHandler(LevelType levelType, const std::shared_ptr<LevelDataHandler>& handler);
  // The live handler of a tab; none (with an error log) when it expired or was never registered.
  std::shared_ptr<LevelDataHandler> GetDataHandler(LevelType levelType) const;
  // Hands a tab's content to its handler; a tab without a live handler is skipped with an error.
  void HandleTab(LevelType levelType, const Lanternfold::Attributes::AttrDic& content) const;

  const std::shared_ptr<LevelModelCollection>& Levels() const { return _levels; }
  // None until loaded, and none when the language's asset is missing or its offensive words could
  // not be loaded (no offensive word is then taken for a bonus word).
  const std::shared_ptr<const WordValues>& BonusWordsValues() const { return _bonusWordsValues; }
  const std::shared_ptr<const WordValues>& OffensiveWordsValues() const { return _offensiveWordsValues; }
  const ::AlphabetConstraints& AlphabetConstraints() const { return _alphabetConstraints; }

  // The files of the cache (GameFiles unless replaced) and their folder (the persistent data path
  // unless set; no cache without one).
  void SetFiles(std::shared_ptr<IGameFiles> files);
  void SetCacheFolder(std::string folder) { _cacheFolder = std::move(folder); }
  std::string CacheFolder() const;
  const std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager>& AssetBundleManager() const {
    return _assetBundleManager;
  }
  void SetAssetBundleManager(std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> manager);

  // The hash of the device's copy of a tab: the cached hash, else the shipped one, else "".
  std::string GetLocalHash(std::string_view language, std::string_view tab) const;

  static std::string TabName(LevelType levelType);
  [[nodiscard]] static std::vector<std::string> CreateTabArray();
  // A tab's content as a dictionary: an object as it is, a list keyed by position, anything else empty.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> TabContent(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& content);
  // The entries of a tab: an object's values in order, or a list's elements.
  static std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>> TabEntries(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& content);

  // Whether a name from the server may be joined into a file or bundle name: not empty, not
  // absolute, no separators, no "..", no NUL.
  static bool IsSafeName(std::string_view name);
  // language + "_" + tab + "_" + base name [+ "." + extension], behind "basePath/" when one is given.
  static std::string GetFileName(std::string_view language, std::string_view tab, std::string_view baseName,
                                 std::string_view extension, bool addExtension, std::string_view basePath);
  static std::string GetBundleHashPath(std::string_view language, std::string_view tab, bool addExtension,
                                       std::string_view basePath = {});
  static std::string GetBundleDataPath(std::string_view language, std::string_view tab, bool addExtension,
                                       std::string_view basePath = {});
  static std::string GetCacheHashPath(std::string_view language, std::string_view tab,
                                      std::string_view basePath);
  static std::string GetCacheDataPath(std::string_view language, std::string_view tab,
                                      std::string_view basePath);
  // Per tab in order: the hash text from "hashes" and the content from "content" (empty when missing).
  static void GetHashesAndData(
      const Lanternfold::Attributes::AttrDic& response, std::vector<std::string>& hashes,
      std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>>& data,
      const std::vector<std::string>& tabs);

 private:
  bool IsOnline() const;
  void SendRequest();
  void OnResponse(uint64_t generation, const std::shared_ptr<Lanternfold::Network::HttpResponse>& response);
  void HandleResponse(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response);
  void LoadAllTabsFromDevice();
  void LoadTabFromDevice(LevelType levelType);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> ReadCachedTab(const std::string& tab);
  void WriteCache(const std::string& tab, const std::string& hash,
                  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& content);
  bool HasCache() const;
  void FinishLoad();
  void StartWordValues(const std::string& languageId);
  static Engyn::Routine WordValuesRoutine(
      Guarded<LevelManager> self, uint64_t generation, std::string languageId,
      std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> bundles);
  // The set an asset request gives: none without an asset, `previous` for a malformed one;
  // `read`, when given, says whether the asset itself gave the set.
  static std::shared_ptr<const WordValues> ReadWordValues(
      const Lanternfold::AssetBundlesClient::AssetBundleLoadAssetOperation& operation,
      const std::shared_ptr<const WordValues>& previous, bool* read = nullptr);

  std::array<std::weak_ptr<LevelDataHandler>, kTabCount> _handlers;
  std::shared_ptr<StandardLevelDataHandler> _standardHandler;
  std::shared_ptr<LevelModelCollection> _levels;

  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> _assetBundleManager;
  std::shared_ptr<IGameFiles> _files;
  std::string _cacheFolder;

  std::shared_ptr<const WordValues> _bonusWordsValues;
  std::shared_ptr<const WordValues> _offensiveWordsValues;
  ::AlphabetConstraints _alphabetConstraints;

  // The load: its language (cleared when it finishes), language id, callback and connection.
  std::string _loadingLanguage;
  std::string _languageId;
  FinishCallback _onFinish;
  std::shared_ptr<Lanternfold::Network::IHttpConnection> _connection;
  bool _waiting = false;
  std::optional<std::string> _loadError;
  // Every load and every cancel starts a new generation; an answer of an older one is dropped.
  uint64_t _loadGeneration = 0;
  // Likewise for the word-value routine: only the latest one sets anything.
  uint64_t _wordValuesGeneration = 0;
  Engyn::Routine _wordValuesRoutine;
  // Callbacks and routines that may outlive the manager reach it through guards of this.
  Liveness _life;
};
