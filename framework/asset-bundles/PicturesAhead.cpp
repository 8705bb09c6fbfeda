/*
 * Turns requests for pictures into decode jobs and finished jobs into kept textures. Want reads
 * the PNG bytes on the calling thread and hands them to a worker; Collect and Finish both go
 * through Take, which makes the textures back on the calling thread. The worker touches only its
 * own bytes and result, so the two lists need no lock.
 */
#include "framework/asset-bundles/PicturesAhead.hpp"

#include <chrono>
#include <system_error>
#include <utility>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace Lanternfold::AssetBundlesClient {

PicturesAhead::~PicturesAhead() {
  for (Job& job : _jobs)
    if (job.result.valid()) job.result.wait();
}

bool PicturesAhead::Known(std::string_view bundleName, std::string_view assetName) const {
  for (const KeptPicture& k : _kept)
    if (k.bundle == bundleName && k.asset == assetName) return true;
  for (const Job& j : _jobs)
    if (j.bundle == bundleName && j.asset == assetName) return true;
  return false;
}

bool PicturesAhead::Want(std::string_view bundleName, std::string_view assetName) {
  if (Known(bundleName, assetName)) return true;
  std::string error;
  // This call is needed for its effect too: it loads a bundle that is on the device, which the
  // lookup below then finds.
  if (_manager && !_manager->IsAssetBundleDownloaded(bundleName)) return false;
  std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle(bundleName, error);
  if (!bundle) return false;
  // One the bundle holds already (shown now) is kept as it is.
  if (Engyn::Ref<Engyn::Texture2D> shown = bundle->Held(assetName)) {
    _kept.push_back({std::string(bundleName), std::string(assetName), std::move(shown)});
    return true;
  }
  std::vector<uint8_t> bytes;
  if (!bundle->PictureBytes(assetName, bytes, error)) return false;
  // The job shares ownership of the bundle, so Take can still reach it if the manager has let it
  // go meanwhile.
  Job job{std::string(bundleName), std::string(assetName), std::move(bundle), {}};
  try {
    job.result = std::async(std::launch::async, [bytes = std::move(bytes)] {
      Decoded decoded;
      std::string decodeError;
      decoded.ok = Engyn::PngCodec::Decode(bytes, decoded.image, decodeError);
      return decoded;
    });
  } catch (const std::system_error&) {
    return false;  // no thread to be had: the picture is decoded when it is shown, as before
  }
  _jobs.push_back(std::move(job));
  return true;
}

size_t PicturesAhead::Take(bool wait) {
  size_t kept = 0;
  // The index moves only past unfinished jobs, since erasing shifts the next job into place. With
  // A ready, B running and C ready, A is erased at 0, B is passed at 0 and C is erased at 1.
  for (size_t i = 0; i < _jobs.size();) {
    Job& job = _jobs[i];
    if (!wait && job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    Decoded decoded = job.result.get();
    // One loaded meanwhile (a show that could not wait) is the one kept.
    Engyn::Ref<Engyn::Texture2D> texture = job.loaded->Held(job.asset);
    if (!texture && decoded.ok) {
      texture = Engyn::Texture2D::FromPixels(decoded.image.width, decoded.image.height,
                                             std::move(decoded.image.pixels), job.asset);
      // Giving the texture to the bundle is what lets a later load through the bundle find it.
      if (texture) job.loaded->Hold(job.asset, texture);
    }
    if (texture) {
      _kept.push_back({std::move(job.bundle), std::move(job.asset), std::move(texture)});
      ++kept;
    }
    _jobs.erase(_jobs.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return kept;
}

size_t PicturesAhead::Collect() {
  return _jobs.empty() ? 0 : Take(false);
}

size_t PicturesAhead::Finish() {
  return Take(true);
}

Engyn::Ref<Engyn::Texture2D> PicturesAhead::Kept(std::string_view bundleName,
                                                 std::string_view assetName) const {
  for (const KeptPicture& k : _kept)
    if (k.bundle == bundleName && k.asset == assetName) return k.texture;
  return {};
}

}  // namespace Lanternfold::AssetBundlesClient
