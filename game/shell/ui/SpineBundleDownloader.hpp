#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/SpineAssetData.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Fetches the skeleton file, the atlas and the atlas pages of one skeleton, each from its own
// bundle; success once every piece has arrived, error at the first piece that fails. A piece the
// game carries in its resources under its name arrives at once. Each download is one generation:
// pieces of an earlier one that arrive late, or pieces after a failure, change nothing.
class SpineBundleDownloader {
 public:
  SpineBundleDownloader();
  ~SpineBundleDownloader();
  SpineBundleDownloader(const SpineBundleDownloader&) = delete;
  SpineBundleDownloader& operator=(const SpineBundleDownloader&) = delete;

  void DownloadBundles(const SpineAssetData& spineAssetData, std::function<void()> onSuccess,
                       std::function<void()> onError);
  const Engyn::Ref<Engyn::TextAsset>& Json() const;
  const Engyn::Ref<Engyn::TextAsset>& Atlas() const;
  // In order of arrival.
  const std::vector<Engyn::Ref<Engyn::Texture2D>>& Textures() const;
  // Counts one piece as arrived; success when none is left.
  void DownloadCompleted();
  // Forgets both actions: later pieces change nothing.
  void Dispose();

 private:
  struct State;
  std::shared_ptr<State> _state;
};
