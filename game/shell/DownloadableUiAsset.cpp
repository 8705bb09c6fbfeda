/*
 * Builds a picture description from a configuration dictionary, the base class taking its own part
 * first.
 */
#include "game/shell/DownloadableUiAsset.hpp"

#include "framework/attributes/AttrValue.hpp"

DownloadableUiAsset::DownloadableUiAsset(const Lanternfold::Attributes::AttrDic& data) : UiAsset(data) {
  // Without the key the name stays empty.
  if (data.ContainsKey(kTextureNameKey)) Texture = data.GetValue(kTextureNameKey)->ToString();
}

std::shared_ptr<DownloadableUiAsset> DownloadableUiAsset::CreateDownloadableUiAsset(
    const Lanternfold::Attributes::AttrDic& data) {
  // Callers must be ready for a null result.
  if (data.Count() == 0) return nullptr;
  return std::make_shared<DownloadableUiAsset>(data);
}
