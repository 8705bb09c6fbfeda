#include "framework/locale/LocalizationDownloader.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "framework/base/Log.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/StepCallbackBuilder.hpp"

namespace Lanternfold::Locale {

using Base::Log;
using IO::FileUtils;

namespace {

constexpr const char* kTag = "Localization";
// Longer entity tags are refused: the tag becomes part of a file name.
constexpr size_t kMaxEtagLength = 128;

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(
      suffix.begin(), suffix.end(), s.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
      });
}

// The tag between the path's last "_" and its last ".".
std::string EtagOf(std::string_view path) {
  size_t underscore = path.rfind('_');
  size_t dot = path.rfind('.');
  if (underscore == std::string_view::npos || dot == std::string_view::npos || dot <= underscore) return {};
  return std::string(path.substr(underscore + 1, dot - underscore - 1));
}

bool IsSafeEtag(std::string_view tag) {
  if (tag.empty() || tag.size() > kMaxEtagLength || !LocalizationDownloader::IsFileNamePart(tag))
    return false;
  return tag.find_first_of(":*?\"<>|") == std::string_view::npos;
}

}  // namespace

bool LocalizationDownloader::IsFileNamePart(std::string_view text) {
  if (text.empty() || text.find("..") != std::string_view::npos) return false;
  for (char c : text) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::optional<std::string> LocalizationDownloader::LocationData::Format(
    std::string_view pattern, std::string_view lang, Network::EnvironmentType environmentType) const {
  std::string text(pattern);
  ReplaceAll(text, ProjectIdPlaceholder, ProjectId);
  ReplaceAll(text, PlatformPlaceholder, DefaultPlatform);
  const auto entry = std::find_if(EnvironmentsData.begin(), EnvironmentsData.end(),
                                  [&](const auto& e) { return e.EnvironmentType == environmentType; });
  if (entry == EnvironmentsData.end()) return std::nullopt;
  ReplaceAll(text, EnvionmentIdPlaceholder, entry->Id);
  ReplaceAll(text, SecretKeyPlaceholder, entry->SecretKey);
  ReplaceAll(text, LanguagePlaceholder, lang);
  return text;
}

std::optional<std::string> LocalizationDownloader::LocationData::GetUrl(
    std::string_view lang, Network::EnvironmentType environmentType) const {
  if (ServerUrl.empty()) return std::nullopt;
  std::string base = ServerUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return Format(base + UrlPath, lang, environmentType);
}

void LocalizationDownloader::FillPaths(Paths& paths, const std::string& bundleDir) {
  paths.CachePath = IO::PathsManager::Combine(IO::PathsManager::TemporaryDataPath(), CacheDir);
  paths.BundlePath = IO::PathsManager::Combine(IO::PathsManager::StreamingAssetsPath(), bundleDir);
  try {
    if (!FileUtils::ExistsDirectory(paths.CachePath)) FileUtils::CreateDirectory(paths.CachePath);
  } catch (const std::exception& e) {
    Log::x(e);
  }
}

LocalizationDownloader::LocalizationDownloader(std::string bundleDir)
    : _bundleDir(std::move(bundleDir)), _paths(std::make_shared<Paths>()) {
  // The paths, not this object, are captured: the downloader may go before the app's paths come.
  IO::PathsManager::CallOnLoaded([paths = std::weak_ptr<Paths>(_paths), dir = _bundleDir] {
    if (auto p = paths.lock()) FillPaths(*p, dir);
  });
}

void LocalizationDownloader::InitPaths() {
  FillPaths(*_paths, _bundleDir);
}

std::string LocalizationDownloader::GetLocalizationPath(std::string_view lang) const {
  if (!IsFileNamePart(lang) || BundlePath().empty()) return {};
  return BundlePath() + "/" + std::string(lang) + JsonExtension;
}

std::optional<std::string> LocalizationDownloader::GetLocalizationPathPrefix(
    std::string_view lang, Network::EnvironmentType environmentType) const {
  if (!IsFileNamePart(lang) || CachePath().empty()) return std::nullopt;
  auto name = Location.Format(FilePrefixFormat, lang, environmentType);
  if (!name || !IsFileNamePart(*name)) return std::nullopt;
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(CachePath()) / *name, ec);
  if (ec) return std::nullopt;
  return full.string();
}

std::string LocalizationDownloader::FindLocalizationFile(std::string_view lang,
                                                         Network::EnvironmentType environmentType) const {
  auto prefix = GetLocalizationPathPrefix(lang, environmentType);
  if (!prefix) return {};
  auto files = FileUtils::GetFilesInDirectory(CachePath());
  if (!files) return {};
  for (const auto& file : *files) {
    if (EndsWithIgnoreCase(file, JsonExtension) && file.find(*prefix) != std::string::npos) return file;
  }
  return {};
}

