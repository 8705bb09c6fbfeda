#include "game/collection/BundlePreloadManager.hpp"

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

BundlePreloadManager::~BundlePreloadManager() = default;

void BundlePreloadManager::AddBundleToQueue(const std::string& bundleName, const std::string& extension) {
  bundleQueues.emplace_back(bundleName, extension);
  StartDownloadBundle();
}

void BundlePreloadManager::StartDownloadBundle() {
  // A loop, not a recursion: a long run of bundles on the device is skipped in one go.
  while (!currentPreloadingBundle && !bundleQueues.empty()) {
    currentPreloadingBundle = std::make_unique<BundleQueueModel>(std::move(bundleQueues.front()));
    bundleQueues.pop_front();
    if (!NeedsDownload(currentPreloadingBundle->GetFullBundleName())) {
      currentPreloadingBundle.reset();
      continue;
    }
    const BundleQueueModel entry = *currentPreloadingBundle;
    Download(
        entry,
        [this, guard = _life.Guard()] {
          if (guard) OnPreloadSuccess();
        },
        [this, guard = _life.Guard()] {
          if (guard) OnPreloadFail();
        });
    return;
  }
}

void BundlePreloadManager::OnPreloadSuccess() {
  currentPreloadingBundle.reset();
  StartDownloadBundle();
}

void BundlePreloadManager::OnPreloadFail() {
  Lanternfold::Base::Log::e("=BundlePreloadManager=OnPreload Bundle Fail==" +
                            (currentPreloadingBundle ? currentPreloadingBundle->BundleName : std::string()));
  currentPreloadingBundle.reset();
  StartDownloadBundle();
}

bool BundlePreloadManager::NeedsDownload(const std::string& fullBundleName) const {
  // Bound by the asset-bundle installer, which this service's installer does not see.
  auto bundles = RootServices::TryResolve<Lanternfold::AssetBundlesClient::AssetBundleManager>();
  return bundles && !bundles->IsAssetBundleDownloaded(fullBundleName);
}

void BundlePreloadManager::Download(const BundleQueueModel& entry, std::function<void()> onSuccess,
                                    std::function<void()> onError) {
  // The texture is not kept: the download only puts the bundle on the device. A name the loader
  // refuses ends in the error action like a failed download.
  BundleDownloader<Engyn::Texture2D>(
      entry.BundleName, entry.Extension,
      [onSuccess = std::move(onSuccess)](const Engyn::Ref<Engyn::Texture2D>&) { onSuccess(); },
      std::move(onError));
}
