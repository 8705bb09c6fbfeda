#pragma once
#include "game/progression/VanityItem.hpp"

namespace Engyn {
class Image;
}

// Draws a cosmetic item into a UI image: a tile as a board tile over the image, a background or a
// wheel as its own picture from the picture bundles (the image left clear when it has none).
class VanityItemView {
 public:
  static constexpr const char* TileTemplatePath = "Board/Tile";
  static void Show(const VanityItem& item, Engyn::Image& image);
};
