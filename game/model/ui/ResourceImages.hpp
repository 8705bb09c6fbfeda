#pragma once
#include <string_view>

#include "game/model/QPResourcesUtils.hpp"

namespace Engyn {
class Image;
}

// A resource drawn into an image: the screens' half of the resource vocabulary.
class ResourceImages {
 public:
  using ResourceType = QPResourcesUtils::ResourceType;
  using ResourceIconSize = QPResourcesUtils::ResourceIconSize;

  // Clears the image's children, tints it white and shows the resource: a configured cosmetic
  // item draws itself, any other resource its type's icon.
  static void ShowResourceInImage(Engyn::Image& image, ResourceType type, std::string_view resourceName,
                                  ResourceIconSize iconSize);
  static void ShowResourceInImage(Engyn::Image& image, ResourceType type, ResourceIconSize iconSize);
  static void ShowResourceInImage(Engyn::Image& image, std::string_view resourceName,
                                  ResourceIconSize iconSize);
};
