#include "game/shell/BundleDownloader.hpp"

#include <algorithm>

#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/RootServices.hpp"

using Lanternfold::AssetBundlesClient::AssetBundleLoadAssetOperation;
using Lanternfold::AssetBundlesClient::AssetBundleManager;
using Lanternfold::Base::Log;

void RegisterLocalBundle(const std::string& bundleName, int32_t version) {
  AssetBundleManager::AddAssetBundle(
      Lanternfold::AssetBundlesClient::AssetBundleParsedData(bundleName, version));
}

Engyn::Routine BundleDownloadRequest::CurrentRoutine() const {
  if (std::shared_ptr<Engyn::IEnumerator> running = _currentRoutine.lock()) return Engyn::Routine(running);
  return nullptr;
}

void BundleDownloadRequest::Fail() {
  if (_onError) _onError();
}

void BundleDownloadRequest::DownloadBundle() {
  if (_path.empty()) {
    Log::e("Path is null");
    Fail();
    return;
  }
  // A request, not an Engyn::Object: the container cannot fill it.
  _manager = RootServices::TryResolve<AssetBundleManager>();
  _coroutineRunner = RootServices::TryResolve<Lanternfold::Utils::ICoroutineRunner>();
  if (!_manager || !_coroutineRunner) {
    Log::e("No asset-bundle manager to load " + _path);
    Fail();
    return;
  }
  if (CheckAndLoadBundleFromDevice()) return;
  if (Engyn::Routine previous = CurrentRoutine()) _coroutineRunner->StopCoroutine(previous);
  _currentRoutine = _coroutineRunner->StartCoroutine(LoadAsync()).Enumerator();
}

bool BundleDownloadRequest::CheckAndLoadBundleFromDevice() {
  const std::string bundleName = _path + _extension;
  if (!_manager->IsAssetBundleDownloaded(bundleName)) return false;
  std::string error;
  std::string message;
  if (std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundle> bundle =
          AssetBundleManager::GetLoadedAssetBundle(bundleName, error)) {
    std::string assetError;
    if (std::shared_ptr<Engyn::EngineObject> asset = bundle->LoadAsset(_path, *_type, assetError)) {
      if (_onSuccess) _onSuccess(asset);
      return true;
    }
    message = "Asset not found: " + bundleName;
  } else {
    message = "Error getting loaded asset bundle: " + error;
  }
  // Logged only: the asynchronous load that follows answers the request, so each request calls
  // one of its actions, once.
  Log::e(message);
  return false;
}

Engyn::Routine BundleDownloadRequest::LoadAsync(std::shared_ptr<BundleDownloadRequest> self) {
  // Every "." becomes "_" here only, so the device check (which looks for the path as it stands)
  // never finds such a bundle: those assets always come this way.
  std::string bundleName = self->_path;
  std::replace(bundleName.begin(), bundleName.end(), '.', '_');
  bundleName += self->_extension;
  const std::string assetName = self->_path;
  auto operation = std::make_shared<std::shared_ptr<AssetBundleLoadAssetOperation>>();
  // The load is made before it is yielded: temporaries of a co_yield expression are not kept
  // safely across the suspension by every compiler.
  AssetBundleManager::LoadAssetCallback keep =
      [operation](const std::shared_ptr<AssetBundleLoadAssetOperation>& done) { *operation = done; };
  Engyn::Routine load =
      self->_manager->LoadAssetAsyncRequest(bundleName, assetName, *self->_type, std::move(keep));
  co_yield load;
  if (*operation) {
    std::shared_ptr<Engyn::EngineObject> asset = (*operation)->GetAsset<Engyn::EngineObject>().Owner();
    if (asset && !asset->IsDestroyed()) {
      if (self->_onSuccess) self->_onSuccess(asset);
    } else {
      // A request, not an Engyn::Object: the container cannot fill it.
      auto session = RootServices::TryResolve<Lanternfold::Connectivity::ISessionWatcher>();
      if (session && session->Session() == Lanternfold::Connectivity::SessionMode::Offline)
        Log::e("Could not load asset " + self->_path + " as session is offline");
      else if ((*operation)->Error().empty())
        Log::e("Downloaded asset is null but no error given: " + bundleName);
      else
        Log::e("Asset bundle " + bundleName + " doesn't have the asset " + assetName + " -> " +
               (*operation)->Error());
      self->Fail();
    }
  }
  self->_currentRoutine.reset();
}
