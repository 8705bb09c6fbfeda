#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LanguagesMapping.hpp"
#include "framework/locale/LocalizationSettings.hpp"
#include "framework/network/IHttpClient.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Locale {

// Where the localisation files are, and the download of newer ones from the translation server.
// The shipped file of a language is BundlePath/<lang>.json; a downloaded one is kept in CachePath
// under a name ending in the server's entity tag, so the next request asks for it only if it
// changed. At most one cached file per project, environment and language is kept.
class LocalizationDownloader : public Engyn::Object,
                               public std::enable_shared_from_this<LocalizationDownloader> {
 public:
  using Finish = std::function<void()>;

  static constexpr float DefaultTimeout = 20;
  static constexpr const char* JsonExtension = ".json";
  static constexpr const char* CacheDir = "localization";
  static constexpr const char* EtagHeader = "Etag";
  static constexpr const char* IfNoneMatchHeader = "If-None-Match";
  static constexpr const char* FilePrefixFormat = "<PROJ>_localization_<PLAT>_<ENV>_<LANG>_";
  static constexpr const char* InvalidEnvironmentMessage =
      "Localization download failed with error: invalid environment type";

  // The translation server's address for a language in an environment.
  class LocationData {
   public:
    static constexpr const char* DefaultPlatform = "ios";
    // Follows ServerUrl.
    static constexpr const char* UrlPath =
        "/deploy/<PROJ>/<PLAT>/<ENV>/<PROJ>_<PLAT>_<LANG>_<ENV>_<KEY>.json";
    static constexpr const char* ProjectIdPlaceholder = "<PROJ>";
    static constexpr const char* PlatformPlaceholder = "<PLAT>";
    static constexpr const char* EnvionmentIdPlaceholder = "<ENV>";
    static constexpr const char* SecretKeyPlaceholder = "<KEY>";
    static constexpr const char* LanguagePlaceholder = "<LANG>";

    // Scheme and host of the translation server; empty: nothing is downloaded.
    std::string ServerUrl;
    std::string ProjectId;
    std::vector<LocalizationEnvironmentData> EnvironmentsData;

    // The file's address; none without a server or for an environment not configured. It holds
    // the environment's secret key: never log it.
    std::optional<std::string> GetUrl(std::string_view lang, Network::EnvironmentType environmentType) const;
    // The placeholders filled; the first entry of the environment decides, none without one.
    std::optional<std::string> Format(std::string_view pattern, std::string_view lang,
                                      Network::EnvironmentType environmentType) const;
  };

  static void DescribeDependencies(Dependency::InjectionDescriptor<LocalizationDownloader>& d) {
    d.Field(&LocalizationDownloader::_httpClient, Dependency::RequiredDependency());
    d.Field(&LocalizationDownloader::_mapping, Dependency::RequiredDependency());
  }

  // The paths are set as soon as the app's paths are known (at once when they are).
  explicit LocalizationDownloader(std::string bundleDir = "localization");

  void SetHttpClient(std::shared_ptr<Network::IHttpClient> client) { _httpClient = std::move(client); }
  void SetMapping(std::shared_ptr<LanguagesMapping> mapping) { _mapping = std::move(mapping); }

  float Timeout = DefaultTimeout;
  // Nothing in the app turns it off; off, a download also replaces the shipped file.
  bool CacheUsingEtag = true;
  LocationData Location;

  // Empty until the app's paths are known.
  const std::string& BundlePath() const { return _paths->BundlePath; }
  const std::string& CachePath() const { return _paths->CachePath; }
  void InitPaths();

  // The shipped file; empty for a language text that cannot name a file.
  std::string GetLocalizationPath(std::string_view lang) const;
  // The cache file names' absolute prefix; none for an environment not configured.
  std::optional<std::string> GetLocalizationPathPrefix(std::string_view lang,
                                                       Network::EnvironmentType environmentType) const;
  // The cached file of the language; empty when there is none.
  std::string FindLocalizationFile(std::string_view lang, Network::EnvironmentType environmentType) const;
  // The entity tag of the cached file (from its last "_" to its last "."); empty without one.
  std::string FindLanguageEtag(std::string_view lang, Network::EnvironmentType environmentType) const;

  // `finish` runs exactly once, when the answer has been dealt with (at once when nothing is sent).
  void DownloadLocalization(const std::string& lang, Network::EnvironmentType environmentType, Finish finish);
  // Every downloadable language; `finish` runs once, after the last answer.
  void DownloadSupportedLanguages(Network::EnvironmentType environmentType, Finish finish);

  // Can `text` be part of a file name: not empty, no separators, no "..", no control characters.
  static bool IsFileNamePart(std::string_view text);

 private:
  struct Paths {
    std::string BundlePath;
    std::string CachePath;
  };

  static void FillPaths(Paths& paths, const std::string& bundleDir);
  void OnLocalizationDownload(const std::shared_ptr<Network::HttpResponse>& response, const std::string& lang,
                              Network::EnvironmentType environmentType);
  // Every cached file of the prefix but `keep`.
  void DeleteOtherCacheFiles(const std::string& prefix, const std::string& keep) const;

  std::shared_ptr<Network::IHttpClient> _httpClient;
  std::shared_ptr<LanguagesMapping> _mapping;
  std::string _bundleDir;
  std::shared_ptr<Paths> _paths;
};

}  // namespace Lanternfold::Locale
