#pragma once
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Texture2D;
}

namespace Lanternfold::AssetBundlesClient {

class AssetBundle;
class AssetBundleManager;

// Pictures of bundles loaded on the device, decoded on a worker thread before they are first
// shown, then kept. A bundle gives the picture it holds while that lives, so the later load of a
// kept picture (a texture load through the bundle) reads and decodes nothing on the frame that
// shows it. The file is read on the calling thread (the file layer is the main thread's); only
// the PNG decode runs on the worker. Main thread only, like the bundles.
class PicturesAhead {
 public:
  // With a manager, a bundle on the device not yet loaded is loaded first (as a texture load does).
  explicit PicturesAhead(std::shared_ptr<AssetBundleManager> manager = nullptr)
      : _manager(std::move(manager)) {}
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;
  // Waits for the decodes under way (their results are dropped).
  ~PicturesAhead();

  // Starts decoding the picture `assetName` of the loaded bundle `bundleName`, unless it is kept
  // or under way already. False when the bundle is not loaded, has no such picture or the name
  // could leave its folder.
  bool Want(std::string_view bundleName, std::string_view assetName);
  // The decodes finished since the last call become kept pictures, given to their bundles; the
  // pictures that failed to decode are dropped (their later load reports the fault). How many
  // were kept.
  size_t Collect();
  // Waits for every decode under way, then collects.
  size_t Finish();

  size_t Pending() const { return _jobs.size(); }
  size_t KeptCount() const { return _kept.size(); }
  // The kept picture, or none.
  Engyn::Ref<Engyn::Texture2D> Kept(std::string_view bundleName, std::string_view assetName) const;
  // Forgets the kept pictures (a bundle keeps a picture only while someone holds it).
  void Clear() { _kept.clear(); }

 private:
  struct Decoded {
    Engyn::PngCodec::Image image;
    bool ok = false;
  };
  struct Job {
    std::string bundle, asset;
    std::shared_ptr<AssetBundle> loaded;
    std::future<Decoded> result;
  };
  struct KeptPicture {
    std::string bundle, asset;
    Engyn::Ref<Engyn::Texture2D> texture;
  };
  bool Known(std::string_view bundleName, std::string_view assetName) const;
  size_t Take(bool wait);

  std::shared_ptr<AssetBundleManager> _manager;
  std::vector<Job> _jobs;
  std::vector<KeptPicture> _kept;
};

}  // namespace Lanternfold::AssetBundlesClient
