/*
 * Holds one sticker's data and derives its text names from the id.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourcePool.hpp"

// A calendar sticker bought with stars.
class StickerModel : public Engyn::Object {
 public:
  explicit StickerModel(const Lanternfold::Attributes::AttrDic& data);

  // The names are built anew on each call: Id "7" gives "curiosity_7_title" here and "curiosity_7"
  // in Description.
  std::string Title() const { return "curiosity_" + Id + "_title"; }
  std::string PlaceName() const { return "curiosity_" + Id + "_title"; }
  std::string Description() const { return "curiosity_" + Id; }

  std::string Id;
  int32_t Cost = 0;
  ResourcePool Reward;
  std::string TextureId;
};
