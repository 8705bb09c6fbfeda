#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// One request of BundleDownloader, shared by its routine and its actions; the downloader
// object itself may go at once.
class BundleDownloadRequest : public std::enable_shared_from_this<BundleDownloadRequest> {
 public:
  using Success = std::function<void(const std::shared_ptr<Engyn::EngineObject>&)>;

  BundleDownloadRequest(std::string path, std::string extension, const Engyn::TypeInfo& type,
                        Success onSuccess, std::function<void()> onError)
      : _path(std::move(path)),
        _extension(std::move(extension)),
        _type(&type),
        _onSuccess(std::move(onSuccess)),
        _onError(std::move(onError)) {}

  // The device check, else the asynchronous load. Each request ends in one of its actions,
  // once (none when no load could be started).
  void DownloadBundle();
  // True when the bundle is on the device and gave the asset (success already called).
  bool CheckAndLoadBundleFromDevice();
  Engyn::Routine LoadAsync() { return LoadAsync(shared_from_this()); }

  // The asynchronous load while it runs; none before and after.
  Engyn::Routine CurrentRoutine() const;

 private:
  void Fail();
  // Static, so the routine holds the request from its start (not only from its first step).
  static Engyn::Routine LoadAsync(std::shared_ptr<BundleDownloadRequest> self);

  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> _manager;
  std::string _path;
  std::string _extension;
  const Engyn::TypeInfo* _type;
  Success _onSuccess;
  std::function<void()> _onError;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  // Held weakly: the routine holds the request, and clearing a strong handle from inside the
  // routine would end its enumerator while it runs.
  std::weak_ptr<Engyn::IEnumerator> _currentRoutine;
};

// Loads one asset of type T (a texture or a text asset) named by `path` from the bundle
// `path + extension`: at once when the bundle is on the device, else through the asset-bundle
// manager (results a frame later at the earliest). Starts in its constructor.
template <class T>
class BundleDownloader {
 public:
  BundleDownloader(std::string path, std::string extension,
                   std::function<void(const Engyn::Ref<T>&)> onSuccess, std::function<void()> onError)
      : BundleDownloader(std::move(path), std::move(extension), std::move(onSuccess), std::move(onError),
                         true) {}

  const std::shared_ptr<BundleDownloadRequest>& Request() const { return _request; }

 protected:
  BundleDownloader(std::string path, std::string extension,
                   std::function<void(const Engyn::Ref<T>&)> onSuccess, std::function<void()> onError,
                   bool start)
      : _request(std::make_shared<BundleDownloadRequest>(
            std::move(path), std::move(extension), Engyn::TypeOf<T>(),
            [onSuccess = std::move(onSuccess)](const std::shared_ptr<Engyn::EngineObject>& asset) {
              if (onSuccess) onSuccess(Engyn::Ref<T>::FromObject(asset));
            },
            std::move(onError))) {
    if (start) _request->DownloadBundle();
  }

  std::shared_ptr<BundleDownloadRequest> _request;
};

// A BundleDownloader that first registers its bundle with a known version, under the name its
// load asks the manager for (the path followed by the extension), so that version is used.
template <class T>
class BundleLocalLoader : public BundleDownloader<T> {
 public:
  BundleLocalLoader(std::string path, int32_t version, std::string extension,
                    std::function<void(const Engyn::Ref<T>&)> onSuccess, std::function<void()> onError)
      : BundleDownloader<T>(path, extension, std::move(onSuccess), std::move(onError), false),
        _version(version) {
    Register(path + extension, _version);
    this->_request->DownloadBundle();
  }

 private:
  static void Register(const std::string& bundleName, int32_t version);
  int32_t _version;
};

// Registers a catalogue entry (non-template, for BundleLocalLoader).
void RegisterLocalBundle(const std::string& bundleName, int32_t version);

template <class T>
void BundleLocalLoader<T>::Register(const std::string& bundleName, int32_t version) {
  RegisterLocalBundle(bundleName, version);
}
