#pragma once
#include <memory>
#include <string>

#include "game/shell/UiAsset.hpp"

// A configured picture: its placement and the name of the picture, loaded from the bundle of
// that name with the picture suffix.
class DownloadableUiAsset : public UiAsset {
 public:
  static constexpr const char* kTextureNameKey = "texture";

  DownloadableUiAsset() = default;
  DownloadableUiAsset(std::string texture, const Engyn::Rect& rect, const Engyn::Vector3& rotation)
      : UiAsset(rect, rotation), Texture(std::move(texture)) {}
  explicit DownloadableUiAsset(const Lanternfold::Attributes::AttrDic& data);

  // None for an empty dictionary (an entry the table leaves out).
  static std::shared_ptr<DownloadableUiAsset> CreateDownloadableUiAsset(
      const Lanternfold::Attributes::AttrDic& data);

  std::string Texture;
};
