#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/core/Object.hpp"

// One waiting download: the bundle "<BundleName><Extension>".
class BundleQueueModel {
 public:
  BundleQueueModel(std::string bundleName, std::string extension)
      : BundleName(std::move(bundleName)), Extension(std::move(extension)) {}
  std::string GetFullBundleName() const { return BundleName + Extension; }

  std::string BundleName;
  std::string Extension;
};

// Brings the collection's pictures onto the device before they are shown, one bundle at a time,
// in the order asked; the next starts from the previous one's callback. A bundle already on the
// device is skipped, a failed one logged and skipped (never retried), and no texture is kept.
class BundlePreloadManager : public Engyn::Object {
 public:
  ~BundlePreloadManager() override;

  // Appends an entry and starts it when nothing is downloading.
  virtual void AddBundleToQueue(const std::string& bundleName, const std::string& extension);
  void StartDownloadBundle();
  void OnPreloadSuccess();
  void OnPreloadFail();

  const std::deque<BundleQueueModel>& Queue() const { return bundleQueues; }
  const BundleQueueModel* Current() const { return currentPreloadingBundle.get(); }

 protected:
  // Whether the bundle needs fetching; false without an asset-bundle manager.
  virtual bool NeedsDownload(const std::string& fullBundleName) const;
  // Starts the texture download; exactly one of the two is called, now or later.
  virtual void Download(const BundleQueueModel& entry, std::function<void()> onSuccess,
                        std::function<void()> onError);

 private:
  std::deque<BundleQueueModel> bundleQueues;
  std::unique_ptr<BundleQueueModel> currentPreloadingBundle;
  // The callbacks of a download that outlives the manager do nothing.
  Liveness _life;
};
