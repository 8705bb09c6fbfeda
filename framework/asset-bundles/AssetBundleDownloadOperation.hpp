#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/asset-bundles/AssetBundleLoadOperation.hpp"
#include "framework/asset-bundles/LoadedAssetBundle.hpp"

namespace Engyn {
class BundleCache;
class WebRequest;
}  // namespace Engyn

namespace Lanternfold::AssetBundlesClient {

// Brings a bundle into memory once; the manager keeps what it loaded, or its error.
class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
 public:
  explicit AssetBundleDownloadOperation(std::string name) : AssetBundleName(std::move(name)) {}

  bool Update() override;
  bool IsDone() const override { return _done; }
  virtual bool DownloadIsDone() const = 0;
  // Runs once, when the download is done: sets the bundle or the error.
  virtual void FinishDownload() = 0;
  virtual std::string GetSourceURL() const = 0;

  std::string AssetBundleName;
  std::shared_ptr<LoadedAssetBundle> AssetBundleLoaded;

 private:
  bool _done = false;
};

// A bundle pack from a URL, through the bundle cache: a version kept already is not fetched
// again, a downloaded one is unpacked into the cache and loaded from there.
class AssetBundleDownloadFromEngynWebRequestOperation final : public AssetBundleDownloadOperation {
 public:
  AssetBundleDownloadFromEngynWebRequestOperation(std::string name, int32_t version, std::string url,
                                                  std::shared_ptr<Engyn::BundleCache> cache);
  ~AssetBundleDownloadFromEngynWebRequestOperation() override;

  bool DownloadIsDone() const override;
  void FinishDownload() override;
  std::string GetSourceURL() const override { return _url; }
  int32_t Version() const { return _version; }
  // Whether the bundle came from the cache without a request.
  bool FromCache() const { return _fromCache; }

 private:
  void TakeFromCache();

  int32_t _version;
  std::string _url;
  std::shared_ptr<Engyn::BundleCache> _cache;
  std::shared_ptr<Engyn::WebRequest> _request;
  bool _fromCache = false;
};

// A bundle folder on the device (shipped, or unpacked by the cache).
class AssetBundleLoadLocalOperation final : public AssetBundleDownloadOperation {
 public:
  AssetBundleLoadLocalOperation(std::string name, std::string fullPath);

  bool DownloadIsDone() const override { return true; }
  void FinishDownload() override;
  std::string GetSourceURL() const override { return _path; }

 private:
  std::string _path;
};

}  // namespace Lanternfold::AssetBundlesClient
