/*
 * Gathers the json, atlas and texture pages of a skeleton and reports one success or one error.
 * DownloadBundles resets the shared State, counts the pieces expected and calls Fetch for them; a
 * piece is stored first and then counted by Arrived, and the last one triggers success. Pieces may
 * arrive inside DownloadBundles itself, so the caller's actions can run, and even start another
 * download, before it returns. The generation number tells pieces of the present download from
 * those of an earlier one.
 */
#include "game/shell/ui/SpineBundleDownloader.hpp"

#include <map>
#include <set>

#include "game/shell/BundleDownloader.hpp"
#include "platform/engyn/assets/Resources.hpp"

// Owned through a shared pointer so that download callbacks can hold it weakly: once the
// downloader is gone, a late piece fails to lock it and is dropped.
struct SpineBundleDownloader::State : std::enable_shared_from_this<State> {
  std::map<std::string, std::shared_ptr<BundleDownloader<Engyn::Texture2D>>> pageDownloaders;
  // Typed as void because only ownership matters here. An entry is null when its piece came from
  // the resources.
  std::vector<std::shared_ptr<void>> pieceDownloaders;
  Engyn::Ref<Engyn::TextAsset> json;
  Engyn::Ref<Engyn::TextAsset> atlas;
  std::vector<Engyn::Ref<Engyn::Texture2D>> textures;
  SpineAssetData data;
  // Pieces still to come, so two pages start it at 4: the json, the atlas and both pages.
  int outstanding = 0;
  std::function<void()> onSuccess;
  std::function<void()> onError;
  uint32_t generation = 0;
  bool failed = false;

  void Arrived() {
    if (failed) return;
    if (--outstanding > 0) return;
    // Called through a copy, because the action may start another download, which overwrites
    // onSuccess while it is still executing.
    if (std::function<void()> success = onSuccess) success();
  }
  // The first failure ends the download: one error action for it.
  void Failed() {
    if (failed) return;
    // Set before the action runs: if the action starts a new download, that one clears the flag,
    // and setting it afterwards would fail the new download.
    failed = true;
    if (std::function<void()> error = onError) error();
  }
  bool Current(uint32_t g) const { return g == generation && !failed; }

  // One piece: from the resources when the game carries it, else from its bundle. Its actions
  // hold the state weakly and count only for their own download.
  template <class T, class Keep>
  std::shared_ptr<BundleDownloader<T>> Fetch(const std::string& name, const char* suffix, Keep keep) {
    // Captured by value, so the callbacks compare the generation they were created under with the
    // one current when they fire.
    const uint32_t g = generation;
    if (!name.empty()) {
      if (Engyn::Ref<T> carried = Engyn::Resources::Load<T>(name)) {
        // Stored before it is counted, since Arrived may run the success action, which reads the
        // pieces. The downloaded path below keeps the same order.
        keep(*this, carried);
        Arrived();
        return nullptr;
      }
    }
    std::weak_ptr<State> weak = weak_from_this();
    return std::make_shared<BundleDownloader<T>>(
        name, suffix,
        [weak, g, keep](const Engyn::Ref<T>& asset) {
          std::shared_ptr<State> self = weak.lock();
          if (!self || !self->Current(g)) return;
          keep(*self, asset);
          self->Arrived();
        },
        [weak, g] {
          std::shared_ptr<State> self = weak.lock();
          if (self && self->Current(g)) self->Failed();
        });
  }
};

SpineBundleDownloader::SpineBundleDownloader() : _state(std::make_shared<State>()) {}

SpineBundleDownloader::~SpineBundleDownloader() = default;

void SpineBundleDownloader::DownloadBundles(const SpineAssetData& spineAssetData,
                                            std::function<void()> onSuccess, std::function<void()> onError) {
  State& s = *_state;
  // Keeps the state while an action below starts another download on this downloader.
  std::shared_ptr<State> keepAlive = _state;
  // Raising the number makes pieces still on the way from the previous download stale.
  const uint32_t g = ++s.generation;
  s.failed = false;
  s.pageDownloaders.clear();
  s.pieceDownloaders.clear();
  s.json = {};
  s.atlas = {};
  s.textures.clear();
  s.data = spineAssetData;
  // Must be complete before the first Fetch: a carried piece counts itself down during that call,
  // and a count built up piece by piece would reach zero too early.
  s.outstanding = static_cast<int>(spineAssetData.Textures.size()) + 2;
  s.onSuccess = std::move(onSuccess);
  s.onError = std::move(onError);
  // A page named twice cannot have two downloads: the download fails before it starts.
  if (std::set<std::string>(spineAssetData.Textures.begin(), spineAssetData.Textures.end()).size() !=
      spineAssetData.Textures.size()) {
    s.Failed();
    return;
  }
  // An action may have started another download (or ended this one) after each piece.
  s.pieceDownloaders.push_back(
      s.Fetch<Engyn::TextAsset>(spineAssetData.Json, SpineAssetData::kJsonSuffix,
                                [](State& st, const Engyn::Ref<Engyn::TextAsset>& a) { st.json = a; }));
  // Fetch stamps a piece with the generation current at that moment. Going on after an action
  // began a newer download would count this call's pieces towards that one.
  if (!s.Current(g)) return;
  s.pieceDownloaders.push_back(
      s.Fetch<Engyn::TextAsset>(spineAssetData.Atlas, SpineAssetData::kAtlasSuffix,
                                [](State& st, const Engyn::Ref<Engyn::TextAsset>& a) { st.atlas = a; }));
  for (const std::string& page : spineAssetData.Textures) {
    // Checked before each page for the same reason, and to request no further pages once a piece
    // has failed.
    if (!s.Current(g)) return;
    s.pageDownloaders[page] = s.Fetch<Engyn::Texture2D>(
        page, SpineAssetData::kTexturesSuffix,
        [](State& st, const Engyn::Ref<Engyn::Texture2D>& t) { st.textures.push_back(t); });
  }
}

const Engyn::Ref<Engyn::TextAsset>& SpineBundleDownloader::Json() const {
  return _state->json;
}

const Engyn::Ref<Engyn::TextAsset>& SpineBundleDownloader::Atlas() const {
  return _state->atlas;
}

const std::vector<Engyn::Ref<Engyn::Texture2D>>& SpineBundleDownloader::Textures() const {
  return _state->textures;
}

void SpineBundleDownloader::DownloadCompleted() {
  _state->Arrived();
}

void SpineBundleDownloader::Dispose() {
  // Pieces on the way are still stored and counted afterwards; what falls silent is the reporting,
  // as Arrived and Failed find no action to call.
  _state->onSuccess = nullptr;
  _state->onError = nullptr;
}
