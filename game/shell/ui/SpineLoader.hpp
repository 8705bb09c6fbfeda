#pragma once
#include <optional>

#include "game/shell/SpineAssetData.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Puts a skeleton on the skeleton graphic of its own object from the files an asset data names,
// falling back to a default one when they cannot be had. The files come from the game's
// resources; the downloaded bundles replace them later.
class SpineLoader : public Engyn::Behaviour {
  ENGYN_TYPE(SpineLoader, (Engyn::Behaviour))
 public:
  static constexpr const char* kNoTextureError = "We need at least one texture";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // Nothing (one error) without page names; nothing for the data already loaded or loading.
  // Otherwise the old skeleton goes, the new one is built, and the ready action of the
  // animation controller of this object runs.
  void LoadAsset(const SpineAssetData& spineAssetData, const SpineAssetData& defaultAssetData);

  // The data asked for last; none before the first load.
  const std::optional<SpineAssetData>& Data() const { return _data; }
  // The data whose skeleton is shown; none while nothing could be loaded.
  const std::optional<SpineAssetData>& Shown() const { return _shown; }

 private:
  // The skeleton file and every page are in the resources.
  static bool Available(const SpineAssetData& data);
  void Show(const SpineAssetData& data);

  std::optional<SpineAssetData> _data;
  std::optional<SpineAssetData> _defaultData;
  std::optional<SpineAssetData> _shown;
};