std::string LocalizationDownloader::FindLanguageEtag(std::string_view lang,
                                                     Network::EnvironmentType environmentType) const {
  std::string file = FindLocalizationFile(lang, environmentType);
  return file.empty() ? std::string() : EtagOf(file);
}

void LocalizationDownloader::DownloadLocalization(const std::string& lang,
                                                  Network::EnvironmentType environmentType, Finish finish) {
  auto url = lang.empty() || !IsFileNamePart(lang) ? std::nullopt : Location.GetUrl(lang, environmentType);
  if (url && !Network::HttpRequest::IsAbsoluteUrl(*url)) {
    Log::e(kTag, "The translation server's address is not an absolute URL");
    url.reset();
  }
  if (!url || !_httpClient) {
    if (finish) finish();
    return;
  }
  auto request = std::make_shared<Network::HttpRequest>(*url, Network::HttpRequest::MethodType::GET);
  std::string oldTag = FindLanguageEtag(lang, environmentType);
  if (!oldTag.empty() && CacheUsingEtag) request->AddHeader(IfNoneMatchHeader, "\"" + oldTag + "\"");
  request->SetAcceptCompressed(true);
  request->SetTimeout(Timeout);
  // The answer may come after the container let this downloader go: then only finish runs.
  std::weak_ptr<LocalizationDownloader> weak = weak_from_this();
  const bool shared = !weak.expired();
  // Whatever happens, finish runs once.
  auto done = std::make_shared<Finish>(std::move(finish));
  auto callFinish = [done] {
    if (auto f = std::exchange(*done, nullptr)) f();
  };
  try {
    _httpClient->Send(request, [this, weak, shared, lang, environmentType,
                                callFinish](const std::shared_ptr<Network::HttpResponse>& response) {
      auto self = weak.lock();
      if (self || !shared) {
        try {
          OnLocalizationDownload(response, lang, environmentType);
        } catch (const std::exception& e) {
          // A body that does not decode, a full disk: the cache stays as it was.
          Log::x(e);
        }
      }
      callFinish();
    });
  } catch (const std::exception& e) {
    Log::x(e);
    callFinish();
  }
}

void LocalizationDownloader::OnLocalizationDownload(const std::shared_ptr<Network::HttpResponse>& response,
                                                    const std::string& lang,
                                                    Network::EnvironmentType environmentType) {
  if (!response) return;
  const int32_t status = response->StatusCode();
  if (status == static_cast<int32_t>(Network::HttpResponse::StatusCodeType::NotModified)) return;
  if (response->HasError()) {
    // The address holds the secret key: the language and the status say enough.
    Log::w(kTag, [&] { return "Download of " + lang + " failed with status " + std::to_string(status); });
    return;
  }
  std::string tag = response->GetHeader(EtagHeader).value_or(std::string());
  std::erase(tag, '"');
  const auto& body = response->Body();
  if (!body || body->empty() || tag.empty()) return;
  if (!IsSafeEtag(tag)) {
    Log::w(kTag, [&] { return "Download of " + lang + " ignored: unusable entity tag"; });
    return;
  }
  auto prefix = GetLocalizationPathPrefix(lang, environmentType);
  if (!prefix) {
    Log::e(InvalidEnvironmentMessage);
    return;
  }
  const std::string path = *prefix + tag + JsonExtension;
  FileUtils::WriteAllBytes(path, *body);
  // Older copies would otherwise pile up, and the first one listed might be stale.
  DeleteOtherCacheFiles(*prefix, path);
  if (!CacheUsingEtag) {
    std::string shipped = GetLocalizationPath(lang);
    if (!shipped.empty()) FileUtils::WriteAllBytes(shipped, *body);
  }
}

void LocalizationDownloader::DeleteOtherCacheFiles(const std::string& prefix, const std::string& keep) const {
  auto files = FileUtils::GetFilesInDirectory(CachePath());
  if (!files) return;
  for (const auto& file : *files) {
    if (file != keep && EndsWithIgnoreCase(file, JsonExtension) && file.find(prefix) != std::string::npos)
      FileUtils::DeleteFile(file);
  }
}

void LocalizationDownloader::DownloadSupportedLanguages(Network::EnvironmentType environmentType,
                                                        Finish finish) {
  Utils::StepCallbackBuilder join(Engyn::Action<>([finish = std::move(finish)] {
    if (finish) finish();
  }));
  if (_mapping) {
    for (const auto& lang : _mapping->DownloadableLanguagesList()) {
      Engyn::Action<> step = join.Add();
      DownloadLocalization(lang, environmentType, [step] { step(); });
    }
  }
  join.Ready();
}

}  // namespace Lanternfold::Locale
