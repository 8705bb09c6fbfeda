#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"

namespace Engyn {
class Image;
}

// A configured cosmetic item (tile, background or wheel), as far as the wallet needs it.
class VanityItem : public Engyn::Object {
 public:
  VanityItem() = default;
  VanityItem(std::string id, std::string nameTid) : Id(std::move(id)), NameTid(std::move(nameTid)) {}

  std::string Id;
  // The localisation key of the item's name.
  std::string NameTid;
  // The resource path of the item's own picture.
  std::string Picture;

  // Draws the item's own picture into the image; an item without a picture leaves it empty.
  virtual void ShowItemInImage(Engyn::Image& image) const;
};
