/*
 * Carries a bundle from its source to a LoadedAssetBundle, or to an error. The base Update polls
 * DownloadIsDone and calls FinishDownload a single time; the web version asks the cache in its
 * constructor and sends a request when the version is not there, while the local version just
 * opens a folder. A downloaded pack is stored first and then opened from the cache, so both web
 * paths end in TakeFromCache.
 */
#include "framework/asset-bundles/AssetBundleDownloadOperation.hpp"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "platform/engyn/assets/BundleCache.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::AssetBundlesClient {

// False means finished, with or without an error; _done is set after FinishDownload, so the result
// is in place once IsDone is true.
bool AssetBundleDownloadOperation::Update() {
  if (_done) return false;
  if (!DownloadIsDone()) return true;
  FinishDownload();
  _done = true;
  return false;
}

AssetBundleDownloadFromEngynWebRequestOperation::AssetBundleDownloadFromEngynWebRequestOperation(
    std::string name, int32_t version, std::string url, std::shared_ptr<Engyn::BundleCache> cache)
    : AssetBundleDownloadOperation(std::move(name)),
      _version(version),
      _url(std::move(url)),
      _cache(std::move(cache)) {
  if (_cache && !_cache->Cached(AssetBundleName, _version).empty()) {
    _fromCache = true;
    return;
  }
  try {
    _request = Engyn::WebRequest::Get(_url);
    // A bundle is outside input: no larger than the transport takes in.
    _request->SetMaxBodySize(Engyn::WebRequest::DefaultMaxBodySize);
    _request->SendWebRequest();
  } catch (const std::exception& e) {
    // With no request DownloadIsDone is true at once, so FinishDownload soon reports the error
    // kept here.
    _request.reset();
    _error = e.what();
  }
}

AssetBundleDownloadFromEngynWebRequestOperation::~AssetBundleDownloadFromEngynWebRequestOperation() {
  if (_request) _request->Dispose();
}

bool AssetBundleDownloadFromEngynWebRequestOperation::DownloadIsDone() const {
  return !_request || _request->IsDone();
}

// Needs the version to be in the cache already; the other versions go once this one is opened.
void AssetBundleDownloadFromEngynWebRequestOperation::TakeFromCache() {
  const std::filesystem::path folder = _cache->Cached(AssetBundleName, _version);
  AssetBundleLoaded =
      std::make_shared<LoadedAssetBundle>(std::make_shared<AssetBundle>(AssetBundleName, folder.string()));
  _cache->RemoveOtherVersions(AssetBundleName, _version);
}

void AssetBundleDownloadFromEngynWebRequestOperation::FinishDownload() {
  if (_fromCache) {
    TakeFromCache();
    return;
  }
  if (!_request) {
    if (_error.empty()) _error = AssetBundleName + " is not a valid asset bundle.";
    return;
  }
  _error = _request->Error();
  if (_error.empty()) {
    std::string why;
    if (_cache && _cache->Store(AssetBundleName, _version, _request->DownloadedBytes(), why)) {
      TakeFromCache();
    } else {
      // Whatever a failed Store left under this version is removed, so a later constructor does
      // not take it for a cached bundle.
      if (_cache) _cache->Remove(AssetBundleName, _version);
      _error = AssetBundleName + " is not a valid asset bundle.";
    }
  }
  _request->Dispose();
  _request.reset();
}

AssetBundleLoadLocalOperation::AssetBundleLoadLocalOperation(std::string name, std::string fullPath)
    : AssetBundleDownloadOperation(std::move(name)), _path(std::move(fullPath)) {}

void AssetBundleLoadLocalOperation::FinishDownload() {
  std::error_code ec;
  // The error_code overload turns a file system failure into "no folder" instead of an exception.
  if (_path.empty() || !std::filesystem::is_directory(_path, ec)) {
    _error = AssetBundleName + " is not a valid asset bundle. FullPath: " + _path;
    return;
  }
  AssetBundleLoaded =
      std::make_shared<LoadedAssetBundle>(std::make_shared<AssetBundle>(AssetBundleName, _path));
}

}  // namespace Lanternfold::AssetBundlesClient
